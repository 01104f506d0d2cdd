#pragma once
// Writing the program's text files into a buffer that is then saved whole:
// plain lines and comma-delimited records of quoted texts and plain numbers.
// Every line ends with CR LF, as the stored name lists, census, help notes
// and evaluation set files have it.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/io_error.h"

namespace platform {

// One field of a comma-delimited record. A text is written between double
// quotes, unchanged (a quote inside it is not escaped, so it does not read
// back); a number is written without blanks, in the legacy number text: an
// Integer or Long in full, a Single with at most 7 and a Double with at most
// 15 significant digits, no 0 before the point (".5"), and the exponent form
// ("1.234568E+08", "1E-05") where the magnitude calls for it.
class WriteField {
public:
    WriteField(std::string_view text);  // NOLINT: implicit, so a record reads as a list
    WriteField(const char* text) : WriteField(std::string_view(text)) {}         // NOLINT
    WriteField(const std::string& text) : WriteField(std::string_view(text)) {}  // NOLINT
    WriteField(std::int16_t value);                                              // NOLINT
    WriteField(int value);                                                       // NOLINT
    WriteField(float value);                                                     // NOLINT
    WriteField(double value);                                                    // NOLINT

    // The field as it stands in the file.
    [[nodiscard]] const std::string& written() const { return written_; }

private:
    std::string written_;
};

class TextOutput {
public:
    // Appends the line and CR LF; the line's bytes go out as they are (a form
    // feed alone makes a page break of a saved report).
    void print(std::string_view line);
    // Appends the fields separated by commas, then CR LF.
    void write(std::initializer_list<WriteField> fields);

    [[nodiscard]] const std::string& text() const { return text_; }
    // Saves the buffer as the whole file, atomically (see `atomic_save`).
    [[nodiscard]] IoStatus save(const std::filesystem::path& path) const;

private:
    std::string text_;
};

}  // namespace platform

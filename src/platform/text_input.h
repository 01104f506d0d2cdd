#pragma once
// Reading the program's text files: whole lines (for the name lists and the
// raw exports) and comma-delimited fields (for the census, states.prn, the
// help notes and the evaluation set files).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text a failed field read reports, for a message box or an error-log line.
inline constexpr std::string_view input_past_end = "Input past end of file";

// Reads a whole regular file as bytes (see read_regular_file); no value when
// it cannot be read.
[[nodiscard]] std::optional<std::string> read_text_file(const std::filesystem::path& path);

// Splits bytes into lines without their line ends. A line ends at CR, LF or
// CR LF, so a lone CR ends a line too; a last line without a line end counts,
// and an empty input gives no lines. Every other byte (a form feed, a NUL) is
// kept in its line.
[[nodiscard]] std::vector<std::string> split_lines(std::string_view bytes);
// The same lines as views into `bytes`, for readers of large files.
[[nodiscard]] std::vector<std::string_view> split_line_views(std::string_view bytes);

// Reads comma-delimited fields one at a time, as files written with quoted
// texts and plain numbers expect:
// - blanks (spaces and tabs) before a field are skipped, and so are line ends,
//   so empty lines give no field;
// - a field in double quotes runs to the closing quote, commas and line ends
//   inside kept; whatever follows up to the next comma or line end is dropped
//   with it; a quote that never closes runs to the end of the input;
// - any other text field runs to the next comma or line end, and trailing
//   blanks are cut;
// - a number ends at a blank as well; it is read as val reads it (its
//   leading number, 0 when it begins with none).
// The comma or line end that ends a field is consumed with it.
class CommaReader {
public:
    explicit CommaReader(std::string bytes) : bytes_(std::move(bytes)) {}

    // True when no field is left: the rest is blanks and line ends only, with
    // perhaps the end-of-file mark (code 26) that old DOS editors leave.
    [[nodiscard]] bool at_end() const;

    // The next field as text; no value at the end (`input_past_end`), and the
    // reader then stays at the end.
    [[nodiscard]] std::optional<std::string> text();
    // The same field as a view into the reader's bytes, valid while the
    // reader lives, for loaders that read many fields; false at the end.
    [[nodiscard]] bool text_view(std::string_view& field);
    // The next field as a number; no value at the end.
    [[nodiscard]] std::optional<double> number();
    // True when the last field read was a quoted text whose quote never
    // closed, or that had text after its closing quote, which was dropped.
    [[nodiscard]] bool malformed() const { return malformed_; }

private:
    void skip_blanks();
    void skip_to_field();
    std::string_view quoted();
    void end_field();

    std::string bytes_;
    std::size_t pos_ = 0;
    bool malformed_ = false;
};

}  // namespace platform

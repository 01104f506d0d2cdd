/*
 * Builds a text file in memory: a field takes its final written form when constructed, write joins
 * fields with commas, and both write and print append to one buffer in call order. Saving leaves
 * that buffer as it was.
 */
#include "platform/text_output.h"

#include <cmath>

#include "platform/record_file.h"
#include "platform/strings.h"

namespace platform {

namespace {

// Str$ without its sign blank; a value that is not finite writes as 0.
template <class F>
std::string number_text(F value) {
    if (!std::isfinite(value)) return "0";
    std::string s = str(value);
    // str gives " .5" for 0.5, written here as ".5"; "-.5" has no blank to drop.
    if (s.starts_with(' ')) s.erase(0, 1);
    return s;
}

}  // namespace

WriteField::WriteField(std::string_view text) {
    written_.reserve(text.size() + 2);
    written_ += '"';
    written_ += text;
    written_ += '"';
}

WriteField::WriteField(std::int16_t value) : written_(std::to_string(value)) {}
WriteField::WriteField(int value) : written_(std::to_string(value)) {}
WriteField::WriteField(float value) : written_(number_text(value)) {}
WriteField::WriteField(double value) : written_(number_text(value)) {}

void TextOutput::print(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
}

void TextOutput::write(std::initializer_list<WriteField> fields) {
    bool first = true;
    for (const WriteField& field : fields) {
        // The comma goes before each field but the first, so an empty list writes just the line
        // end.
        if (!first) text_ += ',';
        text_ += field.written();
        first = false;
    }
    text_ += "\r\n";
}

IoStatus TextOutput::save(const std::filesystem::path& path) const { return atomic_save(path, text_); }

}  // namespace platform

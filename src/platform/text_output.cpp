#include "platform/text_output.h"

#include <charconv>
#include <cmath>

#include "platform/record_file.h"

namespace platform {

namespace {

// The legacy number text without its sign blank: %G with the type's digits,
// the exponent in capitals, and no 0 before the point.
// TODO: take platform::str here once strings.h provides it.
template <class F>
std::string number_text(F value, int digits) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";
    char buffer[64];
    auto [end, err] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    if (err != std::errc()) return "0";
    std::string s(buffer, end);
    for (char& c : s)
        if (c == 'e') c = 'E';
    if (s.starts_with("0.")) s.erase(0, 1);
    if (s.starts_with("-0.")) s.erase(1, 1);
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
WriteField::WriteField(float value) : written_(number_text(value, 7)) {}
WriteField::WriteField(double value) : written_(number_text(value, 15)) {}

void TextOutput::print(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
}

void TextOutput::write(std::initializer_list<WriteField> fields) {
    bool first = true;
    for (const WriteField& field : fields) {
        if (!first) text_ += ',';
        text_ += field.written();
        first = false;
    }
    text_ += "\r\n";
}

IoStatus TextOutput::save(const std::filesystem::path& path) const { return atomic_save(path, text_); }

}  // namespace platform

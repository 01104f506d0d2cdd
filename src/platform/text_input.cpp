#include "platform/text_input.h"

#include <charconv>

#include "platform/record_file.h"

namespace platform {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool ends_field(char c) { return c == ',' || is_line_end(c); }

// The numeric value of a field by the legacy rules: blanks anywhere are
// ignored, then the leading number is read (sign, digits, point, an exponent
// after E or D); 0 when the text begins with no number.
// TODO: call platform::val here once strings.h provides it.
double field_value(std::string_view field) {
    std::string s;
    for (char c : field)
        if (!is_blank(c) && c != '\n') s += c;
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number += '-';
        ++i;
    }
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') number += s[i++], digits = true;
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') number += s[i++], digits = true;
    }
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        bool exponent_digits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') exponent += s[j++], exponent_digits = true;
        if (exponent_digits) number += exponent;
    }
    double value = 0.0;
    auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    return err == std::errc() ? value : 0.0;
}

}  // namespace

std::optional<std::string> read_text_file(const std::filesystem::path& path) {
    auto bytes = read_file_bytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::vector<std::string> split_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        char c = bytes[i];
        if (!is_line_end(c)) {
            ++i;
            continue;
        }
        lines.emplace_back(bytes.substr(start, i - start));
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

bool CommaReader::at_end() const {
    for (std::size_t i = pos_; i < bytes_.size(); ++i) {
        char c = bytes_[i];
        if (!is_blank(c) && !is_line_end(c) && c != '\x1a') return false;
    }
    return true;
}

void CommaReader::skip_blanks() {
    while (pos_ < bytes_.size() && is_blank(bytes_[pos_])) ++pos_;
}

void CommaReader::skip_to_field() {
    while (pos_ < bytes_.size() && (is_blank(bytes_[pos_]) || is_line_end(bytes_[pos_]))) ++pos_;
}

// Reads from the opening quote to the closing one, then drops the rest of the
// field up to its comma or line end.
std::string CommaReader::quoted() {
    ++pos_;
    std::size_t close = bytes_.find('"', pos_);
    if (close == std::string::npos) close = bytes_.size();
    std::string field = bytes_.substr(pos_, close - pos_);
    pos_ = close < bytes_.size() ? close + 1 : close;
    while (pos_ < bytes_.size() && !ends_field(bytes_[pos_])) ++pos_;
    return field;
}

// Consumes the comma or the line end (CR LF as one) after a field, if any.
void CommaReader::end_field() {
    skip_blanks();
    if (pos_ >= bytes_.size()) return;
    char c = bytes_[pos_];
    if (c == ',' || c == '\n') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    }
}

std::optional<std::string> CommaReader::text() {
    if (at_end()) {
        pos_ = bytes_.size();
        return std::nullopt;
    }
    skip_to_field();
    std::string field;
    if (bytes_[pos_] == '"') {
        field = quoted();
    } else {
        std::size_t start = pos_;
        while (pos_ < bytes_.size() && !ends_field(bytes_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && is_blank(bytes_[end - 1])) --end;
        field = bytes_.substr(start, end - start);
    }
    end_field();
    return field;
}

std::optional<double> CommaReader::number() {
    if (at_end()) {
        pos_ = bytes_.size();
        return std::nullopt;
    }
    skip_to_field();
    if (bytes_[pos_] == '"') {
        std::string field = quoted();
        end_field();
        return field_value(field);
    }
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && !ends_field(bytes_[pos_]) && !is_blank(bytes_[pos_])) ++pos_;
    double value = field_value(std::string_view(bytes_).substr(start, pos_ - start));
    end_field();
    return value;
}

}  // namespace platform

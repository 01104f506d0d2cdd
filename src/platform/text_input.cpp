/*
 * Turns a file's bytes into lines or comma-delimited fields. The splitter produces views, which
 * split_lines copies into strings of their own. The reader keeps one position in the bytes it
 * owns: a field read checks for the end, skips to the field, takes it and consumes the comma or
 * line end behind it. Text and number reads share that position, so they can be mixed in the order
 * the fields stand.
 */
#include "platform/text_input.h"

#include <cstring>

#include "platform/record_file.h"
#include "platform/strings.h"

namespace platform {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool ends_field(char c) { return c == ',' || is_line_end(c); }

}  // namespace

std::optional<std::string> read_text_file(const std::filesystem::path& path) {
    std::string bytes;
    if (read_regular_file(path, bytes)) return std::nullopt;
    return bytes;
}

std::vector<std::string_view> split_line_views(std::string_view bytes) {
    std::vector<std::string_view> lines;
    const std::size_t size = bytes.size();
    const char* const data = bytes.data();
    auto find = [&](char c, std::size_t from, std::size_t to) {
        const void* found = std::memchr(data + from, c, to - from);
        return found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : to;
    };
    // lf is the next LF at or after start (or the size); a CR before it ends
    // a line first, alone or as CR LF.
    std::size_t start = 0;
    std::size_t lf = 0;
    // True while lf is still ahead of start, so a run of lone CRs does not search for the same LF
    // again.
    bool lf_ahead = false;
    while (start < size) {
        if (!lf_ahead) lf = find('\n', start, size);
        const std::size_t cr = find('\r', start, lf);
        lines.emplace_back(data + start, cr - start);
        // With no CR before lf, cr equals lf and the step below passes the LF itself. "a\rb\r\nc"
        // gives "a" with the LF at 4 kept, then "b", after which start reaches 4 and moves to 5
        // for "c".
        lf_ahead = cr < lf;
        start = cr + 1;
        if (lf_ahead && start == lf) {  // CR LF
            ++start;
            lf_ahead = false;
        }
    }
    return lines;
}

std::vector<std::string> split_lines(std::string_view bytes) {
    std::vector<std::string_view> views = split_line_views(bytes);
    return std::vector<std::string>(views.begin(), views.end());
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
std::string_view CommaReader::quoted() {
    ++pos_;
    std::size_t close = bytes_.find('"', pos_);
    if (close == std::string::npos) {
        close = bytes_.size();
        malformed_ = true;
    }
    std::string_view field = std::string_view(bytes_).substr(pos_, close - pos_);
    pos_ = close < bytes_.size() ? close + 1 : close;
    skip_blanks();
    // A doubled quote is not an escape: "a""b" gives a, and the rest is dropped and marks the
    // field malformed.
    while (pos_ < bytes_.size() && !ends_field(bytes_[pos_])) {
        malformed_ = true;
        ++pos_;
    }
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

bool CommaReader::text_view(std::string_view& field) {
    if (at_end()) {
        pos_ = bytes_.size();
        return false;
    }
    malformed_ = false;
    skip_to_field();
    // In range without a check: at_end() was false, so skip_to_field stopped on a character that
    // is neither blank nor line end.
    if (bytes_[pos_] == '"') {
        field = quoted();
    } else {
        std::size_t start = pos_;
        while (pos_ < bytes_.size() && !ends_field(bytes_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && is_blank(bytes_[end - 1])) --end;
        field = std::string_view(bytes_).substr(start, end - start);
    }
    end_field();
    return true;
}

std::optional<std::string> CommaReader::text() {
    std::string_view field;
    if (!text_view(field)) return std::nullopt;
    return std::string(field);
}

std::optional<double> CommaReader::number() {
    if (at_end()) {
        pos_ = bytes_.size();
        return std::nullopt;
    }
    malformed_ = false;
    skip_to_field();
    if (bytes_[pos_] == '"') {
        std::string field(quoted());
        end_field();
        return val(field);
    }
    // Stopping at a blank lets one line hold several numbers: in "12 34" this read gives 12,
    // end_field finds no comma, and 34 is the next field. Between two commas the range is empty
    // and reads as 0.
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && !ends_field(bytes_[pos_]) && !is_blank(bytes_[pos_])) ++pos_;
    double value = val(std::string_view(bytes_).substr(start, pos_ - start));
    end_field();
    return value;
}

}  // namespace platform

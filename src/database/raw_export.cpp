/*
 * Turns the text of a raw-data export into checked values and words the error-log lines for what
 * it cannot use. A file is read whole and cut into line views; the fields of a split line then
 * pass through FieldCheck, which reads numbers and dates and collects two texts, notes and one
 * problem. A note leaves the value at 0 and the line usable, while a problem makes the later
 * readers return 0, so the caller tests ok() after the last field and before storing. The dates go
 * first through the quick reader of the header and fall back to the full parser here.
 */
#include "database/raw_export.h"

#include <cctype>
#include <cfloat>
#include <cmath>

#include "platform/convert.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/strings.h"
#include "platform/text_input.h"

namespace database {

std::string export_path(std::string_view datadir, std::string_view name) {
    // With no match the joined path is still returned, so a missing export shows up as a read
    // error in the caller.
    return platform::find_file_case_insensitive(datadir, name).value_or(platform::join_path(datadir, name));
}

std::optional<platform::ReadBuffer> read_export_bytes(const std::string& path, ErrorLog& log, ImportResult& result) {
    platform::ReadBuffer bytes;
    if (platform::IoStatus error = platform::read_regular_file(path, bytes)) {
        // The message is taken before the error is moved into the result.
        log.errorlog("cannot read " + error->message());
        result.file_error = std::move(error);
        return std::nullopt;
    }
    return bytes;
}

std::optional<ExportText> read_export(const std::string& path, ErrorLog& log, ImportResult& result) {
    std::optional<platform::ReadBuffer> bytes = read_export_bytes(path, log, result);
    if (!bytes) return std::nullopt;
    ExportText text{std::move(*bytes), {}};
    // The lines view the buffer's storage, which moves with it.
    text.lines = platform::split_line_views(text.bytes.text());
    return text;
}

void write_noted_line(ImportResult& result, ErrorLog& log, std::string_view path, int file_line,
                      const FieldCheck& check) {
    // Counts the line once, however many notes it carries.
    ++result.noted;
    log.errorlog(line_problem(path, file_line, check.notes()));
}

std::string_view trim_blanks(std::string_view s) {
    // Only spaces are trimmed; a tab counts as text and stays.
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void skip_line(ImportResult& result, ErrorLog& log, std::string_view path, int file_line, std::string_view reason) {
    ++result.skipped;
    log.errorlog(skipped_line(path, file_line, reason));
}

std::string line_problem(std::string_view path, int file_line, std::string_view problem) {
    return "line " + std::to_string(file_line) + " of " + std::string(path) + ": " + std::string(problem);
}

void show_reading(platform::Progress& progress, std::string_view path) {
    progress.caption("reading " + platform::right(path, 18));
}

std::string skipped_line(std::string_view path, int file_line, std::string_view reason) {
    return "skipped line " + std::to_string(file_line) + " of " + std::string(path) + ": " + std::string(reason);
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Reads an unsigned run of digits at `pos`; false when there is none.
bool read_digits(std::string_view s, std::size_t& pos, int& value, std::size_t max_digits) {
    std::size_t start = pos;
    value = 0;
    while (pos < s.size() && is_digit(s[pos]) && pos - start < max_digits) value = value * 10 + (s[pos++] - '0');
    // A run longer than max_digits fails instead of being cut: "123" with a limit of 2 stops after
    // 12 and sees the 3. On failure pos and value may already have changed.
    return pos > start && (pos == s.size() || !is_digit(s[pos]));
}

// February has 29 here; valid_day settles the leap years.
constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool valid_day(int year, int month, int day) {
    // The month is checked before it indexes kDays.
    if (month < 1 || month > 12 || day < 1) return false;
    // 2000 has a 29 February, 1900 has none.
    if (month == 2 && day == 29) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1];
}

// A time of day after the date: h:mm, h:mm:ss, optionally AM or PM.
bool valid_time(std::string_view s) {
    std::size_t pos = 0;
    int h = 0, m = 0, sec = 0;
    if (!read_digits(s, pos, h, 2) || pos >= s.size() || s[pos] != ':') return false;
    ++pos;
    if (!read_digits(s, pos, m, 2) || m > 59) return false;
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        if (!read_digits(s, pos, sec, 2) || sec > 59) return false;
    }
    const std::string_view rest = trim_blanks(s.substr(pos));
    // Without AM or PM the hour runs from 0 to 23, with it from 1 to 12: "13:05" passes, "13:05
    // PM" and "0:05 AM" do not.
    if (rest.empty()) return h <= 23;
    const bool am_pm = rest.size() == 2 && (rest[0] == 'A' || rest[0] == 'a' || rest[0] == 'P' || rest[0] == 'p') &&
                       (rest[1] == 'M' || rest[1] == 'm');
    return am_pm && h >= 1 && h <= 12;
}

}  // namespace

std::optional<ExportDate> parse_export_date(std::string_view text) {
    if (ExportDate quick; quick_export_date(text, quick)) return quick;
    std::string_view date = trim_blanks(text);
    std::size_t blank = date.find(' ');
    if (blank != std::string_view::npos) {
        // The time is checked only to reject other text after the date; its value is dropped.
        if (!valid_time(trim_blanks(date.substr(blank + 1)))) return std::nullopt;
        date = date.substr(0, blank);
    }
    std::size_t pos = 0;
    int a = 0, b = 0, c = 0;
    if (!read_digits(date, pos, a, 4) || pos >= date.size()) return std::nullopt;
    // The count of digits, not the value, decides the order: four digits first mean
    // year-month-day.
    const std::size_t first_len = pos;
    const char sep = date[pos];
    if (sep != '/' && sep != '-') return std::nullopt;
    ++pos;
    // Both separators must be the same, so "3/4-2012" is no date.
    if (!read_digits(date, pos, b, 2) || pos >= date.size() || date[pos] != sep) return std::nullopt;
    ++pos;
    const std::size_t third_start = pos;
    if (!read_digits(date, pos, c, 4) || pos != date.size()) return std::nullopt;
    const std::size_t third_len = pos - third_start;

    ExportDate d;
    if (first_len == 4) {  // year-month-day
        if (third_len > 2) return std::nullopt;
        d = {a, b, c};
    } else {  // month/day/year
        if (first_len > 2 || (third_len != 2 && third_len != 4)) return std::nullopt;
        int year = c;
        // 29 becomes 2029 and 30 becomes 1930.
        if (third_len == 2) year += c < 30 ? 2000 : 1900;
        d = {year, a, b};
    }
    if (!valid_day(d.year, d.month, d.day)) return std::nullopt;
    return d;
}

// Tells a written zero from a text that val also reads as 0: true for "0.0", "- 0" and "&H0",
// false for "N/A" and ".".
bool has_leading_number(std::string_view text) {
    std::size_t i = 0;
    auto skip_blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    skip_blanks();
    if (i < text.size() && text[i] == '&' && i + 2 < text.size()) {
        char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        char digit = text[i + 2];
        if (radix == 'H') return std::isxdigit(static_cast<unsigned char>(digit)) != 0;
        if (radix == 'O') return digit >= '0' && digit <= '7';
        return false;
    }
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
        skip_blanks();
    }
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && is_digit(text[i]);
}

double FieldCheck::read_full_number(int column, std::string_view field, bool noted) {
    const double v = platform::val(field);
    // A text without a leading number reads as 0 (a number 0 needs no note).
    if (v == 0 && !has_leading_number(field)) {
        // Blanks alone pass without a note, as an empty column does.
        if (noted && !is_blank(field)) note_not_a_number(column, field);
        return 0;
    }
    // Also true for an infinity and a NaN.
    if (!(std::fabs(v) <= FLT_MAX)) {
        // 1e39 fits a double but lies above FLT_MAX, about 3.4e38, so it becomes a problem.
        fail_out_of_range(column, field);
        return 0;
    }
    return v;
}

void FieldCheck::note_not_a_number(int column, std::string_view field) {
    note("column " + std::to_string(column) + " is not a number: \"" + std::string(field) + "\", read as 0");
}

void FieldCheck::fail_out_of_range(int column, std::string_view field) {
    fail("column " + std::to_string(column) + " is out of range: \"" + std::string(field) + "\"");
}

int FieldCheck::whole(int column, int low, int high) {
    double v = number(column);
    // Stops for a problem of an earlier column as well as for one just found in this number.
    if (!ok()) return 0;
    auto rounded = platform::clng(v);
    // The range is tested after rounding: with a high of 12, 12.5 rounds to 12 and passes, 12.6
    // fails. An empty column reads as 0 and so fails when low is above 0.
    if (rounded.overflow || rounded.value < low || rounded.value > high) {
        fail("column " + std::to_string(column) + " is outside " + std::to_string(low) + " to " + std::to_string(high) +
             ": \"" + std::string(line_[column]) + "\"");
        return 0;
    }
    return rounded.value;
}

std::optional<ExportDate> FieldCheck::read_date(int column, std::string_view field) {
    // The field must not be empty, since front() needs a character; date_or_zero returns before
    // the call in that case. A field of blanks gives no date and no note.
    if (field.front() == ' ' && is_blank(field)) return std::nullopt;
    auto d = parse_export_date(field);
    if (!d)
        note("column " + std::to_string(column) + " is not a date: \"" + std::string(field) + "\", read as month 0");
    return d;
}

void FieldCheck::note(std::string text) {
    if (!notes_.empty()) notes_ += "; ";
    notes_ += text;
}

void FieldCheck::fail(std::string reason) {
    // Keeps the first problem only. The reason must not be empty, because ok() judges by the text
    // and would still report the line as good.
    if (ok()) problem_ = std::move(reason);
}

}  // namespace database

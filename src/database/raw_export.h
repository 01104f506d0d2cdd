#pragma once
// What the raw-data importers share: reading an export's lines, reading a
// split line's fields before anything is stored, and the error-log lines
// that name a line by file and line number.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "database/registry.h"
#include "platform/io_error.h"
#include "platform/progress.h"
#include "platform/record_file.h"
#include "platform/strings.h"

namespace database {

// Counts every importer returns. Lines neither stored nor skipped were passed
// over by the rules of their file (blank lines, repeated units, bins of 0).
struct ImportResult {
    int lines = 0;    // data lines read after the header lines
    int stored = 0;   // lines that went into the tables
    int skipped = 0;  // lines left out, each with an error-log line
    int noted = 0;    // lines with an error-log line of their own: a field read as 0, a line cut by a buffer
    // Set when the file could not be read; then nothing was imported.
    platform::IoStatus file_error;
};

// The path of an export named `name` in `datadir`, found in any letter case;
// the name as given when no such file is there.
[[nodiscard]] std::string export_path(std::string_view datadir, std::string_view name);

// The bytes of an export and its lines (CR, LF or CRLF ends) as views into
// them, valid while the object lives.
struct ExportText {
    platform::ReadBuffer bytes;
    std::vector<std::string_view> lines;
};

// Reads an export file, a regular file of at most 256 MB, or gives the error
// that it cannot be read (a FIFO, a device, a folder), which is also written
// to the log.
[[nodiscard]] std::optional<ExportText> read_export(const std::string& path, ErrorLog& log, ImportResult& result);
// The same, the lines left for the caller to split (with TabbedLines).
[[nodiscard]] std::optional<platform::ReadBuffer> read_export_bytes(const std::string& path, ErrorLog& log,
                                                                    ImportResult& result);

// The progress display of an importer: shows it with the caption "reading "
// and the last 18 characters of the path.
void show_reading(platform::Progress& progress, std::string_view path);

// The analysis and test imports move the bar on every eleventh line: next()
// is true for lines 11, 22, 33 and so on.
class EveryEleventhLine {
public:
    [[nodiscard]] bool next() {
        if (counter_ < 10) {
            ++counter_;
            return false;
        }
        counter_ = 0;
        return true;
    }

private:
    int counter_ = 0;
};

// The error-log line for a line left out: "skipped line 7 of <path>: <reason>",
// the line counted in the file from 1, header lines included.
[[nodiscard]] std::string skipped_line(std::string_view path, int file_line, std::string_view reason);
// Counts a line left out and writes its error-log line.
void skip_line(ImportResult& result, ErrorLog& log, std::string_view path, int file_line, std::string_view reason);
// The error-log line for a problem of a line that is stored all the same:
// "line 7 of <path>: <problem>".
[[nodiscard]] std::string line_problem(std::string_view path, int file_line, std::string_view problem);

// A calendar date of an export column.
struct ExportDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Reads month/day/year (two- or four-digit year, "/" or "-") or
// year-month-day, optionally followed by a time of day. No value for any
// other text, or for a day that the month does not have. Two-digit years 30
// to 99 are 1930 to 1999, 0 to 29 are 2000 to 2029.
[[nodiscard]] std::optional<ExportDate> parse_export_date(std::string_view text);

// The exports' own form, mm/dd/yyyy with a day that the month has, read in
// line for the date columns of every line into `date`; false for any other
// text, which parse_export_date reads (and finds no date in when the digits
// are there and the day is not). The flag and the date come back apart: an
// optional date built field by field and then copied whole is read back
// before its parts have reached memory, which stalls the copy.
[[nodiscard]] inline bool quick_export_date(std::string_view text, ExportDate& date) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
    auto digit = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0'; };
    const unsigned m0 = digit(0), m1 = digit(1), d0 = digit(3), d1 = digit(4);
    const unsigned y0 = digit(6), y1 = digit(7), y2 = digit(8), y3 = digit(9);
    // One test for all eight, with no branch for each.
    if ((m0 > 9) | (m1 > 9) | (d0 > 9) | (d1 > 9) | (y0 > 9) | (y1 > 9) | (y2 > 9) | (y3 > 9)) return false;
    const auto year = static_cast<int>(y0 * 1000 + y1 * 100 + y2 * 10 + y3);
    const unsigned month = m0 * 10 + m1, day = d0 * 10 + d1;
    static constexpr unsigned char days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month - 1 >= 12 || day == 0 || day > days[month - 1]) return false;
    if (month == 2 && day == 29 && !((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return false;
    date = ExportDate{year, static_cast<int>(month), static_cast<int>(day)};
    return true;
}

// Reads the fields of one split line as the imports read them: a number
// column gives its leading number (val), 0 for a text without one and for a
// column missing at the end of the line; a date column gives no date when it
// is empty or holds no date. A text read as 0 and a text that is no date are
// noted for the error log; the line is stored all the same. A value that its
// field cannot hold (beyond single precision, outside a whole-number field's
// range) is a problem: the first one found is kept, the readers go on
// returning 0 after it, and the line is left out whole, never half stored.
class FieldCheck {
public:
    explicit FieldCheck(const SplitLine& line) : line_(line) {}

    // A column that the system reads.
    [[nodiscard]] double number(int column) { return read_number(column, true); }
    // A column that is stored but read by nothing: a text in it is not noted.
    [[nodiscard]] double unread_number(int column) { return read_number(column, false); }
    // The number rounded half to even, which must lie in low to high.
    [[nodiscard]] int whole(int column, int low, int high);
    // The date, all its parts 0 for an empty column or a text that is not a
    // date (noted).
    [[nodiscard]] ExportDate date_or_zero(int column) {
        ExportDate date;
        if (!ok()) return date;
        const std::string_view field = line_[column];
        if (field.empty() || quick_export_date(field, date)) return date;
        return read_date(column, field).value_or(ExportDate{});
    }
    // Records a problem found by the caller.
    void fail(std::string reason);
    // Records a note of the caller.
    void note(std::string text);

    [[nodiscard]] bool ok() const { return problem_.empty(); }
    [[nodiscard]] const std::string& problem() const { return problem_; }
    // The notes joined by "; ", empty when there are none.
    [[nodiscard]] const std::string& notes() const { return notes_; }

private:
    // In line for the plain numbers, which are most of every export; the
    // rest (a 0, a text, a form the quick reading leaves) takes the full
    // rules out of line. A quick value is at most 2^53, within range.
    double read_number(int column, bool noted) {
        if (!ok()) return 0;
        const std::string_view field = line_[column];
        // An empty column, common in the exports, reads as 0 with no note.
        if (field.empty()) return 0;
        if (double quick = 0; platform::quick_nonzero_val(field, quick)) return quick;
        return read_full_number(column, field, noted);
    }
    double read_full_number(int column, std::string_view field, bool noted);
    std::optional<ExportDate> read_date(int column, std::string_view field);
    // The error texts, built out of line: the clean lines never need them.
    [[gnu::cold, gnu::noinline]] void note_not_a_number(int column, std::string_view field);
    [[gnu::cold, gnu::noinline]] void fail_out_of_range(int column, std::string_view field);

    const SplitLine& line_;
    std::string problem_;
    std::string notes_;
};

// Writes the error-log line of a stored line whose check holds notes:
// "line 7 of <path>: column 34 is not a number: "N/A", read as 0".
void write_noted_line(ImportResult& result, ErrorLog& log, std::string_view path, int file_line,
                      const FieldCheck& check);
// The same, in line for the lines without notes, which write nothing.
inline void note_line(ImportResult& result, ErrorLog& log, std::string_view path, int file_line,
                      const FieldCheck& check) {
    if (!check.notes().empty()) write_noted_line(result, log, path, file_line, check);
}

// The text without the blanks at both ends, as a view.
[[nodiscard]] std::string_view trim_blanks(std::string_view s);

// True when the text, blanks aside, starts with a number that val reads.
[[nodiscard]] bool has_leading_number(std::string_view text);

}  // namespace database

#pragma once
// What the raw-data importers share: reading an export's lines, checking a
// split line's fields before anything is stored, and the error-log line that
// names a skipped line by file and line number.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "database/registry.h"
#include "platform/io_error.h"
#include "platform/progress.h"

namespace database {

// Counts every importer returns. Lines neither stored nor skipped were passed
// over by the rules of their file (blank lines, repeated units, bins of 0).
struct ImportResult {
    int lines = 0;    // data lines read after the header lines
    int stored = 0;   // lines that went into the tables
    int skipped = 0;  // lines left out, each with an error-log line
    // Set when the file could not be read; then nothing was imported.
    platform::IoStatus file_error;
};

// The path of an export named `name` in `datadir`, found in any letter case;
// the name as given when no such file is there.
[[nodiscard]] std::string export_path(std::string_view datadir, std::string_view name);

// The lines of an export file (CR, LF or CRLF ends), or the error that it
// cannot be read. The error is also written to the log.
[[nodiscard]] std::optional<std::vector<std::string>> read_export(const std::string& path, ErrorLog& log,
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

// Reads the fields of one split line. The first problem found is kept; the
// readers go on returning 0 after it, so a line is read whole and then either
// stored or left out, never half stored.
class FieldCheck {
public:
    explicit FieldCheck(const SplitLine& line) : line_(line) {}

    // The line has at least `needed` tab-separated columns.
    void columns(int needed);
    // The leading number of the column; an empty column is 0, a text without
    // a leading number or a value beyond single precision is a problem.
    [[nodiscard]] double number(int column);
    // The number rounded half to even, which must lie in low to high.
    [[nodiscard]] int whole(int column, int low, int high);
    // No value for an empty column; a text that is not a date is a problem.
    [[nodiscard]] std::optional<ExportDate> date(int column);
    // Records a problem found by the caller.
    void fail(std::string reason);

    [[nodiscard]] bool ok() const { return problem_.empty(); }
    [[nodiscard]] const std::string& problem() const { return problem_; }

private:
    const SplitLine& line_;
    std::string problem_;
};

// True when the text, blanks aside, starts with a number that val reads.
[[nodiscard]] bool has_leading_number(std::string_view text);

}  // namespace database

/*
 * Builds the two file forms of the report buffer as strings and writes the chosen one to disk
 * after the save dialog. Both begin with the titles and then walk the pages through each_page. For
 * the record form, csvcolumns is called at the start of each page to find its columns and then for
 * each line, with CsvColumns carrying the stops between the calls.
 */
#include "ui/report_saving.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "platform/message_box.h"
#include "platform/record_file.h"
#include "platform/strings.h"
#include "platform/text_output.h"

namespace ui {
namespace {

constexpr std::string_view setup_request = "!SETUP";
constexpr std::string_view directive = "!TABS:";

// A column outside the line counts as not blank, so confirms accepts a blank run that ends its
// line.
bool blank_at(std::string_view line, int column) {
    return column >= 1 && column <= static_cast<int>(line.size()) && line[static_cast<std::size_t>(column - 1)] == ' ';
}

// The last blank of the run of blanks holding the first pair of blanks at or
// after the column; without a pair, 1 or the last blank of the run that opens
// the line. Below 9 it becomes the length of the line.
int end_of_blank_run(std::string_view line, int from) {
    // With blanks in columns 12 to 15 and from 9, q is 12; p then moves through 13 and 14, where a
    // pair still starts, and stops at 15. Without a pair q is 0 and the loop tries column 1 first.
    int q = platform::instr(from, line, "  ");
    int p = q;
    do {
        ++p;
        q = platform::instr(p, line, "  ");
    } while (q == p);
    return p < 9 ? static_cast<int>(line.size()) : p;
}

// The next line confirms a stop after column p when it has blanks at p - 1
// and p and no blank after p.
bool confirms(std::string_view next, int p) {
    return blank_at(next, p - 1) && blank_at(next, p) && !blank_at(next, p + 1);
}

void find_stops(const database::ReportBuffer& report, int first, int last, CsvColumns& columns) {
    std::array<int, 8>& stop = columns.colstops;
    if (stop[0] == directive_stops) return;
    columns = CsvColumns{};
    stop[1] = 9;
    for (int c = 2; c <= 6; ++c) {
        // An earlier field whose base line was empty has stop 0; raising it to 9 gives the search
        // for the next field a column to start from.
        if (stop[c - 1] < 9) stop[c - 1] = 9;
        int p = 0;
        for (int b = first;; ++b) {
            p = end_of_blank_run(report.line(b), stop[c - 1]);
            // A run ending at column 15 is kept when the next line has blanks at 14 and 15 and
            // none at 16; the field then starts at 16. The walk can ask for two lines beyond last.
            if (p == 0 || confirms(report.line(b + 1), p) || b > last) break;
        }
        if (p != 0) stop[c] = p + 1;
    }
}

void read_directive(CsvColumns& columns, std::string& s) {
    // Character codes serve as column numbers: "2" gives column 50 and "A" column 65. The unsigned
    // cast keeps codes above 127 positive.
    for (std::size_t k = 1; k <= 6; ++k) {
        char ch = s.size() >= directive.size() + k ? s[directive.size() + k - 1] : 'a';
        columns.colstops[k] = static_cast<unsigned char>(ch);
    }
    columns.colstops[0] = directive_stops;
    columns.colvalues = {};
    s.clear();
}

void read_line(CsvColumns& columns, std::string& s) {
    const std::array<int, 8>& stop = columns.colstops;
    columns.colvalues = {};
    int length = static_cast<int>(s.size());
    for (int c = 1; c <= 6; ++c) {
        int from = stop[c];
        if (from < 1 || from > length) continue;
        int next = stop[c + 1];
        // A field ends just before the next stop: with stops 16 and 24 it takes columns 16 to 23.
        // Field 6 runs to the end of the line, since element 7 stays 0.
        int to = next < 1 || next < from ? length : next - 1;
        columns.colvalues[c] = platform::val(platform::mid(s, from, to - from + 1));
    }
    if (s.find_first_not_of(' ') == std::string::npos) return;
    // Cut only after the fields are read, as they are taken from the whole line.
    s = platform::trim(stop[2] >= 1 ? platform::left(s, stop[2] - 1) : s);
}

std::string number_text(double value) {
    // Fixed notation without an exponent takes a little over 320 characters at the longest, so 400
    // are enough. to_chars ignores the locale, so no decimal comma can split a record.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The title lines once, each after five blanks, and a line of two blanks.
platform::TextOutput titles(const database::ReportBuffer& report) {
    platform::TextOutput out;
    for (int j = 1; j <= report.title_lines(); ++j) out.print("     " + std::string(report.line(j)));
    out.print("  ");
    return out;
}

// The lines first to last of every page, in order.
template <class PageStart, class Line>
void each_page(const database::ReportBuffer& report, PageStart page_start, Line line) {
    for (int k = 1; k <= report.page_count(); ++k) {
        std::optional<database::PageLines> lines = report.pagelines(k);
        page_start(*lines);
        for (int i = lines->first; i <= lines->last; ++i) line(report.line(i));
    }
}

struct SaveDialog {
    std::string_view default_ext;
    std::string_view filter;
    std::string_view file_name;
    std::string (*contents)(const database::ReportBuffer&);
};

// Asks for the file and replaces it with the report; a cancel writes nothing.
void save_report(frmDisplay_form& w, const database::ReportBuffer& report, platform::Host& host,
                 const SaveDialog& dialog) {
    platform::CommonDialog& d = w.CommonDialog1;
    d.request.default_ext = dialog.default_ext;
    d.request.filter = dialog.filter;
    d.request.file_name = dialog.file_name;
    // The printer set-up uses the same dialog request and leaves its own flags there.
    d.request.flags = 0;
    if (!d.show_save(host) || d.request.file_name.find('*') != std::string::npos) return;
    std::filesystem::path path(d.request.file_name);
    platform::IoStatus failed;
    // The replace would go through a file the user may not write; refuse it
    // as writing into the file itself would.
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && ::access(path.c_str(), W_OK) != 0)
        failed = platform::IoError{path.filename().string(), std::string("cannot be written: ") + std::strerror(errno)};
    else
        failed = platform::atomic_save(path, dialog.contents(report));
    // replaced tells a failure after the new file took its place from one that left the old file.
    if (failed)
        host.msgbox(std::string(failed->replaced ? "The report was saved. " : "The report could not be saved. ") +
                        failed->file + " " + failed->reason + ".",
                    platform::vbExclamation);
}

}  // namespace

void csvcolumns(const database::ReportBuffer& report, int first, int last, CsvColumns& columns, std::string& s) {
    if (s == setup_request)
        find_stops(report, first, last, columns);
    else if (s.starts_with(directive))
        read_directive(columns, s);
    else
        read_line(columns, s);
}

std::string report_text_file(const database::ReportBuffer& report) {
    platform::TextOutput out = titles(report);
    each_page(
        report, [](const database::PageLines&) {},
        [&](std::string_view line) { out.print(is_page_break(line) ? std::string_view("\f") : line); });
    return out.text();
}

std::string report_records_file(const database::ReportBuffer& report) {
    platform::TextOutput out = titles(report);
    // Lives for the whole export, so a directive on one page also holds on the later ones.
    CsvColumns columns;
    database::PageLines page;
    each_page(
        report,
        [&](const database::PageLines& lines) {
            page = lines;
            std::string setup(setup_request);
            csvcolumns(report, page.first, page.last, columns, setup);
        },
        [&](std::string_view line) {
            std::string s(line);
            csvcolumns(report, page.first, page.last, columns, s);
            std::string record = "\"" + s + "\"";
            // The text stands for field 1, so the numbers start at field 2: text Coal with only
            // 12.5 in field 2 gives "Coal",12.5,,,, as the record.
            for (int c = 2; c <= 6; ++c) {
                record += ',';
                if (columns.colvalues[c]) record += number_text(*columns.colvalues[c]);
            }
            out.print(record);
        });
    return out.text();
}

void Command5_Click(frmDisplay_form& w, const database::ReportBuffer& report, platform::Host& host) {
    save_report(w, report, host, {".txt", "Data set files (*.txt)|*.txt", "display set.txt", report_text_file});
}

void Command6_Click(frmDisplay_form& w, const database::ReportBuffer& report, platform::Host& host) {
    save_report(w, report, host, {".prn", "Data set files (*.prn)|*.prn", "set*.prn", report_records_file});
}

}  // namespace ui

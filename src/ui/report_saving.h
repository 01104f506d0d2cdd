#pragma once
// Saving the report buffer from the viewer: as the report text file (the
// title lines once, then the body with a form feed for each page-break line)
// or as comma-separated records of a text and five numbers per line, whose
// columns are found on each screen page or fixed by a "!TABS:" directive.
// Both files are 8-bit text with CR LF line ends, replaced whole: a failed
// save leaves the old file as it was.

#include <array>
#include <optional>
#include <string>

#include "database/report_buffer.h"
#include "platform/host.h"
#include "ui/report_viewer.h"

namespace ui {

// The column state of one comma-separated export.
struct CsvColumns {
    // Elements 1 to 6: the column (from 1) at which fields 1 to 6 begin, 0
    // for none. Element 0 holds -5 while a directive fixes the stops.
    std::array<int, 8> colstops{};
    // Element c: the number read from field c of the current line, if any.
    std::array<std::optional<double>, 7> colvalues{};
};

inline constexpr int directive_stops = -5;

// With s = "!SETUP": finds the stops of the page first to last, unless a
// directive is in force. A field's stop is the first column after the run
// of blanks that follows the previous stop, taken from the first line of the
// page whose next line confirms it (blanks at its last two columns and none
// after it), else from the line after the page; an empty base line gives
// the field no stop.
// With a line that begins with "!TABS:": characters 7 to 12 give stops 1 to
// 6 by their codes, a missing one counting as "a" (97); they hold for the
// rest of the export.
// With any other line: fills colvalues with the number that each field with
// a stop within the line starts with, and replaces a line that holds any
// non-blank by the trimmed text before stop 2 (the whole line without one).
void csvcolumns(const database::ReportBuffer& report, int first, int last, CsvColumns& columns, std::string& s);

// The report text file's contents.
[[nodiscard]] std::string report_text_file(const database::ReportBuffer& report);
// The comma-separated record file's contents: the title lines as in the text
// file, then one record per line of every page (the text in quotes, then the
// five numbers, empty where a field gives none). A directive line gives an
// empty record.
[[nodiscard]] std::string report_records_file(const database::ReportBuffer& report);

// "File" and "File C,S,V ": the save dialog ("display set.txt" or
// "set*.prn"), then the file. A cancel, or a name that still holds "*",
// writes nothing. A file that cannot be written (also one the user may not
// write) is named in a message box and keeps its old contents.
void Command5_Click(frmDisplay_form& frmDisplay, const database::ReportBuffer& report, platform::Host& host);
void Command6_Click(frmDisplay_form& frmDisplay, const database::ReportBuffer& report, platform::Host& host);

}  // namespace ui

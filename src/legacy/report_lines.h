#pragma once
// How the concentration listings of the hidden reports open: their two
// title lines, and a page index that makes the lines written so far the
// report's title lines.

#include <string>
#include <string_view>

#include "database/report_buffer.h"

namespace legacy {

// Opens a report whose first two lines are its title and the concentration
// set line: "     Concentration set", concset with its sign blank, four
// blanks and the date. `erase` empties the lines first.
void open_concentration_report(database::ReportBuffer& report, std::string_view title, int concset,
                               std::string_view date, bool erase);

// Makes every line written so far the report's title lines: the page index
// becomes the one character of code 48 plus their count.
void close_title_block(database::ReportBuffer& report);

}  // namespace legacy

#pragma once
// What the hidden reports share: the two ways they open and the body line
// of a given width with texts at columns.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "database/report_buffer.h"

namespace legacy {

// A line of `width` blanks with each text written from its 1-based column,
// in order, a later text over an earlier one, every text cut at the end.
[[nodiscard]] std::string column_line(int width, std::initializer_list<std::pair<int, std::string_view>> texts);

// Opens a report without title lines whose line 1 stays blank: the lines
// emptied, linecount 1, an empty page index.
void open_untitled_report(database::ReportBuffer& report);

// Opens a report whose first two lines are its title and the concentration
// set line: "     Concentration set", concset with its sign blank, four
// blanks and the date. `erase` empties the lines first.
void open_concentration_report(database::ReportBuffer& report, std::string_view title, int concset,
                               std::string_view date, bool erase);

// Makes every line written so far the report's title lines: the page index
// becomes the one character of code 48 plus their count.
void close_title_block(database::ReportBuffer& report);

}  // namespace legacy

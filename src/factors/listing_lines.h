#pragma once
// Fixed-column lines of the bin listings: a run of blanks of fixed length
// into which texts are written at 1-based columns, left to right, a later
// text overwriting an earlier one and every text cut at the end of the line.
// The report buffer stores such a line without its trailing blanks.

#include <string>
#include <string_view>

#include "database/report_buffer.h"

namespace factors {

// Appends one line through addline.
void add(database::ReportBuffer& report, std::string line);

// Empties the report buffer for a report without title lines: no lines, line
// count 0, an empty page index.
void start_report_without_titles(database::ReportBuffer& report);

[[nodiscard]] std::string blank_line(int width);

// Writes text from column (1-based) onward, cut at the end of the line.
void put(std::string& line, int column, std::string_view text);

// Appends the first two heading lines of a bin listing: an empty line and
// "Emission control device type " with the bin in sign-blank form at column 4.
void add_device_type_heading(database::ReportBuffer& report, int bin);

// The species heads " Part.", " Oxid." and "Element." at 100, 110 and 120.
void put_species_heads(std::string& line);

// The one line that the unity bin lists: "no specified controls" and the
// species heads.
[[nodiscard]] std::string no_controls_line();

}  // namespace factors

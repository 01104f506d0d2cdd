/*
 * Builds the bin listing lines as plain strings of blanks and passes them to the report buffer. A
 * line must first get its full width from blank_line; put then overwrites characters in place, and
 * add appends the result.
 */
#include "factors/listing_lines.h"

#include <cstdint>

#include "platform/strings.h"

namespace factors {

void add(database::ReportBuffer& report, std::string line) { report.addline(line); }

void start_report_without_titles(database::ReportBuffer& report) { report.start_report(0); }

std::string blank_line(int width) { return platform::space(width); }

// Replaces characters without lengthening the line, so text put into an empty string would be
// lost.
void put(std::string& line, int column, std::string_view text) { platform::mid_assign(line, column, text); }

void add_device_type_heading(database::ReportBuffer& report, int bin) {
    add(report, "");
    std::string line = blank_line(140);
    put(line, 4, "Emission control device type " + platform::str(static_cast<std::int32_t>(bin)));
    add(report, line);
}

void put_species_heads(std::string& line) {
    put(line, 100, " Part.");
    put(line, 110, " Oxid.");
    put(line, 120, "Element.");
}

// Returns the line without appending it, so the caller can still put more text into it.
std::string no_controls_line() {
    std::string line = blank_line(140);
    put(line, 2, "no specified controls");
    put_species_heads(line);
    return line;
}

}  // namespace factors

/*
 * Writes the two opening lines of a concentration listing and, as a separate later step, the page
 * index that counts the title lines.
 */
#include "legacy/report_lines.h"

#include "platform/strings.h"

namespace legacy {

void open_concentration_report(database::ReportBuffer& report, std::string_view title, int concset,
                               std::string_view date, bool erase) {
    // The combustion data analysis writes over the buffer without erasing it.
    if (erase)
        report.start_with_title_block(2);
    else
        report.linecount = 2;
    report.set_line(1, std::string(title));
    report.set_line(
        2, "     Concentration set " + platform::str(static_cast<std::int16_t>(concset)) + "    " + std::string(date));
}

void close_title_block(database::ReportBuffer& report) {
    // Must run before the first body line is added; three lines so far give the character "3".
    report.set_line(0, std::string(1, static_cast<char>(48 + report.linecount)));
}

}  // namespace legacy

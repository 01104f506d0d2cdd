#include "legacy/report_lines.h"

#include "factors/listing_lines.h"
#include "platform/strings.h"

namespace legacy {

std::string column_line(int width, std::initializer_list<std::pair<int, std::string_view>> texts) {
    std::string line = factors::blank_line(width);
    for (const auto& [column, text] : texts) factors::put(line, column, text);
    return line;
}

void open_untitled_report(database::ReportBuffer& report) {
    factors::start_report_without_titles(report);
    report.linecount = 1;
}

void open_concentration_report(database::ReportBuffer& report, std::string_view title, int concset,
                               std::string_view date, bool erase) {
    if (erase) report.erase();
    report.linecount = 2;
    report.set_line(1, std::string(title));
    report.set_line(2, "     Concentration set " + platform::str(static_cast<std::int16_t>(concset)) + "    " +
                           std::string(date));
}

void close_title_block(database::ReportBuffer& report) {
    report.set_line(0, std::string(1, static_cast<char>(48 + report.linecount)));
}

}  // namespace legacy

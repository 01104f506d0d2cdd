/*
 * Holds the parts of the column writer that are not inline: making a blank line and appending
 * finished lines to the report.
 */
#include "database/column_line.h"

#include "platform/strings.h"

namespace database {

ColumnLine::ColumnLine(int width) : text_(platform::space(width)) {}

void add(ReportBuffer& report, const ColumnLine& line) { report.addline(std::string_view(line.text())); }
void add_plain(ReportBuffer& report, const ColumnLine& line) { report.add_plain_line(line.text()); }

void add_labelled(ReportBuffer& report, std::string_view label, int width,
                  std::initializer_list<std::pair<int, std::string_view>> entries) {
    // The entries go into a field of their own, so none can overwrite the label.
    ColumnLine field(width);
    for (const auto& [column, text] : entries) field.put(column, text);
    report.addline(std::string(label) + field.text());
}

}  // namespace database

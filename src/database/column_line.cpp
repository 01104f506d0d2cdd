#include "database/column_line.h"

#include "platform/strings.h"

namespace database {

ColumnLine::ColumnLine(int width) : text_(platform::space(width)) {}

ColumnLine& ColumnLine::put(int column, std::string_view text) {
    platform::mid_assign(text_, column, text);
    return *this;
}

void add(ReportBuffer& report, const ColumnLine& line) { report.addline(std::string_view(line.text())); }

}  // namespace database

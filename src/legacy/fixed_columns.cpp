/*
 * Cuts fixed-column input lines into texts, numbers and Integers, each reader building on the
 * simpler one before it.
 */
#include "legacy/fixed_columns.h"

#include "platform/convert.h"
#include "platform/strings.h"

namespace legacy {

BufferedLine buffered_line(std::string_view line, std::size_t width) {
    BufferedLine out;
    // Compared before padding, which brings every text to exactly width characters.
    out.cut = line.size() > width;
    out.text.assign(line.substr(0, width));
    out.text.resize(width, ' ');
    return out;
}

std::string column_text(std::string_view line, int first, int last) {
    // Both ends count: columns 21 to 28 give 28 - 21 + 1 = 8 characters.
    return platform::mid(line, first, last - first + 1);
}

double column_number(std::string_view line, int first, int last) {
    return platform::val(column_text(line, first, last));
}

std::optional<database::Integer> column_integer(std::string_view line, int first, int last) {
    platform::Checked<std::int16_t> c = platform::cint(column_number(line, first, last));
    if (c.overflow) return std::nullopt;
    return c.value;
}

}  // namespace legacy

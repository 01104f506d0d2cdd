#pragma once
// Fixed-column text lines of the compound files (EMISDATA.prn,
// compounds.prn, trace and combustion data). A line is read through a buffer
// of fixed width, so a short line reads as if padded with blanks; a number
// field gives the value of its leading number, 0 when it holds none.

#include <optional>
#include <string>
#include <string_view>

#include "database/tables.h"

namespace legacy {

// The line padded with blanks to `width`. A longer line is cut to the
// buffer (`cut` set), so the caller can log it.
struct BufferedLine {
    std::string text;
    bool cut = false;
};
[[nodiscard]] BufferedLine buffered_line(std::string_view line, std::size_t width);

// Columns `first` to `last` (1-based, both included) of the buffered line.
[[nodiscard]] std::string column_text(std::string_view line, int first, int last);
// The leading number of those columns (blanks skipped).
[[nodiscard]] double column_number(std::string_view line, int first, int last);
// The same rounded to an Integer, halves to the even neighbour; no value
// when it does not fit.
[[nodiscard]] std::optional<database::Integer> column_integer(std::string_view line, int first, int last);

}  // namespace legacy

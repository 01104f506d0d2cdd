#pragma once
// Whether a plant is a cogeneration plant, told from its plant code. Reports
// tell it in two ways, and each keeps its own.

#include <string_view>

namespace estimate {

// The rule of the national report and the national unit summary: a code
// that contains "-" is not cogeneration; any other is when the number it
// begins with (blanks skipped, 0 when there is none) is above 10001 or when
// it contains "AESHI".
[[nodiscard]] bool is_cogeneration(std::string_view pfcode);

// The rule of the mercury loading report: every code without "-".
[[nodiscard]] bool is_cogeneration_by_dash(std::string_view pfcode);

}  // namespace estimate

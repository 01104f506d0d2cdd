#pragma once
// Whether a plant is a cogeneration plant, told from its plant code.

#include <string_view>

namespace estimate {

// The rule of the national report, the national unit summary and the mercury
// loading at units: a code that contains "-" is not cogeneration; any other
// is when the number it begins with (blanks skipped, 0 when there is none) is
// above 10001 or when it contains "AESHI".
[[nodiscard]] bool is_cogeneration(std::string_view pfcode);

}  // namespace estimate

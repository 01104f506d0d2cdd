#pragma once
// Two statistics over the concentration values of one compound.

#include <span>

namespace legacy {

// The mean of the entries that are not 0; 0 when every entry is 0 or there
// are none.
[[nodiscard]] double avgnonzero(std::span<const double> values);

// The median: the middle entry of the sorted values for an odd count, for an
// even count half the lower middle entry plus half the upper one; 0 for no
// values.
[[nodiscard]] double medianvalue(std::span<const double> values);

}  // namespace legacy

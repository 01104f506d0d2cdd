#pragma once
// Checked conversions of a floating value to the legacy whole-number types
// (Integer, Long, Byte). They round a half to the even neighbour, as CInt,
// CLng and CByte do, and report overflow instead of wrapping.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace platform {

// A converted value, or the nearest bound of I with overflow set. NaN gives
// 0 with overflow set.
template <class I>
struct Checked {
    I value;
    bool overflow;
};

// Rounds half to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2) without
// depending on the floating-point rounding mode, then checks the range of I
// on the rounded value (so 32767.5 overflows an Integer, -32768.5 does not).
template <std::integral I>
    requires(sizeof(I) <= 4)
[[nodiscard]] Checked<I> convert_with_overflow_to(double f) {
    if (std::isnan(f)) return {0, true};
    double r = std::floor(f);
    double diff = f - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
    if (r < lo) return {std::numeric_limits<I>::min(), true};
    if (r > hi) return {std::numeric_limits<I>::max(), true};
    return {static_cast<I>(r), false};
}

// CInt, CLng and CByte.
[[nodiscard]] Checked<std::int16_t> cint(double f);
[[nodiscard]] Checked<std::int32_t> clng(double f);
[[nodiscard]] Checked<std::uint8_t> cbyte(double f);

}  // namespace platform

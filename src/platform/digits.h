#pragma once
// Writing the decimal digits of a whole number from its last digit backward,
// two at a time: for the writers that put numbers straight into a line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

// Two digits for each number below 100, "00" to "99".
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the n lowest digits of v, zeros in front where it has fewer, ending
// at `end`; gives their start and leaves the digits above them in v.
template <class Unsigned>
inline char* put_low_digits(char* end, Unsigned& v, int n) {
    for (; n >= 2; n -= 2) {
        std::memcpy(end -= 2, &kDigitPairs[static_cast<std::size_t>(v % 100) * 2], 2);
        v /= 100;
    }
    if (n == 1) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return end;
}

// The same for any v: one below 2^32, as most are, takes the cheaper 32-bit
// divisions.
inline char* put_digits(char* end, std::uint64_t& v, int n) {
    if (v > UINT32_MAX) return put_low_digits(end, v, n);
    auto low = static_cast<std::uint32_t>(v);
    end = put_low_digits(end, low, n);
    v = low;
    return end;
}

}  // namespace platform

#pragma once
// The number formatter behind every report pattern ("##0.###", "#.###e+0",
// "( ##0.0% remov.)"). It is a pure function of the value and the pattern:
// no locale; the parsed patterns that format keeps for reuse change no result.
//
// Grammar of a pattern:
//   pattern  := literal* [ number ] literal*
//   number   := integer [ "." fraction ] [ exponent ]   (starts at the first "#", "0" or ".")
//   integer  := { "#" | "0" | "," }    a "," between placeholders groups thousands
//   fraction := { "#" | "0" }
//   exponent := ( "e" | "E" ) ( "+" | "-" ) ( "#" | "0" ) { "#" | "0" }
//   literal  := any other character, written as it stands; a "%" anywhere
//               also multiplies the value by 100
//
// Rendering without an exponent:
//   - the value is rounded to as many decimals as the fraction has places,
//     a half away from zero (2.5 in "#" gives 3, -2.5 gives -3);
//   - every digit of the integer part is shown, however few placeholders
//     there are; the "0" placeholders of the integer part give leading zeros
//     ("000" shows 7 as 007), and without one a zero integer part shows
//     nothing (0.5 in "#.##" gives .5, 0 in "##" gives an empty text);
//   - trailing zeros of the decimals are dropped down to the last "0"
//     placeholder ("0.000" always shows three, "#.#####" none);
//   - the point is written whenever the pattern has one (5 in "##0.###"
//     gives "5.", 0 in "##.##" gives ".");
//   - a negative value has "-" right in front of its digits, after any
//     literal prefix; a value that rounds to zero shows no minus sign.
// Rendering with an exponent: one digit before the point (1 <= m < 10),
// the mantissa rounded as above; a mantissa that rounds up to 10 becomes 1
// with the exponent one higher (9999.7 in "#.###e+0" gives "1.e+4"); then
// the letter, "+" or "-" ("e-" writes only "-"), and the exponent's digits
// with leading zeros up to its "0" placeholders (at least one digit).
//
// The value is first written to 15 significant digits (7 for a float, as
// the legacy runtime keeps a Single), so a decimal such as 2.675 rounds as
// it reads (to 2.68), not as its binary neighbour. A pattern without any
// number part gives its literal text; an empty pattern gives the general
// number text without its sign blank. Infinities and NaN give "inf", "-inf"
// and "nan" between the literals.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/digits.h"

namespace platform {

// A parsed pattern: digits before and after the point, exponent, percent and
// the literal text around the number.
struct FormatPattern {
    std::string prefix;       // literal text before the number
    bool has_number = false;  // false: the pattern is all literal text
    int integer_zeros = 0;    // "0" placeholders before the point
    bool grouping = false;    // "," between integer placeholders
    bool point = false;
    int decimals = 0;      // placeholders after the point
    int min_decimals = 0;  // position of the last "0" after the point
    bool exponent = false;
    char exponent_letter = 'e';
    bool exponent_plus = false;  // "e+": the sign is always written
    int exponent_zeros = 0;      // "0" placeholders of the exponent
    bool percent = false;        // a "%" stands in the literal text
    std::string suffix;          // literal text after the number
    // A number alone: no literal text, exponent or grouping, at most six
    // decimals and twenty zeros.
    bool bare = false;
    // Integer placeholders alone, at most twenty zeros, with any literal text
    // after them and none before: a count's pattern ("###", "000", "####   ").
    bool counts = false;
};

// Never fails: every text is a pattern by the grammar above.
[[nodiscard]] FormatPattern parse_format(std::string_view pattern);

[[nodiscard]] std::string render(const FormatPattern& pattern, double value);
// The same text appended to `out`, for a writer that builds its lines in
// one reused buffer.
void render_append(std::string& out, const FormatPattern& pattern, double value);
void render_append(std::string& out, const FormatPattern& pattern, float value);
// The same text written at `at` and cut after `room` characters; gives the
// number of characters written. For a writer that puts numbers straight
// into its line.
std::size_t render_to(char* at, std::size_t room, const FormatPattern& pattern, double value);
std::size_t render_to(char* at, std::size_t room, const FormatPattern& pattern, float value);
// The same for a whole number, which needs no rounding: the text a Double of
// its value gives.
std::size_t render_to(char* at, std::size_t room, const FormatPattern& pattern, int value);
// The steps of the whole-number path of render_to, which the writers in
// place below take inline.
namespace detail {

// The powers of ten that 64 bits hold.
inline constexpr std::uint64_t kPowers[] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL,
                                            10000000000000000000ULL};

// The same powers as doubles, which hold them exactly.
inline constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};

// The number of decimal digits of v, none for 0.
inline int digit_count(std::uint64_t v) {
    const int guess = (std::bit_width(v) * 1233) >> 12;  // bits x log10(2), at most one short
    return guess + (v >= kPowers[guess] ? 1 : 0);
}

// A Single's value scaled to its last decimal, at least 1 and below 10^7,
// rounded as the general path rounds it: to 7 significant digits, a half to
// even, then a half away from zero at the last decimal. A Single's 24-bit
// mantissa times 5^12 fits a Double's 53 bits, so the value scaled by up to
// 10^6 and then to its 7 digits (by up to 10^6 more) is exact, and so are
// both roundings.
[[gnu::always_inline]] inline std::uint64_t single_rounded_whole(double scaled) {
    const int k = 7 - digit_count(static_cast<std::uint64_t>(scaled));  // digits below the last decimal
    const double seven = scaled * kTens[k];
    auto digits = static_cast<std::uint64_t>(seven);
    const double rest = seven - static_cast<double>(digits);
    if (rest > 0.5 || (rest == 0.5 && (digits & 1) != 0)) ++digits;
    if (k == 0) return digits;
    return (digits + 5 * kPowers[k - 1]) / kPowers[k];
}

// The text of a whole number of the pattern's last decimal places (the value
// rounded_whole gives): the minus sign, the zeros in front, the integer
// digits, the point and the decimals. The last `decimals` digits of the
// number are the fraction (with zeros in front where it has fewer), the rest
// the integer part, which is empty for a value below one; the decimals'
// trailing zeros are dropped down to the last "0" placeholder. Its length is
// known before it is written, so that a writer can see whether it fits.
struct WholeText {
    std::uint64_t number = 0;  // without the trailing zeros dropped
    bool sign = false;
    int pad = 0;
    int integer_len = 0;
    int fraction_len = 0;
    std::size_t length = 0;
};

[[gnu::always_inline]] inline WholeText whole_text(const FormatPattern& f, std::uint64_t whole_number, bool negative) {
    WholeText t;
    t.sign = negative && whole_number != 0;
    const int count = digit_count(whole_number);
    t.integer_len = count > f.decimals ? count - f.decimals : 0;
    t.pad = t.integer_len < f.integer_zeros ? f.integer_zeros - t.integer_len : 0;
    t.fraction_len = f.decimals;
    while (t.fraction_len > f.min_decimals && whole_number % 10 == 0) {
        whole_number /= 10;
        --t.fraction_len;
    }
    t.number = whole_number;
    t.length = static_cast<std::size_t>((t.sign ? 1 : 0) + t.pad + t.integer_len + (f.point ? 1 : 0) + t.fraction_len);
    return t;
}

// Writes the text at `at`, which has room for it, from its last digit
// backward, so that no digit is read back.
[[gnu::always_inline]] inline void put_whole(char* at, const FormatPattern& f, const WholeText& t) {
    std::uint64_t v = t.number;
    char* end = put_digits(at + t.length, v, t.fraction_len);
    if (f.point) *--end = '.';
    end = put_digits(end, v, t.integer_len);
    for (int k = 0; k < t.pad; ++k) *--end = '0';
    if (t.sign) *--end = '-';
}

}  // namespace detail

// render_to for a Single above 0 in a bare pattern whose value scaled to
// its last decimal lies from 1 to below 10^7, where it fits: the commonest
// number of the reports, written inline. False, with nothing written, for
// any other pattern, value or room.
[[gnu::always_inline]] inline bool render_single_to(char* at, std::size_t room, const FormatPattern& f, float value,
                                                    std::size_t& written) {
    if (!f.bare) return false;
    const double scaled = static_cast<double>(value) * detail::kTens[f.decimals];
    if (!(scaled >= 1 && scaled < 1e7)) return false;
    const detail::WholeText text = detail::whole_text(f, detail::single_rounded_whole(scaled), false);
    if (text.length > room) return false;
    detail::put_whole(at, f, text);
    written = text.length;
    return true;
}

// render_to for a whole number not below 0 in a count's pattern, where it
// fits: its digits, with zeros in front up to the "0" placeholders (none
// for 0 without one), and the text after them. False, with nothing
// written, for any other pattern, value or room. Inline, as the reports
// write many counts.
[[gnu::always_inline]] inline bool render_count_to(char* at, std::size_t room, const FormatPattern& f, int value,
                                                   std::size_t& written) {
    if (value < 0 || !f.counts) return false;
    auto v = static_cast<std::uint32_t>(value);
    const int count = detail::digit_count(v);
    const std::size_t length = static_cast<std::size_t>(count > f.integer_zeros ? count : f.integer_zeros);
    if (length + f.suffix.size() > room) return false;
    char* end = put_low_digits(at + length, v, count);
    while (end > at) *--end = '0';
    if (!f.suffix.empty()) std::memcpy(at + length, f.suffix.data(), f.suffix.size());
    written = length + f.suffix.size();
    return true;
}
[[nodiscard]] std::string render(const FormatPattern& pattern, float value);

// The text by the general digit path alone, which the shortcuts above (the
// whole-number path, the writing in place) must give exactly: for tests.
namespace detail {
[[nodiscard]] std::string render_general(const FormatPattern& pattern, double value);
[[nodiscard]] std::string render_general(const FormatPattern& pattern, float value);
}  // namespace detail

[[nodiscard]] std::string format(double value, std::string_view pattern);
[[nodiscard]] std::string format(float value, std::string_view pattern);

// Whole numbers format exactly, as a Double would.
template <std::integral I>
[[nodiscard]] std::string format(I value, std::string_view pattern) {
    return format(static_cast<double>(value), pattern);
}

}  // namespace platform

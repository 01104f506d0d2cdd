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
// render_to for a whole number not below 0 in a count's pattern, where it
// fits: its digits, with zeros in front up to the "0" placeholders (none
// for 0 without one), and the text after them. False, with nothing
// written, for any other pattern, value or room. Inline, as the reports
// write many counts.
[[gnu::always_inline]] inline bool render_count_to(char* at, std::size_t room, const FormatPattern& f, int value,
                                                   std::size_t& written) {
    if (value < 0 || !f.counts) return false;
    auto v = static_cast<std::uint32_t>(value);
    const int count = digit_count(v);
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

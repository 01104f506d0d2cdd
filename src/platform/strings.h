#pragma once
// The legacy BASIC string functions the program relies on, with their own
// rules (Val, Str$, Trim, Mid$, InStr, UCase). Text is Windows-1252 bytes;
// positions are 1-based as in BASIC.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Val: the number that the text starts with. Blanks, tabs and line feeds are
// skipped wherever they stand ("1 2 3" gives 123); then an optional sign,
// digits with an optional point, and an exponent written with E or D
// ("1.5D3" gives 1500). "&H" and "&O" read hexadecimal and octal whole
// numbers, as Integer up to four hexadecimal digits ("&HFFFF" gives -1) and
// as Long above. Reading stops at the first character that cannot continue
// the number; a text that does not begin with a number gives 0, and so does
// a number beyond the range of a Double.
[[nodiscard]] inline double val(std::string_view text);

// The full reading of val, which takes every text.
[[nodiscard]] double full_val(std::string_view text);

namespace quick_val_detail {

// The quick reading into `value`, true where it takes the text; with
// `nonzero` false for a 0 too, told from the digits rather than from the
// quotient. The value comes back apart from the flag: an optional handed
// back through memory is stored in parts and read back whole at once,
// which stalls the read.
template <bool nonzero>
inline bool quick_reading(std::string_view text, double& value) {
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                        1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::uint64_t mantissa = 0;
    const char* const whole = p;
    unsigned digit = 0;
    while (p < end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10) {
        mantissa = mantissa * 10 + digit;
        ++p;
    }
    std::ptrdiff_t digits = p - whole;
    std::ptrdiff_t fraction = 0;
    if (p < end && *p == '.') {
        const char* const after_point = ++p;
        while (p < end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10) {
            mantissa = mantissa * 10 + digit;
            ++p;
        }
        fraction = p - after_point;
        digits += fraction;
    }
    if (p < end) {
        const char c = *p;
        if (c == ' ' || c == '\t' || c == '\n' || c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == '&')
            return false;
    }
    if (digits == 0) {
        if constexpr (!nonzero) value = 0.0;
        return !nonzero;
    }
    // 19 digits cannot overflow the whole number, and 19 decimals at most
    // stay within the exact powers.
    if (digits > 19 || mantissa > (std::uint64_t{1} << 53)) return false;
    if (nonzero && mantissa == 0) return false;
    const double quotient = static_cast<double>(mantissa) / powers[fraction];
    value = negative ? -quotient : quotient;
    return true;
}

}  // namespace quick_val_detail

// The quick reading of val, in line for the number columns of the exports:
// an optional sign and at most 19 digits with or without a point, at the
// start of the text and ended by its end or by a character that ends any
// number. No value for anything else (a blank, which val skips, an exponent,
// a radix prefix, more digits), which the full reading takes, nor for digits
// whose whole number is above 2^53. Up to there the digits as a whole number
// are exact, and divided by an exact power of ten they give the correctly
// rounded value, as the full reading gives it.
[[nodiscard]] inline std::optional<double> quick_val(std::string_view text) {
    double value = 0;
    if (!quick_val_detail::quick_reading<false>(text, value)) return std::nullopt;
    return value;
}

// The quick reading where it gives a number other than 0 (of either sign),
// set in `value`; false elsewhere, `value` then left as it was.
[[nodiscard]] inline bool quick_nonzero_val(std::string_view text, double& value) {
    return quick_val_detail::quick_reading<true>(text, value);
}

inline double val(std::string_view text) {
    if (std::optional<double> quick = quick_val(text)) return *quick;
    return full_val(text);
}

// Str$: the general number text, with a blank in front of a number that is
// not negative and no 0 before the point (" .5", "-.5"). Single values show
// at most 7 significant digits and Double values 15, trailing zeros dropped;
// the exponent form ("1.234568E+07", " 1E-05") stands for magnitudes from
// 10^digits up and below 0.0001.
[[nodiscard]] std::string str(std::int16_t value);
[[nodiscard]] std::string str(std::int32_t value);
[[nodiscard]] std::string str(float value);
[[nodiscard]] std::string str(double value);

// Trim$, LTrim$, RTrim$: remove blanks (code 32) only; tabs and NULs stay.
[[nodiscard]] std::string trim(std::string_view s);
[[nodiscard]] std::string ltrim(std::string_view s);
[[nodiscard]] std::string rtrim(std::string_view s);
// RTrim$ as a view into s: no copy is made until the caller wants one.
[[nodiscard]] std::string_view rtrim_view(std::string_view s);

// Mid$ function: len characters from position start1 (1-based), fewer where
// the text ends; without len, the rest of the text. A start beyond the end,
// or a negative len, gives an empty text; a start below 1 counts as 1.
[[nodiscard]] std::string mid(std::string_view s, int start1, int len);
[[nodiscard]] std::string mid(std::string_view s, int start1);

// Mid$ statement: overwrites the target from position start1 with the
// replacement, at most len characters of it, never changing the target's
// length. A start beyond the end (or below 1) leaves the target unchanged.
void mid_assign(std::string& target, int start1, int len, std::string_view replacement);
void mid_assign(std::string& target, int start1, std::string_view replacement);

// Left$ and Right$: the first or last n characters (all of them when n is
// larger, none when n is 0 or negative).
[[nodiscard]] std::string left(std::string_view s, int n);
[[nodiscard]] std::string right(std::string_view s, int n);

// InStr: the 1-based position of the first occurrence of find at or after
// start1, 0 when there is none. An empty find gives start1 while it lies
// within s; an empty s gives 0; a start below 1 counts as 1.
[[nodiscard]] int instr(std::string_view s, std::string_view find);
[[nodiscard]] int instr(int start1, std::string_view s, std::string_view find);

// UCase$ and LCase$ on Windows-1252: a-z, the accented letters of
// 0xE0-0xFE (not the division sign 0xF7), and the pairs 0x8A/0x9A (S caron),
// 0x8C/0x9C (OE), 0x8E/0x9E (Z caron) and 0x9F/0xFF (Y diaeresis). The sharp
// s 0xDF and the micro sign 0xB5 have no upper case here and stay.
[[nodiscard]] char ucase(char c);
[[nodiscard]] char lcase(char c);
[[nodiscard]] std::string ucase(std::string_view s);
[[nodiscard]] std::string lcase(std::string_view s);

// Space$ and String$: n blanks, or n copies of ch; none for n of 0 or below.
[[nodiscard]] std::string space(int n);
[[nodiscard]] std::string string_of(int n, char ch);

}  // namespace platform

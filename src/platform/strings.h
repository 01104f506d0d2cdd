#pragma once
// The legacy BASIC string functions the program relies on, with their own
// rules (Val, Str$, Trim, Mid$, InStr, UCase). Text is Windows-1252 bytes;
// positions are 1-based as in BASIC.

#include <cstdint>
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
[[nodiscard]] double val(std::string_view text);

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

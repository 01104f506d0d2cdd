#pragma once
// The two number forms of the report lines that choose their pattern for the
// caller: fmtvalue by the value's magnitude, fmtfixed with a margin of
// blanks that keeps the digits of values of different size aligned.
//
// A float argument is compared after exact widening and keeps its seven
// digits when written, so a single-precision 0.1 (slightly above the double
// 0.1) takes the form of the values above 0.1.

#include <concepts>
#include <cstddef>
#include <string>

namespace database {

// Two blanks and "##.##" for 0 and below ("  ." for 0, "  -2.5");
// two blanks and "#.###e+0" above 1000 ("  2.e+3", "  5.432e+4");
// two blanks and "#.###e+##" below 0.001 ("  5.e-4");
// fmtfixed(v, 2, 4) above 0.1 ("  5.", " 12.3457", "1000.");
// fmtfixed(v, 2, 5) below 0.1 ("  5.000e-3", "  0.05");
// two blanks and "#.######" for the double 0.1 exactly ("  .1").
[[nodiscard]] std::string fmtvalue(double value);
[[nodiscard]] std::string fmtvalue(float value);
// The same text appended to `out`.
void fmtvalue_append(std::string& out, double value);
// The same text written at `at` and cut after `room` characters; gives the
// number of characters written.
std::size_t fmtvalue_to(char* at, std::size_t room, double value);
template <std::integral I>
[[nodiscard]] std::string fmtvalue(I value) {
    return fmtvalue(static_cast<double>(value));
}

// "   *" for 0. Otherwise one blank for each k = 1 to w with value below
// 10^k, then the value in "#####0" followed, when d > 0, by "." and d "#"
// ((1, 3, 0) gives "   1", (1000, 3, 0) gives "1000"). A value below 0.1,
// or below 10^-(d - 3) when d > 3, every negative value among them, is
// written instead as w blanks (none when w is below 2) and the value in
// "0.000e+0" ((0.05, 2, 4) gives "  5.000e-2", (-3, 1, 4) "-3.000e+0").
[[nodiscard]] std::string fmtfixed(double value, int w, int d);
[[nodiscard]] std::string fmtfixed(float value, int w, int d);
template <std::integral I>
[[nodiscard]] std::string fmtfixed(I value, int w, int d) {
    return fmtfixed(static_cast<double>(value), w, d);
}

}  // namespace database

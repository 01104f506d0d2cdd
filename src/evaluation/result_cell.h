#pragma once
// The evaluation window's result cells: what a cell says when its value is
// beyond the range of a number, and the fit of a number's text to its cell,
// so a cell always shows a value's sign and leading digits.

#include <string_view>

#include "platform/label.h"

namespace evaluation {

// What a result cell says when its value is beyond the range of a number; it
// fits the narrowest cell.
inline constexpr std::string_view too_large_text = "too large";

// The width in twips of a text in the font, by the advance widths of the
// metric-compatible sans-serif family that draws the window's fonts (digits,
// sign, point, blank, percent and brackets; any other character counts as a
// digit). Bold sans-serif digits and signs are as wide as plain ones.
[[nodiscard]] int text_width(std::string_view text, const platform::Font& font);

// True when the caption fits inside the cell's border with room for the
// label's indent.
[[nodiscard]] bool fits(const platform::Label& cell);

// Fits the cell's caption, a number's text, to the cell: while it does not
// fit, the value is written with fewer decimals, then as a whole number,
// then in exponent form ("1.23E+10"). Returns true when the caption was
// shortened.
bool fit_result(platform::Label& cell, double value);

}  // namespace evaluation

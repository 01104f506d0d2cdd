#include "evaluation/result_cell.h"

#include <string>

#include "platform/format.h"

namespace evaluation {
namespace {

// Advance widths in thousandths of an em.
int advance(char ch) {
    switch (ch) {
        case '.':
        case ',':
        case ' ': return 278;
        case '-':
        case '(':
        case ')': return 333;
        case '+': return 584;
        case 'E': return 667;
        case '%': return 889;
        default: return 556;
    }
}

// Twips in a point, and what the label's border and indent take of its width.
constexpr double twips_per_point = 20;
constexpr int border_twips = 15;
constexpr int indent_twips = 45;  // half the width of an "x", as a framed label indents

}  // namespace

int text_width(std::string_view text, const platform::Font& font) {
    long thousandths = 0;
    for (char ch : text) thousandths += advance(ch);
    double size = font.size > 0 ? font.size : 8.25;
    return static_cast<int>(static_cast<double>(thousandths) * size * twips_per_point / 1000.0 + 0.5);
}

bool fits(const platform::Label& cell) {
    int room = cell.width - (cell.border_style == 1 ? 2 * border_twips : 0) - indent_twips;
    return text_width(cell.caption, cell.font) <= room;
}

bool fit_result(platform::Label& cell, double value) {
    if (fits(cell)) return false;
    for (const char* pattern : {"0.000", "0.00", "0.0", "0", "0.00E+00", "0.0E+00", "0E+00"}) {
        cell.caption = platform::format(value, pattern);
        if (fits(cell)) break;
    }
    return true;
}

}  // namespace evaluation

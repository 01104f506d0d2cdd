#include "platform/font.h"

#include <cmath>

namespace platform {
namespace {

struct FaceMetrics {
    std::string_view name;
    double line_height;  // ascent plus descent, in em
    double advance;      // mean advance of a character, in em
};

// Ascent plus descent of the four faces (and of their metric-compatible
// replacements); the advances of the proportional faces are averages over
// report text.
constexpr FaceMetrics faces[] = {
    {"Courier New", 1.1328, 0.6},
    {"Times New Roman", 1.1074, 0.45},
    {"Arial", 1.1172, 0.5},
    {"MS Sans Serif", 1.1818, 0.5},
};

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

FaceMetrics metrics_of(const Font& font) {
    for (const FaceMetrics& f : faces)
        if (same_name(f.name, font.name)) return f;
    return {font.name, 1.15, 0.5};
}

}  // namespace

double text_height(const Font& font) { return std::round(font.size * 20.0 * metrics_of(font).line_height); }

double text_width(const Font& font, std::string_view text) {
    return std::round(static_cast<double>(text.size()) * font.size * 20.0 * metrics_of(font).advance);
}

}  // namespace platform

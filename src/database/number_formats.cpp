#include "database/number_formats.h"

#include <array>
#include <cstddef>

#include "platform/format.h"
#include "platform/strings.h"

namespace database {

namespace {

std::string pattern_text(int d) {
    std::string pattern = "#####0";
    if (d > 0) pattern += '.' + platform::string_of(d, '#');
    return pattern;
}

double power_of_ten(int k) {
    double p = 1.0;
    for (int i = 0; i < k; ++i) p *= 10.0;
    return p;
}

// "#####0" and, when d > 0, "." and d "#": the few in use are parsed once.
const platform::FormatPattern& fixed_pattern(int d) {
    static const std::array<platform::FormatPattern, 10> kept = [] {
        std::array<platform::FormatPattern, 10> out;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = platform::parse_format(pattern_text(static_cast<int>(i)));
        return out;
    }();
    if (d >= 0 && d < static_cast<int>(kept.size())) return kept[static_cast<std::size_t>(d)];
    thread_local platform::FormatPattern other;
    other = platform::parse_format(pattern_text(d));
    return other;
}

template <class F>
void fixed_form(std::string& out, F value, int w, int d) {
    static const platform::FormatPattern kSmall = platform::parse_format("0.000e+0");
    const double v = static_cast<double>(value);
    if (v == 0) {
        out += "   *";
        return;
    }
    const double threshold = d <= 3 ? 0.1 : 1.0 / power_of_ten(d - 3);
    if (v < threshold) {
        if (w >= 2) out.append(static_cast<std::size_t>(w), ' ');
        platform::render_append(out, kSmall, value);
        return;
    }
    for (int k = 1; k <= w; ++k)
        if (v < power_of_ten(k)) out.push_back(' ');
    platform::render_append(out, fixed_pattern(d), value);
}

template <class F>
void two_blanks_and(std::string& out, F value, const platform::FormatPattern& pattern) {
    out += "  ";
    platform::render_append(out, pattern, value);
}

template <class F>
void value_form(std::string& out, F value) {
    static const platform::FormatPattern kNotPositive = platform::parse_format("##.##");
    static const platform::FormatPattern kLarge = platform::parse_format("#.###e+0");
    static const platform::FormatPattern kSmall = platform::parse_format("#.###e+##");
    static const platform::FormatPattern kTenth = platform::parse_format("#.######");
    const double v = static_cast<double>(value);
    if (v <= 0) return two_blanks_and(out, value, kNotPositive);
    if (v > 1000) return two_blanks_and(out, value, kLarge);
    if (v < 0.001) return two_blanks_and(out, value, kSmall);
    if (v > 0.1) return fixed_form(out, value, 2, 4);
    if (v < 0.1) return fixed_form(out, value, 2, 5);
    two_blanks_and(out, value, kTenth);
}

template <class F, void (*form)(std::string&, F)>
std::string text_of(F value) {
    std::string out;
    form(out, value);
    return out;
}

}  // namespace

std::string fmtvalue(double value) { return text_of<double, value_form<double>>(value); }
std::string fmtvalue(float value) { return text_of<float, value_form<float>>(value); }
void fmtvalue_append(std::string& out, double value) { value_form(out, value); }
std::string fmtfixed(double value, int w, int d) {
    std::string out;
    fixed_form(out, value, w, d);
    return out;
}
std::string fmtfixed(float value, int w, int d) {
    std::string out;
    fixed_form(out, value, w, d);
    return out;
}

}  // namespace database

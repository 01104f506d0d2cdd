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
std::string fixed_form(F value, int w, int d) {
    static const platform::FormatPattern kSmall = platform::parse_format("0.000e+0");
    const double v = static_cast<double>(value);
    if (v == 0) return "   *";
    const double threshold = d <= 3 ? 0.1 : 1.0 / power_of_ten(d - 3);
    std::string margin;
    if (v < threshold) {
        if (w >= 2) margin = platform::space(w);
        margin += platform::render(kSmall, value);
        return margin;
    }
    for (int k = 1; k <= w; ++k)
        if (v < power_of_ten(k)) margin.push_back(' ');
    margin += platform::render(fixed_pattern(d), value);
    return margin;
}

template <class F>
std::string two_blanks_and(F value, const platform::FormatPattern& pattern) {
    std::string out(2, ' ');
    out += platform::render(pattern, value);
    return out;
}

template <class F>
std::string value_form(F value) {
    static const platform::FormatPattern kNotPositive = platform::parse_format("##.##");
    static const platform::FormatPattern kLarge = platform::parse_format("#.###e+0");
    static const platform::FormatPattern kSmall = platform::parse_format("#.###e+##");
    static const platform::FormatPattern kTenth = platform::parse_format("#.######");
    const double v = static_cast<double>(value);
    if (v <= 0) return two_blanks_and(value, kNotPositive);
    if (v > 1000) return two_blanks_and(value, kLarge);
    if (v < 0.001) return two_blanks_and(value, kSmall);
    if (v > 0.1) return fixed_form(value, 2, 4);
    if (v < 0.1) return fixed_form(value, 2, 5);
    return two_blanks_and(value, kTenth);
}

}  // namespace

std::string fmtvalue(double value) { return value_form(value); }
std::string fmtvalue(float value) { return value_form(value); }
std::string fmtfixed(double value, int w, int d) { return fixed_form(value, w, d); }
std::string fmtfixed(float value, int w, int d) { return fixed_form(value, w, d); }

}  // namespace database

#include "database/number_formats.h"

#include <string_view>

#include "platform/format.h"
#include "platform/strings.h"

namespace database {

namespace {

double power_of_ten(int k) {
    double p = 1.0;
    for (int i = 0; i < k; ++i) p *= 10.0;
    return p;
}

template <class F>
std::string fixed_form(F value, int w, int d) {
    const double v = static_cast<double>(value);
    if (v == 0) return "   *";
    const double threshold = d <= 3 ? 0.1 : 1.0 / power_of_ten(d - 3);
    std::string margin;
    if (v < threshold) {
        if (w >= 2) margin = platform::space(w);
        margin += platform::format(value, "0.000e+0");
        return margin;
    }
    for (int k = 1; k <= w; ++k)
        if (v < power_of_ten(k)) margin.push_back(' ');
    std::string pattern = "#####0";
    if (d > 0) pattern += '.' + platform::string_of(d, '#');
    margin += platform::format(value, pattern);
    return margin;
}

template <class F>
std::string two_blanks_and(F value, std::string_view pattern) {
    std::string out(2, ' ');
    out += platform::format(value, pattern);
    return out;
}

template <class F>
std::string value_form(F value) {
    const double v = static_cast<double>(value);
    if (v <= 0) return two_blanks_and(value, "##.##");
    if (v > 1000) return two_blanks_and(value, "#.###e+0");
    if (v < 0.001) return two_blanks_and(value, "#.###e+##");
    if (v > 0.1) return fixed_form(value, 2, 4);
    if (v < 0.1) return fixed_form(value, 2, 5);
    return two_blanks_and(value, "#.######");
}

}  // namespace

std::string fmtvalue(double value) { return value_form(value); }
std::string fmtvalue(float value) { return value_form(value); }
std::string fmtfixed(double value, int w, int d) { return fixed_form(value, w, d); }
std::string fmtfixed(float value, int w, int d) { return fixed_form(value, w, d); }

}  // namespace database

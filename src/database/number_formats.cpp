#include "database/number_formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/digits.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace database {

namespace {

std::string pattern_text(int d) {
    std::string pattern = "#####0";
    if (d > 0) pattern += '.' + platform::string_of(d, '#');
    return pattern;
}

// Ten to the k: read from a table up to 10^22, the last power a double
// holds exactly, which is also what the repeated product gives.
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr double power_of_ten(int k) {
    if (k >= 0 && k <= 22) return kTens[k];
    double p = 1.0;
    for (int i = 0; i < k; ++i) p *= 10.0;
    return p;
}

// 1 / 10^k, from a table for the k of the forms in use.
double tenth_power(int k) {
    static constexpr auto kTenths = [] {
        std::array<double, 10> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = 1.0 / power_of_ten(static_cast<int>(i));
        return out;
    }();
    return k >= 0 && k < static_cast<int>(kTenths.size()) ? kTenths[static_cast<std::size_t>(k)]
                                                          : 1.0 / power_of_ten(k);
}

// The patterns of the two forms, parsed once: "#####0" and, when d > 0,
// "." and d "#" for the few d in use, and the forms' others.
struct Patterns {
    std::array<platform::FormatPattern, 10> fixed;
    platform::FormatPattern small_fixed = platform::parse_format("0.000e+0");
    platform::FormatPattern not_positive = platform::parse_format("##.##");
    platform::FormatPattern large = platform::parse_format("#.###e+0");
    platform::FormatPattern small = platform::parse_format("#.###e+##");
    platform::FormatPattern tenth = platform::parse_format("#.######");
    Patterns() {
        for (std::size_t i = 0; i < fixed.size(); ++i)
            fixed[i] = platform::parse_format(pattern_text(static_cast<int>(i)));
    }
};

const Patterns& patterns() {
    static const Patterns kept;
    return kept;
}

const platform::FormatPattern& fixed_pattern(const Patterns& kept, int d) {
    if (d >= 0 && d < static_cast<int>(kept.fixed.size())) return kept.fixed[static_cast<std::size_t>(d)];
    thread_local platform::FormatPattern other;
    other = platform::parse_format(pattern_text(d));
    return other;
}

// Where a number form writes: the end of a string, or a stretch of a line
// that cuts what runs past it.
struct StringOut {
    std::string& out;
    void blanks(std::size_t n) { out.append(n, ' '); }
    void text(std::string_view t) { out += t; }
    template <class F>
    void number(const platform::FormatPattern& pattern, F value) {
        platform::render_append(out, pattern, value);
    }
};

struct SpanOut {
    char* at;
    std::size_t room;
    std::size_t written = 0;
    void blanks(std::size_t n) {
        n = std::min(n, room - written);
        std::memset(at + written, ' ', n);
        written += n;
    }
    void text(std::string_view t) {
        const std::size_t n = std::min(t.size(), room - written);
        std::memcpy(at + written, t.data(), n);
        written += n;
    }
    void number(const platform::FormatPattern& pattern, double value) {
        written += platform::render_to(at + written, room - written, pattern, value);
    }
};

template <class Out, class F>
void fixed_form(Out&& out, F value, int w, int d, const Patterns& kept = patterns()) {
    const double v = static_cast<double>(value);
    if (v == 0) {
        out.text("   *");
        return;
    }
    const double threshold = d <= 3 ? 0.1 : tenth_power(d - 3);
    if (v < threshold) {
        if (w >= 2) out.blanks(static_cast<std::size_t>(w));
        out.number(kept.small_fixed, value);
        return;
    }
    std::size_t blanks = 0;
    for (int k = 1; k <= w; ++k) blanks += v < power_of_ten(k) ? 1 : 0;
    out.blanks(blanks);
    out.number(fixed_pattern(kept, d), value);
}

template <class Out, class F>
void two_blanks_and(Out&& out, F value, const platform::FormatPattern& pattern) {
    out.text("  ");
    out.number(pattern, value);
}

template <class Out, class F>
void value_form(Out&& out, F value) {
    const Patterns& kept = patterns();
    const double v = static_cast<double>(value);
    if (v <= 0) return two_blanks_and(out, value, kept.not_positive);
    if (v > 1000) return two_blanks_and(out, value, kept.large);
    if (v < 0.001) return two_blanks_and(out, value, kept.small);
    if (v > 0.1) return fixed_form(out, value, 2, 4, kept);
    if (v < 0.1) return fixed_form(out, value, 2, 5, kept);
    two_blanks_and(out, value, kept.tenth);
}

// fmtvalue's two fixed forms, which most values take: fmtfixed(v, 2, 4) from
// above 0.1 to 1000 and fmtfixed(v, 2, 5) from 0.01 to below 0.1, that is up
// to two blanks, the integer digits ("0" for none), the point and four or
// five decimals without their trailing zeros. Written here where the value
// times 10^d lies clearly off a half, so that its nearest whole number is
// the rounding the general writer gives, and where the stretch holds the
// longest such text; else nothing is written and 0 given.
std::size_t fixed_value_to(char* at, std::size_t room, double value) {
    constexpr std::size_t kLongest = 2 + 4 + 1 + 5;
    int d = 0;
    if (value > 0.1 && value <= 1000)
        d = 4;
    else if (value < 0.1 && value >= tenth_power(2))
        d = 5;
    if (d == 0 || room < kLongest) return 0;
    const double scaled = value * kTens[d];  // below 10^7
    const auto floor = static_cast<std::uint32_t>(scaled);
    const double below = static_cast<double>(floor);
    if (!(std::fabs(scaled - below - 0.5) > 1e-14 * scaled)) return 0;
    const std::uint32_t whole = floor + (scaled - below < 0.5 ? 0 : 1);
    // Below 0.1 the whole number (at most 10^4) is all decimals.
    const std::uint32_t integer = d == 4 ? whole / 10000 : 0;
    std::uint32_t fraction = d == 4 ? whole % 10000 : whole;
    int decimals = d;
    while (decimals > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    const int digits = integer < 10 ? 1 : integer < 100 ? 2 : integer < 1000 ? 3 : 4;
    const int blanks = (value < 10 ? 1 : 0) + (value < 100 ? 1 : 0);
    const std::size_t length = static_cast<std::size_t>(blanks + digits + 1 + decimals);
    std::uint32_t high = integer;
    char* end = platform::put_low_digits(at + length, fraction, decimals);
    *--end = '.';
    end = platform::put_low_digits(end, high, digits);
    for (int k = 0; k < blanks; ++k) *--end = ' ';
    return length;
}

template <class F>
std::string value_text(F value) {
    std::string out;
    value_form(StringOut{out}, value);
    return out;
}

template <class F>
std::string fixed_text(F value, int w, int d) {
    std::string out;
    fixed_form(StringOut{out}, value, w, d);
    return out;
}

}  // namespace

std::string fmtvalue(double value) { return value_text(value); }
std::string fmtvalue(float value) { return value_text(value); }
void fmtvalue_append(std::string& out, double value) { value_form(StringOut{out}, value); }
std::size_t fmtvalue_to(char* at, std::size_t room, double value) {
    if (const std::size_t n = fixed_value_to(at, room, value)) return n;
    SpanOut out{at, room};
    value_form(out, value);
    return out.written;
}
std::string fmtfixed(double value, int w, int d) { return fixed_text(value, w, d); }
std::string fmtfixed(float value, int w, int d) { return fixed_text(value, w, d); }

}  // namespace database

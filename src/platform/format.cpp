#include "platform/format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "platform/strings.h"

namespace platform {

namespace {

bool is_placeholder(char c) { return c == '#' || c == '0'; }

// A magnitude as significant digits: value = d[0].d[1]d[2]... x 10^exp.
struct Digits {
    std::string d;
    int exp = 0;
};

Digits digits_of(double magnitude, int significant) {
    if (magnitude == 0) return {"0", 0};
    char buf[64];
    // A whole number that fits the significant digits needs no rounding: its
    // digits, padded with zeros to the count, are those of the scientific form.
    if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
        auto whole = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(magnitude));
        const int count = static_cast<int>(whole.ptr - buf);
        if (count <= significant) {
            Digits out{std::string(buf, whole.ptr), count - 1};
            out.d.append(static_cast<std::size_t>(significant - count), '0');
            return out;
        }
    }
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = s.find('e');
    Digits out;
    for (char c : s.substr(0, e))
        if (c != '.') out.d.push_back(c);
    std::string_view exponent = s.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), out.exp);
    return out;
}

// The digits rounded to `decimals` places, a half away from zero: the
// integer digits (at least one, possibly "0") and exactly `decimals` more.
struct Fixed {
    std::string integer;
    std::string fraction;
};

Fixed to_fixed(const Digits& v, int decimals) {
    auto digit_at = [&](int position) -> char {
        int idx = v.exp - position;
        return idx >= 0 && idx < static_cast<int>(v.d.size()) ? v.d[static_cast<std::size_t>(idx)] : '0';
    };
    int hi = v.exp > 0 ? v.exp : 0;
    std::string all;
    for (int p = hi; p >= -decimals; --p) all.push_back(digit_at(p));
    if (digit_at(-decimals - 1) >= '5') {
        std::size_t i = all.size();
        while (i > 0) {
            --i;
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
            if (i == 0) all.insert(all.begin(), '1');
        }
    }
    std::size_t split = all.size() - static_cast<std::size_t>(decimals);
    return {all.substr(0, split), all.substr(split)};
}

std::string group_thousands(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string exponent_text(const FormatPattern& f, int x) {
    std::string out(1, f.exponent_letter);
    if (x < 0)
        out.push_back('-');
    else if (f.exponent_plus)
        out.push_back('+');
    std::string digits = std::to_string(std::abs(x));
    if (static_cast<int>(digits.size()) < f.exponent_zeros)
        digits.insert(0, static_cast<std::size_t>(f.exponent_zeros) - digits.size(), '0');
    return out + digits;
}

template <class F>
std::string render_number(const FormatPattern& f, F value, int significant) {
    if (!f.has_number) {
        if (f.prefix.empty()) return ltrim(str(value));
        return f.prefix;
    }
    double v = static_cast<double>(value);
    if (f.percent) v *= 100.0;
    if (!std::isfinite(v)) return f.prefix + ltrim(str(v)) + f.suffix;

    bool negative = v < 0;
    double magnitude = std::fabs(v);
    Digits digits = digits_of(magnitude, significant);

    std::string integer;
    std::string fraction;
    std::string exponent;
    int integer_zeros = f.integer_zeros;
    if (f.exponent) {
        int x = digits.d == "0" ? 0 : digits.exp;
        Fixed m = to_fixed(Digits{digits.d, 0}, f.decimals);
        if (m.integer == "10") {
            m.integer = "1";
            ++x;
        }
        integer = m.integer;
        fraction = m.fraction;
        exponent = exponent_text(f, x);
        if (integer_zeros > 1) integer_zeros = 1;
    } else {
        Fixed fixed = to_fixed(digits, f.decimals);
        integer = fixed.integer;
        fraction = fixed.fraction;
    }

    std::size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? std::string() : integer.substr(first);
    if (static_cast<int>(integer.size()) < integer_zeros)
        integer.insert(0, static_cast<std::size_t>(integer_zeros) - integer.size(), '0');
    bool all_zero = integer.find_first_not_of('0') == std::string::npos &&
                    fraction.find_first_not_of('0') == std::string::npos;
    if (f.grouping) integer = group_thousands(integer);
    while (static_cast<int>(fraction.size()) > f.min_decimals && fraction.back() == '0') fraction.pop_back();

    std::string out = f.prefix;
    if (negative && !all_zero) out.push_back('-');
    out += integer;
    if (f.point) out.push_back('.');
    out += fraction;
    out += exponent;
    out += f.suffix;
    return out;
}

}  // namespace

FormatPattern parse_format(std::string_view p) {
    FormatPattern f;
    std::size_t i = 0;
    const std::size_t n = p.size();
    auto literal = [&](std::string& into) {
        if (p[i] == '%') f.percent = true;
        into.push_back(p[i++]);
    };
    while (i < n && !is_placeholder(p[i]) && p[i] != '.') literal(f.prefix);
    if (i == n) return f;
    f.has_number = true;

    bool placeholder_seen = false;
    while (i < n) {
        if (is_placeholder(p[i])) {
            if (p[i] == '0') ++f.integer_zeros;
            placeholder_seen = true;
            ++i;
        } else if (p[i] == ',' && placeholder_seen && i + 1 < n && is_placeholder(p[i + 1])) {
            f.grouping = true;
            ++i;
        } else {
            break;
        }
    }
    if (i < n && p[i] == '.') {
        f.point = true;
        ++i;
        while (i < n && is_placeholder(p[i])) {
            ++f.decimals;
            if (p[i] == '0') f.min_decimals = f.decimals;
            ++i;
        }
    }
    if (i + 2 < n && (p[i] == 'e' || p[i] == 'E') && (p[i + 1] == '+' || p[i + 1] == '-') &&
        is_placeholder(p[i + 2])) {
        f.exponent = true;
        f.exponent_letter = p[i];
        f.exponent_plus = p[i + 1] == '+';
        i += 2;
        while (i < n && is_placeholder(p[i])) {
            if (p[i] == '0') ++f.exponent_zeros;
            ++i;
        }
    }
    while (i < n) literal(f.suffix);
    return f;
}

std::string render(const FormatPattern& pattern, double value) { return render_number(pattern, value, 15); }
std::string render(const FormatPattern& pattern, float value) { return render_number(pattern, value, 7); }

std::string format(double value, std::string_view pattern) { return render(parse_format(pattern), value); }
std::string format(float value, std::string_view pattern) { return render(parse_format(pattern), value); }

}  // namespace platform

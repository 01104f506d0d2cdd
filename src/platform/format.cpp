#include "platform/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

#include "platform/digits.h"
#include "platform/strings.h"

namespace platform {

namespace {

using detail::digit_count;
using detail::kPowers;
using detail::kTens;
using detail::put_whole;
using detail::single_rounded_whole;
using detail::whole_text;
using detail::WholeText;

bool is_placeholder(char c) { return c == '#' || c == '0'; }

// A magnitude as significant digits: value = d[0].d[1]d[2]... x 10^exp.
// At most 17 digits are ever asked for (15 for a Double, 7 for a Single).
struct Digits {
    char d[24];
    int count = 0;
    int exp = 0;
    // The digit at decimal position p (0 the units, -1 the tenths, ...).
    [[nodiscard]] char at(int position) const {
        const int idx = exp - position;
        return idx >= 0 && idx < count ? d[idx] : '0';
    }
};

// The exact arithmetic below needs 128 bits: a GCC and Clang extension,
// which these builds use; __extension__ keeps -Wpedantic quiet about it.
__extension__ typedef unsigned __int128 Wide;

// The value rounded to `significant` digits by whole-number arithmetic, a
// half to the even digit, as the general writer below rounds: the binary
// mantissa times a power of ten, shifted down by the binary exponent. It
// applies to normal values below 2^53 that need at most 22 decimals for
// their digits, which covers the numbers of the reports; false otherwise.
// It gives a whole number q of `significant` digits and the decimal exponent
// e of its first digit: magnitude = q x 10^(e - significant + 1).
bool exact_scaled(double magnitude, int significant, std::uint64_t& digits, int& exponent) {
    if (!(magnitude >= std::numeric_limits<double>::min()) || significant < 1 || significant > 17) return false;
    // magnitude = mantissa x 2^-shift exactly, and 2^(binary_exp - 1) <= magnitude.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int binary_exp = static_cast<int>((bits >> 52) & 0x7ff) - 1022;
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 53 - binary_exp;
    if (shift < 0 || shift > 120) return false;
    // The decimal exponent of 2^(binary_exp - 1), at most one below the value's.
    int e = ((binary_exp - 1) * 78913) >> 18;
    const std::uint64_t low = kPowers[significant - 1];
    const std::uint64_t high = kPowers[significant];
    for (int attempt = 0; attempt < 2; ++attempt, ++e) {
        const int scale = significant - 1 - e;  // digits wanted after the point
        // 53 bits of mantissa times at most 10^22 (below 2^74) fit.
        if (scale < 0 || scale > 22) return false;
        Wide num = static_cast<Wide>(mantissa) * kPowers[scale > 18 ? 18 : scale];
        if (scale > 18) num *= kPowers[scale - 18];
        Wide q = num >> shift;
        if (q >= high) continue;
        if (q < low) return false;
        const Wide r = num - (q << shift);
        const Wide half = shift == 0 ? 0 : Wide{1} << (shift - 1);
        if (shift > 0 && (r > half || (r == half && (q & 1) != 0))) ++q;
        if (q == high) {
            q = low;
            ++e;
        }
        digits = static_cast<std::uint64_t>(q);
        exponent = e;
        return true;
    }
    return false;
}

bool exact_digits(double magnitude, int significant, Digits& out) {
    std::uint64_t q = 0;
    int e = 0;
    if (!exact_scaled(magnitude, significant, q, e)) return false;
    auto res = std::to_chars(out.d, out.d + sizeof out.d, q);
    out.count = static_cast<int>(res.ptr - out.d);
    out.exp = e;
    return true;
}

// The nearest whole number of a scaled value below 4 x 10^15 and not
// negative, where it lies more than `margin` of itself from a half.
[[gnu::always_inline]] inline bool nearest_off_half(double scaled, double margin, std::uint64_t& out) {
    // Below 2^53 and not negative: the cast truncates to the floor.
    const auto floor = static_cast<std::int64_t>(scaled);
    const double below = static_cast<double>(floor);
    if (!(std::fabs(scaled - below - 0.5) > margin * scaled)) return false;
    out = static_cast<std::uint64_t>(floor + (scaled - below < 0.5 ? 0 : 1));
    return true;
}

// The distance from a half, relative to the value, beyond which a value
// scaled to its last decimal rounds as its nearest whole number (see
// rounded_whole).
constexpr double half_margin(int significant) { return significant >= 15 ? 1e-14 : 6e-7; }

// The three steps of the whole-number path below are always inlined into
// the two writers that take it: a call each would cost about as much as
// their work.
//
// The value rounded to the pattern's decimals, as a whole number of
// hundredths (for two decimals) and so on, when the pattern has no exponent
// and no grouping and the exact digits apply; the digits below rounded as the
// general path rounds them: to `significant` digits, then a half away from
// zero at the last decimal. False where the general path must do it.
[[gnu::always_inline]] inline bool rounded_whole(const FormatPattern& f, double magnitude, int significant,
                                                 std::uint64_t& out) {
    if (f.exponent || f.grouping || f.decimals > 17 || f.integer_zeros > 20) return false;
    if (magnitude == 0) {
        out = 0;
        return true;
    }
    // A Single (7 digits) scaled exactly, without a percent, is rounded in doubles.
    const double scaled = magnitude * kTens[f.decimals];
    if (significant == 7 && !f.percent && f.decimals <= 6 && scaled >= 1 && scaled < 1e7) {
        out = single_rounded_whole(scaled);
        return true;
    }
    // Most values lie far from a half at the last decimal. Rounding to
    // `significant` digits first moves a value by at most 5 x 10^-significant
    // of itself (and the scaling by a few parts in 10^17), so where the
    // scaled value's distance from the half is above that, the nearest whole
    // number of the scaled value is the answer and the exact digits are not
    // needed.
    if (scaled < 4e15 && nearest_off_half(scaled, half_margin(significant), out)) return true;
    std::uint64_t q = 0;
    int e = 0;
    if (!exact_scaled(magnitude, significant, q, e)) return false;
    const int scale = significant - 1 - e;  // q's digits after the point
    if (scale >= f.decimals) {
        const int k = scale - f.decimals;
        if (k >= 20) {
            out = 0;  // q < 10^17: every digit goes and none rounds up
            return true;
        }
        const std::uint64_t p = kPowers[k];
        out = q / p;
        if (k > 0 && q % p >= p / 2) ++out;
        return true;
    }
    const int k = f.decimals - scale;
    if (k >= 20 || q > std::numeric_limits<std::uint64_t>::max() / kPowers[k]) return false;
    out = q * kPowers[k];
    return true;
}

Digits digits_of(double magnitude, int significant) {
    Digits out;
    if (magnitude == 0) {
        out.d[0] = '0';
        out.count = 1;
        return out;
    }
    if (exact_digits(magnitude, significant, out)) return out;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1);
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') out.d[out.count++] = *p;
    if (p < res.ptr) ++p;  // the "e"
    if (p < res.ptr && *p == '+') ++p;
    std::from_chars(p, res.ptr, out.exp);
    return out;
}

// Writes the exponent at `at`, which has room for it; gives the end.
char* put_exponent(char* at, const FormatPattern& f, int x) {
    *at++ = f.exponent_letter;
    if (x < 0)
        *at++ = '-';
    else if (f.exponent_plus)
        *at++ = '+';
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, x < 0 ? -x : x);
    const int count = static_cast<int>(res.ptr - buf);
    for (int k = count; k < f.exponent_zeros; ++k) *at++ = '0';
    for (const char* c = buf; c < res.ptr; ++c) *at++ = *c;
    return at;
}

// A number on the whole-number path is written in place at the end of
// `out`. Otherwise the digits are worked out in a small buffer (a larger one
// only for a pattern of very many places) and the text is appended to `out`
// in one step: no other text is built, as every report line formats several
// numbers into one reused buffer.
template <class F>
void render_number(std::string& out, const FormatPattern& f, F value, int significant, bool whole_path = true) {
    if (!f.has_number) {
        if (f.prefix.empty())
            out += ltrim(str(value));
        else
            out += f.prefix;
        return;
    }
    double v = static_cast<double>(value);
    if (f.percent) v *= 100.0;
    if (!std::isfinite(v)) {
        out += f.prefix;
        out += ltrim(str(v));
        out += f.suffix;
        return;
    }

    const bool negative = v < 0;
    if (std::uint64_t whole_number = 0; whole_path && rounded_whole(f, std::fabs(v), significant, whole_number)) {
        const WholeText text = whole_text(f, whole_number, negative);
        out += f.prefix;
        const std::size_t at = out.size();
        out.resize(at + text.length);
        put_whole(out.data() + at, f, text);
        out += f.suffix;
        return;
    }
    Digits digits = digits_of(std::fabs(v), significant);

    int x = 0;
    int integer_zeros = f.integer_zeros;
    if (f.exponent) {
        // The mantissa has its one digit before the point.
        x = digits.count == 1 && digits.d[0] == '0' ? 0 : digits.exp;
        digits.exp = 0;
        if (integer_zeros > 1) integer_zeros = 1;
    }
    const int hi = digits.exp > 0 ? digits.exp : 0;
    const std::size_t decimals = static_cast<std::size_t>(f.decimals);

    // buf[0] takes a carry out of the highest digit; then the digits from
    // position hi down to the last decimal.
    const std::size_t n = static_cast<std::size_t>(hi) + 1 + decimals;
    char local[80];
    std::string large;
    char* buf = local;
    if (n + 1 > sizeof local) {
        large.resize(n + 1);
        buf = large.data();
    }
    buf[0] = '0';
    for (std::size_t i = 0; i < n; ++i) buf[i + 1] = digits.at(hi - static_cast<int>(i));
    // Rounding a half away from zero: carry up from the last place kept.
    if (digits.at(-f.decimals - 1) >= '5') {
        std::size_t i = n;
        while (buf[i] == '9') buf[i--] = '0';
        ++buf[i];
    }
    const char* integer = buf[0] == '0' ? buf + 1 : buf;
    const char* fraction = buf + 1 + (n - decimals);
    std::size_t integer_len = static_cast<std::size_t>(fraction - integer);
    if (f.exponent && integer_len == 2 && integer[0] == '1' && integer[1] == '0') {
        integer_len = 1;  // a mantissa of 10 is 1 with the exponent one higher
        ++x;
    }
    while (integer_len > 0 && *integer == '0') {
        ++integer;
        --integer_len;
    }
    bool all_zero = integer_len == 0;
    for (std::size_t i = 0; all_zero && i < decimals; ++i) all_zero = fraction[i] == '0';
    std::size_t fraction_len = decimals;
    while (fraction_len > static_cast<std::size_t>(f.min_decimals) && fraction[fraction_len - 1] == '0') --fraction_len;
    const std::size_t pad =
        static_cast<int>(integer_len) < integer_zeros ? static_cast<std::size_t>(integer_zeros) - integer_len : 0;
    const std::size_t whole = pad + integer_len;

    // Room for the sign, the grouped digits, the point, the decimals and an
    // exponent of a sign and up to four digits with any zeros asked for.
    const std::size_t exponent_room =
        f.exponent ? 2 + std::max<std::size_t>(16, static_cast<std::size_t>(f.exponent_zeros)) : 0;
    const std::size_t room = 1 + whole + whole / 3 + 1 + fraction_len + exponent_room;
    char text[96];
    std::string spill;
    char* begin = text;
    if (room > sizeof text) {
        spill.resize(room);
        begin = spill.data();
    }
    char* at = begin;
    if (negative && !all_zero) *at++ = '-';
    for (std::size_t k = 0; k < whole; ++k) {
        if (f.grouping && k > 0 && (whole - k) % 3 == 0) *at++ = ',';
        *at++ = k < pad ? '0' : integer[k - pad];
    }
    if (f.point) *at++ = '.';
    at = std::copy(fraction, fraction + fraction_len, at);
    if (f.exponent) at = put_exponent(at, f, x);
    out += f.prefix;
    out.append(begin, at);
    out += f.suffix;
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
    if (i + 2 < n && (p[i] == 'e' || p[i] == 'E') && (p[i + 1] == '+' || p[i + 1] == '-') && is_placeholder(p[i + 2])) {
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
    f.bare =
        f.prefix.empty() && f.suffix.empty() && !f.exponent && !f.grouping && f.decimals <= 6 && f.integer_zeros <= 20;
    f.counts = f.prefix.empty() && !f.point && !f.exponent && !f.grouping && !f.percent && f.integer_zeros <= 20;
    return f;
}

void render_append(std::string& out, const FormatPattern& pattern, double value) {
    render_number(out, pattern, value, 15);
}

namespace {

// The rest of render_to, apart so that its common path stays small.
template <class F>
[[gnu::noinline]] std::size_t render_cut(char* at, std::size_t room, const FormatPattern& f, F value, int significant) {
    std::string text;
    render_number(text, f, value, significant);
    const std::size_t n = std::min(text.size(), room);
    std::memcpy(at, text.data(), n);
    return n;
}

// render_to for a Double (15 significant digits) or a Single (7).
template <class F>
std::size_t render_in_place(char* at, std::size_t room, const FormatPattern& f, F number) {
    constexpr int significant = std::is_same_v<F, float> ? 7 : 15;
    const double value = static_cast<double>(number);
    // A positive value below 10^9 in a pattern of placeholders alone, with
    // few decimals, is the whole-number path with nothing around the number:
    // the commonest number of the reports, taken first. A Single that
    // rounded_whole rounds exactly is rounded so here.
    const auto bare_whole = [&](std::uint64_t& out) {
        const double scaled = value * kTens[f.decimals];
        if (significant == 7 && scaled >= 1 && scaled < 1e7) {
            out = single_rounded_whole(scaled);
            return true;
        }
        return nearest_off_half(scaled, half_margin(significant), out);
    };
    if (std::uint64_t whole_number = 0; f.bare && value > 0 && value < 1e9 && bare_whole(whole_number)) {
        const WholeText text = whole_text(f, whole_number, false);
        if (text.length <= room) {
            put_whole(at, f, text);
            return text.length;
        }
    }
    // Most other numbers take the whole-number path and fit: they are written in place.
    const double v = f.percent ? value * 100.0 : value;
    if (std::uint64_t whole_number = 0;
        f.has_number && std::isfinite(v) && rounded_whole(f, std::fabs(v), significant, whole_number)) {
        const WholeText text = whole_text(f, whole_number, v < 0);
        if (f.prefix.size() + text.length + f.suffix.size() <= room) {
            char* end = std::copy(f.prefix.begin(), f.prefix.end(), at);
            put_whole(end, f, text);
            end = std::copy(f.suffix.begin(), f.suffix.end(), end + text.length);
            return static_cast<std::size_t>(end - at);
        }
    }
    return render_cut(at, room, f, number, significant);
}

}  // namespace

std::size_t render_to(char* at, std::size_t room, const FormatPattern& f, double value) {
    return render_in_place(at, room, f, value);
}
std::size_t render_to(char* at, std::size_t room, const FormatPattern& f, float value) {
    return render_in_place(at, room, f, value);
}
std::size_t render_to(char* at, std::size_t room, const FormatPattern& f, int value) {
    if (std::size_t written = 0; render_count_to(at, room, f, value, written)) return written;
    // Its magnitude (below 2^31) times 10^9 fits the 64 bits of the
    // whole-number path, which it takes without rounding.
    if (f.has_number && !f.exponent && !f.grouping && !f.percent && f.decimals <= 9 && f.integer_zeros <= 20) {
        const std::uint64_t magnitude =
            value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        const WholeText text = whole_text(f, magnitude * kPowers[f.decimals], value < 0);
        if (f.prefix.size() + text.length + f.suffix.size() <= room) {
            char* end = std::copy(f.prefix.begin(), f.prefix.end(), at);
            put_whole(end, f, text);
            end = std::copy(f.suffix.begin(), f.suffix.end(), end + text.length);
            return static_cast<std::size_t>(end - at);
        }
    }
    return render_in_place(at, room, f, static_cast<double>(value));
}
void render_append(std::string& out, const FormatPattern& pattern, float value) {
    render_number(out, pattern, value, 7);
}

namespace detail {

std::string render_general(const FormatPattern& pattern, double value) {
    std::string out;
    render_number(out, pattern, value, 15, false);
    return out;
}
std::string render_general(const FormatPattern& pattern, float value) {
    std::string out;
    render_number(out, pattern, value, 7, false);
    return out;
}

}  // namespace detail

std::string render(const FormatPattern& pattern, double value) {
    std::string out;
    render_number(out, pattern, value, 15);
    return out;
}
std::string render(const FormatPattern& pattern, float value) {
    std::string out;
    render_number(out, pattern, value, 7);
    return out;
}

namespace {

// The parsed form of a pattern, kept from one call to the next: the report
// writers pass the same few patterns for every line. A slot holds the last
// pattern whose text hashed to it, so any text is parsed at most once per
// run of calls and the answer is always that of parse_format.
const FormatPattern& parsed(std::string_view pattern) {
    struct Slot {
        bool used = false;
        std::string text;
        FormatPattern parsed;
    };
    thread_local std::array<Slot, 64> slots;
    Slot& slot = slots[std::hash<std::string_view>{}(pattern) % slots.size()];
    if (!slot.used || slot.text != pattern) {
        slot.parsed = parse_format(pattern);
        slot.text.assign(pattern);
        slot.used = true;
    }
    return slot.parsed;
}

}  // namespace

std::string format(double value, std::string_view pattern) { return render(parsed(pattern), value); }
std::string format(float value, std::string_view pattern) { return render(parsed(pattern), value); }

}  // namespace platform

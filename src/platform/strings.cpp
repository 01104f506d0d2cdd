#include "platform/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "&H" and "&O" numbers: up to 16 bits they read as an Integer, up to 32
// bits as a Long, so "&HFFFF" is -1 and "&H10000" is 65536. Wider values
// give 0 rather than wrapping.
double radix_number(std::string_view digits, int radix) {
    std::uint64_t value = 0;
    for (char c : digits) {
        int d = radix == 16 ? hex_digit(c) : (c >= '0' && c <= '7' ? c - '0' : -1);
        if (d < 0) break;
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
        if (value > 0xFFFFFFFFu) return 0.0;
    }
    if (value <= 0xFFFFu) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Str$ of a floating value: C's %G with the type's digits, which is the
// form the legacy runtime prints, then BASIC's sign blank and no 0 before
// the point.
template <class F>
std::string general_text(F value, int digits) {
    if (value == 0) return " 0";  // also -0, which BASIC never prints
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    bool negative = s[0] == '-';
    std::string body = negative ? s.substr(1) : s;
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    return (negative ? "-" : " ") + body;
}

constexpr bool has_upper_pair(unsigned char c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return true;
    return c == 0x9A || c == 0x9C || c == 0x9E || c == 0xFF;
}

constexpr unsigned char to_upper(unsigned char c) {
    if (!has_upper_pair(c)) return c;
    if (c == 0xFF) return 0x9F;
    if (c >= 0x9A && c <= 0x9E) return static_cast<unsigned char>(c - 0x10);
    return static_cast<unsigned char>(c - 0x20);
}

constexpr bool has_lower_pair(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return true;
    return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F;
}

constexpr unsigned char to_lower(unsigned char c) {
    if (!has_lower_pair(c)) return c;
    if (c == 0x9F) return 0xFF;
    if (c >= 0x8A && c <= 0x8E) return static_cast<unsigned char>(c + 0x10);
    return static_cast<unsigned char>(c + 0x20);
}

std::size_t clamp_start(int start1) { return start1 < 1 ? 0 : static_cast<std::size_t>(start1 - 1); }

}  // namespace

double full_val(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return radix_number(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return radix_number(std::string_view(s).substr(2), 8);
        return 0.0;
    }

    // Collect the leading number in the form from_chars reads.
    std::string number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number.push_back('-');
        ++i;
    }
    bool any_digit = false;
    while (i < s.size() && is_digit(s[i])) {
        number.push_back(s[i++]);
        any_digit = true;
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && is_digit(s[i])) {
            number.push_back(s[i++]);
            any_digit = true;
        }
    }
    if (!any_digit) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        bool exponent_digit = false;
        while (j < s.size() && is_digit(s[j])) {
            exponent.push_back(s[j++]);
            exponent_digit = true;
        }
        if (exponent_digit) number += exponent;
    }

    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; overflow has no Double and gives 0 as well.
        return 0.0;
    }
    return value;
}

std::string str(std::int16_t value) { return str(static_cast<std::int32_t>(value)); }

std::string str(std::int32_t value) {
    std::string digits = std::to_string(value);
    return value < 0 ? digits : " " + digits;
}

std::string str(float value) { return general_text(value, 7); }
std::string str(double value) { return general_text(value, 15); }

std::string ltrim(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string_view rtrim_view(std::string_view s) {
    // Report lines end in long runs of blanks: eight at a time. In the last
    // word that is not all blanks, the blanks after its last other character
    // are its highest bytes (the word is read little-endian) that equal a
    // blank, counted by the leading zeros of the word's difference from blanks.
    constexpr std::uint64_t blanks = 0x2020202020202020;
    std::size_t n = s.size();
    if constexpr (std::endian::native == std::endian::little) {
        for (; n >= 8; n -= 8) {
            std::uint64_t word;
            std::memcpy(&word, s.data() + n - 8, 8);
            if (const std::uint64_t other = word ^ blanks; other != 0)
                return s.substr(0, n - static_cast<std::size_t>(std::countl_zero(other) / 8));
        }
        // Fewer than eight characters left in a text of eight or more: the
        // first eight, whose characters from n on are the blanks just passed.
        if (n > 0 && s.size() >= 8) {
            std::uint64_t word;
            std::memcpy(&word, s.data(), 8);
            const std::uint64_t other = word ^ blanks;
            return s.substr(0, other == 0 ? 0 : 8 - static_cast<std::size_t>(std::countl_zero(other) / 8));
        }
    }
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

std::string rtrim(std::string_view s) { return std::string(rtrim_view(s)); }

std::string trim(std::string_view s) { return ltrim(rtrim(s)); }

std::string mid(std::string_view s, int start1, int len) {
    std::size_t b = clamp_start(start1);
    if (b >= s.size() || len <= 0) return {};
    return std::string(s.substr(b, static_cast<std::size_t>(len)));
}

std::string mid(std::string_view s, int start1) {
    std::size_t b = clamp_start(start1);
    if (b >= s.size()) return {};
    return std::string(s.substr(b));
}

void mid_assign(std::string& target, int start1, int len, std::string_view replacement) {
    if (start1 < 1 || len <= 0) return;
    std::size_t b = static_cast<std::size_t>(start1 - 1);
    if (b >= target.size()) return;
    std::size_t n = std::min({replacement.size(), static_cast<std::size_t>(len), target.size() - b});
    // As many characters go in as come out, so they are copied over in place
    // (memmove, as the replacement may be part of the target).
    if (n > 0) std::memmove(target.data() + b, replacement.data(), n);
}

void mid_assign(std::string& target, int start1, std::string_view replacement) {
    mid_assign(target, start1, static_cast<int>(replacement.size()), replacement);
}

std::string left(std::string_view s, int n) {
    if (n <= 0) return {};
    return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string right(std::string_view s, int n) {
    if (n <= 0) return {};
    std::size_t k = std::min(s.size(), static_cast<std::size_t>(n));
    return std::string(s.substr(s.size() - k));
}

int instr(std::string_view s, std::string_view find) { return instr(1, s, find); }

int instr(int start1, std::string_view s, std::string_view find) {
    std::size_t b = clamp_start(start1);
    if (s.empty() || b >= s.size()) return 0;
    if (find.empty()) return static_cast<int>(b + 1);
    std::size_t p = s.find(find, b);
    return p == std::string_view::npos ? 0 : static_cast<int>(p + 1);
}

char ucase(char c) { return static_cast<char>(to_upper(static_cast<unsigned char>(c))); }
char lcase(char c) { return static_cast<char>(to_lower(static_cast<unsigned char>(c))); }

std::string ucase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = ucase(c);
    return r;
}

std::string lcase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = lcase(c);
    return r;
}

std::string space(int n) { return string_of(n, ' '); }

std::string string_of(int n, char ch) { return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), ch); }

}  // namespace platform

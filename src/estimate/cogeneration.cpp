#include "estimate/cogeneration.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/strings.h"

namespace estimate {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The place of the first character from i on that is not blank. A code's
// field is mostly spaces after its digits: they are passed eight at a time.
std::size_t skip_blanks(std::string_view s, std::size_t i) {
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020;
    for (std::uint64_t eight = 0; i + 8 <= s.size(); i += 8) {
        std::memcpy(&eight, s.data() + i, 8);
        if (eight != kEightSpaces) break;
    }
    while (i < s.size() && is_blank(s[i])) ++i;
    return i;
}

// The number of a code that is digits alone between blanks, which is most
// codes: it has no "-" and no "AESHI", and reads as its digits. Anything
// else, or more digits than a whole number holds exactly, gives no answer.
std::optional<long long> digits_alone(std::string_view pfcode) {
    std::size_t i = 0;
    while (i < pfcode.size() && is_blank(pfcode[i])) ++i;
    const std::size_t first = i;
    long long number = 0;
    while (i < pfcode.size() && pfcode[i] >= '0' && pfcode[i] <= '9' && i - first < 15)
        number = number * 10 + (pfcode[i++] - '0');
    if (i == first) return std::nullopt;
    if (skip_blanks(pfcode, i) != pfcode.size()) return std::nullopt;
    return number;
}

}  // namespace

bool is_cogeneration(std::string_view pfcode) {
    if (std::optional<long long> number = digits_alone(pfcode)) return *number > 10001;
    if (platform::instr(pfcode, "-") > 0) return false;
    return platform::val(pfcode) > 10001 || platform::instr(pfcode, "AESHI") > 0;
}

}  // namespace estimate

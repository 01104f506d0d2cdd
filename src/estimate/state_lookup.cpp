/*
 * Turns state list items into codes and region texts held by position, then answers searches by
 * state. Positions count from 1, the vectors from 0.
 */
#include "estimate/state_lookup.h"

#include <cmath>

#include "platform/strings.h"

namespace estimate {

StateTable::StateTable(const std::vector<std::string>& items, int count, bool pad_codes) {
    codes_.reserve(static_cast<std::size_t>(count));
    regions_.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        std::string item = k <= static_cast<int>(items.size()) ? items[static_cast<std::size_t>(k - 1)] : std::string();
        codes_.push_back(pad_codes ? platform::left(item + "  ", 2) : platform::left(item, 2));
        regions_.push_back(item.size() > 3 ? platform::mid(item, 7, 3) : std::string());
    }
}

double StateTable::region(int k) const { return platform::val(region_text(k)); }

std::optional<int> StateTable::find(std::string_view state) const {
    std::string t = platform::rtrim(state);
    std::optional<int> found;
    // Runs to the end on purpose of the rule that the last match wins; stopping early would return
    // the first.
    for (int k = 1; k <= count(); ++k)
        if (platform::instr(code(k), t) > 0) found = k;
    return found;
}

std::optional<int> listed_region(double r) {
    // The comparison with floor turns away fractions such as 2.5, and NaN too.
    if (r < 1 || r > 10 || r != std::floor(r)) return std::nullopt;
    return static_cast<int>(r);
}

}  // namespace estimate

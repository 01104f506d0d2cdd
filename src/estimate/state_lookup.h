#pragma once
// A plant's place in the state list and a state's region. The state list's
// items are the two-letter state code, "   (", the region right-aligned in
// three characters and ")"; the reports read a fixed number of positions of
// it, and a position past the end of the list reads as an empty item.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace estimate {

// The state codes and region texts of positions 1 to count of a state list.
class StateTable {
public:
    // Positions past the end of the items read as empty: an empty code and
    // no region. With pad_codes, each code is the item's first two
    // characters with two blanks appended before the cut, so such a position
    // has the code of two blanks, as the selected-area report builds it.
    StateTable(const std::vector<std::string>& items, int count, bool pad_codes = false);

    [[nodiscard]] int count() const { return static_cast<int>(codes_.size()); }
    // Position k, 1 to count.
    [[nodiscard]] const std::string& code(int k) const { return codes_[static_cast<std::size_t>(k - 1)]; }
    // Characters 7 to 9 of the item when it is longer than 3, else empty.
    [[nodiscard]] const std::string& region_text(int k) const { return regions_[static_cast<std::size_t>(k - 1)]; }
    // The number the region text begins with, 0 when it holds none.
    [[nodiscard]] double region(int k) const;

    // The last position whose code contains the state text (its trailing
    // blanks removed) anywhere, case-sensitively; none when no code does.
    // An empty text is in every non-empty code, so a plant without a state
    // takes the last non-empty code; an empty code contains nothing.
    [[nodiscard]] std::optional<int> find(std::string_view state) const;

private:
    std::vector<std::string> codes_;
    std::vector<std::string> regions_;
};

// Region number r as a region report lists it: 1 to 10. Any other number a
// state list gives, 0, 11 to 15, a negative or a fraction among them, counts
// in the national totals only.
[[nodiscard]] std::optional<int> listed_region(double r);

}  // namespace estimate

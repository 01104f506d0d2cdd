#pragma once
// A table with fixed inclusive index bounds 0..Upper in each dimension, held
// on the heap. Every element starts as a value-initialised record (numbers 0,
// text fields NUL). Data read from files or exports decides many indexes, so
// callers test `in_bounds` before they index with such a value; indexing out
// of bounds throws std::out_of_range instead of touching foreign memory.
// A writer that meets such an index in a record (a report line for a unit
// whose plant number lies outside the plant table) looks the element up with
// `find` and skips the record with an error-log line instead.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace database {

template <class T, int... Upper>
class BoundedTable {
    static_assert(sizeof...(Upper) > 0 && ((Upper >= 0) && ...));

public:
    using value_type = T;
    static constexpr std::size_t rank = sizeof...(Upper);
    // The last valid index of each dimension.
    static constexpr std::array<int, rank> upper{Upper...};
    static constexpr std::size_t element_count = (static_cast<std::size_t>(Upper + 1) * ...);

    BoundedTable() : items_(element_count) {}

    // True when every index lies within its dimension's bounds.
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] static constexpr bool in_bounds(I... index) {
        std::array<long long, rank> i{static_cast<long long>(index)...};
        for (std::size_t d = 0; d < rank; ++d)
            if (i[d] < 0 || i[d] > upper[d]) return false;
        return true;
    }

    // Throws std::out_of_range when an index lies outside its bounds.
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] T& operator()(I... index) { return items_[position(index...)]; }
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] const T& operator()(I... index) const { return items_[position(index...)]; }

    // The element at the index, or nullptr when an index lies outside its
    // bounds.
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] T* find(I... index) { return in_bounds(index...) ? &items_[position(index...)] : nullptr; }
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] const T* find(I... index) const {
        return in_bounds(index...) ? &items_[position(index...)] : nullptr;
    }

    // Puts every element back to its start value.
    void reset() { std::fill(items_.begin(), items_.end(), T{}); }

    // All elements, the last index varying fastest.
    [[nodiscard]] std::span<T> elements() { return items_; }
    [[nodiscard]] std::span<const T> elements() const { return items_; }

    friend bool operator==(const BoundedTable&, const BoundedTable&) = default;

private:
    template <std::integral... I>
    [[nodiscard]] static std::size_t position(I... index) {
        if (!in_bounds(index...)) throw std::out_of_range("table index out of bounds");
        std::array<long long, rank> i{static_cast<long long>(index)...};
        std::size_t p = 0;
        for (std::size_t d = 0; d < rank; ++d)
            p = p * static_cast<std::size_t>(upper[d] + 1) + static_cast<std::size_t>(i[d]);
        return p;
    }

    std::vector<T> items_;
};

}  // namespace database

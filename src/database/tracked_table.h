#pragma once
// A bounded table that is mostly empty and cleared often: the unit-type
// census clears its two tables (4.3 MB) on every run and then writes a few
// thousand of their elements. This table remembers which blocks of elements
// (a cache line each) were handed out for writing since the last reset, so
// that reset puts back only those instead of writing the whole table again,
// which also pushed the rest of a run's data out of the caches.
//
// It has the interface of BoundedTable. Every element reached through a
// non-const accessor counts as written, whether or not it is; the const
// accessors mark nothing, so a reader that takes the table by const
// reference leaves the next reset as small as it was. A reference or span
// handed out is good for writing until the next reset: an element written
// through one kept across a reset would not be cleared by the one after.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "database/bounded_table.h"

namespace database {

template <class T, int... Upper>
class TrackedTable {
    using Table = BoundedTable<T, Upper...>;

public:
    using value_type = T;
    static constexpr std::size_t rank = Table::rank;
    static constexpr std::array<int, rank> upper = Table::upper;
    static constexpr std::size_t element_count = Table::element_count;

    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] static constexpr bool in_bounds(I... index) { return Table::in_bounds(index...); }

    // Throws std::out_of_range when an index lies outside its bounds.
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] T& operator()(I... index) {
        T& element = table_(index...);
        mark(&element);
        return element;
    }
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] const T& operator()(I... index) const { return table_(index...); }

    // The element at the index, or nullptr when an index lies outside its
    // bounds.
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] T* find(I... index) {
        T* element = table_.find(index...);
        if (element != nullptr) mark(element);
        return element;
    }
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    [[nodiscard]] const T* find(I... index) const { return table_.find(index...); }

    // Puts every element back to its start value.
    void reset() {
        if (whole_) {
            table_.reset();
            std::fill(marked_.begin(), marked_.end(), std::uint64_t{0});
        } else {
            const std::span<T> items = table_.elements();
            for (std::uint32_t block : blocks_) {
                const std::size_t first = std::size_t{block} * kBlock;
                const std::size_t last = std::min(first + kBlock, element_count);
                std::fill(items.begin() + static_cast<std::ptrdiff_t>(first),
                          items.begin() + static_cast<std::ptrdiff_t>(last), T{});
                marked_[block / 64] = 0;
            }
        }
        blocks_.clear();  // keeps its storage for the next run
        whole_ = false;
    }

    // All elements, the last index varying fastest. The non-const form
    // counts every element as written.
    [[nodiscard]] std::span<T> elements() {
        whole_ = true;
        return table_.elements();
    }
    [[nodiscard]] std::span<const T> elements() const { return table_.elements(); }

    friend bool operator==(const TrackedTable& a, const TrackedTable& b) { return a.table_ == b.table_; }

private:
    // Elements per block: one cache line of them.
    static constexpr std::size_t kBlock = sizeof(T) >= 64 ? 1 : 64 / sizeof(T);
    static constexpr std::size_t kBlocks = (element_count + kBlock - 1) / kBlock;
    // Past this many blocks the whole table is cleared, which is then as
    // quick, and the list of blocks stops growing.
    static constexpr std::size_t kListedBlocks = kBlocks / 8;

    void mark(const T* element) {
        if (whole_) return;
        const auto block = static_cast<std::size_t>(element - table_.elements().data()) / kBlock;
        std::uint64_t& word = marked_[block / 64];
        const std::uint64_t bit = std::uint64_t{1} << (block % 64);
        if ((word & bit) != 0) return;
        word |= bit;
        if (blocks_.size() < kListedBlocks)
            blocks_.push_back(static_cast<std::uint32_t>(block));
        else
            whole_ = true;
    }

    Table table_;
    // One bit per block marked since the last reset, and those blocks in
    // the order they were marked, unless the whole table is to be cleared.
    std::vector<std::uint64_t> marked_ = std::vector<std::uint64_t>((kBlocks + 63) / 64);
    std::vector<std::uint32_t> blocks_;
    bool whole_ = false;
};

}  // namespace database

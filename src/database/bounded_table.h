#pragma once
// A table with fixed inclusive index bounds 0..Upper in each dimension, held
// on the heap. Every element starts as a value-initialised record (numbers 0,
// text fields NUL). The tables of the unit database run to megabytes of which
// a load fills a part, so a table of plain records whose start value is all
// zero bytes takes storage that comes zero-filled (fresh pages from the
// system for a large table) and writes nothing into it: a page costs only
// when it is first used. Data read from files or exports decides many indexes, so
// callers test `in_bounds` before they index with such a value; indexing out
// of bounds throws std::out_of_range instead of touching foreign memory.
// A writer that meets such an index in a record (a report line for a unit
// whose plant number lies outside the plant table) looks the element up with
// `find` and skips the record with an error-log line instead.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace database {

namespace table_detail {

// Records that live in plain bytes: copied as bytes, nothing to destroy.
template <class T>
inline constexpr bool plain = std::is_trivially_copyable_v<T>&& std::is_trivially_destructible_v<T>;

// True when a value-initialised T is all zero bytes, padding included (a
// value-initialised record is zero-filled before its members are set).
template <class T>
bool starts_zeroed() {
    if constexpr (!plain<T>) {
        return false;
    } else {
        const T start = T();
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &start, sizeof(T));
        return std::all_of(std::begin(bytes), std::end(bytes), [](unsigned char b) { return b == 0; });
    }
}

// Storage from calloc, whose elements are left as its zero bytes when made
// without a value; the table writes the start value itself where that is
// not zero.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) {
        void* p = std::calloc(n, sizeof(T));
        if (p == nullptr) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    template <class U>
    void construct(U*) {}
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) = default;
};

template <class T>
using Storage = std::conditional_t<plain<T>, std::vector<T, ZeroedAllocator<T>>, std::vector<T>>;

}  // namespace table_detail

template <class T, int... Upper>
class BoundedTable {
    static_assert(sizeof...(Upper) > 0 && ((Upper >= 0) && ...));

public:
    using value_type = T;
    static constexpr std::size_t rank = sizeof...(Upper);
    // The last valid index of each dimension.
    static constexpr std::array<int, rank> upper{Upper...};
    static constexpr std::size_t element_count = (static_cast<std::size_t>(Upper + 1) * ...);

    BoundedTable() : items_(element_count) {
        if (!zeroed()) std::fill(items_.begin(), items_.end(), T());
    }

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
    void reset() {
        if (zeroed())
            std::memset(static_cast<void*>(items_.data()), 0, sizeof(T) * items_.size());
        else
            std::fill(items_.begin(), items_.end(), T());
    }

    // All elements, the last index varying fastest.
    [[nodiscard]] std::span<T> elements() { return items_; }
    [[nodiscard]] std::span<const T> elements() const { return items_; }

    friend bool operator==(const BoundedTable&, const BoundedTable&) = default;

private:
    // True when the storage's zero bytes are the start value of every element.
    [[nodiscard]] static bool zeroed() { return table_detail::starts_zeroed<T>(); }

    template <std::integral... I>
    [[nodiscard]] static std::size_t position(I... index) {
        if (!in_bounds(index...)) throw std::out_of_range("table index out of bounds");
        std::array<long long, rank> i{static_cast<long long>(index)...};
        std::size_t p = 0;
        for (std::size_t d = 0; d < rank; ++d)
            p = p * static_cast<std::size_t>(upper[d] + 1) + static_cast<std::size_t>(i[d]);
        return p;
    }

    table_detail::Storage<T> items_;
};

}  // namespace database

#include "database/tracked_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>

#include "database/bounded_table.h"

namespace database {
namespace {

// 6400 elements of 2 bytes: 200 blocks of 32, of which the block list holds
// 25 before the whole table is to be cleared.
using Tracked = TrackedTable<std::int16_t, 63, 9, 9>;
using Reference = BoundedTable<std::int16_t, 63, 9, 9>;

bool same(const Tracked& tracked, const Reference& reference) {
    const auto a = tracked.elements();
    const auto b = reference.elements();
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Random writes through every accessor with resets in between, against a
// table that clears everything: after each step both hold the same values.
// Short runs between resets clear listed blocks, long ones the whole table.
TEST(TrackedTable, ResetsAsAWholeTableResetWould) {
    std::mt19937 random(20261227);
    Tracked tracked;
    Reference reference;
    for (int step = 0; step < 40000; ++step) {
        const unsigned run = step < 20000 ? 10 : 400;  // writes between resets, about
        const int i = static_cast<int>(random() % 64), j = static_cast<int>(random() % 10),
                  k = static_cast<int>(random() % 10);
        const auto value = static_cast<std::int16_t>(random() % 100 + 1);
        if (random() % run == 0) {
            tracked.reset();
            reference.reset();
        } else if (random() % 50 == 0) {
            const std::size_t at = random() % Tracked::element_count;
            tracked.elements()[at] = value;
            reference.elements()[at] = value;
        } else if (random() % 10 == 0) {
            *tracked.find(i, j, k) = value;
            *reference.find(i, j, k) = value;
        } else if (random() % 10 == 0) {
            (void)tracked(i, j, k);  // a read through the non-const accessor
        } else {
            tracked(i, j, k) = value;
            reference(i, j, k) = value;
        }
        ASSERT_TRUE(same(tracked, reference)) << "step " << step;
    }
}

TEST(TrackedTable, BoundsAndComparisonAreThoseOfTheTable) {
    Tracked a, b;
    EXPECT_TRUE(Tracked::in_bounds(63, 9, 9));
    EXPECT_FALSE(Tracked::in_bounds(64, 0, 0));
    EXPECT_THROW((void)a(0, 10, 0), std::out_of_range);
    EXPECT_EQ(a.find(0, 0, 10), nullptr);
    EXPECT_EQ(std::as_const(a).find(0, 0, 10), nullptr);
    a(1, 2, 3) = 4;
    EXPECT_FALSE(a == b);
    b(1, 2, 3) = 4;
    (void)b(63, 9, 9);  // marked, but only what the tables hold is compared
    EXPECT_TRUE(a == b);
    a.reset();
    EXPECT_EQ(std::as_const(a)(1, 2, 3), 0);
}

}  // namespace
}  // namespace database

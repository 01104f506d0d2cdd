/*
 * Checks the fixed table of bin configurations: the order of its rows, how a text row is cut into
 * six numbers, and the bounds of rows and columns. Rows count from 1 and columns from 0, with the
 * bin number in column 0.
 */
#include "evaluation/bin_table.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

TEST(Bintable, HoldsItsRowsInOrderAndFixbReadsThreeCharacterFields) {
    evaluation::BinTable t;
    evaluation::fill_bintable(t);
    ASSERT_EQ(t.rows(), 54);
    EXPECT_EQ(evaluation::bintable_rows.front(), "  0  3  4  0 16  8");
    EXPECT_EQ(evaluation::bintable_rows.back(), " 44 15  0  0  2  3");
    const std::array<double, 6> first{0, 3, 4, 0, 16, 8};
    const std::array<double, 6> last{44, 15, 0, 0, 2, 3};
    EXPECT_EQ(t.cells[1], first);
    EXPECT_EQ(t.cells[54], last);
    // Bins 26 and 32 have no row; eleven bins have two.
    std::multiset<int> bins;
    for (int r = 1; r <= 54; ++r) bins.insert(static_cast<int>(t(r, 0)));
    EXPECT_EQ(bins.count(26) + bins.count(32), 0u);
    // The counts add up: bins 0 to 44 less the two absent ones are 43, and eleven second rows make
    // 54.
    for (int bin : {1, 4, 7, 11, 14, 16, 17, 19, 20, 36, 41}) EXPECT_EQ(bins.count(bin), 2u) << bin;
    EXPECT_EQ(*bins.rbegin(), 44);
    // Filling again starts from an empty table.
    evaluation::fill_bintable(t);
    EXPECT_EQ(t.rows(), 54);
}

TEST(Bintable, AFullTableTakesNoFurtherRow) {
    evaluation::BinTable t;
    // Ten calls more than the 70 rows that fit; the surplus ones must return without throwing.
    for (int r = 0; r < 80; ++r) evaluation::fixb(t, "  1  2  3  4  5  6");
    EXPECT_EQ(t.rows(), evaluation::BinTable::kLastRow);
    EXPECT_EQ(t(70, 5), 6);
    for (auto [row, column] : {std::pair{71, 0}, std::pair{0, 6}, std::pair{-1, 0}, std::pair{0, -1}})
        EXPECT_THROW((void)t(row, column), std::out_of_range) << row << ", " << column;
}

}  // namespace

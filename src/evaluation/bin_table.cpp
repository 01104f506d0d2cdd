/*
 * Holds the built-in rows as text and turns them into the numeric table that scanbins scores.
 * fill_bintable resets the count and hands the rows one by one to fixb, which appends each below
 * the last; the count in element (0, 0) is what links the calls. The sequence of the rows matters,
 * since scanbins prefers the earlier of two rows with equal scores.
 */
#include "evaluation/bin_table.h"

#include "platform/strings.h"

namespace evaluation {

// One row of the table a line.
// clang-format off
const std::array<std::string_view, 54> bintable_rows{
    "  0  3  4  0 16  8",
    "  1  3  0  0  1  3",
    "  1  3  0  3  1  3",
    "  2 17  0  3  1  3",
    "  3  3  0  2  1  3",
    "  4  3  0  0  4  3",
    "  4  3  0  3  4  3",
    "  5  3  0  0  8  3",
    "  6  3  0  3  1  9",
    "  7  3  0  0  2  3",
    "  7  3  0  3  2  3",
    "  8  3  0  0 15  5",
    "  9  3  0  1 15  5",
    " 10  3  0  0  1  1",
    " 11  3  0  0  4  1",
    " 11  3  0  3  4  1",
    " 12  3  0  0  2  1",
    " 13  4  0  0  1  3",
    " 14  4  0  0  4  3",
    " 14  4  0  3  4  3",
    " 15  4  0  0  2  3",
    " 16  4  0  0  8  3",
    " 16  4  0  3  8  3",
    " 17 14  0  0 15 10",
    " 17  4  0  0 15 10",
    " 18  4  0  0 15  5",
    " 19  4  0  0  1  1",
    " 19  4  0  3  1  1",
    " 20  4  0  0  4  1",
    " 20  4  0  3  4  1",
    " 21  5  0  0  1  3",
    " 22  4  1  0  8  3",
    " 23 16  1  3  4  3",
    " 24  5  1  3  1  3",
    " 25 17  3  2  2  3",
    " 27  8  3  3  2  3",
    " 28  5  3  3  1  3",
    " 29  5  3  3  2  3",
    " 30 11  3  3  2  3",
    " 31  3  2  0 15  5",
    " 33  5  0  3  5  3",
    " 34  5  0  0 15  5",
    " 35  5  0  0  8  3",
    " 36  5  0  0  1  1",
    " 36  5  0  3  1  1",
    " 37  3  1  3  6  3",
    " 38 17  1  3  1  1",
    " 39  5  1  3 15  5",
    " 40  4  3  3  2  3",
    " 41 14  0  3  1  3",
    " 41 14  0  0  1  3",
    " 42 14  0  0  4  3",
    " 43 17  0  0  2  3",
    " 44 15  0  0  2  3",
};
// clang-format on

void fixb(BinTable& bintable, std::string_view aew) {
    int row = bintable.rows() + 1;
    // The lower bound keeps a negative count from writing over row 0, where the count itself is
    // held.
    if (row < 1 || row > BinTable::kLastRow) return;
    bintable.cells[0][0] = row;
    // mid counts characters from 1, so column 2 starts at 3 * 2 + 1 = 7.
    for (int column = 0; column < 6; ++column)
        bintable.cells[row][column] = platform::val(platform::mid(aew, 3 * column + 1, 3));
}

void fill_bintable(BinTable& bintable) {
    // Without the reset a second call would append the rows again below the first 54, until row 70
    // is reached.
    bintable.cells[0][0] = 0;
    for (std::string_view row : bintable_rows) fixb(bintable, row);
}

}  // namespace evaluation

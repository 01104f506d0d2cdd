#pragma once
// The evaluation window's built-in bin configuration table: for each tested
// bin the configurations (fuel number, boiler type, NOx index, particulate
// and SO2 category) that stand behind it. The bin matching scores its rows.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace evaluation {

// Rows 0 to 70, columns 0 bin, 1 fuel number, 2 boiler type, 3 NOx index,
// 4 particulate category, 5 SO2 category; element (0, 0) holds the row count.
// Indexing outside those bounds throws std::out_of_range, as every other
// table does.
struct BinTable {
    static constexpr int kLastRow = 70;
    std::array<std::array<double, 6>, kLastRow + 1> cells{};

    [[nodiscard]] int rows() const { return static_cast<int>(cells[0][0]); }
    [[nodiscard]] double operator()(int row, int column) const {
        if (row < 0 || column < 0) throw std::out_of_range("bin table index");
        return cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }
};

// The 54 rows as fixb reads them: six right-aligned fields of three characters.
extern const std::array<std::string_view, 54> bintable_rows;

// Appends one row: the count grows by one and the numbers of characters 1-3,
// 4-6, 7-9, 10-12, 13-15 and 16-18 fill columns 0 to 5. A full table takes
// no further row.
void fixb(BinTable& bintable, std::string_view aew);

// Sets the count to 0 and appends the 54 rows.
void fill_bintable(BinTable& bintable);

}  // namespace evaluation

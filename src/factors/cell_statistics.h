#pragma once
// The per-cell statistics of the factor derivation: the accepted tests of one
// table cell, each with its particulate, oxidized, elemental and total value,
// turned into means and sample standard deviations.

#include <array>
#include <optional>
#include <vector>

#include "factors/table_types.h"

namespace factors {

// Values of one accepted test: particulate, oxidized, elemental, total.
using TestValues = std::array<double, 4>;

// Runs 1 to count sorted into the cells (row 0 to Rows, column 0 to Columns)
// of a table, each cell's runs in run order, in one walk over the runs
// instead of one walk for each cell: `place(run, add)` calls add(row,
// column) for each cell that takes the run, within those bounds.
template <int Rows, int Columns>
using RunsByCell = std::array<std::array<std::vector<int>, Columns + 1>, Rows + 1>;

template <int Rows, int Columns, class Place>
[[nodiscard]] RunsByCell<Rows, Columns> runs_by_cell(const TestTable& test, int count, Place place) {
    RunsByCell<Rows, Columns> runs;
    for (int k = 1; k <= count; ++k)
        place(test(k), [&](int row, int column) {
            runs[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].push_back(k);
        });
    return runs;
}

// The accepted tests of one cell: the values that `values` gives each of the
// runs that runs_by_cell put into it, in run order. A run that gives no
// values (no mercury to divide by) is left out.
template <class Values>
[[nodiscard]] std::vector<TestValues> cell_values(const TestTable& test, const std::vector<int>& runs, Values values) {
    std::vector<TestValues> rows;
    for (int k : runs)
        if (std::optional<TestValues> v = values(test(k))) rows.push_back(*v);
    return rows;
}

// With geometric means a value without a logarithm (0 or below) stands as
// this marker among the logarithms.
inline constexpr double kNoLogarithm = -1;

// Replaces every value by its natural logarithm, or by the marker.
void take_logarithms(std::vector<TestValues>& rows);

// Sample standard deviation from the sum and the sum of squares of n values:
// the square root of (sumsq - sum x sum / n) / (n - 1). One value, or a
// variance that rounding pushes below 0, gives 0.
[[nodiscard]] double sample_deviation(double sum, double sumsq, int n);

struct MeanAndDeviation {
    double mean = 0;
    double sd = 0;
    int count = 0;  // values taken
};

// Mean and sample standard deviation of one column; skip_marker leaves out
// the values equal to the marker. No value gives count 0.
[[nodiscard]] MeanAndDeviation column_statistics(const std::vector<TestValues>& rows, int column, bool skip_marker);

// Mean of the total column without the values equal to left_out; none when
// nothing remains (count 0).
[[nodiscard]] MeanAndDeviation total_mean(const std::vector<TestValues>& rows, double left_out);

}  // namespace factors

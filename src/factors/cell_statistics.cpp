/*
 * Reduces the test rows of a cell to a count, mean and deviation, after an optional in-place
 * change to logarithms for geometric means.
 */
#include "factors/cell_statistics.h"

#include <cmath>

namespace factors {

double sample_deviation(double sum, double sumsq, int n) {
    if (n < 2) return 0;
    // Values 1 and 3 give (10 - 4 x 4 / 2) / 1 = 2, a deviation of about 1.414.
    double var = (sumsq - sum * sum / n) / (n - 1);
    return var > 0 ? std::sqrt(var) : 0;
}

void take_logarithms(std::vector<TestValues>& rows) {
    for (TestValues& row : rows)
        for (double& v : row) v = v > 0 ? std::log(v) : kNoLogarithm;
}

MeanAndDeviation column_statistics(const std::vector<TestValues>& rows, int column, bool skip_marker) {
    double s = 0;
    double q = 0;
    int m = 0;
    for (const TestValues& row : rows) {
        double v = row[static_cast<std::size_t>(column)];
        // The marker is stored as is, so exact comparison finds it; skipped values stay out of the
        // divisor m too.
        if (skip_marker && v == kNoLogarithm) continue;
        s += v;
        q += v * v;
        ++m;
    }
    MeanAndDeviation out;
    out.count = m;
    if (m == 0) return out;
    out.mean = s / m;
    out.sd = sample_deviation(s, q, m);
    return out;
}

MeanAndDeviation total_mean(const std::vector<TestValues>& rows, double left_out) {
    double s = 0;
    int c = 0;
    for (const TestValues& row : rows) {
        if (row[3] == left_out) continue;
        s += row[3];
        ++c;
    }
    // Here sd stays 0 whatever the spread, as only the mean is worked out.
    MeanAndDeviation out;
    out.count = c;
    if (c > 0) out.mean = s / c;
    return out;
}

}  // namespace factors

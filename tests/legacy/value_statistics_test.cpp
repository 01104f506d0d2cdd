#include "legacy/value_statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ValueStatistics, MedianAndMeanOfTheNonZeroValues) {
    struct Row {
        int line;
        std::vector<double> values;
        double median;
        double avgnonzero;
    };
    const Row rows[] = {
        {__LINE__, {}, 0, 0},
        {__LINE__, {4}, 4, 4},
        {__LINE__, {3, 1, 2}, 2, 2},         // odd count: the middle entry
        {__LINE__, {4, 1, 3, 2}, 2.5, 2.5},  // even count: half of each middle entry
        {__LINE__, {0, 2, 4}, 2, 3},         // zeros count for the median, not the mean
        {__LINE__, {0, 0}, 0, 0},            // no non-zero entry
        {__LINE__, {5, 5, 1, 5}, 5, 4},      // equal entries
        {__LINE__, {-2, 0, 6, 6, 0, 1}, 0.5, 2.75},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_DOUBLE_EQ(legacy::medianvalue(row.values), row.median);
        EXPECT_DOUBLE_EQ(legacy::avgnonzero(row.values), row.avgnonzero);
    }
}

}  // namespace

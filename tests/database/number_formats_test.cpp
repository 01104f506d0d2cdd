#include "database/number_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/format.h"

namespace {

using database::fmtfixed;
using database::fmtvalue;

TEST(Fmtvalue, ChoosesThePatternByMagnitude) {
    struct Row {
        int line;
        double value;
        std::string_view expected;
    };
    const Row rows[] = {
        {__LINE__, 0, "  ."},
        {__LINE__, -2.5, "  -2.5"},
        {__LINE__, -0.001, "  ."},  // rounds to zero: no minus sign
        {__LINE__, 0.0005, "  5.e-4"},
        {__LINE__, 0.000123456, "  1.235e-4"},
        {__LINE__, 0.001, "  1.000e-3"},
        {__LINE__, 0.005, "  5.000e-3"},
        {__LINE__, 0.0099999, "  1.000e-2"},  // the mantissa carries into the exponent
        {__LINE__, 0.01, "  0.01"},
        {__LINE__, 0.05, "  0.05"},
        {__LINE__, 0.0123456, "  0.01235"},
        {__LINE__, 0.1, "  .1"},  // the double 0.1 exactly
        {__LINE__, 0.10001, "  0.1"},
        {__LINE__, 5, "  5."},
        {__LINE__, 9.99999, "  10."},  // rounds up behind the margin of a value below 10
        {__LINE__, 12.34567, " 12.3457"},
        {__LINE__, 100, "100."},
        {__LINE__, 1000, "1000."},
        {__LINE__, 1000.0001, "  1.e+3"},
        {__LINE__, 2000, "  2.e+3"},
        {__LINE__, 54321, "  5.432e+4"},
        {__LINE__, 9999.7, "  1.e+4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(fmtvalue(row.value), row.expected);
    }
}

TEST(Fmtvalue, SingleAndDoublePointOneDiffer) {
    EXPECT_EQ(fmtvalue(0.1), "  .1");
    EXPECT_EQ(fmtvalue(0.1f), "  0.1");  // slightly above the double 0.1
    EXPECT_EQ(fmtvalue(1.23455f), "  1.2346");
    EXPECT_EQ(fmtvalue(7), "  7.");
    EXPECT_EQ(fmtvalue(short{0}), "  .");
}

TEST(Fmtfixed, MarginDecimalsAndThreshold) {
    struct Row {
        int line;
        double value;
        int w;
        int d;
        std::string_view expected;
    };
    const Row rows[] = {
        {__LINE__, 0, 2, 4, "   *"},
        {__LINE__, 0, 0, 0, "   *"},
        {__LINE__, 0, 4, 6, "   *"},
        {__LINE__, 1, 3, 0, "   1"},
        {__LINE__, 10, 3, 0, "  10"},
        {__LINE__, 100, 3, 0, " 100"},
        {__LINE__, 1000, 3, 0, "1000"},
        {__LINE__, 9, 2, 0, "  9"},
        {__LINE__, 10, 2, 0, " 10"},
        {__LINE__, 2.5, 2, 0, "  3"},
        {__LINE__, 3.14159, 4, 2, "    3.14"},
        {__LINE__, 0.05, 2, 4, "  5.000e-2"},  // below the threshold 0.1
        {__LINE__, 0.05, 2, 5, "  0.05"},      // threshold 0.01
        {__LINE__, 0.005, 2, 6, "  0.005"},    // threshold 0.001
        {__LINE__, 0.0005, 2, 6, "  5.000e-4"},
        {__LINE__, 0.05, 3, 2, "   5.000e-2"},
        {__LINE__, 0.05, 1, 2, "5.000e-2"},  // w below 2: no margin
        {__LINE__, -3, 2, 4, "  -3.000e+0"},
        {__LINE__, -3, 1, 4, "-3.000e+0"},
        {__LINE__, 0.1, 2, 3, "  0.1"},
        {__LINE__, 1234567, 3, 2, "1234567."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(fmtfixed(row.value, row.w, row.d), row.expected);
    }
}

// The region list writes region numbers 1 to 10 with fmtfixed(r, 2, 0).
TEST(Fmtfixed, WholeNumbersOneToTen) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        std::string digits = std::to_string(n);
        EXPECT_EQ(fmtfixed(n, 2, 0), std::string(n < 10 ? 2 : 1, ' ') + digits);
        EXPECT_EQ(fmtfixed(n, 3, 0), std::string(n < 10 ? 3 : 2, ' ') + digits);
    }
}

// Written into a stretch of a line, fmtvalue's text is the same, cut where
// the stretch ends, and nothing past it is touched: values of every form and
// at the bounds between the forms.
TEST(Fmtvalue, WrittenInPlaceIsTheSameText) {
    std::mt19937_64 random(27);
    std::vector<double> values = {0, -0, -2.5, 0.001, 0.01, 0.1, 1000, 1000.00001, 0.09999, 1e300, -1e-300};
    for (int k = 0; k < 5000; ++k)
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -53) *
                         std::pow(10.0, static_cast<int>(random() % 12) - 6));
    for (double v : values) {
        const std::string text = fmtvalue(v);
        for (std::size_t room : {std::size_t{64}, text.size(), static_cast<std::size_t>(random() % 12)}) {
            char stretch[65];
            std::memset(stretch, '~', sizeof stretch);
            const std::size_t n = database::fmtvalue_to(stretch, room, v);
            ASSERT_EQ(std::string_view(stretch, n), std::string_view(text).substr(0, room)) << v << " room " << room;
            ASSERT_EQ(stretch[n], '~');
        }
    }
}

// The fixed forms that most values take are written in place by a shortcut:
// it gives the blanks and the general writer's text of "#####0.####" (above
// 0.1) or "#####0.#####" (below it), for values across both forms, at their
// bounds, and at halves of the last decimal and their neighbours.
TEST(Fmtvalue, FixedFormsInPlaceGiveTheTextOfTheGeneralPath) {
    std::mt19937_64 random(31);
    const platform::FormatPattern four = platform::parse_format("#####0.####");
    const platform::FormatPattern five = platform::parse_format("#####0.#####");
    std::vector<double> values = {0.01,
                                  std::nextafter(0.01, 1.0),
                                  std::nextafter(0.1, 0.0),
                                  std::nextafter(0.1, 1.0),
                                  9.99996,
                                  99.99995,
                                  999.99995,
                                  999.99996,
                                  1000,
                                  0.099999996,
                                  0.5,
                                  10,
                                  100};
    for (int k = 0; k < 20000; ++k) {
        const int d = k % 2 == 0 ? 4 : 5;
        const double unit = std::pow(10.0, -d);
        const double half = (static_cast<double>(random() % 10000000) + 0.5) * unit;
        switch (k % 4) {
            case 0: values.push_back(half); break;
            case 1: values.push_back(std::nextafter(half, k % 8 == 1 ? 0.0 : 2000.0)); break;
            default:
                values.push_back(std::ldexp(static_cast<double>(random() >> 11), -53) *
                                 std::pow(10.0, static_cast<int>(random() % 6) - 2));
        }
    }
    for (double v : values) {
        if (v < 0.01 || v > 1000 || v == 0.1) continue;
        const std::string blanks(static_cast<std::size_t>((v < 10 ? 1 : 0) + (v < 100 ? 1 : 0)), ' ');
        const std::string general = blanks + platform::detail::render_general(v > 0.1 ? four : five, v);
        char stretch[65];
        std::memset(stretch, '~', sizeof stretch);
        const std::size_t n = database::fmtvalue_to(stretch, 64, v);
        ASSERT_EQ(std::string_view(stretch, n), general) << v;
        ASSERT_EQ(stretch[n], '~');
    }
}

}  // namespace

/*
 * Checks the 90% confidence limits in layers: the t-value lookup, the interval mean +/-
 * sd*t*sqrt((n+1)/n) that uses it, and the report that prints this interval and returns a second
 * estimate. Tables of inputs drive the first two, while the last compares report text and the
 * limits left in the caller's state.
 */
#include "factors/confidence_limits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scripted_host.h"
#include "support/report_text.h"

namespace factors {
namespace {

TEST(TValue90, TableEdgesAndEverythingElse) {
    struct Row {
        int line;
        double df, t;
    } rows[] = {
        {__LINE__, 1, 6.314},  {__LINE__, 2, 2.920},   {__LINE__, 3, 2.353},  {__LINE__, 10, 1.812},
        {__LINE__, 20, 1.725}, {__LINE__, 21, 1.721},  {__LINE__, 0, 1.711},  {__LINE__, 22, 1.711},
        {__LINE__, 30, 1.711}, {__LINE__, 2.5, 1.711}, {__LINE__, -1, 1.711},  // between rows and below
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_DOUBLE_EQ(tvalue90(r.df), r.t);
    }
}

// The t-value is taken at n - 1, so n = 4 uses 2.353, the entry for 3. Limits stay within 0 to 1,
// and n = 0 returns the mean for both.
TEST(ConfidenceRange, OneTwoAndManyRuns) {
    struct Row {
        int line;
        double n, mean, sd, upper, lower;
    } rows[] = {
        {__LINE__, 1, 0.4, 0, 0.4, 0.4},  // one run: deviation 0, t 1.711, no division by zero
        {__LINE__, 2, 0.5, 0.1, 1, 0},    // w = 0.7733: both limits cut
        {__LINE__, 4, 0.5, 0.1, 0.5 + std::sqrt(1.25) * 0.1 * 2.353, 0.5 - std::sqrt(1.25) * 0.1 * 2.353},
        {__LINE__, 30, 0.95, 0.2, 1, 0.95 - std::sqrt(31.0 / 30) * 0.2 * 1.711},  // upper lowered to 1
        {__LINE__, 0, 0.3, 0.1, 0.3, 0.3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        const MonteCarloRange range = confidence_range(r.n, r.mean, r.sd);
        EXPECT_DOUBLE_EQ(range.mean, r.mean);
        EXPECT_NEAR(range.high, r.upper, 1e-12);
        EXPECT_NEAR(range.low, r.lower, 1e-12);
    }
}

TEST(BinConfidence, MethodOneAndThreeLinesAndLimits) {
    FactorState state;
    // Half width is sqrt(1.25) * 0.1 * 2.353 = 0.2631, hence 0.7631 and 0.2369 in both the text
    // and binlimits.
    state.binstats = BinStats{4, 0.5f, 0.1f, 0, 0, 0};
    state.listed.factors = {0.4, 0.45, 0.55, 0.6};
    platform::ScriptedHost host;
    host.randomize();
    database::ReportBuffer report;
    const std::optional<MonteCarloRange> three = binconfidence(report, state, 0.2f, "", host);
    // Stops the test here on an empty result, since three is dereferenced below.
    ASSERT_TRUE(three);
    const std::string text = report.to_text();
    EXPECT_EQ(
        text.substr(0, text.find("Confidence method 3")),
        "\n"  // no page index
        "\n"
        "========Confidence Estimates for the Emission Modification Factor==============\n"
        "\n"
        "Confidence method 1 is obtained by assuming a normal distribution about the mean.\n"
        "To estimate the variability of the emission modification factor, estimate=mean +/- sigma*t*{(n+1)/n}^.5\n"
        "The standard deviation (sigma) is 0.1\n"
        "There are 4 measurements of the emission modification factor (n).\n"
        "The t-value for this degree of freedom at 90% confidence is 2.3530\n"
        "The average (mean) is  0.5.  The 90% confidence range is 0.7631 to 0.2369\n"
        "\n");
    EXPECT_NE(text.find("The method of discrete bin distributions with an individual sd of   0.06\n"),
              std::string::npos);
    // Slot 1 holds the mean, 2 the upper and 3 the lower limit of method 1; the outer slots stay
    // 0.
    EXPECT_FLOAT_EQ(state.binlimits[1], 0.5f);
    EXPECT_NEAR(state.binlimits[2], 0.76307, 1e-5);
    EXPECT_NEAR(state.binlimits[3], 0.23693, 1e-5);
    EXPECT_EQ(state.binlimits[0], 0);
    EXPECT_EQ(state.binlimits[4], 0);
    // Only bounds are checked for the returned range: 2.3 individual deviations beyond the
    // outermost runs, 0.262 and 0.738.
    EXPECT_GE(three->low, 0.4 - 0.06 * 2.3);
    EXPECT_LE(three->high, 0.6 + 0.06 * 2.3);
}

TEST(BinConfidence, SeriesBinsAndBinsWithoutRunsGetNoEstimate) {
    platform::ScriptedHost host;
    FactorState series;
    series.binstats = BinStats{3, 0.5f, 0.1f, 0, 0, 0};
    series.listed = ListedRuns{{0.4, 0.5, 0.6}, true};
    database::ReportBuffer report;
    EXPECT_EQ(binconfidence(report, series, 0.5f, "title", host), std::nullopt);
    // The same buffer serves the next call, so its text comparison also relies on nothing being
    // written here.
    EXPECT_EQ(report.linecount, 0);

    FactorState empty;
    EXPECT_EQ(binconfidence(report, empty, 0.5f, "title", host), std::nullopt);
    EXPECT_EQ(report.to_text(), testsupport::report_text("", {""}));
    EXPECT_EQ(empty.binlimits, BinLimits{});
}

}  // namespace
}  // namespace factors

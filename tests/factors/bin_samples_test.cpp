#include "factors/bin_samples.h"

#include <gtest/gtest.h>

#include "bin_fixture.h"
#include "factors/bin_listing.h"
#include "support/unit_database.h"

namespace factors {
namespace {

using fixtures::bin_fixture;

TEST(BinSamples, FileEachRunUnderTheLastRowOfItsSite) {
    database::Tables t;
    testsupport::UnitDatabase(t).translation(1, "SITE A", 3, 1, 203, 5);
    testsupport::UnitDatabase(t).translation(2, "SITE A", 7, 1, 203, 5);
    // Across the control: 4 out of 10 in, 2 out of 10 in.
    testsupport::UnitDatabase(t).run(3, "SITE A  ", "1", {2, 4, 4}, {1, 1, 2});
    testsupport::UnitDatabase(t).run(3, "SITE A", "2", {2, 4, 4}, {0.5f, 0.5f, 1});
    testsupport::UnitDatabase(t).run(3, "SITE A", "3", {0, 0, 0}, {1, 1, 1});  // no inlet: no sample
    testsupport::UnitDatabase(t).run(3, "site a", "4", {2, 4, 4}, {1, 1, 2});  // names compare exactly
    EfSamples s;
    binsamples(t, s);
    EXPECT_EQ(s(3, 0), 0);
    EXPECT_EQ(s(7, 0), 2);
    EXPECT_FLOAT_EQ(s(7, 1), 0.4f);
    EXPECT_FLOAT_EQ(s(7, 2), 0.2f);
}

TEST(BinSamples, KeepsTwentySamplesTheLastRunReplacingTheTwentieth) {
    database::Tables t;
    testsupport::UnitDatabase(t).translation(1, "SITE B", 5, 1, 203, 5);
    for (int k = 1; k <= 25; ++k)
        testsupport::UnitDatabase(t).run(2, "SITE B", std::to_string(k), {10, 0, 0},
                                         {static_cast<float>(k) / 10, 0, 0});
    EfSamples s;
    s(5, 21) = 4;  // a series link stays
    binsamples(t, s);
    EXPECT_EQ(s(5, 0), 20);
    for (int k = 1; k <= 19; ++k) EXPECT_FLOAT_EQ(s(5, k), static_cast<float>(k) / 100) << k;
    EXPECT_FLOAT_EQ(s(5, 20), 0.25f);
    EXPECT_EQ(s(5, 21), 4);
}

TEST(BinSamples, ClearsBinsZeroToFortyFiveAndGivesTheSameStoreTwice) {
    database::Tables t = bin_fixture();
    EfSamples s;
    s(0, 0) = 3;   // bin 0 is cleared as well
    s(46, 0) = 2;  // bins above the unity bin keep their counts
    binsamples(t, s);
    const EfSamples once = s;
    binsamples(t, s);
    EXPECT_EQ(s, once);
    EXPECT_EQ(s(0, 0), 0);
    EXPECT_EQ(s(46, 0), 2);
    // The fixture's bins: 7 from a coal-to-stack and two across-control runs,
    // 9 from one run, the series bin 12 from its last control, 14 none.
    EXPECT_EQ(s(7, 0), 3);
    EXPECT_FLOAT_EQ(s(7, 1), 0.8f);
    EXPECT_FLOAT_EQ(s(7, 2), 0.605f);
    EXPECT_EQ(s(9, 0), 1);
    EXPECT_EQ(s(12, 0), 1);
    EXPECT_EQ(s(14, 0), 0);

    // The listing of a bin stores the same samples.
    FactorState state;
    database::ReportBuffer report;
    printbinnumber(report, t, state, 7);
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(state.efsamples(7, k), s(7, k)) << k;
}

TEST(BinSamples, BoilerTestTakesTheStackOfTheLastRunWithItsId) {
    database::Tables t;
    testsupport::UnitDatabase(t).translation(1, "SITE C", 2, 0, 203, 5);
    testsupport::UnitDatabase(t).run(1, "SITE C", "1", {1, 1, 1}, {4, 4, 4});
    t.test(1).hgcoal = 0.1f;
    t.test(1).burnrate = 100000;  // 10 g/hr in
    t.test(1).gasrate = 1000000;
    testsupport::UnitDatabase(t).run(2, "SITE C", "1", {1, 1, 1}, {1, 2, 2});  // 5 ug/DSCM at the stack
    t.test(2).gasrate = 1000000;
    EfSamples s;
    binsamples(t, s);
    EXPECT_EQ(s(2, 0), 1);
    EXPECT_FLOAT_EQ(s(2, 1), 0.5f);
}

TEST(SeriesLinks, EightSeriesBinsNameTheirFirstControl) {
    EfSamples s;
    set_series_links(s);
    EXPECT_EQ(s(10, 21), 1);
    EXPECT_EQ(s(11, 21), 4);
    EXPECT_EQ(s(12, 21), 7);
    EXPECT_EQ(s(19, 21), 13);
    EXPECT_EQ(s(20, 21), 14);
    EXPECT_EQ(s(33, 21), 21);
    EXPECT_EQ(s(36, 21), 21);
    EXPECT_EQ(s(38, 21), 24);
    int links = 0;
    for (int b = 0; b <= 50; ++b) links += s(b, 21) != 0;
    EXPECT_EQ(links, 8);
}

}  // namespace
}  // namespace factors

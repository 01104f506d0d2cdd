#include "reports/example_estimate.h"

#include <gtest/gtest.h>

#include "estimate/report_run.h"
#include "support/golden.h"

namespace reports {
namespace {

using estimatetest::ReportRun;
using testsupport::expect_golden;

// The estimate fixture with test runs of every kind:
// - boiler tests of category 1 at a site whose name runs past column 11;
//   the second run's outlet is all zero;
// - besides the two particulate runs of category 1, one whose particulate
//   inlet is 0;
// - SO2 tests of category 11, the second with an outlet O2 of 21 percent;
// - the stored averages, category 1's elemental one six characters long.
struct ExampleRun : ReportRun {
    ExampleRun() {
        database::Tables& t = *tables;
        testsupport::UnitDatabase db(t);
        db.run(1, "BOILER SITE", "B1", {0, 0, 0}, {1, 2, 1});
        db.run(1, "BOILER SITE", "B2", {0, 0, 0}, {0, 0, 0});
        db.run(3, "SITE A", "3", {0, 10, 10}, {1, 1, 1});
        db.run(2, "SCRUB", "S1", {2, 4, 8}, {1, 1, 4}, 6, 9);
        db.run(2, "SCRUB", "S2", {2, 4, 8}, {1, 1, 4}, 6, 21);
        for (int k = 5; k <= t.test_count(); ++k) t.test(k).unittype = 11;
        set(t.emfactor(1, 0), 0.2f, 0.5f, 0.123456f, 3);
        set(t.emfactor(2, 0), 0.1f, 0.6f, 0.3f, 1);
        t.emfactor(2, 0).efname = "CYCLONE/NONE";
        t.emfactor(3, 0).efname = "UNTESTED";
        set(t.emfactor(1, 2), 0.05f, 0.9f, 1, 2);
        set(t.emfactor(11, 1), 0.5f, 0.4f, 0.9f, 2);
    }
    static void set(database::emfactorrec& r, float part, float oxid, float elem, float ntests) {
        r.efpart = part;
        r.efoxid = oxid;
        r.efelem = elem;
        r.ntests = ntests;
    }
};

TEST(ExampleEstimate, WholeBufferOfAUnitWithAZeroOutletBoilerTest) {
    ExampleRun run;
    EXPECT_TRUE(cmdflowsheet(*run.tables, 2, run.context()));
    expect_golden(run.report.to_text(), "example_estimate.txt", "reports");
}

TEST(ExampleEstimate, WholeBufferOfAUnitWithoutBoilerRows) {
    ExampleRun run;
    EXPECT_TRUE(cmdflowsheet(*run.tables, 3, run.context()));
    expect_golden(run.report.to_text(), "example_estimate_no_boiler_rows.txt", "reports");
}

TEST(ExampleEstimate, AnOutletOxygenOfTwentyOneLeavesRatioAndFactorsBlank) {
    ExampleRun run;
    ASSERT_TRUE(cmdflowsheet(*run.tables, 2, run.context()));
    std::string s1, s2;
    for (int k = 1; k <= run.report.linecount; ++k) {
        std::string_view line = run.report.line(k);
        if (line.starts_with(" SCRUB     S1")) s1 = line;
        if (line.starts_with(" SCRUB     S2")) s2 = line;
    }
    // The same run at 9 percent: ratio (21 - 6) / (21 - 9) and its factors.
    EXPECT_EQ(s1.substr(71), "        1.25      .625      .3125     .625");
    EXPECT_EQ(s2, " SCRUB     S2" + s1.substr(13, 71 - 13));
}

TEST(ExampleEstimate, NoSelectionReportsUnitOneAndAMissingPlantIsRefused) {
    ExampleRun a, b;
    EXPECT_TRUE(cmdflowsheet(*a.tables, 0, a.context()));
    EXPECT_TRUE(cmdflowsheet(*b.tables, 1, b.context()));
    EXPECT_EQ(a.report.to_text(), b.report.to_text());

    ExampleRun c;
    c.tables->unitc(2).plantno = 600;
    EXPECT_FALSE(cmdflowsheet(*c.tables, 2, c.context()));
    EXPECT_EQ(c.message_texts(), std::vector<std::string>{"Unit 2 has no plant record."});
    EXPECT_EQ(c.report.linecount, 0);
}

}  // namespace
}  // namespace reports

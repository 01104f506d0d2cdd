/*
 * Runs the unit specification listing and the detailed calculation on a fresh ReportRun and
 * compares the buffer with golden files or single lines. Both commands return true when they fill
 * a buffer of their own. False has two meanings, a listing appended to an open report or a refused
 * unit, so the tests also look at the lines and messages.
 */
#include <gtest/gtest.h>

#include "estimate/report_run.h"
#include "reports/detailed_calculation.h"
#include "reports/unit_specifications.h"
#include "support/golden.h"

namespace reports {
namespace {

using estimatetest::ReportRun;
using testsupport::expect_golden;

TEST(UnitSpecifications, WholeBufferOfItsOwn) {
    ReportRun run;
    EXPECT_TRUE(cmdlinedes(*run.tables, run.options, 2, run.context()));
    expect_golden(run.report.to_text(), "unit_specifications.txt", "reports");
    EXPECT_EQ(run.options.reportvariant, database::ReportVariant::full);
}

// The line "before" makes the report an open one, so the listing follows it after a blank line.
TEST(UnitSpecifications, AppendedWritesNoTitleAndClosesNoPage) {
    ReportRun run;
    run.report.start_untitled();
    run.report.addline(std::string_view("before"));
    // Set to summary so that the check below proves the command puts the variant back to full.
    run.options.reportvariant = database::ReportVariant::summary;
    EXPECT_FALSE(cmdlinedes(*run.tables, run.options, 2, run.context()));
    EXPECT_EQ(run.options.reportvariant, database::ReportVariant::full);
    EXPECT_EQ(run.report.line(1), "before");
    EXPECT_EQ(run.report.line(2), "");
    EXPECT_EQ(run.report.line(3), " The unit owner data____________________________");
    EXPECT_EQ(run.report.line(0), "");  // no page mark
}

// Uses two runs because a second listing in the same run would be appended to the first.
// Selections below 1 and the number 2001 fall back to unit 1 as well.
TEST(UnitSpecifications, NoSelectionListsUnitOne) {
    ReportRun a, b;
    (void)cmdlinedes(*a.tables, a.options, 0, a.context());
    (void)cmdlinedes(*b.tables, b.options, 1, b.context());
    EXPECT_EQ(a.report.to_text(), b.report.to_text());
    EXPECT_EQ(reported_unit(-3), 1);
    EXPECT_EQ(reported_unit(2001), 1);
}

// Each command must refuse before it writes: one message apiece and no line in the report.
TEST(UnitReports, PlantOutsideThePlantTableIsRefusedWithAMessage) {
    ReportRun run;
    run.tables->unitc(2).plantno = 700;
    EXPECT_FALSE(cmddetcalc(run.estimator, run.factor_state, run.options, true, 2, run.context()));
    EXPECT_FALSE(cmdlinedes(*run.tables, run.options, 2, run.context()));
    EXPECT_EQ(run.message_texts(),
              (std::vector<std::string>{"Unit 2 has no plant record.", "Unit 2 has no plant record."}));
    EXPECT_EQ(run.report.linecount, 0);
}

TEST(DetailedCalculation, WholeBufferOfAUnitWithACappedFactor) {
    ReportRun run;
    EXPECT_TRUE(cmddetcalc(run.estimator, run.factor_state, run.options, true, 2, run.context()));
    expect_golden(run.report.to_text(), "detailed_calculation.txt", "reports");
    EXPECT_EQ(run.options.reportvariant, database::ReportVariant::full);
    EXPECT_TRUE(run.host.message_boxes.empty());
}

// The listing stores its mean in the tables: bin 5 becomes (.4 + .5) / 2 = .45. Bin 7 has no runs
// to average and must keep its factor, as a 0 would wipe out later estimates.
TEST(DetailedCalculation, ListingRewritesTheBinsFactorButNeverToZero) {
    ReportRun run;
    (void)cmddetcalc(run.estimator, run.factor_state, run.options, true, 2, run.context());
    // Bin 5's two runs give .4 and .5; bin 7 lists no run and keeps 1.3.
    EXPECT_FLOAT_EQ(run.tables->binindex(5).efactor, 0.45f);
    EXPECT_FLOAT_EQ(run.tables->binindex(7).efactor, 1.3f);
    // A later estimate uses the rewritten factor.
    EXPECT_NEAR(run.estimator.fuel(1, 203).factor, 0.45, 1e-6);
}

}  // namespace
}  // namespace reports

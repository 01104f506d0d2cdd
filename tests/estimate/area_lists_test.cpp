/*
 * Runs the state, region and plant lists on the fixture database and compares whole report texts
 * with stored golden files. Each test builds its own ReportRun, so the report buffer, message
 * boxes and recorded progress calls start afresh. The one test without a golden file compares two
 * runs with each other instead.
 */
#include "estimate/area_lists.h"

#include <gtest/gtest.h>

#include "estimate/report_run.h"
#include "support/golden.h"

namespace estimate {
namespace {

using estimatetest::fixture_states;
using estimatetest::ReportRun;
using testsupport::expect_golden;

TEST(AreaLists, StateListWholeBuffer) {
    ReportRun run;
    area_list(run.estimator, fixture_states(), AreaKind::state, run.context());
    expect_golden(run.report.to_text(), "state_list.txt", "estimate");
    EXPECT_TRUE(run.host.message_boxes.empty());
    EXPECT_EQ(run.progress.calls, std::vector<std::string>{"done"});  // the caption stays as it was
}

TEST(AreaLists, RegionListWholeBuffer) {
    ReportRun run;
    area_list(run.estimator, fixture_states(), AreaKind::region, run.context());
    expect_golden(run.report.to_text(), "region_list.txt", "estimate");
    EXPECT_EQ(run.progress.calls, (std::vector<std::string>{"caption Calculating Region Emissions ", "done"}));
}

TEST(AreaLists, ARegionOutsideOneToTenCountsInTheNationalTotalOnly) {
    ReportRun run;
    std::vector<std::string> states = fixture_states();
    // Region 12 lies above the ten regions, and the bare "PA" below carries no number to read; TX
    // and AK keep regions 6 and 10.
    states[0] = "OH   ( 12)";
    states[1] = "PA";  // no region at all
    area_list(run.estimator, states, AreaKind::region, run.context());
    std::string with_odd_regions = run.report.to_text();
    ReportRun plain;
    area_list(plain.estimator, fixture_states(), AreaKind::region, plain.context());
    std::string text = plain.report.to_text();
    // The national lines agree; OH's and PA's amounts have left regions 5 and 3.
    auto tail = [](const std::string& t) { return t.substr(t.find("___")); };
    // Each text is cut at its first "___"; if there were none, substr would throw and fail the
    // test. The inequality below proves that the altered list changed something before the cut.
    EXPECT_EQ(tail(with_odd_regions), tail(text));
    EXPECT_NE(with_odd_regions, text);
    EXPECT_NE(with_odd_regions.find("\n  5\t        .\t"), std::string::npos);
}

TEST(AreaLists, StateAndPlantListWholeBuffer) {
    ReportRun run;
    plant_list(run.estimator, fixture_states(), run.context(), run.plantemissions);
    expect_golden(run.report.to_text(), "plant_list.txt", "estimate");
    EXPECT_EQ(run.progress.calls, (std::vector<std::string>{"caption Calculating Plant Emissions ", "done"}));
    // The blank state of HILLTOP falls to the last non-empty code, AK.
    EXPECT_EQ(run.plantemissions(4, 4), 4);
    EXPECT_EQ(run.plantemissions(1, 4), 1);
}

}  // namespace
}  // namespace estimate

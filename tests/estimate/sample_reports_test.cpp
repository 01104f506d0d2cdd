// The emissions reports on the program folder that the build makes from the
// sample data set: the national report's totals against its own unit lines,
// the calibrated national figure, the order of the state list and repeated
// runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "database/number_formats.h"
#include "database/working_files.h"
#include "estimate/area_lists.h"
#include "estimate/bin_summary.h"
#include "estimate/national_report.h"
#include "estimate/report_run.h"
#include "estimate/sample_run.h"
#include "factors/census.h"
#include "platform/record_file.h"
#include "platform/strings.h"
#include "platform/text_input.h"

namespace estimate {
namespace {

using estimatetest::kProgram;
using estimatetest::sample_states;
using estimatetest::SampleRun;
using estimatetest::tab_fields;

TEST(SampleReports, NationalTotalsAreTheSumsOfItsUnitLines) {
    SampleRun run;
    ASSERT_GT(run.tables->unit_count(), 1000);
    NationalTotals totals =
        national_report(run.sample_estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    const database::ReportBuffer& r = run.report;

    double tons = 0, kg = 0, part = 0, oxid = 0, elem = 0, national_tons = 0, national_kg = 0;
    double species_tons[3] = {0, 0, 0};
    int unit_lines = 0, species_line = 0, bin90_lines = 0;
    for (int k = 1; k <= r.linecount; ++k) {
        std::vector<std::string> f = tab_fields(r.line(k));
        if (f.size() == 10 && platform::trim(f[1]) != "Plant") {  // a unit fuel's line, not the heading
            ++unit_lines;
            if (f[5] == " 90 ") ++bin90_lines;
            tons += platform::val(f[2]);
            kg += platform::val(f[3]);
            part += platform::val(f[6]);
            oxid += platform::val(f[7]);
            elem += platform::val(f[8]);
        } else if (f.size() == 6 && platform::trim(f[1]) == "National total") {
            national_tons = platform::val(f[2]);
            national_kg = platform::val(f[3]);
        } else if (f.size() == 3 && platform::instr(f[1], "Hg air emissions as") == 1) {
            species_tons[species_line++] = platform::val(f[2]);
        }
    }
    ASSERT_GT(unit_lines, 1000);
    // One message box before each line without a bin.
    EXPECT_EQ(static_cast<int>(run.host.message_boxes.size()), bin90_lines);
    ASSERT_EQ(species_line, 3);
    // Each line is rounded in its own pattern: tons to the ton, kg to at
    // least three significant digits.
    EXPECT_NEAR(national_tons, tons, 0.5 * unit_lines);
    EXPECT_NEAR(national_kg, kg, 1e-3 * national_kg);
    EXPECT_NEAR(species_tons[0], part * kTonsPerKg, 0.006);
    EXPECT_NEAR(species_tons[1], oxid * kTonsPerKg, 0.006);
    EXPECT_NEAR(species_tons[2], elem * kTonsPerKg, 0.006);
    EXPECT_NEAR(totals.part + totals.oxid + totals.elem, totals.kg, 1e-3 * totals.kg);

    // The calibrated national figure.
    EXPECT_GT(totals.kg * kTonsPerKg, 40);
    EXPECT_LT(totals.kg * kTonsPerKg, 56);
}

TEST(SampleReports, TwoRunsInARowGiveTheSameBuffer) {
    SampleRun run;
    (void)national_report(run.sample_estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    std::string first = run.report.to_text();
    std::size_t boxes = run.host.message_boxes.size();
    (void)national_report(run.sample_estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    EXPECT_EQ(run.report.to_text(), first);
    EXPECT_EQ(run.host.message_boxes.size(), 2 * boxes);

    area_list(run.sample_estimator, sample_states(), AreaKind::state, run.context());
    std::string states = run.report.to_text();
    area_list(run.sample_estimator, sample_states(), AreaKind::state, run.context());
    EXPECT_EQ(run.report.to_text(), states);
}

TEST(SampleReports, CoalWithMercuryMeasurementAddsEveryUnitMonth) {
    SampleRun run;
    (void)national_report(run.sample_estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    const std::string text = run.report.to_text();
    EXPECT_NE(text.find("\ntotal coal with mercury measurement  7.700012E+08\n"), std::string::npos);
}

// The census ("unit type report") and the summary by bin ("Summary of
// National Emissions") add rows for the cells no row lists; no estimate
// after them may change.
TEST(SampleReports, NationalReportIsTheSameAfterTheCensusAndTheSummaryByBin) {
    SampleRun run;
    (void)national_report(run.sample_estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    const std::string before = run.report.to_text();
    database::ReportBuffer census;
    factors::cmdunittype(census, *run.tables, run.errorlog, run.progress, [](std::string_view) {});
    (void)national_bin_summary(*run.tables, true, run.context());
    (void)national_report(run.sample_estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    EXPECT_EQ(run.report.to_text(), before);
}

TEST(SampleReports, StatesWithMostCoalBurnLeadTheStateList) {
    SampleRun run;
    std::vector<std::string> items = sample_states();
    ASSERT_GE(items.size(), 53u);
    area_list(run.sample_estimator, items, AreaKind::state, run.context());

    // Coal burned in each state, straight from the database.
    std::map<std::string, double> burn;
    const database::Tables& t = *run.tables;
    for (int u = 1; u <= t.unit_count(); ++u) {
        int p = t.idunit(u).plantno;
        if (!t.plant.in_bounds(p)) continue;
        std::string state = platform::rtrim(t.plant(p).state.view());
        for (int m = 1; m <= 12; ++m)
            for (std::size_t s = 1; s <= 4; ++s) burn[state] += t.unitcoal(u, m).burn[s];
    }
    std::vector<std::pair<double, std::string>> by_burn;
    for (const auto& [state, tons] : burn) by_burn.emplace_back(tons, state);
    std::sort(by_burn.rbegin(), by_burn.rend());

    // The state lines ranked by their tons of mercury.
    std::vector<std::pair<double, std::string>> by_mercury;
    for (int k = 1; k <= run.report.linecount; ++k) {
        std::vector<std::string> f = tab_fields(run.report.line(k));
        if (f.size() == 6 && f[0].size() <= 4 && f[0].substr(0, 2) == "  ")
            by_mercury.emplace_back(platform::val(f[1]), f[0].substr(2));
    }
    ASSERT_EQ(by_mercury.size(), 54u);
    std::sort(by_mercury.rbegin(), by_mercury.rend());
    // The five states that burn most are among the first ten by mercury.
    std::vector<std::string> leaders;
    for (int i = 0; i < 10; ++i) leaders.push_back(by_mercury[static_cast<std::size_t>(i)].second);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(by_burn[static_cast<std::size_t>(i)].second);
        EXPECT_NE(std::find(leaders.begin(), leaders.end(), by_burn[static_cast<std::size_t>(i)].second),
                  leaders.end());
    }
}

}  // namespace
}  // namespace estimate

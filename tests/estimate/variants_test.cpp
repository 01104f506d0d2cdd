// The national summary by bin, the national report's unit speciated
// variant and its calculation methods without bins, and the maintainers'
// unit listings, on the national reports' fixture.

#include <gtest/gtest.h>

#include "estimate/bin_summary.h"
#include "estimate/cogeneration.h"
#include "estimate/method_estimate.h"
#include "estimate/national_report.h"
#include "estimate/report_run.h"
#include "estimate/unit_listings.h"
#include "platform/strings.h"
#include "support/golden.h"

namespace estimate {
namespace {

using estimatetest::ReportRun;
using testsupport::expect_golden;

// The report line that starts with the text.
std::string line_starting(const database::ReportBuffer& report, std::string_view start) {
    for (int k = 1; k <= report.linecount; ++k)
        if (report.line(k).starts_with(start)) return std::string(report.line(k));
    return {};
}

TEST(BinSummary, ListsMatchedCellsAndGivesTheUnmatchedOneARow) {
    ReportRun run;
    estimatetest::fixture_census(*run.tables);
    BinSummaryTotals s = national_bin_summary(*run.tables, true, run.context());
    expect_golden(run.report.to_text(), "bin_summary.txt", "estimate");
    // Bin 5 at .4, bin 7 at 1.3 used as 1, bin 12 at .8; the unmatched cell
    // and the category-0 cell count in neither total.
    EXPECT_NEAR(s.kg_in, 95 + 10.8 + 142, 1e-4);
    EXPECT_NEAR(s.kg_out, 95 * 0.4 + 10.8 + 142 * 0.8, 1e-4);
    const database::binindexrec& added = run.tables->binindex(4);
    EXPECT_EQ(added.unitfuel, 203);
    EXPECT_EQ(added.unitboiler, 2);
    EXPECT_EQ(added.unitpm, 4);
    EXPECT_EQ(added.unitso2, 11);
    EXPECT_EQ(added.unitcode, factors::kNoBin);
    EXPECT_EQ(run.tables->binindex(5).unitfuel, 0);  // bin entries keep their place: row 5 is bin 5's

    // The second run finds the row: the cell lists as row 2 with bin 90 and
    // factor 1, as the estimates take it, once.
    (void)national_bin_summary(*run.tables, true, run.context());
    std::string second = line_starting(run.report, "2 ");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(platform::mid(second, 22, 2), "1.");
    EXPECT_EQ(platform::mid(second, 45, 4), " 90 ");
    EXPECT_EQ(run.tables->binindex(6).unitfuel, 0);
    EXPECT_EQ(run.progress.calls.front(), "caption calculating unit type data ");
}

// Unit 3A's configuration is listed by no row; the row the summary adds for
// it must leave its estimate in bin 90 with factor 1.
TEST(BinSummary, LeavesTheNationalReportAsItWasBeforeIt) {
    ReportRun run;
    estimatetest::fixture_census(*run.tables);
    run.tables->binindex(0).efactor = 0.3f;
    (void)national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    const std::string before = run.report.to_text();
    (void)national_bin_summary(*run.tables, true, run.context());
    ASSERT_EQ(run.tables->binindex(4).unitfuel, 203);  // the row was added
    (void)national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    EXPECT_EQ(run.report.to_text(), before);
}

TEST(BinSummary, EmptyCensusGivesTheHeadAndZeroTotals) {
    ReportRun run;
    (void)national_bin_summary(*run.tables, true, run.context());
    expect_golden(run.report.to_text(), "bin_summary_empty.txt", "estimate");
    EXPECT_EQ(run.report.line(0).substr(0, 1), "2");  // two title lines, then the pages
}

TEST(BinSummary, NoEmptyRowLeftRecordsNothing) {
    ReportRun run;
    estimatetest::fixture_census(*run.tables);
    for (int i = 4; i <= 300; ++i) run.tables->binindex(i).unitfuel = 999;
    (void)national_bin_summary(*run.tables, true, run.context());
    for (int i = 1; i <= 300; ++i)
        EXPECT_FALSE(run.tables->binindex(i).unitboiler == 2 && run.tables->binindex(i).unitpm == 4);
}

TEST(UnitSpeciated, OneLinePerUnitWhoseSumsAreTheStoredOnes) {
    ReportRun run;
    run.options.reportvariant = database::ReportVariant::unit_speciated;
    run.plantemissions(2, 1) = 99;  // reset by the run
    NationalTotals s = national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    expect_golden(run.report.to_text(), "national_speciated.txt", "estimate");
    EXPECT_EQ(run.options.reportvariant, database::ReportVariant::unit_speciated);
    EXPECT_NEAR(s.unit_part, s.part, 1e-9);
    EXPECT_NEAR(s.unit_oxid, s.oxid, 1e-9);
    EXPECT_NEAR(s.unit_elem, s.elem, 1e-9);
    EXPECT_NEAR(s.unit_kg, s.kg, 1e-9);
    // The plants' stored species are the sums of their units' lines.
    double part = 0, oxid = 0, elem = 0;
    for (int p = 0; p <= 500; ++p) {
        part += run.plantemissions(p, 1);
        oxid += run.plantemissions(p, 2);
        elem += run.plantemissions(p, 3);
    }
    EXPECT_NEAR(part, s.part, 1e-9);
    EXPECT_NEAR(oxid, s.oxid, 1e-9);
    EXPECT_NEAR(elem, s.elem, 1e-9);
    double lines_part_plant2 = 0;
    for (const char* unit : {"3A\t", "4\t"})
        lines_part_plant2 += platform::val(estimatetest::tab_fields(line_starting(run.report, unit))[3]);
    EXPECT_NEAR(run.plantemissions(2, 1), lines_part_plant2, 1e-3);
    // Unit 9 burned nothing: its line has a lone point in each number column.
    std::vector<std::string> nothing = estimatetest::tab_fields(line_starting(run.report, "9\t"));
    ASSERT_EQ(nothing.size(), 8u);
    for (int f = 3; f <= 6; ++f) EXPECT_EQ(platform::trim(nothing[static_cast<std::size_t>(f)]), ".");
    EXPECT_TRUE(run.message_texts().empty());  // no bin message outside the full report
}

class CalculationMethod : public testing::TestWithParam<int> {};

TEST_P(CalculationMethod, WholeBuffer) {
    ReportRun run;
    estimatetest::fixture_control_factors(*run.tables);
    run.options.calcmethod = static_cast<std::int16_t>(GetParam());
    NationalTotals s = national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    expect_golden(run.report.to_text(), "national_method_" + std::to_string(GetParam()) + ".txt", "estimate");
    EXPECT_TRUE(run.message_texts().empty());  // no bin is looked up
    EXPECT_EQ(s.measured.with_hg + s.measured.without_hg, 0.0f);
    EXPECT_GT(s.kg_in, 0);
    EXPECT_LE(s.kg, s.kg_in + 1e-9);
    if (GetParam() == 0) {
        EXPECT_EQ(s.part + s.oxid + s.elem, 0.0);
    } else {
        EXPECT_NEAR(s.part + s.oxid + s.elem, s.kg, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, CalculationMethod, testing::Values(0, 1, 2, 3, 5));

// One unit burning one fuel code through the year, under one method and one
// pair of controls.
struct MonthCase {
    const char* what;
    int method;
    int fuel;
    int pm, so2;
    double part, oxid, elem;  // as shares of the mercury in
    double kg;                // as a share of the mercury in
};

TEST(MethodEstimate, MonthCases) {
    const MonthCase cases[] = {
        // Unity particulate (15) and SO2 (3) controls.
        {"method 0: the emission is the mercury in, no species", 0, 203, 15, 3, 0, 0, 0, 1},
        {"method 0 through SO2 row 11's total factor", 0, 203, 15, 11, 0, 0, 0, 0.6},
        {"method 1: 212 reads fuel number 3", 1, 212, 15, 3, 0.3, 0.4, 0.3, 1},
        {"method 1: 102 reads fuel number 3", 1, 102, 15, 3, 0.3, 0.4, 0.3, 1},
        {"method 1: 207 reads fuel number 7", 1, 207, 15, 3, 0.15, 0.15, 0.7, 1},
        {"method 5: the boiler row's split", 5, 203, 15, 3, 0.2, 0.5, 0.3, 1},
        {"method 5 through SO2 row 11", 5, 203, 15, 11, 0.1, 0.2, 0.27, 0.57},
        // .18 + .75 + .36 = 1.29 exceeds the stage's inlet: scaled to it.
        {"the stage cap keeps the species' ratio", 5, 203, 15, 1, 0.18 / 1.29, 0.75 / 1.29, 0.36 / 1.29, 1},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.what);
        ReportRun run;
        estimatetest::fixture_control_factors(*run.tables);
        for (int m = 1; m <= 12; ++m) run.tables->unitcoal(1, m).fuel[1] = static_cast<database::Integer>(c.fuel);
        database::Options o;
        o.calcmethod = static_cast<std::int16_t>(c.method);
        FuelEstimate e = method_fuel(*run.tables, o, 1, c.fuel, Categories{1, c.so2, c.pm});
        const double in = 12 * kKgPerTonPpm * 10000 * 0.1f;
        EXPECT_NEAR(e.kg_in, in, 1e-6);
        EXPECT_NEAR(e.tons, 120000, 1e-6);
        EXPECT_NEAR(e.part() / in, c.part, 1e-6);
        EXPECT_NEAR(e.oxid() / in, c.oxid, 1e-6);
        EXPECT_NEAR(e.elem() / in, c.elem, 1e-6);
        EXPECT_NEAR(e.kg / in, c.kg, 1e-6);
        EXPECT_FALSE(e.has_bin);
    }
}

TEST(MethodEstimate, VentCorrectionScalesTheMercuryIn) {
    ReportRun run;
    estimatetest::fixture_control_factors(*run.tables);
    database::Options o;
    o.calcmethod = 0;
    o.ventcorrect = 1;
    FuelEstimate e = method_fuel(*run.tables, o, 1, 203, Categories{1, 3, 15});
    EXPECT_NEAR(e.kg_in, 12 * kKgPerTonPpm * 10000 * 0.1f * 0.9f, 1e-6);
}

// "OH 5", "PA 3" and "AK 10", but no TX.
constexpr const char* kStatesWithoutTexas = "OH  5\r\nPA  3\r\nAK 10\r\n";

TEST(UnitsByStateAndRegion, WholeBufferAndItsErrorLog) {
    ReportRun run;
    estimatetest::fixture_control_factors(*run.tables);
    units_by_state_and_region(*run.tables, StatesFile::parse(kStatesWithoutTexas), run.context(), run.errorlog);
    expect_golden(run.report.to_text(), "units_by_state_and_region.txt", "estimate");
    // TX is not in the file: empty region, yet listed and counted.
    std::vector<std::string> gt1 = estimatetest::tab_fields(line_starting(run.report, "GT1"));
    ASSERT_GE(gt1.size(), 5u);
    EXPECT_EQ(platform::trim(gt1[2]), "TX");
    EXPECT_EQ(platform::trim(gt1[3]), "");
    EXPECT_GT(platform::val(gt1[4]), 0);
    // Unit 9 burned nothing: all twelve months; GT1 January and February without mercury.
    std::vector<std::string> logged = run.logged();
    ASSERT_EQ(logged.size(), 14u);
    EXPECT_EQ(logged[0].substr(30), "   has no Hg for burn data for month  1");
    EXPECT_EQ(logged[2].substr(30), "   has no burn data for month  1");
    EXPECT_EQ(logged[13].substr(30), "   has no burn data for month  12");
}

TEST(UnitsByStateAndRegion, StatesFileKeepsFiftyFiveEntriesAndMatchesCodesExactly) {
    std::string text;
    for (int k = 1; k <= 60; ++k) text += (k == 60 ? "OH 60" : "ZZ  1") + std::string("\r\n");
    StatesFile states = StatesFile::parse(text);
    EXPECT_EQ(states.entries.size(), 55u);
    EXPECT_EQ(states.region_of("OH"), "");
    StatesFile two = StatesFile::parse("OH  5,OH  7,O");
    EXPECT_EQ(two.region_of("OH"), " 7");  // the field from its fourth character, unchanged
    EXPECT_EQ(two.region_of("O"), "");     // a code is matched whole
    EXPECT_EQ(two.entries[2].region, "");
}

TEST(NationalUnitSummary, WholeBufferWithCogenerationMarksAndCutPlantCodes) {
    ReportRun run;
    run.tables->idplant(1).pfcode = "10002 NORTH RIVER CO";  // cut to 18 by the status field
    run.tables->idunit(2).unitname = "NORTH RIVER 2AB";      // overwritten by "(C)" from its 14th
    national_unit_summary(run.estimator, run.options, estimatetest::fixture_states(), run.context(), run.errorlog);
    expect_golden(run.report.to_text(), "national_unit_summary.txt", "estimate");
    EXPECT_EQ(run.progress.calls, (std::vector<std::string>{"caption National Mercury Emissions ", "done"}));
}

TEST(MercuryLoading, WholeBufferWithTheNationalCogenerationRule) {
    ReportRun run;
    run.tables->unitc(3).pm = 12;
    run.tables->unitc(3).boiler = 7;
    run.tables->unitc(3).so2 = 0;
    // "10001" has no "-" but is not above 10001: NORTH RIVER stands under
    // "Total non-cogen" with LAKESIDE's "12345-A"; only AESHI POWER is
    // cogeneration.
    run.tables->idplant(1).pfcode = "10001";
    mercury_loading(*run.tables, run.options, run.context(), run.errorlog);
    expect_golden(run.report.to_text(), "mercury_loading.txt", "estimate");
    EXPECT_EQ(platform::mid(line_starting(run.report, " 3A"), 55, 7), "7 12   ");
}

}  // namespace
}  // namespace estimate

// The maintainer listings on the program folder built from the sample: each
// runs to its end with every line stored, and lists every record of its table.

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "estimate/sample_run.h"
#include "reports/data_scan.h"
#include "reports/database_listings.h"
#include "reports/example_estimate.h"

namespace reports {
namespace {

// Shared by the tests: loading the sample takes a while.
estimatetest::SampleRun& sample() {
    static estimatetest::SampleRun run;
    return run;
}

// The lines the page index covers: the title lines and every closed page.
int covered(const database::ReportBuffer& report) {
    const std::string index(report.line(0));
    return std::accumulate(index.begin(), index.end(), 0, [](int sum, char c) { return sum + (c - '0'); });
}

// The lines from `first` to the end that start as `prefix` does not.
int rows_until(const database::ReportBuffer& report, int first, std::string_view stop) {
    int k = first;
    while (k <= report.linecount && !report.line(k).starts_with(stop)) ++k;
    return k - first;
}

TEST(SampleListings, ListOfUnitsListsEveryUnit) {
    estimatetest::SampleRun& run = sample();
    const int n = run.tables->unit_count();
    ASSERT_GT(n, 1000);
    cmdlistofunits(*run.tables, run.context());
    EXPECT_EQ(run.report.linecount, 4 + n);
    EXPECT_EQ(covered(run.report), run.report.linecount);
    EXPECT_TRUE(run.report.line(4 + n).starts_with(std::to_string(n) + " "));
}

TEST(SampleListings, NamesListEveryNameOfEachTable) {
    estimatetest::SampleRun& run = sample();
    const database::Tables& t = *run.tables;
    cmdnames(t, run.report);
    int boilers = 0;
    for (int i = 1; i <= database::kReportedNames; ++i) boilers += t.boilers(i).empty() ? 0 : 1;
    const int counts[] = {
        database::kFuels, database::kCategories,        database::kCategories,       database::kCategories,
        boilers,          database::name_count(t.noxs), database::name_count(t.pms), database::name_count(t.scrubs)};
    // Each section: its title, a blank line, its heading, then its rows up to
    // the next section's blank line (or the page break).
    int k = 1, rows = 0;
    for (int section = 0; section < 8; ++section) {
        SCOPED_TRACE(section);
        if (section >= 2) ++k;
        EXPECT_TRUE(run.report.line(k).starts_with("  A LISTING OF"));
        k += 3;
        const int listed = rows_until(run.report, k, section < 7 ? "  A LISTING" : "@NEW PAGE") -
                           (section >= 1 && section < 7 ? 1 : 0);
        EXPECT_EQ(listed, counts[section]);
        rows += listed;
        k += listed;
    }
    EXPECT_GT(database::name_count(t.noxs), 0);
    EXPECT_EQ(run.report.line(run.report.linecount), "@NEW PAGE");
    EXPECT_EQ(covered(run.report), run.report.linecount);
    EXPECT_GT(rows, 190);
}

TEST(SampleListings, UnitSpecificationsWithPlantsListEachPlantFuelOfEveryUnit) {
    estimatetest::SampleRun& run = sample();
    const database::Tables& t = *run.tables;
    cmdunitspecsplus(t, run.options, run.report);
    int rows = 0;
    for (int u = 1; u <= t.unit_count(); ++u) {
        const int p = t.idunit(u).plantno;
        const database::plantrec* plant = p >= 1 ? t.plant.find(p) : nullptr;
        int fuels = 0;
        for (int k = 1; plant != nullptr && k <= database::kPlantFuelSlots; ++k)
            fuels += plant->fuelno[static_cast<std::size_t>(k)] > 0 ? 1 : 0;
        rows += fuels > 0 ? fuels : p > 0 ? 1 : 0;
    }
    ASSERT_GT(rows, 1000);
    EXPECT_EQ(run.report.linecount, 4 + rows);
    EXPECT_EQ(covered(run.report), run.report.linecount);
}

TEST(SampleListings, DataScanCountsEveryUnitAndEveryTonOfFuel) {
    estimatetest::SampleRun& run = sample();
    const database::Tables& t = *run.tables;
    cmddatascan(t, run.context());
    EXPECT_EQ(run.report.line(run.report.linecount), "@NEW PAGE");
    EXPECT_EQ(covered(run.report), run.report.linecount);
    int units = 0;
    double tons = 0;
    for (int u = 1; u <= t.unit_count(); ++u) {
        units += t.unitc(u).boiler >= 1 && t.unitc(u).boiler <= database::kCategories ? 1 : 0;
        for (int m = 1; m <= database::kMonths; ++m)
            for (std::size_t s = 1; s <= 4; ++s)
                if (t.unitcoal(u, m).fuel[s] > 0 && t.unitcoal(u, m).burn[s] > 0) tons += t.unitcoal(u, m).burn[s];
    }
    // The totals rows: the fuel section's, then the model boilers'.
    std::vector<std::string> totals;
    for (int k = 1; k <= run.report.linecount; ++k)
        if (run.report.line(k).find("TOTALS") != std::string_view::npos) totals.emplace_back(run.report.line(k));
    ASSERT_EQ(totals.size(), 8u);
    EXPECT_NEAR(platform::val(totals[0].substr(17, 20)), tons, tons * 1e-9);
    EXPECT_EQ(platform::val(totals[1].substr(1, 18)), units);
    EXPECT_GT(units, 1000);
}

TEST(SampleListings, ExampleEstimateOfTheFirstUnitRunsToItsEnd) {
    estimatetest::SampleRun& run = sample();
    ASSERT_TRUE(cmdflowsheet(*run.tables, 1, run.context()));
    EXPECT_EQ(run.report.line(run.report.linecount), "@NEW PAGE");
    EXPECT_EQ(covered(run.report), run.report.linecount);
}

}  // namespace
}  // namespace reports

// The summary by bin, the unit speciated emissions, the calculation methods
// without bins and the maintainers' unit listings on the sample program
// folder: each runs to its end with one line for every unit or unit fuel,
// and the methods' national totals.

#include <gtest/gtest.h>

#include <iostream>

#include "estimate/bin_summary.h"
#include "estimate/national_report.h"
#include "estimate/sample_run.h"
#include "estimate/unit_listings.h"

namespace estimate {
namespace {

using estimatetest::SampleRun;

// The lines from line `first` up to the first that starts with "_".
int body_lines(const database::ReportBuffer& r, int first) {
    int k = first;
    while (k <= r.linecount && !r.line(k).starts_with("_")) ++k;
    EXPECT_LE(k, r.linecount) << "no closing line";
    return k - first;
}

struct Expected {
    int units = 0;       // units whose plant lies in the plant tables
    int unit_fuels = 0;  // their plants' fuel slots with a code, and the units of plants without one
};

Expected expected_lines(const database::Tables& t) {
    Expected e;
    for (int u = 1; u <= t.unit_count(); ++u) {
        int p = t.idunit(u).plantno;
        if (!t.plant.in_bounds(p) || !t.idplant.in_bounds(p)) continue;
        ++e.units;
        int fuels = 0;
        for (int j = 1; j <= 10; ++j) fuels += t.plant(p).fuelno[static_cast<std::size_t>(j)] > 0;
        e.unit_fuels += fuels > 0 ? fuels : (p > 0 ? 1 : 0);
    }
    return e;
}

TEST(SampleVariants, EveryReportRunsToItsEndWithALineForEachUnit) {
    SampleRun run;
    const Expected expected = expected_lines(*run.tables);
    ASSERT_GT(expected.units, 1000);
    const database::ReportBuffer& r = run.report;

    int populated = 0;
    for (int f = 1; f <= 50; ++f)
        for (int b = 1; b <= 25; ++b)
            for (int p = 1; p <= 17; ++p)
                for (int s = 1; s <= 12; ++s) populated += run.tables->bincount(f, b, p, s, 0) > 0;
    BinSummaryTotals bins = national_bin_summary(*run.tables, true, run.context());
    const int listed = body_lines(r, 14);
    // The program folder holds a census only once the unit-type census has
    // been run and saved; without one the summary is its head and totals.
    EXPECT_LE(listed, populated);
    // A second run lists every cell that the first one gave a row.
    (void)national_bin_summary(*run.tables, true, run.context());
    const int listed_again = body_lines(r, 14);
    EXPECT_GE(listed_again, listed);
    EXPECT_TRUE(r.line(r.linecount).starts_with("Total national mercury emissions "));
    std::cout << "summary by bin: " << listed << " of " << populated << " cells listed (" << listed_again
              << " on the second run), " << bins.kg_in << " kg in, " << bins.kg_out << " kg emitted\n";

    run.options.reportvariant = database::ReportVariant::unit_speciated;
    NationalTotals speciated =
        national_report(run.sample_estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    EXPECT_EQ(body_lines(r, 7), expected.units);
    EXPECT_NEAR(speciated.unit_kg, speciated.kg, 1e-6 * speciated.kg);
    EXPECT_TRUE(r.line(r.linecount).starts_with("total coal with no mercury measurement "));
    run.options.reportvariant = database::ReportVariant::full;

    std::optional<std::vector<std::uint8_t>> states = platform::read_file_bytes(estimatetest::kProgram + "states.prn");
    ASSERT_TRUE(states);
    units_by_state_and_region(*run.tables, StatesFile::parse(std::string(states->begin(), states->end())),
                              run.context(), run.errorlog);
    EXPECT_EQ(body_lines(r, 6), expected.unit_fuels);
    EXPECT_TRUE(r.line(r.linecount).starts_with("   National total"));

    national_unit_summary(run.sample_estimator, run.options, estimatetest::sample_states(), run.context(),
                          run.errorlog);
    EXPECT_EQ(r.linecount - 8, expected.units);  // head, two option lines and the heading; then the total
    EXPECT_TRUE(r.line(r.linecount).starts_with("TOTAL MERCURY  "));

    mercury_loading(*run.tables, run.options, run.context(), run.errorlog);
    EXPECT_EQ(body_lines(r, 6), expected.unit_fuels);
    EXPECT_TRUE(r.line(r.linecount).starts_with(" Total cogen "));
}

TEST(SampleVariants, MethodsWithoutBinsAndTheirNationalTotals) {
    SampleRun run;
    const NationalTotals bin =
        national_report(run.sample_estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    std::cout << "method 100 (bins): " << bin.kg << " kg emitted\n";
    for (int method : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(method);
        run.options.calcmethod = static_cast<std::int16_t>(method);
        NationalTotals s =
            national_report(run.sample_estimator, run.options, run.context(), run.errorlog, run.plantemissions);
        std::cout << "method " << method << ": " << s.kg_in << " kg in, " << s.kg << " kg emitted (" << s.part
                  << " particulate, " << s.oxid << " oxidized, " << s.elem << " elemental)\n";
        EXPECT_GT(s.kg, 0);
        EXPECT_LE(s.kg, s.kg_in * (1 + 1e-9));
        EXPECT_NEAR(s.tons, bin.tons, 1e-6 * bin.tons);  // the same fuel burned
        EXPECT_TRUE(run.report.line(run.report.linecount).starts_with("Hg air emissions as elemental "));
        if (method == 0) {
            EXPECT_EQ(s.part + s.oxid + s.elem, 0.0);  // the total path alone
        }
    }
}

}  // namespace
}  // namespace estimate

// The factor and test-data reports on the program folder that the build
// makes from the sample data set: each runs to its end with every line
// stored, and the test factors it prints for the published configurations
// agree with the factors of the bins those configurations land in.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/working_files.h"
#include "factors/bin_listing.h"
#include "factors/bins.h"
#include "factors/test_runs.h"
#include "platform/strings.h"
#include "reports/emission_factor_report.h"
#include "reports/emission_factor_summary.h"
#include "reports/total_removal_report.h"
#include "support/published_configurations.h"

namespace reports {
namespace {

const std::string kProgram = QUENTAR_PROGRAM_DIR;

struct SampleTables {
    std::unique_ptr<database::Tables> t = std::make_unique<database::Tables>();
    SampleTables() { (void)database::load_all(kProgram, *t); }
};

// The lines that the page index covers: its title lines and every page.
int paged_lines(const database::ReportBuffer& report) {
    int n = 0;
    for (char c : report.line(0)) n += c - '0';
    return n;
}

// The number that a report line shows from a column on, or none when the
// line stops before it.
std::optional<double> value_at(std::string_view line, int column) {
    if (static_cast<int>(line.size()) < column) return std::nullopt;
    return platform::val(line.substr(static_cast<std::size_t>(column - 1)));
}

int line_of(const database::ReportBuffer& report, std::string_view text, int from = 1) {
    for (int k = from; k <= report.linecount; ++k)
        if (report.line(k) == text) return k;
    return 0;
}

TEST(SampleFactorReports, EveryReportRunsToItsEndWithEveryLineStored) {
    SampleTables s;
    ASSERT_GT(s.t->test_count(), 400);
    BalanceTallies tallies;
    for (std::int16_t calcmethod : {100, 0}) {
        SCOPED_TRACE(calcmethod);
        database::ReportBuffer report;
        cmdemissfactorrept(report, {*s.t, 1}, calcmethod, tallies);
        EXPECT_EQ(paged_lines(report), report.linecount);
        EXPECT_EQ(report.line(report.linecount), "@NEW PAGE");
        EXPECT_GT(line_of(report, " Test data for mercury balance in the boilers."), 0);
        // Every boiler test is listed once in the balance of all boiler tests.
        EXPECT_EQ(report.linecount - line_of(report, " Test data for mercury balance in the boilers.") - 5, 234);
        EXPECT_GT(tallies.mbcount, 200);
    }
    database::ReportBuffer summary;
    cmdefsummary(summary, *s.t);
    EXPECT_EQ(paged_lines(summary), summary.linecount);
    EXPECT_TRUE(summary.line(summary.linecount).starts_with(" Total "));

    database::ReportBuffer appended;
    cmdemissfactorrept(appended, {*s.t, 1}, 100, tallies);
    const int before = appended.linecount;
    const BalanceTallies after_report = tallies;
    cmdtotalremovalreport(appended, {*s.t, 1}, tallies, {1999, 12, 31, 23, 59, 59});
    EXPECT_EQ(paged_lines(appended), appended.linecount);
    EXPECT_GT(appended.linecount, before);
    EXPECT_EQ(appended.line(appended.linecount), "@NEW PAGE");
    // Every ratio of the category sections is counted once more.
    EXPECT_GE(tallies.mbcount, 2 * after_report.mbcount);
}

// The test factors that the report prints, by test run: the total factor of
// each stored control test (from the sections of its own category) and the
// balance ratio of each boiler test (from the balance block).
std::map<int, double> printed_factors(const database::ReportBuffer& report, const database::Tables& t) {
    std::map<int, double> out;
    const int n = t.test_count();
    // Control sections: the first section of each category; its total
    // factors stand in table order of the tests it stores.
    for (auto [title, testtype, group, last] :
         {std::tuple{" Test data for particulate control  ", 3, 2, 16}, {" Test data for SO2 control  ", 2, 1, 12}}) {
        for (int c = 1; c <= last; ++c) {
            const int at = line_of(report, std::string(title) + platform::rtrim(t.emfactor(c, group).efname.view()));
            if (at == 0) continue;
            int row = line_of(report, " test      run     Total Mercury Emission Modification Factor", at) + 1;
            for (int i = 1; i <= n; ++i) {
                const database::testrec& r = t.test(i);
                if (r.testtype != testtype || r.unittype != c || r.hgpartin == 0 || r.hgoxin == 0 || r.hgelemin == 0 ||
                    r.o2out == 21)
                    continue;
                if (std::optional<double> v = value_at(report.line(row++), 40)) out[i] = *v;
            }
        }
    }
    // The balance block: one row for each boiler test of each category 1 to 24.
    int at = line_of(report, "_________Hg Material Balance in Boiler_____________");
    for (int c = 1; c <= 24; ++c) {
        at = line_of(report,
                     " Test data for mercury balance in the boiler  " + platform::rtrim(t.emfactor(c, 0).efname.view()),
                     at);
        int row = at + 4;
        for (int i = 1; i <= n; ++i) {
            const database::testrec& r = t.test(i);
            if (r.testtype != 1 || r.unittype != c) continue;
            if (std::optional<double> v = value_at(report.line(row++), 100)) out[i] = *v;
        }
    }
    return out;
}

TEST(SampleFactorReports, PrintedFactorsOfThePublishedConfigurationsAgreeWithTheirBins) {
    SampleTables s;
    database::Tables& t = *s.t;
    database::ReportBuffer report;
    BalanceTallies tallies;
    cmdemissfactorrept(report, {t, 0}, 100, tallies);
    const std::map<int, double> printed = printed_factors(report, t);
    ASSERT_GT(printed.size(), 300u);

    int checked = 0;
    for (const testsupport::PublishedConfiguration& row : testsupport::kPublishedConfigurations) {
        SCOPED_TRACE(row.line);
        const int cfg = testsupport::configuration_row(t.binindex, row);
        if (cfg == 0) continue;  // the sample fleet has no such unit
        const database::binindexrec& c = t.binindex(cfg);
        factors::UnitBin found = factors::unitbinfactor(t.binindex, t.emfactor, {100, false}, 1, c.unitfuel,
                                                        c.unitboiler, row.so2, row.pm, 0);
        ASSERT_TRUE(found.bin.has_value());
        const int bin = *found.bin;
        if (bin == factors::kNoBin || factors::series_first_bin(bin)) continue;

        // The printed factors of the runs that give the bin its factor: the
        // balance ratios of a coal-to-stack bin's boiler tests, the total
        // factors of an across-control bin's control tests.
        double sum = 0;
        int runs = 0;
        for (const auto& [k, v] : printed) {
            const database::testrec& run = t.test(k);
            for (int i = 1; i <= 81; ++i) {
                const database::binindexrec& tr = t.binindex(i);
                const std::optional<factors::TestLine> line = factors::test_line(tr.testline);
                if (tr.testcode == bin && factors::name_of(tr) == factors::site_of(run) && line &&
                    factors::row_applies(*line, run)) {
                    sum += v;
                    ++runs;
                    break;
                }
            }
        }
        if (runs == 0) continue;
        // The report shows each run's factor to five decimals, so their mean
        // is the bin's factor; both lie near the published factor.
        EXPECT_NEAR(sum / runs, t.binindex(bin).efactor, 1e-3) << "bin " << bin << " over " << runs;
        EXPECT_LE(std::abs(sum / runs - row.published), 0.15) << "bin " << bin;
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

}  // namespace
}  // namespace reports

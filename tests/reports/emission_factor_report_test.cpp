/*
 * Runs cmdemissfactorrept on the eight-run fixture and reads the finished report back as text.
 * Each test builds its own tables, passes in a ReportBuffer and a BalanceTallies that it owns, and
 * then compares whole lines, the page index or the tallies. The expected figures follow from the
 * ratios and factors of the fixture's runs, so a change to a run there changes the numbers here.
 */
#include "reports/emission_factor_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "factor_fixture.h"

namespace reports {
namespace {

std::vector<std::string> lines(const database::ReportBuffer& report) {
    std::vector<std::string> out;
    for (int k = 1; k <= report.linecount; ++k) out.emplace_back(report.line(k));
    return out;
}

// The eleven lines of the summary of the balance ratios.
std::vector<std::string> summary(const database::ReportBuffer& report) {
    std::vector<std::string> all = lines(report);
    auto at = std::find(all.begin(), all.end(), "Summary of mercury balance on all test data");
    // The slice ends ten lines past the title, so a missing title or a summary cut short gives an
    // empty vector. It starts at the blank line before the title, so the title must not be the
    // first line of the report.
    if (at == all.end() || all.end() - at < 10) return {};
    return {at - 1, at + 10};
}

// The lines that the page index covers: its title lines and every page.
int paged_lines(const database::ReportBuffer& report) {
    int n = 0;
    // Counts above 9 run on in character order: a page of 30 lines is stored as 'N', 78 - 48.
    for (char c : report.line(0)) n += c - '0';
    return n;
}

// Whole lines are compared, so a search for "SO2 1" does not also count "SO2 10" to "SO2 12".
int occurrences(const database::ReportBuffer& report, const std::string& line) {
    std::vector<std::string> all = lines(report);
    return static_cast<int>(std::count(all.begin(), all.end(), line));
}

TEST(Cmdemissfactorrept, TwoRunsInARowGiveTheSameSummary) {
    auto t = reportstest::eight_runs();
    // Boiler tests of category 21 reach the particulate block through
    // category 16, before the tallies are reset; they stay out of the summary.
    testsupport::UnitDatabase db(*t);
    // boiler_test files the run under category 1; the returned reference moves the stored row to
    // 21. Its outlet sum of 30 over 100000 DSCM/hr is 3 g/hr against 1 g/hr from the coal, hence
    // ratio 3.
    reportstest::boiler_test(db, "SITE G", "1", {10, 10, 10}).unittype = 21;
    database::ReportBuffer report;
    BalanceTallies tallies;
    cmdemissfactorrept(report, {*t, 0}, 100, tallies);
    const std::vector<std::string> first = summary(report);
    const std::string first_text = report.to_text();
    // The buffer and tallies still hold the first run's results, so anything carried over would
    // show as a difference.
    cmdemissfactorrept(report, {*t, 0}, 100, tallies);

    EXPECT_EQ(summary(report), first);
    EXPECT_EQ(report.to_text(), first_text);
    // 21 joins the count (its ratio 3 is high) in the balance block only.
    EXPECT_EQ(first, (std::vector<std::string>{
                         "",
                         "Summary of mercury balance on all test data",
                         " Set of all ratio values________________",
                         " number of test Data sets reported  5",
                         " Average mercury ratio outlet to inlet  1.45",
                         " High ratio values________________",
                         " Material balance >1.5   number of test sets  2",
                         "  for these, Average mercury ratio outlet to inlet  2.5",
                         " Low ratio values________________",
                         " Material balance <0.5   number of test sets  1",
                         "  for these, Average mercury ratio outlet to inlet  .25",
                     }));
    // Five and not ten: the tallies hold the last run alone. The run without coal mercury has no
    // ratio and is not counted.
    EXPECT_EQ(tallies.mbcount, 5);
    // 0.5 + 1.5 + 2 + 0.25 + 3 = 7.25, and 7.25 / 5 gives the printed 1.45. The limits are strict:
    // 1.5 is not high and 0.5 is not low, which leaves 2 and 3 for the high average of 2.5.
    EXPECT_DOUBLE_EQ(tallies.mbsum, 7.25);
}

TEST(Cmdemissfactorrept, ASummaryCountOfZeroLeavesItsAverageBlankAndTheReportGoesOn) {
    auto t = reportstest::eight_runs();
    // Relies on eight_runs storing its five boiler tests first.
    for (int k = 1; k <= 5; ++k) t->test(k).hgcoal = 0;  // no boiler test has a ratio
    database::ReportBuffer report;
    // The tallies start with leftover values, so a count of 0 in the summary proves that they were
    // reset.
    BalanceTallies tallies{7, 3.5, 2, 2, 1, 0.25};
    cmdemissfactorrept(report, {*t, 0}, 100, tallies);
    EXPECT_EQ(summary(report), (std::vector<std::string>{
                                   "",
                                   "Summary of mercury balance on all test data",
                                   " Set of all ratio values________________",
                                   " number of test Data sets reported  0",
                                   " Average mercury ratio outlet to inlet",
                                   " High ratio values________________",
                                   " Material balance >1.5   number of test sets  0",
                                   "  for these, Average mercury ratio outlet to inlet",
                                   " Low ratio values________________",
                                   " Material balance <0.5   number of test sets  0",
                                   "  for these, Average mercury ratio outlet to inlet",
                               }));
    // The balance of every boiler test and the closing page break follow.
    EXPECT_EQ(occurrences(report, " Test data for mercury balance in the boilers."), 1);
    EXPECT_EQ(report.line(report.linecount), "@NEW PAGE");
    // Every stored line belongs to the titles or to a page.
    EXPECT_EQ(paged_lines(report), report.linecount);
}

TEST(Cmdemissfactorrept, OpensWithItsTitlesAndOrdersItsBlocks) {
    auto t = reportstest::eight_runs();
    database::ReportBuffer report;
    // This line must be gone afterwards, since the report clears the buffer before it writes its
    // titles.
    report.addline("an earlier report");
    BalanceTallies tallies;
    cmdemissfactorrept(report, {*t, 1}, 100, tallies);
    const std::vector<std::string> all = lines(report);
    ASSERT_GT(all.size(), 6u);
    // The first character of the index counts the title lines, here the title and the blank line
    // below it.
    EXPECT_EQ(report.line(0)[0], '2');
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5),
              (std::vector<std::string>{"  Estimate of Emission Modification Factors for Units ", "",
                                        " Control performance based upon geometric mean of data set.", "",
                                        "_________BOILER TYPES ________________"}));
    std::vector<std::string> blocks;
    // Rules made of underscores alone are skipped; only headings with text between them and page
    // breaks are kept.
    for (const std::string& l : all)
        if ((l.starts_with("_________") && l.find_first_not_of('_') != std::string::npos) || l == "@NEW PAGE")
            blocks.push_back(l);
    EXPECT_EQ(blocks, (std::vector<std::string>{"_________BOILER TYPES ________________", "@NEW PAGE",
                                                "_________PARTICULATE CONTROL TYPES ________________", "@NEW PAGE",
                                                "_________SO2 CONTROL TYPES ________________", "@NEW PAGE",
                                                "_________Hg Material Balance in Boiler_____________", "@NEW PAGE"}));
    EXPECT_EQ(occurrences(report, " Test data for boiler type PC-WALL/NOX"), 1);
    EXPECT_EQ(occurrences(report, " Test data for SO2 control  SO2 3"), 5);  // 2, 3, 4, 8 and 9
    EXPECT_EQ(occurrences(report, " Test data for SO2 control  SO2 1"), 2);  // 1 and 7
    // Categories 1 to 24 of the balance block and 21 once more for particulate 16.
    int balances = 0;
    // The two blanks after "boiler" keep out the closing list, whose title reads "boilers."
    for (const std::string& l : all)
        if (l.starts_with(" Test data for mercury balance in the boiler  ")) ++balances;
    EXPECT_EQ(balances, 25);
    // Only the first SITE D run counts, as the others have a zero inlet or an outlet O2 of 21. Its
    // total is 2.5 / 7 times the flow ratio 14 / 12, or .41667.
    EXPECT_EQ(occurrences(report, " geometric mean total Hg emission modification factor      .41667"),
              6);  // ESP-CS in particulate 1, 7, 9, 12 and twice in 14
}

TEST(Cmdemissfactorrept, TheTotalMercuryMethodWritesTheTotalSectionsAndTheSameBalance) {
    auto t = reportstest::eight_runs();
    database::ReportBuffer species;
    database::ReportBuffer total;
    BalanceTallies tallies;
    cmdemissfactorrept(species, {*t, 0}, 100, tallies);
    cmdemissfactorrept(total, {*t, 0}, 0, tallies);
    EXPECT_EQ(occurrences(species, "The geometric mean of the control effectiveness is (0-1) :.58333"), 0);
    // The effectiveness is 1 - .41667, in the same six sections that show the factor when the
    // method is 100.
    EXPECT_EQ(occurrences(total, "The geometric mean of the control effectiveness is (0-1) :.58333"), 6);
    // With method 100 this title appears twice, the second time under particulate category 16.
    EXPECT_EQ(occurrences(total, " Test data for mercury balance in the boiler  BOILER 21"), 1);  // block 6 only
    EXPECT_EQ(summary(total), summary(species));
}

}  // namespace
}  // namespace reports

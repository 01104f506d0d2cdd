#include "reports/total_removal_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "factor_fixture.h"
#include "support/report_text.h"

namespace reports {
namespace {

const platform::DateTime kNow{1999, 7, 4, 14, 5, 9};

std::string fixture_text(const std::string& name) {
    std::ifstream in(std::string(QUENTAR_FIXTURES) + "/reports/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The eight-run fixture with one boiler test (ratio 2) whose category was
// not recognised, which the section "in the system" lists.
std::unique_ptr<database::Tables> fixture() {
    auto t = reportstest::eight_runs();
    t->test(3).unittype = 0;
    return t;
}

// A report of one title line and two body lines, closed and shown.
void open_report(database::ReportBuffer& report) {
    report.start_titled(1);
    for (const char* line : {"An open report", "line a", "line b", "#"}) report.addline(line);
}

TEST(Cmdtotalremovalreport, FollowsAnOpenReportUnderItsTitleAndPages) {
    auto t = fixture();
    database::ReportBuffer report;
    open_report(report);
    BalanceTallies tallies;
    cmdtotalremovalreport(report, {*t, 0}, tallies, kNow);
    // The open report keeps its title line and its page of two lines; the
    // appended 208 lines make pages of 29 under that title.
    EXPECT_EQ(report.to_text(), fixture_text("total_removal_after_report.txt"));
    EXPECT_EQ(tallies.mbcount, 4);  // .5, 1.5 and .25 of category 1, 2 of the system
    EXPECT_DOUBLE_EQ(tallies.mbsum, 4.25);
    EXPECT_EQ(tallies.mbhighcount, 1);
    EXPECT_EQ(tallies.mblowcount, 1);

    // A second run adds the same ratios once more.
    cmdtotalremovalreport(report, {*t, 0}, tallies, kNow);
    EXPECT_EQ(tallies.mbcount, 8);
    EXPECT_DOUBLE_EQ(tallies.mbsum, 8.5);
    EXPECT_EQ(tallies.mbhighcount, 2);
}

TEST(Cmdtotalremovalreport, AfterTheViewersExitItsLinesFollowTheEmptiedOnes) {
    auto t = fixture();
    database::ReportBuffer report;
    open_report(report);
    report.erase();  // the viewer's Exit: the lines are emptied, the count kept
    BalanceTallies tallies;
    cmdtotalremovalreport(report, {*t, 0}, tallies, kNow);

    // The same lines after three empty ones; with no title line left the
    // pages hold 30 lines each from line 1 on.
    std::vector<std::string> lines = testsupport::lines_of(fixture_text("total_removal_after_report.txt"));
    ASSERT_EQ(lines.size(), 212u);
    lines.erase(lines.begin());
    for (int k = 0; k < 3; ++k) lines[static_cast<std::size_t>(k)].clear();
    EXPECT_EQ(report.to_text(), testsupport::report_text("0NNNNNNN1", lines));
}

TEST(Cmdtotalremovalreport, WithoutTestsItsSectionHasOnlyItsHeadingsAndUnderline) {
    auto t = testsupport::erased_tables();
    database::ReportBuffer report;  // as at start-up: nothing written yet
    BalanceTallies tallies;
    cmdtotalremovalreport(report, {*t, 0}, tallies, kNow);
    std::vector<std::string> tail;
    for (int k = report.linecount - 10; k <= report.linecount; ++k) tail.emplace_back(report.line(k));
    EXPECT_EQ(tail, testsupport::lines_of(
                        R"(_________________________________________

 Total Removal Factors from Test Reports 07-04-1999  14:05:09

 Test data for mercury balance in the system
                   ___inlet data_____ _____________outlet data________________  Hg in     Hg out material balance
                   Hg coal  burn rate gas rate  Hg part.   Hg ox.    Hg elem.            Hg part.  (gm Hg out/
 test      run      (ppmw)  dry kg/hr DSCM/hr.  (ug/DSCM) (ug/DSCM) (ug/DSCM)   (g/hr)    (g/hr)    gm Hg in)
_________________________________________

@NEW PAGE
)"));
    // 24 sections of eight lines and the nine lines of its own, from line 1
    // on with no title lines.
    EXPECT_EQ(report.linecount, 24 * 8 + 9);
    EXPECT_EQ(report.line(0), "0NNNNNNE");
    EXPECT_EQ(tallies.mbcount, 0);
}

}  // namespace
}  // namespace reports

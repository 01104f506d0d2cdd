#include "program/test_data_reports.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/datetime.h"
#include "program/startup.h"
#include "program_folder.h"
#include "reports/factor_fixture.h"

namespace {

using programtest::SmallStart;

struct Started : SmallStart {
    Started() {
        program::Main(p);
        testsupport::UnitDatabase db(p.tables);
        reportstest::boiler_test(db, "SITE A", "1", {0.5f, 1.5f, 3});         // ratio 0.5
        reportstest::boiler_test(db, "SITE B", "1", {2, 6, 12});              // ratio 2
        reportstest::boiler_test(db, "SITE C", "1", {1, 1, 1}).unittype = 0;  // ratio 0.3, in the system
    }
};

TEST(TestDataReports, TheHiddenItemsWriteTheirReportsIntoTheBuffer) {
    Started s;
    ui::frmplants_form& w = s.p.frmplants;
    for (platform::MenuItem* item : {&w.cmdemissfactorrept, &w.cmdefsummary, &w.cmdtotalremovalreport})
        EXPECT_FALSE(item->visible) << item->name();

    w.cmdefsummary.click();
    EXPECT_EQ(s.p.report.line(1), "  Estimate of Emission Modification Factors for Units and Fuel Type ");
    EXPECT_TRUE(s.p.report.line(s.p.report.linecount).starts_with(" Total"));

    w.cmdemissfactorrept.click();
    EXPECT_EQ(s.p.report.line(1), "  Estimate of Emission Modification Factors for Units ");
    // The ratios 0.5 and 2 are counted and 2 is the high one; the 0.3 of SITE C, whose unittype is
    // 0, stays out of these tallies.
    EXPECT_EQ(s.p.balance.mbcount, 2);
    EXPECT_EQ(s.p.balance.mbhighcount, 1);
}

TEST(TestDataReports, TheTotalRemovalReportFollowsTheFactorReportAndAddsToItsTallies) {
    Started s;
    ui::frmplants_form& w = s.p.frmplants;
    w.cmdemissfactorrept.click();
    const int report_lines = s.p.report.linecount;
    w.cmdtotalremovalreport.click();

    EXPECT_EQ(s.p.report.line(1), "  Estimate of Emission Modification Factors for Units ");
    EXPECT_EQ(s.p.report.line(report_lines + 1), std::string(61, '='));
    const platform::DateTime now = s.run.host.now();
    bool dated = false;
    for (int k = report_lines; k <= s.p.report.linecount; ++k)
        dated = dated || s.p.report.line(k) == " Total Removal Factors from Test Reports " + platform::date_text(now) +
                                                   "  " + platform::time_text(now);
    EXPECT_TRUE(dated);
    // 0.5 and 2 of category 1 once more, and 0.3 of the system section.
    EXPECT_EQ(s.p.balance.mbcount, 5);
    EXPECT_EQ(s.p.balance.mbhighcount, 2);
    EXPECT_EQ(s.p.balance.mblowcount, 1);
}

TEST(TestDataReports, EachReportIsShownInTheViewer) {
    Started s;
    ui::frmplants_form& w = s.p.frmplants;
    for (platform::MenuItem* item : {&w.cmdemissfactorrept, &w.cmdefsummary, &w.cmdtotalremovalreport}) {
        SCOPED_TRACE(item->name());
        // Without this the viewer would still be open from the item before, and the check after
        // the click would pass even if the item opened nothing.
        s.p.frmDisplay.Command1.click();  // Exit: the viewer closes
        ASSERT_FALSE(s.p.frmDisplay.visible());
        item->click();
        EXPECT_TRUE(s.p.frmDisplay.visible());
        EXPECT_EQ(s.p.frmDisplay.caption, "Data Display");
    }
}

TEST(TestDataReports, AfterTheViewersExitTheTotalRemovalReportFollowsTheEmptiedLines) {
    Started s;
    ui::frmplants_form& w = s.p.frmplants;
    w.cmdemissfactorrept.click();
    const int kept = s.p.report.linecount;
    s.p.frmDisplay.Command1.click();
    w.cmdtotalremovalreport.click();

    EXPECT_TRUE(s.p.frmDisplay.visible());
    for (int k = 1; k <= kept; ++k) ASSERT_EQ(s.p.report.line(k), "") << k;
    EXPECT_EQ(s.p.report.line(kept + 1), std::string(61, '='));
    // No title lines are left: pages of 30 from line 1 to the last.
    const std::string index(s.p.report.line(0));
    ASSERT_FALSE(index.empty());
    EXPECT_EQ(index[0], '0');
    int paged = 0;
    // Each character after the first is a page's line count added to '0', so a page of 30 is 'N'
    // (48 + 30 = 78). A report of 65 lines would give "0NN5": 30 + 30 + 5. The last page must not
    // be full, or the search for a character other than 'N' finds none.
    for (std::size_t i = 1; i < index.size(); ++i) paged += index[i] - '0';
    EXPECT_EQ(paged, s.p.report.linecount);
    EXPECT_EQ(index.find_first_not_of('N', 1), index.size() - 1);
}

}  // namespace

/*
 * Runs the estimate and unit reports by clicking their menu items on a started program, then reads
 * the result from the shared report buffer, the progress label, the options and the viewer. A
 * report's title is looked for at a fixed line of the buffer, so a change in its heading lines
 * shows up here. The area frame is followed from opening, through the choice of regions, to its
 * report.
 */
#include "program/estimate_menu.h"

#include <gtest/gtest.h>

#include "program/startup.h"
#include "program_folder.h"

namespace {

// Main runs in the constructor, after the SmallStart base has been built, so each test begins with
// a program ready for clicks.
struct Started : programtest::SmallStart {
    Started() { program::Main(p); }
};

TEST(EstimateMenu, NationalReportRunsFromTheViewMenuAndHidesTheProgress) {
    Started s;
    s.p.frmplants.cmdactslusum.click();
    EXPECT_EQ(s.p.report.line(1), "     NATIONAL EMISSIONS OF MERCURY");
    EXPECT_EQ(s.p.frmplants.Label19.caption, "National Mercury Emissions ");
    EXPECT_FALSE(s.p.frmplants.Label19.visible);
    EXPECT_EQ(s.p.options.reportvariant, database::ReportVariant::full);
    EXPECT_TRUE(s.p.frmDisplay.visible());
}

TEST(EstimateMenu, AnErrorLogThatCannotBeWrittenIsSaidOnce) {
    Started s;
    s.dir.write("errorlog.txt/keep", "x");  // a folder where the log would be
    s.p.tables.set_unit_count(1);
    s.p.tables.idunit(1).plantno = 1;
    s.p.tables.unitcoal(1, 1).burn[1] = 100;  // burn without mercury: one log line a month
    s.p.frmplants.cmdactslusum.click();
    // Several log lines fail in the run, yet one box is shown, and the report below is still
    // written.
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    // rfind with position 0 tests for a prefix: it gives 0 only if the prompt starts with this
    // text.
    EXPECT_EQ(s.run.host.message_boxes[0].prompt.rfind("The error log ", 0), 0u);
    EXPECT_NE(s.run.host.message_boxes[0].prompt.find("not recorded there."), std::string::npos);
    EXPECT_EQ(s.p.report.line(1), "     NATIONAL EMISSIONS OF MERCURY");
}

TEST(EstimateMenu, StateListsHideTheAreaFrame) {
    Started s;
    // The frame has to be open first, or finding it hidden after the state list would prove
    // nothing.
    s.p.frmplants.cmdreportbystate.click();
    EXPECT_TRUE(s.p.frmplants.Frame4.visible);
    s.p.frmplants.cmdstatelist.click();
    EXPECT_FALSE(s.p.frmplants.Frame4.visible);
    EXPECT_EQ(s.p.report.line(2), "  EMISSIONS OF MERCURY BY STATE");
    s.p.frmplants.cmdregionlist.click();
    EXPECT_EQ(s.p.report.line(2), "  EMISSIONS OF MERCURY BY REGION");
    EXPECT_EQ(s.p.frmplants.Label19.caption, "Calculating Region Emissions ");
}

TEST(EstimateMenu, AreaFrameFromOpeningToTheReport) {
    Started s;
    ui::frmplants_form& w = s.p.frmplants;
    w.cmdreportbyregion.click();
    EXPECT_TRUE(w.Frame4.visible);
    EXPECT_EQ(w.List15.list_count(), w.List6.list_count());
    EXPECT_EQ(w.List16.list_count(), w.List7.list_count());
    // List positions count from 0, so position 3 is region 4. Selecting a region selects its
    // states in List12.
    w.List13.set_selected(3, true);  // region 4: AL
    EXPECT_TRUE(w.List12.selected(0));
    EXPECT_FALSE(w.List12.selected(1));
    w.Command16.click();  // ALL: AK of region 10 as well, XX has no region
    EXPECT_TRUE(w.List12.selected(1));
    EXPECT_FALSE(w.List12.selected(2));
    w.Command18.click();
    EXPECT_FALSE(w.Frame4.visible);
    EXPECT_EQ(s.p.report.line(1), "      SELECTED REGIONAL EMISSIONS OF MERCURY");
    EXPECT_TRUE(s.p.frmDisplay.visible());
    EXPECT_EQ(s.p.frmplants.Label19.caption, "Calculating Display for Region ");
}

TEST(UnitReportsMenu, BothUnitReportsRunOnTheSelectedUnit) {
    Started s;
    s.p.frmplants.cmdlinedes.click();
    EXPECT_EQ(s.p.report.line(1), "  A LISTING OF UNIT SPECIFICATIONS");
    EXPECT_TRUE(s.p.frmDisplay.visible());
    EXPECT_EQ(s.p.report.line(2).substr(0, 10), "  Unit  1 ");  // no unit picked yet: unit 1
    s.p.frmplants.cmddetcalc.click();
    EXPECT_EQ(s.p.report.line(1), "  A DETAILED CALCULATION LISTING FOR A UNIT ");
    EXPECT_EQ(s.p.options.reportvariant, database::ReportVariant::full);
}

}  // namespace

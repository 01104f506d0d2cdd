#include "program/factor_reports.h"

#include <gtest/gtest.h>

#include "program/program_folder.h"
#include "program/startup.h"

namespace program {
namespace {

TEST(Cmdunittype, TheHiddenMenuItemRunsTheCensusWithTheMainWindowsProgress) {
    programtest::SmallStart s;
    Main(s.p);
    database::Tables& t = s.p.tables;
    // One unit of plant 1 with a configuration that no bin row lists.
    t.plant(1).fuelno[1] = 102;
    t.idunit(1).plantno = 1;
    t.unitc(1).boiler = 1;
    t.unitc(1).pm = 1;
    t.unitc(1).so2 = 11;
    t.set_unit_count(1);
    s.run.host.calls.clear();

    ASSERT_FALSE(s.p.frmplants.cmdunittype.visible);  // hidden by author, and working all the same
    s.p.frmplants.cmdunittype.click();
    EXPECT_EQ(s.p.report.line(1), "  Number of units for Fuel Types, Boilers, PM controls, and SO2 controls.");
    EXPECT_EQ(t.bincount(1, 0, 0, 0, 0), 102);
    EXPECT_EQ(t.bincount(1, 1, 1, 11, 0), 1);
    EXPECT_EQ(t.binindex(1).unitfuel, 102);  // the row the census added for the cell
    EXPECT_EQ(t.binindex(1).unitso2, 11);
    EXPECT_EQ(s.p.frmplants.Label9.caption, "Preparing text for display ");
    EXPECT_EQ(s.p.frmplants.Label19.caption, "calculating unit type data ");
    EXPECT_FALSE(s.p.frmplants.Label19.visible);  // the progress display is done
    EXPECT_TRUE(s.p.frmDisplay.visible());        // and the viewer shows the report
}

}  // namespace
}  // namespace program

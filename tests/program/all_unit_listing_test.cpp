#include <gtest/gtest.h>

#include <string>

#include "estimate/all_unit_listing.h"
#include "evaluation_fixture.h"
#include "platform/strings.h"
#include "program/startup.h"
#include "support/golden.h"

namespace {

TEST(Cmdallunit, ListsEveryUnitFuelWithItsFactorsAndConfigurationNames) {
    programtest::EvaluationStart s;
    database::Tables& t = s.p.tables;
    // Unit 1's configuration with fuel 203 stands in bin 5.
    t.binindex(1).unitcode = 5;
    t.binindex(1).unitfuel = 203;
    t.binindex(1).unitboiler = 1;
    t.binindex(1).unitpm = 4;
    t.binindex(1).unitso2 = 3;
    t.binindex(5).efactor = 0.4321f;
    t.plant(3).fuelno[2] = 202;
    s.p.frmplants.cmdallunit.click();

    // The window was set up without being shown.
    EXPECT_TRUE(s.p.Form1.loaded());
    EXPECT_FALSE(s.p.Form1.visible());
    EXPECT_EQ(s.p.options.reportflag, 0);
    EXPECT_TRUE(s.p.frmDisplay.visible());
    // The two slots of 203 give a line each; 999 takes the method-2 fuel of
    // the fuel before it; the last column names the fuel method 2 used. The
    // columns are tab-separated.
    testsupport::expect_golden(s.p.report.to_text(), "all_unit_listing.txt", "program");
}

TEST(Cmdallunit, OnTheSampleProgramFolderListsEveryUnit) {
    programtest::StartedProgram run(QUENTAR_PROGRAM_FOLDER);
    program::Program& p = *run.program;
    program::Main(p);
    ASSERT_TRUE(p.frmplants.visible());
    p.frmplants.cmdallunit.click();
    const database::Tables& t = p.tables;
    // Each unit's fuel slots, in unit order, each line opening with the
    // unit's id and its plant's name.
    int line = 6;
    for (int u = 1; u <= t.unit_count(); ++u) {
        const int plant = t.idunit(u).plantno;
        const std::string opening = platform::rtrim(t.idunit(u).unitname.view());
        for (int s = 1; s <= 10; ++s) {
            if (t.plant(plant).fuelno[s] <= 0) continue;
            std::string_view text = p.report.line(line++);
            ASSERT_EQ(text.substr(0, opening.size()), opening) << "unit " << u << " line " << line - 1;
            ASSERT_EQ(text.substr(19, 21), "\t" + t.plant(plant).name.str().substr(0, 20)) << "unit " << u;
        }
    }
    EXPECT_GT(line, 1000);
    EXPECT_EQ(p.report.linecount, line - 1);
    EXPECT_TRUE(run.host.message_boxes.empty());
}

}  // namespace

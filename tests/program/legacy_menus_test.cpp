#include "program/legacy_menus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program/startup.h"
#include "program_folder.h"

namespace {

std::string legacy_fixture(std::string_view name) {
    std::ifstream in(std::string(QUENTAR_FIXTURES) + "/legacy/" + std::string(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> items(const platform::ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.list_count(); ++i) out.push_back(list.list(i));
    return out;
}

struct Started : programtest::SmallStart {
    Started() {
        program::Main(p);
        run.host.message_boxes.clear();
        run.host.calls.clear();
    }
};

TEST(LegacyMenus, EmissionFactorDataLoadsThroughTheHiddenItem) {
    Started s;
    s.dir.write("EMISDATA.prn", legacy_fixture("EMISDATA.prn"));
    s.p.frmplants.cmdemisf.click();
    EXPECT_TRUE(s.run.host.message_boxes.empty());
    EXPECT_EQ(items(s.p.frmplants.List1), (std::vector<std::string>{"Arsenic", "Mercury", "arsenic", "Lead"}));
    EXPECT_EQ(s.p.frmplants.Label9.caption, "Updating compound file");
    EXPECT_EQ(s.p.frmplants.Label19.caption, "Loading emission modification factors");
    EXPECT_TRUE(s.p.frmplants.Label19.visible);  // the display stays shown
    EXPECT_EQ(s.dir.read("compound.dat").size(), 4u * 50u);

    s.p.frmplants.cmdcompdnumb.click();
    EXPECT_TRUE(s.p.frmDisplay.visible());  // the report is shown in the viewer
    EXPECT_NE(s.p.report.to_text().find("\n 3       arsenic\n"), std::string::npos) << s.p.report.to_text();
}

TEST(LegacyMenus, MissingEmissionDataIsNamedAndChangesNothing) {
    Started s;
    s.p.frmplants.List1.add_item("kept");
    s.p.frmplants.cmdemisf.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt, "The file " + s.dir.folder() +
                                                      "EMISDATA.prn could not be read: cannot be opened: No such file or directory.\n"
                                                      "Nothing was changed.");
    EXPECT_EQ(items(s.p.frmplants.List1), (std::vector<std::string>{"kept"}));
}

TEST(LegacyMenus, ACancelledFileDialogChangesNothing) {
    Started s;
    s.dir.write("concen.dat", "kept");
    const std::string before = programtest::folder_listing(s.dir);
    s.p.frmplants.cmdupdatetraceoil.click();
    s.p.frmplants.cmdupdcoal.click();
    EXPECT_EQ(s.run.host.file_dialogs.size(), 2u);
    EXPECT_TRUE(s.run.host.message_boxes.empty());
    EXPECT_TRUE(items(s.p.frmplants.List1).empty());
    EXPECT_EQ(programtest::folder_listing(s.dir), before);
}

TEST(LegacyMenus, TheOilLoaderRegistersTheCompoundsOfTheFileChosen) {
    Started s;
    s.run.host.file_answers.push_back(std::string(QUENTAR_FIXTURES) + "/legacy/trace.PRN");
    s.p.frmplants.cmdupdatetraceoil.click();
    EXPECT_EQ(items(s.p.frmplants.List1), (std::vector<std::string>{"Arsenic", "Nickel"}));
    EXPECT_EQ(s.dir.read("compound.dat").size(), 100u);
}

TEST(LegacyMenus, ReportsThatNeedACompoundSaySoAndTheListItemsSayTheyAreEmpty) {
    Started s;
    s.p.report.start_untitled();
    s.p.report.addline("kept");
    s.p.frmplants.cmdplantemisfacts.click();
    s.p.frmplants.cmdselcompd.click();
    s.p.frmplants.cmdunitcon.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 3u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt, legacy::no_compound_selected);
    EXPECT_EQ(s.run.host.message_boxes[1].title, "Problem with request....");
    EXPECT_EQ(s.run.host.message_boxes[2].prompt, legacy::unitcon_message);
    EXPECT_EQ(s.p.report.to_text(), "\nkept\n");
    EXPECT_FALSE(s.p.frmDisplay.visible());
    EXPECT_EQ(s.p.selection.selunit, 0);
}

TEST(LegacyMenus, TheRecordEditorRefusesARecordNumberBelowOne) {
    Started s;
    s.p.frmplants.cmddata2.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt, "Data set record 0 cannot be shown: record numbers start at 1.");
    EXPECT_FALSE(s.p.legacy.frmedit.visible());
}

TEST(LegacyMenus, TheDefaultDataBaseWithoutItsFileSaysSoAndShowsNoReport) {
    Started s;
    s.p.frmplants.cmddefdatabase.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt, "The file " + s.dir.folder() +
                                                      "fielddef.dat could not be read: cannot be opened: No such file or directory.\n"
                                                      "The default data base is not listed.");
    EXPECT_FALSE(s.p.frmDisplay.visible());
}

TEST(LegacyMenus, DetailsByMonthShowProgressPerPlantWithoutCompounds) {
    Started s;
    s.p.frmplants.cmdoverall.click();
    EXPECT_EQ(s.p.report.line(2), "INDIVIDUAL MERCURY ESTIMATES BY MONTHS");
    EXPECT_EQ(s.p.frmplants.Label19.caption, "calculating for compounds");
    EXPECT_EQ(s.p.frmplants.Label22.width, 33 * 100);  // the last plant of 100
}

}  // namespace

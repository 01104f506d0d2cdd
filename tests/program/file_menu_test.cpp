/*
 * Clicks the main window's save, erase, exit and about commands, and closes the window, to check
 * what each does to the tables, the working files and the messages shown. Started runs the
 * program's start-up on a small folder first, so the tables are loaded before a test changes them
 * in memory. The host records message boxes and gives back prepared answers, and listings of the
 * folder taken before and after a click show whether files were touched. The save tests also make
 * replacing, flushing or writing fail, and one starts a second program on the same folder to see
 * it recover.
 */
#include "program/file_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "database/working_files.h"
#include "program/startup.h"
#include "program_folder.h"
#include "support/step_files.h"
#include "support/unprivileged.h"

namespace {

// The small fixture after start-up.
struct Started : programtest::SmallStart {
    // The base class has finished building the program and its folder by the time this body runs,
    // so start-up can use them.
    Started() { program::Main(p); }
};

TEST(Cmdsaveallupdate, WritesTheTablesBackAndShowsNothing) {
    Started s;
    s.p.tables.plant(2).name = "LAKESIDE EAST";
    s.p.frmplants.cmdsaveallupdate.click();
    EXPECT_TRUE(s.run.host.message_boxes.empty());
    // The expected bytes are made from the tables in memory, which now hold the new name, so a
    // file left as it was before the click would not match.
    EXPECT_EQ(s.dir.read("plant.dat"), database::file_bytes(database::WorkingFile::plant, s.p.tables));
    EXPECT_TRUE(std::filesystem::exists(s.dir.path() / "binnumber.dat"));
}

TEST(Cmdsaveallupdate, NamesTheFileThatCannotBeReplacedAndKeepsEveryOldFile) {
    Started s;
    // A folder in place of meas.dat, the fourth file of the set, cannot be replaced.
    std::filesystem::remove(s.dir.path() / "meas.dat");
    // The path puts a file inside a folder called meas.dat, which is why the regular file of that
    // name had to go first.
    s.dir.write("meas.dat/keep", "x");
    // Taken after the folder was put in place, so the comparison at the end covers only the effect
    // of the save.
    const std::string before = programtest::folder_listing(s.dir);
    // The name changes in both tables, so the save has new contents to write when it is refused.
    s.p.tables.plant(1).name = "RENAMED";
    s.p.tables.idplant(1).name = "RENAMED";
    s.p.frmplants.cmdsaveallupdate.click();

    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt,
              "The working files could not be saved: meas.dat: is not a regular file\n"
              "Nothing was saved: every working file keeps its old contents.");
    EXPECT_EQ(s.run.host.message_boxes[0].icon(), platform::vbCritical);
    EXPECT_EQ(programtest::folder_listing(s.dir), before);
}

// Each outcome of a save that did not go through says truly what the folder
// holds: the files saved but not flushed, or a mix that the next start-up
// makes whole, which it then does, with one message.
TEST(Cmdsaveallupdate, AFailedFlushOrUndoingSaysWhatTheFolderHolds) {
    // The two passes fail at different depths. In the first the files are already replaced and the
    // flush of the folder fails. In the second a rename fails and the folder then turns read-only,
    // so putting idplant.dat back fails as well.
    for (bool read_only : {false, true}) {
        Started s;
        s.p.tables.plant(1).name = "RENAMED";
        testsupport::StepFiles files;
        if (read_only) {
            files.fail_rename = 9;  // plant.dat
            files.read_only_after = true;
        } else {
            files.fail_sync = 2;
        }
        // Set only after start-up has run, so the step counts in files begin with the save and are
        // not used up by loading.
        s.p.files = &files;
        s.p.frmplants.cmdsaveallupdate.click();
        ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
        // The message about the flush quotes the folder's path and its last part, so the expected
        // text is put together from the fixture's own folder.
        const std::string folder = s.dir.path().string();
        const std::string name = s.dir.path().filename().string();
        if (read_only)
            EXPECT_EQ(s.run.host.message_boxes[0].prompt,
                      "The working files could not be saved: plant.dat: cannot be replaced: Input/output error\n"
                      "The save could not be undone either: idplant.dat: cannot be put back: Read-only file system. "
                      "Some of the files may hold their new contents and others their old ones. The old files and "
                      "the journal of the save are kept, so the next start-up of the program makes the set whole "
                      "again, old or new.");
        else
            EXPECT_EQ(s.run.host.message_boxes[0].prompt,
                      "The working files were saved in " + folder + ", but " + name +
                          " cannot be flushed to the disk: Input/output error. A power loss may still undo the save; "
                          "the next start-up of the program finishes it.");

        // A second program on the same folder plays the next start-up. It is not given the failing
        // files object, so its recovery can go through.
        programtest::StartedProgram again(s.dir.folder());
        program::Main(*again.program);
        ASSERT_EQ(again.host.message_boxes.size(), 1u);
        // Every new file was written whole before the rename failed, so the
        // save is finished.
        EXPECT_EQ(again.host.message_boxes[0].prompt, program::recovery_finished);
        // Recovery could make the set whole as old or new; here it must go forward, so the loaded
        // plant carries the new name and the journal is gone.
        EXPECT_TRUE(again.program->tables.plant(1).name.str().starts_with("RENAMED"));
        EXPECT_FALSE(std::filesystem::exists(s.dir.path() / platform::journal_name));
    }
}

TEST(Cmdsaveallupdate, AReadOnlyFolderGivesOneMessageAndKeepsEveryOldFile) {
    Started s;
    const std::string before = programtest::folder_listing(s.dir);
    s.p.tables.plant(1).name = "RENAMED";
    std::filesystem::permissions(s.dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // Root ignores permission bits, so the click has to run without privileges to be refused. The
    // check of the message runs in the same callback and comes out as one bool.
    EXPECT_TRUE(testsupport::run_unprivileged([&] {
        s.p.frmplants.cmdsaveallupdate.click();
        return s.run.host.message_boxes.size() == 1u &&
               s.run.host.message_boxes[0].prompt ==
                   "The working files could not be saved: " + s.dir.path().string() +
                       ": cannot be written: Permission denied\n"
                       "Nothing was saved: every working file keeps its old contents.";
    }));
    // Write permission returns before anything else works on the folder, since removing its
    // entries would need it.
    std::filesystem::permissions(s.dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(programtest::folder_listing(s.dir), before);
}

TEST(Cmderase, EmptiesTheTablesButNotTheListsOrTheFiles) {
    Started s;
    std::string before = programtest::folder_listing(s.dir);
    s.p.frmplants.cmderase.click();
    EXPECT_EQ(s.p.tables.plant_count(), 0);
    EXPECT_EQ(s.p.tables.meas_count(), 0);
    // The list still shows its three entries although the plant table now counts 0.
    EXPECT_EQ(s.p.frmplants.List3.list_count(), 3);
    EXPECT_EQ(programtest::folder_listing(s.dir), before);
    EXPECT_TRUE(s.run.host.message_boxes.empty());
}

TEST(Cmdexit, AsksAndEndsOnlyOnOk) {
    Started s;
    // Answers are used in order: Cancel for the first click, which must leave the program running,
    // and OK for the second, which ends it.
    s.run.host.message_box_answers = {platform::vbCancel, platform::vbOK};
    s.p.frmplants.cmdexit.click();
    EXPECT_FALSE(s.run.host.ended());
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    const platform::MessageBoxRequest& asked = s.run.host.message_boxes[0];
    EXPECT_EQ(asked.prompt, "This will end your work session!\n Have you saved your work?");
    EXPECT_EQ(asked.title, "Quentar Exit");
    EXPECT_EQ(asked.icon(), platform::vbQuestion);
    EXPECT_EQ(asked.buttons(), (std::vector<platform::MsgBoxResult>{platform::vbOK, platform::vbCancel}));
    // With Cancel as the default, pressing Enter without reading the question does not end the
    // session.
    EXPECT_EQ(asked.default_answer(), platform::vbCancel);

    std::string before = programtest::folder_listing(s.dir);
    s.p.frmplants.cmdexit.click();
    EXPECT_TRUE(s.run.host.ended());
    EXPECT_EQ(programtest::folder_listing(s.dir), before);  // nothing is saved
}

TEST(MainWindow, ClosingItEndsTheProgramWithoutAQuestion) {
    Started s;
    // vbFormControlMenu is the reason given when the user closes a window from its title bar, and
    // true means the close went through.
    EXPECT_TRUE(s.p.frmplants.unload(platform::vbFormControlMenu));
    EXPECT_TRUE(s.run.host.ended());
    EXPECT_TRUE(s.run.host.message_boxes.empty());
}

TEST(About, ShowsTheBoxWithAnEmptyStatusLineAndPutsThePrinterFontBackOnLoad) {
    Started s;
    ui::frmabout_form& about = s.p.frmabout;
    EXPECT_EQ(s.p.printer.font, (platform::Font{"Courier New", 8}));

    s.p.frmplants.cmdabout.click();
    EXPECT_TRUE(about.visible());
    EXPECT_EQ(about.Label6.caption, "");
    s.p.frmplants.cmdabout.click();  // a second About brings the one box to the front
    EXPECT_EQ(about.front_requests(), 1);

    // A font from Print setup lasts until the box loads again.
    s.p.printer.font = platform::Font{"Arial", 12};
    // The box is still open here, so this click loads nothing and Arial stays. After the unload
    // below, the next click loads the box again and the font returns to Courier New 8.
    s.p.frmplants.cmdabout.click();
    EXPECT_EQ(s.p.printer.font.name, "Arial");
    EXPECT_TRUE(about.unload(platform::vbFormControlMenu));
    s.p.frmplants.cmdabout.click();
    EXPECT_TRUE(about.visible());
    EXPECT_EQ(s.p.printer.font, (platform::Font{"Courier New", 8}));
    EXPECT_EQ(about.caption, "About Quentar");
}

}  // namespace

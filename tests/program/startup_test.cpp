/*
 * Runs the whole start-up on temporary folders and checks its order, the lists and options it
 * leaves, the menus for users and maintainers, and how it copes with damaged, locked, missing or
 * half-saved files. What start-up depends on, such as the folder contents, the event hook and the
 * maintainer flag, must be set before program::Main is called. Main repairs an interrupted save
 * before it reads, loads fuels ahead of the search for states.prn, and shows its message after the
 * main window is up. The scripted host records the boxes, the calls and the end of the program, so
 * a failed start can be examined too.
 */
#include "program/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "database/working_files.h"
#include "platform/file_system.h"
#include "platform/model_text.h"
#include "program_folder.h"
#include "support/step_files.h"

namespace {

using programtest::SmallStart;
using programtest::StartedProgram;
using testsupport::TempDir;

std::vector<std::string> items(const platform::ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.list_count(); ++i) out.push_back(list.list(i));
    return out;
}

// The text is padded to the fixed width of the stored names. Note that resize also cuts, so a text
// longer than the width would lose its end.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

TEST(Main, ShowsTheSplashTextsInOrderAtTheSixPointsWherePendingEventsRun) {
    SmallStart s;
    struct Point {
        std::string splash;
        bool splash_visible;
        bool main_window_visible;
        int plants_listed;
        int fuels_listed;
    };
    std::vector<Point> points;
    // The hook runs inside Main each time pending events are handled, and takes a snapshot of the
    // windows at that moment. It has to be in place before the call, and it refers to points,
    // which must live as long as the hook may run.
    s.run.host.on_do_events = [&] {
        points.push_back({s.p.frmabout.Label6.caption, s.p.frmabout.visible(), s.p.frmplants.visible(),
                          s.p.frmplants.List3.list_count(), s.p.frmplants.List4.list_count()});
    };
    program::Main(s.p);

    // An assertion and not an expectation, because the loop below indexes the six expected entries
    // by the number of points seen.
    ASSERT_EQ(points.size(), 6u);
    // The counts show the load order: the 18 fuel entries are there from the second point, the 3
    // plants only from the fourth. The 7 in the last texts is the number of analysis rows in the
    // small tables.
    const Point expected[] = {
        {"Please wait... updating working files....", true, false, 0, 0},
        {"Please wait... updating unit data....", true, false, 0, 18},
        {"Please wait... updating plant data....", true, false, 0, 18},
        {"Please wait... updating Hg measurement data....", true, false, 3, 18},
        {"Please wait... updated Hg measurement data.... 7", true, false, 3, 18},
        {"Please wait... updated Hg measurement data.... 7", true, false, 3, 18},  // after fueluse.dat
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].splash, expected[i].splash);
        EXPECT_EQ(points[i].splash_visible, expected[i].splash_visible);
        EXPECT_EQ(points[i].main_window_visible, expected[i].main_window_visible);
        EXPECT_EQ(points[i].plants_listed, expected[i].plants_listed);
        EXPECT_EQ(points[i].fuels_listed, expected[i].fuels_listed);
    }

    // At the end the main window is up and the splash hidden, still loaded, with an empty status line.
    EXPECT_TRUE(s.p.frmplants.visible());
    EXPECT_TRUE(s.p.frmabout.loaded());
    EXPECT_FALSE(s.p.frmabout.visible());
    EXPECT_EQ(s.p.frmabout.Label6.caption, "");
    EXPECT_FALSE(s.run.host.ended());
    EXPECT_TRUE(s.run.host.message_boxes.empty());
}

TEST(Main, FillsTheFuelPlantCategoryStateAndRegionLists) {
    SmallStart s;
    program::Main(s.p);
    const ui::frmplants_form& w = s.p.frmplants;

    std::vector<std::string> fuels;
    // The list has 18 entries: 13 stored names padded to 35 characters, blank where no name was
    // given, followed by the five blends, which are not padded.
    for (int n = 1; n <= 13; ++n)
        fuels.push_back(padded(n == 1 ? "BITUMINOUS" : n == 2 ? "NONE" : n == 9 ? "SUBBITUMINOUS" : "", 35));
    for (const char* blend : {"Subbit/Bit", "Bit/subBit", "Subbit/PetCoke", "Bit/PetCoke", "Bit/WasteBit"})
        fuels.push_back(blend);
    EXPECT_EQ(items(w.List4), fuels);

    EXPECT_EQ(items(w.List3),
              (std::vector<std::string>{padded("NORTH RIVER", 50), padded("LAKESIDE", 50), padded("HILLTOP", 50)}));

    struct Row {
        int line;
        const platform::ListBox& list;
        int count;
        int named;  // the category that has a name
        std::string name;
    };
    // Item 0 is "no spec.", so category n stands at item n and a list has one entry more than it
    // has categories. For List7 that is 11 categories and 12 entries, with the SO2 name at item
    // 11.
    const Row rows[] = {
        {__LINE__, w.List5, 26, 1, "PC WALL NOX"},
        {__LINE__, w.List6, 21, 20, "FABRIC FILTER"},
        {__LINE__, w.List7, 12, 11, "WET FGD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_EQ(row.list.list_count(), row.count);
        EXPECT_EQ(row.list.list(0), "no spec.");
        EXPECT_EQ(row.list.list(row.named), padded(row.name, 25));
        // Looks at an unnamed neighbour: item 2 when item 1 is the named one, otherwise item 1. It
        // must be 25 blanks, which shows that the name went into one place only.
        EXPECT_EQ(row.list.list(row.named == 1 ? 2 : 1), padded("", 25));
    }

    EXPECT_EQ(items(w.List12), (std::vector<std::string>{"AL   (  4)", "AK   ( 10)", "XX   (   *)"}));
    EXPECT_EQ(w.List12.sel_count(), 0);
    EXPECT_EQ(items(w.List13),
              (std::vector<std::string>{"Region   1", "Region   2", "Region   3", "Region   4", "Region   5",
                                        "Region   6", "Region   7", "Region   8", "Region   9", "Region  10"}));
}

TEST(Main, LeavesTheOptionsOfTheMainWindowAndTheFolders) {
    SmallStart s;
    program::Main(s.p);
    const database::Options& o = s.p.options;
    struct Row {
        int line;
        const char* name;
        int value;
        int expected;
    };
    // The values are copied when this table is built, so it has to come after Main.
    const Row rows[] = {
        {__LINE__, "calcmethod", o.calcmethod, 100},
        {__LINE__, "database", o.database, 90},  // not 1999
        {__LINE__, "emisset", o.emisset, 1},
        {__LINE__, "calcmode", o.calcmode, 1},
        {__LINE__, "eflogmean", o.eflogmean, 1},
        {__LINE__, "concmedian", o.concmedian, 1},
        {__LINE__, "concset", o.concset, 1},
        {__LINE__, "gasestimate", o.gasestimate, 0},
        {__LINE__, "gasestimateprev", o.gasestimateprev, 0},
        {__LINE__, "emissetprev", o.emissetprev, 1},
        {__LINE__, "concsetprev", o.concsetprev, 1},
        {__LINE__, "eflogmeanprev", o.eflogmeanprev, 1},
        {__LINE__, "databaseprev", o.databaseprev, 0},
        {__LINE__, "efmean", o.efmean, 0},
        {__LINE__, "ventcorrect", o.ventcorrect, 0},
        {__LINE__, "missingmode", o.missingmode, 0},
        {__LINE__, "fuelcorrect", o.fuelcorrect, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value, row.expected);
    }
    EXPECT_EQ(o.reportvariant, database::ReportVariant::full);
    EXPECT_EQ(s.p.folders.programdir, s.dir.folder());
    // The application folder itself holds states.prn here, so no fallback is used and the three
    // folders agree. They part when the states file is found elsewhere, as the Loadinitial test
    // shows.
    EXPECT_EQ(s.p.folders.datadir, s.dir.folder());
    EXPECT_EQ(s.p.statesdir, s.dir.folder());
    EXPECT_EQ(s.p.frmplants.Label6[0].caption, s.dir.folder());
    EXPECT_EQ(s.p.selection.selplant, 1);
    EXPECT_EQ(s.p.selection.selunit, 0);
    // Check1(1) is hidden and stays checked.
    EXPECT_FALSE(s.p.frmplants.Check1[1].visible);
    EXPECT_EQ(s.p.frmplants.Check1[1].value(), platform::vbChecked);
}

TEST(Main, ProgramFolderWithoutSeparatorGetsOneAndOnlyOne) {
    TempDir dir;
    dir.write("states.prn", programtest::small_states);
    // path() has no separator at its end and folder() has one. Both starts must arrive at the same
    // programdir, since file names are joined directly to it.
    StartedProgram without(dir.path().string());
    program::Main(*without.program);
    EXPECT_EQ(without.program->folders.programdir, dir.folder());
    StartedProgram with(dir.folder());
    program::Main(*with.program);
    EXPECT_EQ(with.program->folders.programdir, dir.folder());
}

// The user sees in File only the separators and Exit, seven reports in View
// and the whole Help notes menu.
TEST(Main, AuthorLeavesOnlyTheUserMenuItems) {
    SmallStart s;
    program::Main(s.p);
    std::istringstream described(platform::describe(s.p.frmplants));
    std::string menus, line;
    while (std::getline(described, line)) {
        // The description covers the whole window. Only lines whose first word is "menu" or "item"
        // are kept, with their indentation, because that shows the nesting. A blank line gives
        // npos and is skipped before compare could throw.
        std::size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos &&
            (line.compare(start, 5, "menu ") == 0 || line.compare(start, 5, "item ") == 0))
            menus += line + "\n";
    }
    // Hidden items are missing from this text altogether, while disabled ones are listed and
    // marked. An item that becomes visible by mistake therefore appears as an additional line.
    EXPECT_EQ(menus,
              "menu cmdfile \"File\"\n"
              "  item cmdbreak76 \"-\"\n"
              "  item cmdbreak77 \"-\"\n"
              "  item cmdbreak45 \"-\"\n"
              "  item cmdb1 \"-\"\n"
              "  item cmdbreak3 \"-\"\n"
              "  item cmdexit \"Exit\"\n"
              "menu cmdview \"View\"\n"
              "  item cmdactslusum \"National Emissions of Mercury\"\n"
              "  item cmdstatelist \"List of mercury emissions by state\"\n"
              "  item cmdregionlist \"List by region\"\n"
              "  item cmdbreak7 \"-\"\n"
              "  item cmdreportbyregion \"Report by region\"\n"
              "  item cmdreportbystate \"Report by state\"\n"
              "  item cmdbreak6 \"-\"\n"
              "  item cmdbreak4 \"-\"\n"
              "  item cmdlinedes \"unit specifications\"\n"
              "  item cmddetcalc \"Detailed calculation details\"\n"
              "  item cmdbreakk1 \"-\"\n"
              "menu cmdhelpwiz \"Help notes\"\n"
              "  item cmdoldcaseh \"Calculate National Emissions\"\n"
              "  item cmdpipe \"Calculating emissions from a region\"\n"
              "  item cmdnewcaseh \"Review information for an individual plant\"\n"
              "  item cmdlistbystatee \"List of emissions by state\"\n"
              "  item cmdhint \"Summary of calculations\"\n"
              "  item cmdtrouble \"Troubleshooting\" disabled\n"
              "  item cmdgret \"-\"\n"
              "  item cmdcalcmethods \"calculation methods\" disabled\n"
              "  item cmdcontact \"Contact\" disabled\n"
              "  item cmdabout \"About\"\n");

    const ui::frmplants_form& w = s.p.frmplants;
    EXPECT_FALSE(w.Command2.visible);
    EXPECT_FALSE(w.Label5.visible);
    EXPECT_FALSE(w.Label11.visible);
    // Items under a hidden top menu keep their own state: "Bin information" is not hidden itself.
    EXPECT_TRUE(w.cmdupdatebininfo.visible);
    EXPECT_FALSE(w.cmdupdateconc.visible);
}

// The maintainers' start shows what author hides and the two top menus the
// design hides on their own; what the design disables or hides by itself
// stays so.
TEST(Main, AMaintainersStartShowsWhatAuthorHides) {
    SmallStart s;
    // Creating the program does not start it, so the flag can still be set here. Main decides on
    // the menus while it runs, and a later change would not be seen by it.
    s.p.maintainer = true;
    program::Main(s.p);
    ui::frmplants_form& w = s.p.frmplants;
    for (platform::MenuItem* m : program::author_menus(w)) {
        SCOPED_TRACE(m->caption);
        EXPECT_TRUE(m->visible);
    }
    struct Row {
        int line;
        const platform::MenuItem* item;
        bool visible, enabled;
    };
    // Visible and enabled are checked apart, because the maintainer start only lifts what author
    // would hide. cmdunits, for example, becomes visible but stays disabled, and cmdreturn stays
    // hidden although it is enabled.
    const Row rows[] = {
        {__LINE__, &w.cmdunitcontrolm, true, true},
        {__LINE__, &w.cmdpow2, true, true},
        {__LINE__, &w.cmdmacts, true, true},
        {__LINE__, &w.cmdwaste, true, true},
        {__LINE__, &w.cmdpowsel, true, false},     // disabled by the design; Label2 reaches it
        {__LINE__, &w.cmdunits, true, false},      // disabled by the design
        {__LINE__, &w.cmdemisf, true, false},      // disabled by the design
        {__LINE__, &w.cmdeditwaste, true, false},  // disabled by the design
        {__LINE__, &w.cmdsavecoalanalysis, false, false},
        {__LINE__, &w.cmdplantinfo, false, false},
        {__LINE__, &w.cmdreturn, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(row.item->visible, row.visible);
        EXPECT_EQ(row.item->enabled, row.enabled);
    }
    EXPECT_TRUE(w.Command2.visible);
    EXPECT_FALSE(w.Label5.visible);
    EXPECT_FALSE(w.Label11.visible);
    // The button opens the evaluation window, as the menu item does.
    w.Command2.click();
    EXPECT_TRUE(s.p.Form1.visible());
}

// The missing record files, created empty as the load opens them: the
// listing that folder_listing gives of them.
std::string empty_record_files(std::initializer_list<std::string_view> present) {
    // A sorted map, as in folder_listing, so that the two texts have their names in the same
    // order.
    std::map<std::string, std::string> files;
    // Walks the same list of files that the load uses. The five text files are left out because
    // the load does not create them when they are missing.
    for (database::WorkingFile f : database::load_order) {
        const std::string name(database::file_name(f));
        const bool text_file = f == database::WorkingFile::boiler || f == database::WorkingFile::pm ||
                               f == database::WorkingFile::scrub || f == database::WorkingFile::nox ||
                               f == database::WorkingFile::binnumber;
        if (!text_file && std::find(present.begin(), present.end(), name) == present.end()) files[name] = "";
    }
    std::string out;
    // An empty file gives its name, a 0, a blank and no bytes before the line end, just as
    // folder_listing writes it.
    for (const auto& [name, bytes] : files) out += name + " 0 \n";
    return out;
}

TEST(Main, ChangesNoWorkingFileAndCreatesTheMissingRecordFilesEmpty) {
    SmallStart s;
    // Taken before Main, so that the difference to the second listing is the work of start-up
    // alone.
    std::string before = programtest::folder_listing(s.dir);
    program::Main(s.p);
    std::string after = programtest::folder_listing(s.dir);
    // The four files of the fixture stay as they were.
    for (const char* kept : {"idfuel.dat", "plant.dat", "meas.dat", "emfactor.dat"}) {
        const std::string bytes = s.dir.read(kept);
        // Searches for the name, size and bytes as one piece of the listing.
        EXPECT_NE(after.find(std::string(kept) + " " + std::to_string(bytes.size()) + " " + bytes), std::string::npos)
            << kept;
    }
    // The size check closes the gap left by the search: the listing may have grown by exactly the
    // lines of the empty files, so an unexpected file or added bytes would make it too long.
    EXPECT_EQ(after.size(),
              before.size() + empty_record_files({"idfuel.dat", "plant.dat", "meas.dat", "emfactor.dat"}).size());

    // A folder with states.prn alone starts with empty lists and gains only
    // the empty record files.
    TempDir bare;
    bare.write("states.prn", programtest::small_states);
    StartedProgram run(bare.folder());
    program::Main(*run.program);
    std::string expected = empty_record_files({});
    // The three lines of small_states take 8, 8 and 4 bytes with their line ends, which gives the
    // 20.
    const std::string states = "states.prn 20 " + std::string(programtest::small_states) + "\n";
    // The line goes in ahead of test.dat because that is its place in sorted order. A new working
    // file whose name sorts between the two would need a different anchor here.
    expected.insert(expected.find("test.dat"), states);
    EXPECT_EQ(programtest::folder_listing(bare), expected);
    EXPECT_EQ(run.program->frmplants.List3.list_count(), 0);
    EXPECT_EQ(run.program->frmplants.List4.list(0), padded("", 35));
    EXPECT_EQ(run.program->frmplants.List5.list_count(), 26);
    EXPECT_TRUE(run.host.message_boxes.empty());  // missing files load as empty without a message
}

// A save that stopped before its new files were all written is undone, and
// one that stopped after the 10th of its 20 renames is finished, before
// anything is read; one message once the main window is up says which.
TEST(Main, MakesASaveThatStoppedWholeBeforeReadingAndSaysWhich) {
    // The two rounds differ only in where the save stops: before the renames, where start-up has
    // to go back to the old set, or in the middle of them, where it has to go forward to the new
    // one.
    for (bool renaming : {false, true}) {
        SCOPED_TRACE(renaming);
        SmallStart s;
        program::Main(s.p);
        // The old set: all 20 files, agreeing with each other.
        ASSERT_FALSE(database::cmdsaveallupdate(s.dir.folder(), s.p.tables).error.has_value());
        // Read after a complete save, so the old state is one that the program itself wrote as a
        // full set.
        const std::string old_plants = s.dir.read("plant.dat");
        // The new plant name is the mark by which the old and the new set can be told apart, both
        // in the file and in the tables loaded later.
        s.p.tables.plant(1).name = "RENAMED";
        testsupport::StepFiles files;
        (renaming ? files.stop_after_rename : files.stop_after) = renaming ? 10 : 12;
        // StepFiles throws at the chosen step to act as a program that dies there. What is on disk
        // at that moment is what the next start finds.
        EXPECT_THROW((void)database::cmdsaveallupdate(s.dir.folder(), s.p.tables, files),
                     testsupport::StepFiles::Stopped);

        // A second program on the same folder plays the restart. The first one stays alive because
        // its tables still hold the set that a finished save must produce.
        StartedProgram again(s.dir.folder());
        program::Main(*again.program);
        ASSERT_EQ(again.host.message_boxes.size(), 1u) << programtest::prompts(again.host);
        EXPECT_EQ(again.host.message_boxes[0].prompt, renaming ? program::recovery_finished : program::recovery_undone);
        // The box must be the last call the host saw, so nothing of the start-up comes after it.
        EXPECT_EQ(again.host.calls.back(), "msgbox " + platform::quoted(again.host.message_boxes[0].prompt));
        EXPECT_TRUE(again.program->frmplants.visible());
        // Compares the whole file and not just the name: the bytes that the new tables would give
        // when the save was finished, the old bytes when it was undone.
        EXPECT_EQ(s.dir.read("plant.dat"),
                  renaming ? database::file_bytes(database::WorkingFile::plant, s.p.tables) : old_plants);
        EXPECT_EQ(again.program->tables.plant(1).name.str().starts_with("RENAMED"), renaming);
        // No file whose name starts with a dot may remain. A leftover would mean that the repair
        // did not clear up after itself.
        for (const auto& entry : std::filesystem::directory_iterator(s.dir.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
}

// Another copy of the program holds the folder (it may be saving): start-up
// waits for it, then says so and leaves the other's journal alone.
TEST(Main, AFolderHeldByAnotherCopyIsNamedAndNotRepaired) {
    SmallStart s;
    // A journal normally makes start-up repair the folder. Here it belongs to the copy that holds
    // the lock, so undoing or finishing its save would damage work in progress.
    s.dir.write(std::string(platform::journal_name), "quentar set save 1\n");
    // A waiting time of zero is enough because nobody else holds this fresh folder. The next line
    // makes sure that the lock was really obtained, as the test would prove nothing without it.
    platform::FolderLock other(s.dir.path(), std::chrono::milliseconds(0));
    ASSERT_FALSE(other.busy());
    program::Main(s.p);
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt,
              "The program folder " + s.dir.folder() + std::string(program::folder_in_use_end));
    EXPECT_TRUE(std::filesystem::exists(s.dir.path() / platform::journal_name));
    // The locked folder stops the repair but not the load: the three plants are read all the same.
    EXPECT_EQ(s.p.frmplants.List3.list_count(), 3);
}

TEST(Main, NamesAWorkingFileThatIsCutShortAndGoesOn) {
    SmallStart s;
    // plant.dat with half a fourth record after its three whole ones.
    std::string plants = s.dir.read("plant.dat");
    // The first 400 bytes of the file are added once more at its end. They do not fill a record,
    // so the load must keep the three whole ones and report the rest.
    s.dir.write("plant.dat", plants + plants.substr(0, 400));
    program::Main(s.p);

    EXPECT_TRUE(s.p.frmplants.visible());
    EXPECT_EQ(s.p.frmplants.List3.list_count(), 3);
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    const std::string& prompt = s.run.host.message_boxes[0].prompt;
    EXPECT_NE(prompt.find("plant.dat"), std::string::npos) << prompt;
    // Only the damaged file may be named. meas.dat is whole and must not appear in the message.
    EXPECT_EQ(prompt.find("meas.dat"), std::string::npos) << prompt;
    EXPECT_EQ(s.run.host.message_boxes[0].title, "Quentar");
    // The message comes once the main window is up.
    EXPECT_EQ(s.run.host.calls.back(), "msgbox " + platform::quoted(prompt));
}

TEST(Loadinitial, FindsStatesInAFallbackFolderAndKeepsItAsDatadir) {
    TempDir app, first, second, third;
    third.write("STATES.PRN", "AL   4\r\n");  // the name matches without regard to case
    // The second folder holds a file with states in it but under another name, so the search must
    // go by the name and pass on to the third folder.
    second.write("elsewhere.prn", "AK  10\r\n");
    StartedProgram run(app.folder(), {first.folder(), second.folder(), third.folder(), "", ""});
    program::Main(*run.program);
    const program::Program& p = *run.program;

    EXPECT_FALSE(run.host.ended());
    EXPECT_TRUE(p.frmplants.visible());
    EXPECT_EQ(p.frmplants.List12.list_count(), 1);
    EXPECT_EQ(p.frmplants.List12.list(0), "AL   (  4)");
    // The folder where the search succeeded becomes datadir, while programdir keeps pointing to
    // the application folder. Code that confuses the two works until a fallback is used.
    EXPECT_EQ(p.folders.datadir, third.folder());
    EXPECT_EQ(p.statesdir, third.folder());
    EXPECT_EQ(p.folders.programdir, app.folder());           // the working files still come from here
    EXPECT_EQ(p.frmplants.Label6[0].caption, app.folder());  // shows the folder before the search
    EXPECT_TRUE(run.host.message_boxes.empty());
}

TEST(Loadinitial, EndsTheProgramAfterTheSixthFailure) {
    TempDir app, a, b, c, d, e;
    // The working files are all there, so only the lack of states.prn can end this start.
    programtest::write_working_files(app, *programtest::small_tables());
    StartedProgram run(app.folder(), {a.folder(), b.folder(), c.folder(), d.folder(), e.folder()});
    program::Main(*run.program);
    const program::Program& p = *run.program;

    // The scripted host merely records the end and Main returns, which is why the state left
    // behind can be checked below.
    EXPECT_TRUE(run.host.ended());
    ASSERT_EQ(run.host.message_boxes.size(), 1u);
    EXPECT_EQ(run.host.message_boxes[0].prompt, "STARTUP DIRECTORY PROBLEM states.prn was not found in " +
                                                    app.folder() + ", " + a.folder() + ", " + b.folder() + ", " +
                                                    c.folder() + ", " + d.folder() + ", " + e.folder());
    EXPECT_EQ(run.host.message_boxes[0].style, platform::vbOKOnly);
    // Nothing of the main window is shown and no working file after idfuel.dat is read.
    EXPECT_FALSE(p.frmplants.visible());
    EXPECT_EQ(p.frmplants.List4.list_count(), 0);
    EXPECT_EQ(p.tables.plant_count(), 0);
    // The fuel names are in memory although List4 is empty: idfuel.dat is read before the search
    // for states.prn, and the lists are filled after it.
    EXPECT_EQ(p.tables.idfuel(1).name.str(), padded("BITUMINOUS", 35));
    // Only the first of the six points at which pending events run was reached.
    EXPECT_EQ(run.host.do_events_count, 1);
}

TEST(Loadinitial, AStatesFileThatIsAFifoOrADeviceIsNamedAndTheProgramEnds) {
    for (const char* kind : {"fifo", "device"}) {
        SCOPED_TRACE(kind);
        TempDir app, a, b, c, d, e;
        programtest::write_working_files(app, *programtest::small_tables());
        const auto states = app.path() / "states.prn";
        if (std::string(kind) == "fifo") {
            // Opening a FIFO for reading normally blocks until something writes to it, so a
            // start-up that simply opened this file would hang and never show a message.
            ASSERT_EQ(::mkfifo(states.c_str(), 0644), 0);
        } else {
            // /dev/zero never comes to an end, so reading it as a whole would not finish. The link
            // also shows that the target of states.prn is what gets examined.
            std::filesystem::create_symlink("/dev/zero", states);
        }
        StartedProgram run(app.folder(), {a.folder(), b.folder(), c.folder(), d.folder(), e.folder()});
        program::Main(*run.program);
        EXPECT_TRUE(run.host.ended());
        ASSERT_EQ(run.host.message_boxes.size(), 1u);
        // The prompt is the usual one for a missing file plus one more line with the path and the
        // reason, so the user can tell an unusable file from an absent one.
        EXPECT_EQ(run.host.message_boxes[0].prompt, "STARTUP DIRECTORY PROBLEM states.prn was not found in " +
                                                        app.folder() + ", " + a.folder() + ", " + b.folder() + ", " +
                                                        c.folder() + ", " + d.folder() + ", " + e.folder() + "\n" +
                                                        states.string() + ": is not a regular file");
    }
}

TEST(StateItem, FormsTheCodeAndTheRegionInTenCharacters) {
    struct Row {
        int line;
        std::string record;
        std::string item;
    };
    // The region takes three places, so "AL   (  4)" has ten characters. Without a region the
    // bracket holds four, which makes "XX   (   *)" eleven long. The code is not padded either:
    // "A" gives one character less than "AL" would.
    const Row rows[] = {
        {__LINE__, "AL   4", "AL   (  4)"}, {__LINE__, "AK  10", "AK   ( 10)"},
        {__LINE__, "WY 8", "WY   (  8)"},  // the region need not be right-aligned
        {__LINE__, "XX", "XX   (   *)"},   // no region reads as 0
        {__LINE__, "A", "A   (   *)"},      {__LINE__, "", "   (   *)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(program::state_item(row.record), row.item);
    }
}

// The states.prn that ships with the program: every state with its region.
TEST(StateItem, TheShippedStatesFileGivesFiftyThreeStatesWithRegions) {
    TempDir app;
    std::string shipped;
    std::ifstream in(std::filesystem::path(QUENTAR_SAMPLE) / "states.prn", std::ios::binary);
    shipped.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // If the sample cannot be opened the text is empty, and the test stops here with a clear cause
    // instead of failing on the number of states.
    ASSERT_FALSE(shipped.empty());
    app.write("states.prn", shipped);
    StartedProgram run(app.folder());
    program::Main(*run.program);
    const platform::ListBox& states = run.program->frmplants.List12;
    ASSERT_EQ(states.list_count(), 53);
    EXPECT_EQ(states.list(0), "AL   (  4)");
    EXPECT_EQ(states.list(1), "AK   ( 10)");
    EXPECT_EQ(states.list(52), "VI   (  2)");
    for (int i = 0; i < states.list_count(); ++i) {
        SCOPED_TRACE(states.list(i));
        // Must be an assertion ahead of the conversion below. A two-letter state without a region
        // gives eleven characters and stops here, before stoi would throw on the "*".
        ASSERT_EQ(states.list(i).size(), 10u);
        // The bracket is at position 5, so positions 6 to 8 hold the region. stoi skips leading
        // blanks: "  4" gives 4.
        int region = std::stoi(states.list(i).substr(6, 3));
        EXPECT_GE(region, 1);
        EXPECT_LE(region, 10);
    }
}

TEST(FallbackFolders, FollowTheLinuxOrder) {
    // The first entry comes from the second argument, the next from the home folder, then two
    // fixed system folders, and last the parent of the program's folder. Each one ends with a
    // separator, since states.prn is appended directly.
    EXPECT_EQ(program::fallback_folders("/opt/q/build/program/", "/home/ann/work", "/home/ann"),
              (std::array<std::string, 5>{"/home/ann/work/", "/home/ann/.local/share/quentar/",
                                          "/usr/local/share/quentar/", "/usr/share/quentar/", "/opt/q/build/"}));
    // An empty home still fills its place with "/", so the array keeps five entries and the later
    // ones do not move up.
    EXPECT_EQ(program::fallback_folders("/program", "/", "")[1], "/");
    EXPECT_EQ(program::fallback_folders("/program", "/", "")[4], "/");
    // The root folder has no parent, so the last entry stays "/".
    EXPECT_EQ(program::fallback_folders("/", "/", "")[4], "/");
}

}  // namespace

namespace {

TEST(Main, ACutPlantFileIsNamedOnceAndTheNextSaveAsksBeforeShrinkingIdplant) {
    for (platform::MsgBoxResult answer : {platform::vbCancel, platform::vbOK}) {
        SCOPED_TRACE(answer);
        SmallStart s;
        auto tables = programtest::small_tables();
        // Each of the three plants gets a code of its own, so a record that is dropped or moved
        // changes the bytes of idplant.dat.
        for (int p = 1; p <= 3; ++p) tables->idplant(p).pfcode = "P" + std::to_string(p);
        // The small fixture does not write idplant.dat, so the test adds it with three records,
        // matching the three plants before the cut.
        ASSERT_FALSE(database::save_file(database::WorkingFile::idplant, s.dir.folder(), *tables).has_value());
        // plant.dat cut inside its third record.
        std::string plants = s.dir.read("plant.dat");
        // Taking away 400 bytes leaves the third record incomplete. Two plants can be loaded,
        // while idplant.dat still holds three identifications.
        s.dir.write("plant.dat", plants.substr(0, plants.size() - 400));
        const std::string idplant = s.dir.read("idplant.dat");
        program::Main(s.p);

        ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
        // The cut file and the disagreement that follows from it are told in a single box, one
        // line for each file.
        EXPECT_EQ(s.run.host.message_boxes[0].prompt,
                  "Some working files could not be loaded whole or do not agree with each other; the program goes "
                  "on with what was loaded:\nplant.dat: ends inside record 3; that record was not loaded\n"
                  "idplant.dat: holds 3 plant identifications, but plant.dat holds 2 plants");
        EXPECT_EQ(s.p.tables.plant_count(), 2);

        s.run.host.message_boxes.clear();
        // The answer is queued before the click because the save asks while it is running.
        s.run.host.message_box_answers = {answer};
        s.p.frmplants.cmdsaveallupdate.click();
        ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
        EXPECT_EQ(s.run.host.message_boxes[0].prompt,
                  "The working files in memory disagree with their counts, as they did when they were loaded, and "
                  "the save would leave records out:\nidplant.dat would keep 2 of the 3 plant identifications in "
                  "memory (the plant count of plant.dat)\nSave all the same?");
        // Cancel must leave the file as it was, byte for byte. OK shortens it to the plant count:
        // two records of 112 bytes, so the first 224 bytes remain and the third identification is
        // gone.
        if (answer == platform::vbCancel) {
            EXPECT_EQ(s.dir.read("idplant.dat"), idplant);
        } else {
            EXPECT_EQ(s.dir.read("idplant.dat"), idplant.substr(0, 2 * 112));
        }
    }
}

}  // namespace

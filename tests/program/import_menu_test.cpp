/*
 * Runs the raw-data import commands of the main form and checks the tables, the status line, the
 * message boxes, the file dialogs and the report that they leave behind. A `Session` starts the
 * program in a temporary folder and erases its data. The full update then reads from
 * `folders.datadir`, which a test sets beforehand, while the single commands take their place from
 * a queued dialog answer. `StatusHost` logs what the status line shows along the way, and tables
 * are compared through the bytes that a save would write. Failure cases use a private copy of the
 * fixture exports, so files can be removed or replaced there.
 */
#include "program/import_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/registry.h"
#include "database/working_files.h"
#include "platform/input.h"
#include "platform/scripted_host.h"
#include "program/startup.h"
#include "program_folder.h"
#include "support/temp_dir.h"

namespace {

using database::WorkingFile;
using testsupport::TempDir;

// Both paths end in a slash because file names are appended directly and `datadir` is set to them
// as they stand. The fixtures hold 2 plants, few enough for exact counts; the sample holds more
// than 100 and is checked with lower bounds.
const std::string fixtures = std::string(QUENTAR_FIXTURES) + "/imports/";
const std::string sample = std::string(QUENTAR_SAMPLE) + "/";

// Records the status line Label11 each time pending events are processed
// and each time the pointer changes: the points at which a user sees it.
class StatusHost : public platform::ScriptedHost {
public:
    // Nothing is recorded while this is null, which keeps the start and the erase out of `seen`.
    // It points into the program's form and is not owned here.
    const platform::Label* status = nullptr;
    std::vector<std::string> seen;

    void do_events() override {
        // Recorded before the base call, so the entry holds the caption as it stood when the
        // program gave way to events.
        record("events");
        ScriptedHost::do_events();
    }
    void set_mouse_pointer(platform::Form& form, int pointer) override {
        ScriptedHost::set_mouse_pointer(form, pointer);
        record("pointer " + std::to_string(pointer));
    }

private:
    void record(const std::string& what) {
        // A visible label reading "reading units" gives "events: reading units"; a hidden one
        // gives "pointer 1 (hidden): reading units" when the pointer changes to 1. A caption left
        // in a hidden label therefore still shows up in the log.
        if (status) seen.push_back(what + (status->visible ? ": " : " (hidden): ") + status->caption);
    }
};

// A program started on an empty program folder, its data erased, as a
// maintainer starts to build a set.
struct Session {
    // The order of these members matters: the program is built from the folder and the host, and
    // `p` refers to what `program` owns. Destruction runs the other way, so the program goes
    // before the host and the folder it uses.
    TempDir dir;
    StatusHost host;
    std::unique_ptr<program::Program> program;
    program::Program& p;

    Session()
        : program(std::make_unique<program::Program>(
              host, program::StartupFolders{dir.folder(), program::fallback_folders(dir.folder(), dir.folder(), "")})),
          p(*program) {
        // The states file has to be in place before `Main` starts the program on this folder.
        dir.write("states.prn", programtest::small_states);
        program::Main(p);
        p.frmplants.cmderase.click();
        // What the start and the erase left in the caption and the message boxes is cleared, and
        // the label is hooked up only now, so a test begins with both logs empty.
        p.frmplants.Label11.caption.clear();
        host.status = &p.frmplants.Label11;
        host.message_boxes.clear();
    }

    // Leaves the tables filled and `datadir` at `raw`. The status log and the boxes are cleared,
    // but not the dialogs: the full update opens none, so a later count of 1 belongs to the
    // command under test.
    void run_full_update(const std::string& raw) {
        p.folders.datadir = raw;
        p.frmplants.cmdupdateall.click();
        host.seen.clear();
        host.message_boxes.clear();
    }
};

// The bytes of every working file the save writes, from the tables in memory.
std::vector<std::string> saved_bytes(const database::Tables& t) {
    // Entry i belongs to `save_order[i]`; `expect_same_tables` relies on that to name the file
    // that differs.
    std::vector<std::string> out;
    for (WorkingFile f : database::save_order) out.push_back(database::file_bytes(f, t));
    return out;
}

void expect_same_tables(const database::Tables& expected, const database::Tables& actual) {
    // Comparing inside `EXPECT_TRUE` keeps a mismatch from printing two whole files; the file name
    // is reported instead.
    std::vector<std::string> a = saved_bytes(expected), b = saved_bytes(actual);
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i] == b[i]) << database::file_name(database::save_order[i]) << " differs";
}

// A copy of the fixture exports in a folder of its own, without `left_out`.
void copy_fixtures(const TempDir& to, std::string_view left_out = {}) {
    // Subfolders are skipped, and the target must not hold a file of the same name yet, since
    // `copy_file` fails on an existing one.
    for (const auto& entry : std::filesystem::directory_iterator(fixtures))
        if (entry.is_regular_file() && entry.path().filename() != left_out)
            std::filesystem::copy_file(entry.path(), to.path() / entry.path().filename());
}

std::vector<std::string> prompts(const platform::ScriptedHost& host) {
    std::vector<std::string> out;
    for (const platform::MessageBoxRequest& m : host.message_boxes) out.push_back(m.prompt);
    return out;
}

TEST(Cmdupdateall, ReadsTheSampleWithoutADialogAndTheSavedSetStartsAgain) {
    Session s;
    ASSERT_FALSE(s.p.frmplants.cmdupdateall.visible);  // hidden by author, and working all the same
    s.p.folders.datadir = sample;
    s.p.frmplants.cmdupdateall.click();

    EXPECT_TRUE(s.host.file_dialogs.empty());
    EXPECT_EQ(prompts(s.host), std::vector<std::string>{});
    EXPECT_EQ(s.p.batchflag, 0);
    EXPECT_EQ(s.p.folders.datadir, sample);
    // Pointer 11 and pointer 1 bracket three stretches of work: the units through the other fuel
    // names, the bin tables, and the test summaries. The label is still visible when the bin
    // stretch ends, so that one entry lacks "(hidden)", and it is hidden again before the next
    // stretch begins.
    const std::vector<std::string> expected{
        "pointer 11 (hidden): ",
        "events: Please wait... updating working file....",
        "events: reading units",
        "events: reading fuel data",
        "events: reading Hg measurements 1Q",
        "events: reading Hg measurements 2Q",
        "events: reading Hg measurements 3Q",
        "events: reading Hg measurements 4Q",
        "events: reading fuel use file",
        "pointer 1 (hidden): update other fuel names.",
        "pointer 11 (hidden): update other fuel names.",  // the bin tables
        "events: reading bininfo",
        "pointer 1: reading bininfo",
        "pointer 11 (hidden): reading bininfo",  // the test summaries of the factor derivation
        "events: reading test data summaries",
        "pointer 1 (hidden): reading test data summaries",
    };
    EXPECT_EQ(s.host.seen, expected);
    EXPECT_EQ(s.p.frmplants.mouse_pointer, platform::vbArrow);
    EXPECT_FALSE(s.p.frmplants.Label19.visible);

    const database::Tables& t = s.p.tables;
    EXPECT_GT(t.plant_count(), 100);
    EXPECT_GT(t.unit_count(), t.plant_count());
    EXPECT_GT(t.meas_count(), 1000);
    EXPECT_GT(t.test_count(), 100);
    // The plant list on the form must have been refilled by the update, one row for each plant.
    EXPECT_EQ(s.p.frmplants.List3.list_count(), t.plant_count());
    // The concentration fill ran last and the viewer shows its error form;
    // the factor derivation's report was not shown on the way.
    EXPECT_EQ(s.p.report.line(2), "Error form for mercury concentration data");
    EXPECT_TRUE(s.p.frmDisplay.visible());
    EXPECT_EQ(s.p.frmDisplay.front_requests(), 1);  // shown once, by its own Load
    EXPECT_EQ(s.p.frmDisplay.viewpage, 1);

    s.p.frmplants.cmdsaveallupdate.click();
    EXPECT_EQ(prompts(s.host), std::vector<std::string>{});
    // A second program on the same folder reads back what the save just wrote. Equal bytes for the
    // files in the save order show that the set survives the trip through the disk.
    programtest::StartedProgram again(s.dir.folder());
    program::Main(*again.program);
    EXPECT_EQ(prompts(again.host), std::vector<std::string>{});
    expect_same_tables(t, again.program->tables);
    EXPECT_EQ(again.program->frmplants.List3.list_count(), t.plant_count());

    // batchflag is 0 again, so the bin import asks for its folder.
    s.p.frmplants.cmdloadbin.click();
    EXPECT_EQ(s.host.file_dialogs.size(), 1u);
}

TEST(Cmdupdateall, AMissingRawFileIsNamedAndNothingIsRead) {
    Session s;
    TempDir raw;
    copy_fixtures(raw, "fuelusageexport.txt");
    // Taken after the erase, so the comparison at the end shows that the refused update did not
    // touch the tables.
    const std::vector<std::string> before = saved_bytes(s.p.tables);
    s.p.folders.datadir = raw.folder();
    s.p.frmplants.cmdupdateall.click();

    // The needed files are looked for before the first read, which is why the box can promise that
    // nothing was read, and why the status log stays empty.
    EXPECT_EQ(prompts(s.host),
              std::vector<std::string>{"The full update needs these raw-data files in " + raw.folder() +
                                       ", which are not there:\nfuelusageexport.txt\nNothing was read."});
    EXPECT_EQ(s.p.batchflag, 0);
    EXPECT_TRUE(s.host.seen.empty());  // not even the pointer changed
    EXPECT_TRUE(saved_bytes(s.p.tables) == before);
}

// This file is not part of the check made before the update, unlike the fuel use export: its
// absence shows only once the test import reaches it. The runs imported before that point stay in
// the tables, and the later stages still run.
TEST(Cmdupdateall, AMissingTestSummaryFailsTheTestImportAndTheChainGoesOn) {
    Session s;
    TempDir raw;
    copy_fixtures(raw, "so2test.txt");
    s.p.folders.datadir = raw.folder();
    s.p.frmplants.cmdupdateall.click();

    EXPECT_EQ(prompts(s.host), std::vector<std::string>{"Files not processed....."});
    EXPECT_TRUE(s.host.file_dialogs.empty());
    EXPECT_EQ(s.p.batchflag, 0);
    EXPECT_EQ(s.p.tables.plant_count(), 2);
    EXPECT_GT(s.p.tables.test_count(), 0);  // the boiler and particulate runs
    // The factor derivation and then the concentration fill ran after it.
    EXPECT_EQ(s.p.report.line(2), "Error form for mercury concentration data");
    EXPECT_FALSE(s.p.frmplants.Label11.visible);
    EXPECT_EQ(s.p.frmplants.mouse_pointer, platform::vbArrow);
}

TEST(Cmdupdateall, AFileThatCannotBeReadStopsTheChainWithBatchflagBackAtZero) {
    Session s;
    TempDir raw;
    copy_fixtures(raw);
    // Overwritten at each pause for events, so it ends with the flag as seen at the last pause of
    // the running update.
    int batchflag_while_running = 0;
    // The factor file goes away while the update reads the fuel use.
    s.host.on_do_events = [&] {
        // The file is still there when the update checks its folder and is gone when its turn
        // comes, which forces a read error in the middle of the chain. Should the hook run again
        // under the same caption, `remove` simply finds nothing and does not throw.
        batchflag_while_running = s.p.batchflag;
        if (s.p.frmplants.Label11.caption == "reading fuel use file")
            std::filesystem::remove(raw.path() / "tavrel factors.txt");
    };
    s.p.folders.datadir = raw.folder();
    s.p.frmplants.cmdupdateall.click();

    EXPECT_EQ(batchflag_while_running, 1);
    EXPECT_EQ(s.p.batchflag, 0);
    ASSERT_EQ(s.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.host.message_boxes[0].prompt,
              "The raw-data file " + raw.folder() +
                  "tavrel factors.txt could not be read: cannot be opened: "
                  "No such file or directory.\nThe full update stops here; the tables keep what was read before it.");
    EXPECT_EQ(s.p.tables.plant_count(), 2);  // read before the stop
    EXPECT_EQ(s.p.tables.test_count(), 0);   // never reached
    EXPECT_FALSE(s.p.frmplants.Label11.visible);
    EXPECT_FALSE(s.p.frmplants.Label19.visible);
    EXPECT_EQ(s.p.frmplants.mouse_pointer, platform::vbArrow);
}

using MenuMember = platform::MenuItem ui::frmplants_form::*;

TEST(DialogCommands, ACancelOrAPatternChangesNoTableAndKeepsDatadir) {
    // `item` is a pointer to member, so a row can name a menu item before any form exists; the
    // click applies it to the form of the session. `line` goes into the trace, so a failure points
    // to its row.
    struct Row {
        int line;
        MenuMember item;
        std::string filter;
    };
    const std::string data_sets = "Data set files (*.txt) ";
    const Row rows[] = {
        {__LINE__, &ui::frmplants_form::cmdupdateplant, data_sets},
        {__LINE__, &ui::frmplants_form::cmdreadhganalysis, data_sets},
        {__LINE__, &ui::frmplants_form::cmdfuelusageexport, data_sets},
        {__LINE__, &ui::frmplants_form::cmdotherfuel, data_sets},
        {__LINE__, &ui::frmplants_form::cmdmakeEF, data_sets},
        {__LINE__, &ui::frmplants_form::cmdloadbin, data_sets},
        {__LINE__, &ui::frmplants_form::cmdupdatebininfo, "bin update files (*.txt) "},
    };
    Session s;
    s.run_full_update(fixtures);
    // The tables are full at this point, so a command that cleared or reread anything would change
    // these bytes.
    const std::vector<std::string> before = saved_bytes(s.p.tables);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // An empty optional stands for the cancelled dialog, the other answer for a pattern
        // accepted in place of a file name.
        for (std::optional<std::string> answer :
             {std::optional<std::string>(), std::optional<std::string>("/x/*.txt")}) {
            // Set again for each answer. A command that took the folder of the pattern would leave
            // "/x/" here, and the dialog must open in this folder too.
            s.p.folders.datadir = "/elsewhere/";
            s.host.file_dialogs.clear();
            s.host.file_answers = {answer};
            (s.p.frmplants.*row.item).click();

            ASSERT_EQ(s.host.file_dialogs.size(), 1u);
            const platform::FileDialogRequest& asked = s.host.file_dialogs[0];
            EXPECT_EQ(asked.init_dir, "/elsewhere/");
            EXPECT_EQ(asked.filter, row.filter);
            EXPECT_EQ(asked.file_name, "*.txt");
            EXPECT_EQ(asked.filter_index, 2);
            EXPECT_EQ(asked.flags, 0);
            EXPECT_EQ(s.p.folders.datadir, "/elsewhere/");
            EXPECT_TRUE(saved_bytes(s.p.tables) == before);
            // The log is not cleared between passes, so an entry added by an earlier command would
            // fail here as well.
            EXPECT_TRUE(s.host.seen.empty());
            EXPECT_TRUE(s.host.message_boxes.empty());
        }
    }
}

TEST(DialogCommands, AnyFilePickedMakesItsFolderDatadirAndTheFixedNamesAreReadThere) {
    // Each row runs after the ones above it, in the order a maintainer would.
    struct Row {
        int line;
        MenuMember item;
        std::vector<std::string> seen;
        std::function<bool(const database::Tables&)> read;
    };
    // The conditions build on each other: 2 plants and 4 units first, then 8 measurements for
    // them, then burns up to unit 4. The fuel row turns the sign of `otherfuel` before looking up
    // its name.
    const Row rows[] = {
        {__LINE__,
         &ui::frmplants_form::cmdupdateplant,
         {"pointer 11 (hidden): ", "events: reading units", "pointer 1 (hidden): update other fuel names."},
         [](const database::Tables& t) { return t.plant_count() == 2 && t.unit_count() == 4; }},
        {__LINE__,
         &ui::frmplants_form::cmdreadhganalysis,
         {"pointer 11 (hidden): ", "events: reading Hg measurements 1Q", "events: reading Hg measurements 2Q",
          "events: reading Hg measurements 3Q", "events: reading Hg measurements 4Q",
          "events: reading Hg measurements 4Q", "pointer 1 (hidden): reading Hg measurements 4Q"},
         [](const database::Tables& t) { return t.meas_count() == 8; }},
        {__LINE__,
         &ui::frmplants_form::cmdfuelusageexport,
         {"pointer 11 (hidden): ", "pointer 1 (hidden): processing fuel useage"},
         [](const database::Tables& t) { return t.lastunit() == 4; }},
        {__LINE__,
         &ui::frmplants_form::cmdotherfuel,
         {"pointer 11 (hidden): ", "pointer 1 (hidden): reading other names of units and controls"},
         [](const database::Tables& t) { return database::fuelname(t, -t.unitc(1).otherfuel) == "NATURAL GAS"; }},
        {__LINE__,
         &ui::frmplants_form::cmdloadbin,
         {"pointer 11 (hidden): ", "events: reading bininfo", "pointer 1: reading bininfo"},
         [](const database::Tables& t) { return t.binindex(2).unitfuel == 205; }},
        {__LINE__,
         &ui::frmplants_form::cmdmakeEF,
         {"pointer 11 (hidden): ", "events: reading test data summaries",
          "pointer 1 (hidden): reading test data summaries"},
         [](const database::Tables& t) { return t.test_count() == 7; }},
    };
    Session s;
    TempDir raw;
    copy_fixtures(raw);
    // An empty file with a name of its own: only its folder counts, and the commands must find
    // their fixed file names beside it.
    raw.write("picked.dat", "");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // Put back for each row, so that the command itself has to move `datadir` to the folder of
        // the picked file.
        s.p.folders.datadir = s.dir.folder();
        // The hidden label keeps the caption of the command before. Without this the first entry
        // of a row would show that old text instead of a blank.
        s.p.frmplants.Label11.caption.clear();
        s.host.seen.clear();
        s.host.file_answers = {raw.folder() + "picked.dat"};
        (s.p.frmplants.*row.item).click();
        EXPECT_EQ(s.p.folders.datadir, raw.folder());
        EXPECT_EQ(s.host.seen, row.seen);
        EXPECT_TRUE(row.read(s.p.tables));
        EXPECT_EQ(prompts(s.host), std::vector<std::string>{});
        EXPECT_FALSE(s.p.frmplants.Label11.visible);
    }
    EXPECT_EQ(s.p.frmplants.List3.list_count(), 2);

    // "Bin information" reads the file picked itself and keeps datadir.
    s.p.folders.datadir = "/elsewhere/";
    s.host.file_answers = {raw.folder() + "tavrel factors.txt"};
    s.p.frmplants.cmdupdatebininfo.click();
    EXPECT_EQ(s.p.folders.datadir, "/elsewhere/");
    EXPECT_FLOAT_EQ(s.p.tables.binindex(2).efactor, 0.35f);
    EXPECT_EQ(s.p.tables.binindex(1).testline, 2);
}

TEST(Cmdreadhganalysis, TwiceGivesTheSameTableAndCount) {
    Session s;
    // The answers are used in order: one for the unit import, then one for each of the two
    // analysis imports. The units come first so that the analyses find their plants.
    s.host.file_answers = {fixtures + "partIIExport.txt", fixtures + "hg1Qdatashort.txt",
                           fixtures + "hg1Qdatashort.txt"};
    s.p.frmplants.cmdupdateplant.click();
    s.p.frmplants.cmdreadhganalysis.click();
    const std::string once = database::file_bytes(WorkingFile::meas, s.p.tables);
    ASSERT_EQ(s.p.tables.meas_count(), 8);
    s.p.frmplants.cmdreadhganalysis.click();
    // Still 8 and not 16: the second import replaces the measurements rather than adding to them.
    EXPECT_EQ(s.p.tables.meas_count(), 8);
    EXPECT_TRUE(database::file_bytes(WorkingFile::meas, s.p.tables) == once);
}

TEST(Cmdfuelusageexport, AloneAfterTheFullUpdateKeepsEveryConcentration) {
    Session s;
    s.run_full_update(fixtures);
    const std::string filled = database::file_bytes(WorkingFile::fueluse, s.p.tables);
    // Guards the comparison below: if no unit had a concentration above 0 in any month, equal
    // bytes would say nothing about keeping them.
    bool any_mercury = false;
    for (int u = 1; u <= s.p.tables.lastunit(); ++u)
        for (int m = 1; m <= 12; ++m) any_mercury = any_mercury || s.p.tables.unitcoal(u, m).conc[1] > 0;
    ASSERT_TRUE(any_mercury);
    s.host.file_answers = {fixtures + "fuelusageexport.txt"};
    s.p.frmplants.cmdfuelusageexport.click();
    // The same burns again, and every slot keeps the concentration and count
    // that the fill gave it, so an estimate made now is what it was.
    EXPECT_TRUE(database::file_bytes(WorkingFile::fueluse, s.p.tables) == filled);
    EXPECT_TRUE(s.host.message_boxes.empty());
}

TEST(CmdmakeEF, ShowsTheImportMessagesInTurnAndEndsTidy) {
    // Without the unit import no test category is known, so every run has a
    // bad unit name; the missing SO2 summary is the import's own failure.
    Session s;
    TempDir raw;
    copy_fixtures(raw, "so2test.txt");
    s.host.file_answers = {raw.folder() + "boilertest.txt"};
    s.p.frmplants.cmdmakeEF.click();

    const std::vector<std::string> shown = prompts(s.host);
    // Five runs with a bad unit name and the final failure make 6 boxes. The particulate file
    // starts at index 3, so the boiler file gave 3 of them and the particulate file 2.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], raw.folder() + "boilertest.txt has a bad unit name Line  2");
    EXPECT_EQ(shown[3], raw.folder() + "pmtest.txt has a bad unit name Line  2");
    EXPECT_EQ(shown[5], "Files not processed.....");
    // Runs with a bad unit name are kept all the same: 3 and 2 make the 5 counted here, against 7
    // when the SO2 summary is there too.
    EXPECT_EQ(s.p.tables.test_count(), 5);
    EXPECT_FALSE(s.p.frmplants.Label11.visible);
    EXPECT_FALSE(s.p.frmplants.Label19.visible);
    EXPECT_EQ(s.p.frmplants.mouse_pointer, platform::vbArrow);
}

TEST(Cmdupdateef, ACancelledDialogDerivesFromTheRunsInMemory) {
    Session s;
    s.run_full_update(fixtures);
    // Emptied first, so the line checked below can only come from this derivation and not from the
    // full update.
    s.p.report.erase();
    // Here a cancel does not end the command, unlike in the import commands: the 7 runs stay and
    // the factors are derived from them.
    s.p.frmplants.cmdupdateef.click();  // the scripted dialog is cancelled
    EXPECT_EQ(s.host.file_dialogs.size(), 1u);
    EXPECT_EQ(s.p.tables.test_count(), 7);
    EXPECT_EQ(s.p.report.line(1), "  A LISTING OF FUEL NAMES WITH NUMBERS");
    // The viewer, open since the full update, draws the new report.
    ASSERT_TRUE(s.p.frmDisplay.visible());
    const auto& first = std::get<platform::TextItem>(s.p.frmDisplay.drawing().items.front());
    EXPECT_EQ(first.text, "  A LISTING OF FUEL NAMES WITH NUMBERS");
}

TEST(Cmdbincalcs, ACancelledDialogListsTheBinsFromTheRunsInMemory) {
    Session s;
    s.run_full_update(fixtures);
    s.p.frmplants.cmdbincalcs.click();  // the scripted dialog is cancelled
    EXPECT_EQ(s.host.file_dialogs.size(), 1u);
    EXPECT_EQ(s.p.tables.test_count(), 7);
    EXPECT_EQ(s.p.report.line(1), "  A LISTING OF TEST RUNS WITH EMISSION MODIFICATION FACTORS");
    // Bins 0 to 44 are listed, each closed by its rule.
    int rules = 0;
    // Each comparison adds 1 for a line made of exactly 54 underscores. Bins 0 to 44 make 45 such
    // lines.
    for (int k = 1; k <= s.p.report.linecount; ++k) rules += s.p.report.line(k) == std::string(54, '_');
    EXPECT_EQ(rules, 45);
    EXPECT_TRUE(s.p.frmDisplay.visible());
}

TEST(Cmdemissionfactorset, TogglesTheMeansAndDerivesEachTime) {
    Session s;
    s.run_full_update(fixtures);
    platform::MenuItem& item = s.p.frmplants.cmdemissionfactorset;
    // A copy, not a reference, since the derivations below write the factors anew. Going to the
    // geometric mean and back must give exactly this record again.
    const database::emfactorrec arithmetic = s.p.tables.emfactor(1, 0);
    item.click();
    EXPECT_EQ(s.p.options.efmean, 1);
    EXPECT_EQ(item.caption, "now geometric EF");
    item.click();
    EXPECT_EQ(s.p.options.efmean, 0);
    EXPECT_EQ(item.caption, "now average EF");
    // Each click opens one dialog, which goes unanswered and so counts as cancelled; the factors
    // then come from the runs in memory. The count must stay at 2 when the third click is ignored.
    EXPECT_EQ(s.host.file_dialogs.size(), 2u);
    EXPECT_TRUE(s.p.tables.emfactor(1, 0) == arithmetic);

    s.p.options.efmean = 2;  // a value no menu item sets: nothing happens
    item.click();
    EXPECT_EQ(item.caption, "now average EF");
    EXPECT_EQ(s.host.file_dialogs.size(), 2u);
}

}  // namespace

namespace {

TEST(ErrorLogFailure, AnImportThatCannotLogSaysSoOnce) {
    Session s;
    TempDir raw;
    copy_fixtures(raw);
    // Every analysis line names a plant the tables do not hold, so the
    // import logs a line for each; the log cannot be written.
    std::filesystem::create_directory(s.dir.path() / "errorlog.txt");
    s.host.file_answers = {raw.folder() + "hg1Qdatashort.txt"};
    s.p.frmplants.cmdreadhganalysis.click();
    // The failed log does not stop the import: its measurements are in the tables, and one box
    // covers all the lines that could not be logged.
    EXPECT_GT(s.p.tables.meas_count(), 0);
    ASSERT_EQ(s.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.host.message_boxes[0].prompt,
              "The error log " + s.dir.folder() +
                  "errorlog.txt could not be written (cannot be written: Is a directory).\n"
                  "The problems that this import found in the raw data are not recorded there.");
}

// Opening a fifo that has no writer would block, and /dev/zero never comes to an end, so the kind
// of file has to be checked before it is read. A regression may therefore show as a test that
// hangs.
TEST(RawExportReaders, AFifoOrADeviceIsRefusedWithAMessageAndTheProgramGoesOn) {
    for (const char* kind : {"fifo", "device"}) {
        SCOPED_TRACE(kind);
        Session s;
        TempDir raw;
        copy_fixtures(raw);
        const auto path = raw.path() / "fuelusageexport.txt";
        std::filesystem::remove(path);
        if (std::string(kind) == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else {
            // The link has to be followed to see the device behind it, while the message names the
            // path of the link.
            std::filesystem::create_symlink("/dev/zero", path);
        }
        // The picked file only supplies the folder; the command then looks there for
        // fuelusageexport.txt, which is now the fifo or the link.
        s.host.file_answers = {raw.folder() + "hg1Qdatashort.txt"};
        s.p.frmplants.cmdfuelusageexport.click();
        ASSERT_EQ(s.host.message_boxes.size(), 1u);
        EXPECT_EQ(
            s.host.message_boxes[0].prompt,
            "The raw-data file " + path.string() + " could not be read: is not a regular file.\nNo fuel use was read.");
        EXPECT_FALSE(s.host.ended());
        EXPECT_FALSE(s.p.frmplants.Label11.visible);
    }
}

}  // namespace

/*
 * Clicks menu commands of the main window in a started program and compares the message boxes, the
 * compound list, the report and the files on disk with what is expected. A test builds a Started
 * first, puts its input files into the program folder and queues answers for file dialogs, and
 * only then clicks, since the command reads them during the click. Failures are provoked through
 * the file system: a missing file, a folder under a file's name, a read-only folder or a file size
 * limit. The two table tests at the end build a new Started per row, so that no row sees the files
 * or selections of another.
 */
#include "program/legacy_menus.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "database/record_layouts.h"
#include "legacy/records.h"
#include "program/startup.h"
#include "program_folder.h"
#include "support/child_process.h"
#include "support/unprivileged.h"

namespace {

// Binary mode keeps the CR LF line ends of the fixture as they are. A fixture that cannot be
// opened gives an empty string, not a failure, so a wrong name shows up only in the expectations
// that follow.
std::string legacy_fixture(std::string_view name) {
    std::ifstream in(std::string(QUENTAR_FIXTURES) + "/legacy/" + std::string(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies the rows in list order, so that one comparison covers the order, the number and the exact
// case of the entries.
std::vector<std::string> items(const platform::ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.list_count(); ++i) out.push_back(list.list(i));
    return out;
}

// The base part is complete before this constructor body runs, so startup can use it. The boxes
// and calls recorded during startup are dropped; index 0 of message_boxes is therefore the first
// box of the test's own clicks.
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
    // "Arsenic" and "arsenic" stay two entries: names are told apart by case, and new ones are
    // appended in the order of the file.
    EXPECT_EQ(items(s.p.frmplants.List1), (std::vector<std::string>{"Arsenic", "Mercury", "arsenic", "Lead"}));
    EXPECT_EQ(s.p.frmplants.Label9.caption, "Updating compound file");
    EXPECT_EQ(s.p.frmplants.Label19.caption, "Loading emission modification factors");
    EXPECT_TRUE(s.p.frmplants.Label19.visible);  // the display stays shown
    // One record of 50 bytes per list entry, 200 bytes in all.
    EXPECT_EQ(s.dir.read("compound.dat").size(), 4u * 50u);

    s.p.frmplants.cmdcompdnumb.click();
    EXPECT_TRUE(s.p.frmDisplay.visible());  // the report is shown in the viewer
    // The line breaks on both sides pin a whole report line, so the number 3 and the lower-case
    // name must stand alone on it.
    EXPECT_NE(s.p.report.to_text().find("\n 3       arsenic\n"), std::string::npos) << s.p.report.to_text();
}

TEST(LegacyMenus, MissingEmissionDataIsNamedAndChangesNothing) {
    Started s;
    // An entry made beforehand tells an untouched list from one that was emptied and left so.
    s.p.frmplants.List1.add_item("kept");
    s.p.frmplants.cmdemisf.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt,
              "The file " + s.dir.folder() +
                  "EMISDATA.prn could not be read: cannot be opened: No such file or directory.\n"
                  "Nothing was changed.");
    EXPECT_EQ(items(s.p.frmplants.List1), (std::vector<std::string>{"kept"}));
}

TEST(LegacyMenus, ACancelledFileDialogChangesNothing) {
    Started s;
    s.dir.write("concen.dat", "kept");
    // Taken after concen.dat is written, so the comparison at the end notices a file added or
    // removed by either command.
    const std::string before = programtest::folder_listing(s.dir);
    // No answer is queued in file_answers, which makes both dialogs end as cancelled.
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
    // Two compounds of 50 bytes each.
    EXPECT_EQ(s.dir.read("compound.dat").size(), 100u);
}

TEST(LegacyMenus, ReportsThatNeedACompoundSaySoAndTheListItemsSayTheyAreEmpty) {
    Started s;
    s.p.report.start_untitled();
    // The line already in the report shows that none of the three refused commands started a new
    // report over it.
    s.p.report.addline("kept");
    s.p.frmplants.cmdplantemisfacts.click();
    s.p.frmplants.cmdselcompd.click();
    s.p.frmplants.cmdunitcon.click();
    // One box per click, in click order: index 0 belongs to cmdplantemisfacts, 1 to cmdselcompd
    // and 2 to cmdunitcon.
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
    // No record has been picked since startup, so the command runs with record number 0, the
    // highest number that must be refused.
    s.p.frmplants.cmddata2.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt, "Data set record 0 cannot be shown: record numbers start at 1.");
    EXPECT_FALSE(s.p.legacy.frmedit.visible());
}

TEST(LegacyMenus, TheDefaultDataBaseWithoutItsFileSaysSoAndShowsNoReport) {
    Started s;
    s.p.frmplants.cmddefdatabase.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt,
              "The file " + s.dir.folder() +
                  "fielddef.dat could not be read: cannot be opened: No such file or directory.\n"
                  "The default data base is not listed.");
    EXPECT_FALSE(s.p.frmDisplay.visible());
}

TEST(LegacyMenus, DetailsByMonthShowProgressPerPlantWithoutCompounds) {
    Started s;
    s.p.frmplants.cmdoverall.click();
    // The heading is written even though the compound list is empty.
    EXPECT_EQ(s.p.report.line(2), "INDIVIDUAL MERCURY ESTIMATES BY MONTHS");
    EXPECT_EQ(s.p.frmplants.Label19.caption, "calculating for compounds");
    EXPECT_EQ(s.p.frmplants.Label22.width, 33 * 100);  // the last plant of 100
}

TEST(LegacyMenus, ACompoundFileThatCannotBeReadIsNamedAndNothingIsWritten) {
    Started s;
    s.dir.write("compounds.prn", legacy_fixture("compounds.prn"));
    s.dir.write("compound.dat/keep", "x");  // a folder where compound.dat belongs
    const std::string before = programtest::folder_listing(s.dir);
    s.p.frmplants.cmdcompdtype.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt, "The file " + s.dir.folder() +
                                                      "compound.dat could not be read: is not a regular file.\n"
                                                      "Nothing was changed.");
    EXPECT_TRUE(items(s.p.frmplants.List1).empty());
    // The refusal is logged; nothing else is written.
    EXPECT_EQ(s.dir.read("errorlog.txt"), "cannot read " + s.dir.folder() + "compound.dat: is not a regular file\r\n");
    // The listing in `before` is older than the log, so the log has to go before the two can be
    // equal.
    std::filesystem::remove(s.dir.path() / "errorlog.txt");
    EXPECT_EQ(programtest::folder_listing(s.dir), before);
}

// A compound.dat record of the name and type.
std::string compound_record(std::string_view name, int comptype) {
    // The encoder writes through the span into the string's own storage, so the string must have
    // the full 50 bytes beforehand. Zero bytes remain wherever the encoder writes nothing.
    legacy::compoundrec rec;
    rec.compname = name;
    rec.comptype = static_cast<database::Integer>(comptype);
    std::string bytes(50, '\0');
    database::encode(rec, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    return bytes;
}

// Lays out a line with the name in columns 1 to 40 and the type from column 41: "P5" and 5 give
// "P5", 38 blanks, "5" and CR LF. A name longer than 40 characters would be cut by the resize.
std::string compounds_line(std::string_view name, int type) {
    std::string line(name);
    line.resize(40, ' ');
    return line + std::to_string(type) + "\r\n";
}

TEST(LegacyMenus, AFailedWriteOfTheCompoundFileStopsTheCommandAndSaysWhatIsOnDisk) {
    enum class Fault { read_only_folder, file_size_limit };
    const std::string trace = std::string(QUENTAR_FIXTURES) + "/legacy/trace.PRN";
    const struct {
        int line;
        // Compared as text in `check` to choose the button. A name that matches none clicks
        // nothing, and the row then fails for want of its prompt.
        const char* command;
        Fault fault;
        // Unused, and 0, for the read-only rows. With 299, five records (250 bytes) fit and a
        // sixth, ending at byte 300, misses by one byte.
        std::size_t limit;   // bytes a file may reach
        // The folder is known only once the row's Started exists, after this table is built, hence
        // the placeholder.
        std::string prompt;  // with {dir} for the program folder
    } rows[] = {
        {__LINE__, "cmdcompdtype", Fault::read_only_folder, 0,
         "The file compound.dat could not be written: cannot be written: Permission denied.\n"
         "No record was saved in it. Line 1 of {dir}compounds.prn and the lines after it were not taken."},
        // Five compounds are registered; the new sixth does not fit, and P4
        // after it is not rewritten.
        {__LINE__, "cmdcompdtype", Fault::file_size_limit, 299,
         "The file compound.dat could not be written: cannot be written: File too large.\n"
         "Records 1 to 3 and 5 were saved in it; its other records keep their earlier contents. "
         "Line 5 of {dir}compounds.prn and the lines after it were not taken."},
        {__LINE__, "cmdupdatetraceoil", Fault::read_only_folder, 0,
         "The file compound.dat could not be written: cannot be written: Permission denied.\n"
         "No record was saved in it. Line 2 of " +
             trace + " and the lines after it were not taken."},
        {__LINE__, "cmdemisf", Fault::read_only_folder, 0,
         "The file compound.dat could not be written: cannot be written: Permission denied.\n"
         "Neither compound.dat nor emisf.dat was changed."},
        // Four compounds (200 bytes) fit, five factor records (360) do not.
        {__LINE__, "cmdemisf", Fault::file_size_limit, 300,
         "The file emisf.dat could not be written: cannot be written: File too large.\n"
         "compound.dat holds the new compound list; emisf.dat was not changed."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        Started s;
        ui::frmplants_form& w = s.p.frmplants;
        const std::string command = row.command;
        std::string kept_compounds;
        // This row needs compounds that exist already, to show which records a partly failed
        // update replaces. List position and registry number must agree, so both are filled in the
        // same loop.
        if (command == "cmdcompdtype" && row.fault == Fault::file_size_limit) {
            for (int k = 1; k <= 5; ++k) {
                const std::string name = "P" + std::to_string(k);
                w.List1.add_item(name);
                s.p.legacy.registry.compound(k).compname = name;
                // Type 0 marks a record as not yet updated, since the lines of compounds.prn carry
                // types 1 to 6.
                kept_compounds += compound_record(name, 0);
            }
            s.dir.write("compound.dat", kept_compounds);
            s.dir.write("compounds.prn", compounds_line("P1", 1) + compounds_line("P2", 2) + compounds_line("P3", 3) +
                                             compounds_line("P5", 5) + compounds_line("N", 6) +
                                             compounds_line("P4", 4));
        } else {
            s.dir.write("compounds.prn", legacy_fixture("compounds.prn"));
        }
        s.dir.write("EMISDATA.prn", legacy_fixture("EMISDATA.prn"));
        s.run.host.file_answers.push_back(trace);
        const std::vector<std::string> before = items(w.List1);

        // Holds the click and its expectations together, so that both run under the fault, and
        // hands the outcome back as a bool.
        auto check = [&] {
            if (command == "cmdcompdtype") w.cmdcompdtype.click();
            if (command == "cmdupdatetraceoil") w.cmdupdatetraceoil.click();
            if (command == "cmdemisf") w.cmdemisf.click();
            std::string prompt = row.prompt;
            // Replaces the first {dir} only; prompts without one pass unchanged.
            if (const std::size_t at = prompt.find("{dir}"); at != std::string::npos)
                prompt.replace(at, 5, s.dir.folder());
            // A bar closes a prompt in the joined text, so equality also means that no second box
            // appeared.
            EXPECT_EQ(programtest::prompts(s.run.host), prompt + "|");
            // The lines not taken left the compound list as the file has it.
            if (command != "cmdemisf") {
                EXPECT_EQ(items(w.List1), before);
            }
            // HasFailure covers the whole test so far, so after one failed row the later rows
            // report failure here as well.
            return !::testing::Test::HasFailure();
        };
        if (row.fault == Fault::read_only_folder) {
            ::chmod(s.dir.path().c_str(), 0555);
            // Permission bits do not hold back root, so the write would succeed there unless the
            // check runs without privileges. The folder is closed only after the input files are
            // in it, and opened again afterwards so that it can be cleaned up.
            EXPECT_TRUE(testsupport::run_unprivileged(check));
            ::chmod(s.dir.path().c_str(), 0755);
            // Not even an empty or partial file may be left behind.
            EXPECT_FALSE(std::filesystem::exists(s.dir.path() / "compound.dat"));
        } else {
            // The limit is in force for the check alone; the input files were written before it.
            EXPECT_TRUE(testsupport::run_with_file_size_limit(row.limit, check));
        }
        if (!kept_compounds.empty()) {
            // P4 keeps type 0 while P5 behind it has its new type, and the sixth record left no
            // bytes at the end.
            EXPECT_EQ(s.dir.read("compound.dat"), compound_record("P1", 1) + compound_record("P2", 2) +
                                                      compound_record("P3", 3) + compound_record("P4", 0) +
                                                      compound_record("P5", 5));
        }
        if (command == "cmdemisf" && row.fault == Fault::file_size_limit) {
            // The compound list is saved before the factors, so it is complete on disk when
            // emisf.dat fails.
            EXPECT_EQ(s.dir.read("compound.dat").size(), 4u * 50u);
            EXPECT_FALSE(std::filesystem::exists(s.dir.path() / "emisf.dat"));
        }
    }
}

TEST(LegacyMenus, ACommandThatCannotWriteTheErrorLogSaysSo) {
    const std::string long_line(1300, 'x');  // cut by every line buffer
    const struct {
        int line;
        const char* found;
        // Prepares the bad input and clicks. Some of these hold `long_line` by reference, so it
        // has to be declared before the table.
        std::function<void(Started&)> run;
    } rows[] = {
        {__LINE__, "the compound type update found",
         [](Started& s) {
             // Cutting at 40 keeps the padded name and drops the type and line end, so 99999999
             // lands in the type column.
             s.dir.write("compounds.prn", compounds_line("Mercury", 0).substr(0, 40) + "99999999\r\n");
             s.p.frmplants.cmdcompdtype.click();
         }},
        {__LINE__, "the emission factor load found",
         [&](Started& s) {
             s.dir.write("EMISDATA.prn", "heading\r\n" + long_line + "\r\n");
             s.p.frmplants.cmdemisf.click();
         }},
        {__LINE__, "the oil data update found",
         [&](Started& s) {
             s.dir.write("long.PRN", "heading\r\n" + long_line + "\r\n");
             s.run.host.file_answers.push_back(s.dir.folder() + "long.PRN");
             s.p.frmplants.cmdupdatetraceoil.click();
         }},
        {__LINE__, "the coal data update found",
         [&](Started& s) {
             s.dir.write("long.PRN", "heading\r\n" + long_line + "\r\n");
             s.run.host.file_answers.push_back(s.dir.folder() + "long.PRN");
             s.p.frmplants.cmdupdcoal.click();
         }},
        {__LINE__, "the details of plants by month found",
         [](Started& s) {
             s.p.tables.idplant(1).units[1] = 30000;  // outside the unit table
             s.p.frmplants.cmdoverall.click();
         }},
        {__LINE__, "the summary of units and controls found",
         [](Started& s) {
             s.p.frmplants.List1.add_item("Mercury");
             // Picks the entry just added, counting from 1, so that the command has a compound to
             // summarize.
             s.p.legacy.selcompound = 1;
             s.p.legacy.model.compunit(1).devindex = 41;  // no such device entry
             s.p.frmplants.cmdsummunits.click();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        Started s;
        // Must exist before the command runs, because a folder of that name is what makes opening
        // the log fail.
        s.dir.write("errorlog.txt/keep", "x");  // a folder where the log would be
        row.run(s);
        // The whole text is compared, so the one box about the log is all that the user sees, and
        // `found` names the command that had problems to record.
        EXPECT_EQ(programtest::prompts(s.run.host),
                  "The error log " + s.dir.folder() +
                      "errorlog.txt could not be written (cannot be written: Is a directory).\n"
                      "The problems that " +
                      row.found + " are not recorded there.|");
    }
}

}  // namespace

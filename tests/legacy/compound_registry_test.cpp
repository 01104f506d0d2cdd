/*
 * Runs the commands that number compounds and write emisf.dat and compound.dat, working in
 * temporary folders. A test puts an import text in place, runs a command and compares what it
 * left: list boxes, records in memory, log lines and bytes on disk. The expected bytes are built
 * field by field, independently of the code under test. Order matters within a test, since a
 * second import works on the records and the file the first one left. The last tests feed garbled
 * input and a compound.dat that is there but cannot be read.
 */
#include "legacy/compound_registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "legacy/fuel_data_loaders.h"
#include "legacy_fixture.h"
#include "platform/text_input.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

using legacytest::Bytes;
using legacytest::items;

// One 72-byte record of emisf.dat: 20 + 2 + 40 + 4 + 2 + 2 + 2 bytes without gaps. Short names are
// filled with spaces, and numbers are stored low byte first.
std::string emisf_record(std::string_view dev, int spare1, std::string_view comp, float factor, int devno, int compno) {
    return Bytes{}.text(dev, 20).i16(spare1).text(comp, 40).f32(factor).i16(devno).i16(compno).i16(0).b;
}

// One 50-byte record of compound.dat: 40 + 4 + 4 + 2 bytes. The concentration starts at byte 40,
// and n compounds take n * 50 bytes.
std::string compound_record(std::string_view name, float gasconc = 0, int comptype = 0) {
    return Bytes{}.text(name, 40).f32(gasconc).zeros(4).i16(comptype).b;
}

// Line n (from 0, the heading) of the EMISDATA.prn fixture.
std::string fixture_line(std::size_t n) { return platform::split_lines(legacytest::fixture("EMISDATA.prn"))[n]; }

// Members are built in the order of their declaration, so dir has to stay above log, which takes
// its folder.
struct Registry {
    testsupport::TempDir dir;
    legacytest::ListsForm form;
    legacy::CompoundRegistry registry;
    database::ErrorLog log{dir.folder()};
    Registry() { registry.programdir = dir.folder(); }
    // cmdemisf is given no path and finds EMISDATA.prn through programdir, so the text is written
    // there first. A second call replaces the text but keeps the registry, the lists and
    // compound.dat.
    legacy::EmisfLoad load(std::string_view emisdata) {
        dir.write("EMISDATA.prn", emisdata);
        return legacy::cmdemisf(registry, form.List1, form.List2, log);
    }
};

TEST(Cmdemisf, FixtureGivesTheListsAndByteExactFiles) {
    Registry r;
    const legacy::EmisfLoad load = r.load(legacytest::fixture("EMISDATA.prn"));
    EXPECT_EQ(load.count, 5);
    EXPECT_FALSE(load.save_error);
    EXPECT_TRUE(r.log.lines().empty());
    // The duplicate shares its number; the case variant is a compound of its own.
    EXPECT_EQ(items(r.form.List1), (std::vector<std::string>{"Arsenic", "Mercury", "arsenic", "Lead"}));
    // Devices 0 and 101 never reach the list; device 2 lists its first record's name.
    EXPECT_EQ(items(r.form.List2),
              (std::vector<std::string>{"No Controls", "Baghouse            ", "ESP                 "}));

    // The compound numbers of the file (9 on line 1) are replaced by the list's;
    // 5.5 rounds to the even 6.
    const std::string emisf =
        emisf_record("ESP", 1, "Arsenic", 0.5f, 2, 1) + emisf_record("Baghouse", 2, "Mercury", 0.25f, 1, 2) +
        emisf_record("ESP", 3, "Arsenic", 0.75f, 2, 1) + emisf_record("Scrubber", 4, "arsenic", 0.1f, 0, 3) +
        emisf_record("Wet FGD", 6, "Lead", 2.5f, 101, 4);
    // The records with devices 0 and 101 are written as well; only the device list leaves them
    // out.
    EXPECT_EQ(r.dir.read("emisf.dat"), emisf);
    EXPECT_EQ(r.dir.read("compound.dat"), compound_record("Arsenic") + compound_record("Mercury") +
                                              compound_record("arsenic") + compound_record("Lead"));

    // The second registry shares nothing but the folder with the first, so equal records must have
    // come through emisf.dat and not from memory.
    legacy::CompoundRegistry again;
    again.programdir = r.dir.folder();
    const legacy::EmisfRead read = legacy::loademisf(again, 1);
    EXPECT_EQ(read.count, 5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(again.emisf(i), r.registry.emisf(i)) << "record " << i;
    EXPECT_EQ(legacy::loademisf(again, 3).message, "There is no emission data set 3.");
}

TEST(Cmdemisf, HeadingAloneGivesNoRecordsAndNoControlsOnly) {
    Registry r;
    r.form.List1.add_item("old");
    const legacy::EmisfLoad load = r.load("DEVICE  COMPOUND\r\n");
    EXPECT_EQ(load.count, 0);
    EXPECT_TRUE(items(r.form.List1).empty());
    EXPECT_EQ(items(r.form.List2), (std::vector<std::string>{"No Controls"}));
    EXPECT_EQ(r.dir.read("emisf.dat"), "");
}

TEST(Cmdemisf, OverflowingNumberRejectsItsLineAndALongLineIsLogged) {
    Registry r;
    const std::string fixture = legacytest::fixture("EMISDATA.prn");
    std::string bad = fixture_line(1);
    // At 98 characters the line reaches past columns 83-90, so the 8 characters put at index 82
    // fill that field exactly. 40000 is above 32767, the largest Integer.
    bad.resize(98, ' ');
    bad.replace(82, 8, "40000   ");
    // 82 + 8 + 1300 = 1390 characters, over the limit of 1250. Device number 3 lies before the cut
    // and replaces the 40000, so this record is stored.
    std::string longline = bad.substr(0, 82) + "3       " + std::string(1300, 'x');
    const legacy::EmisfLoad load = r.load(fixture + bad + "\r\n" + longline + "\r\n");
    EXPECT_EQ(load.count, 6);  // five of the fixture and the long line, read up to its buffer
    EXPECT_EQ(load.result.skipped, 1);
    EXPECT_EQ(load.result.noted, 1);  // the long line
    const std::string path = r.dir.folder() + "EMISDATA.prn";
    EXPECT_EQ(
        legacytest::log_lines(r.log),
        (std::vector<std::string>{"skipped line 7 of " + path + ": the number in columns 83-90 does not fit an Integer",
                                  "line 8 of " + path + ": longer than 1250 characters; read up to there"}));
    EXPECT_EQ(r.registry.emisf(6).devno, 3);
}

TEST(Cmdemisf, SlotTakenByADifferentNameStartsAfresh) {
    Registry r;
    ASSERT_EQ(r.load(legacytest::fixture("EMISDATA.prn")).count, 5);
    // The changes are made in memory only. The 5 found in compound.dat below shows that a record
    // whose slot and name still agree is written as it stands in memory.
    r.registry.compound(1).comptype = 5;  // Arsenic keeps slot 1
    r.registry.compound(2).comptype = 7;  // Mercury's slot goes to Lead
    r.registry.compound(2).gasconc = 1.5f;
    std::string lead = fixture_line(1);
    // The name field is 40 characters from index 28; 4 + 36 keeps the fields behind it in their
    // columns.
    lead.replace(28, 40, std::string("Lead") + std::string(36, ' '));
    ASSERT_EQ(r.load(fixture_line(0) + "\r\n" + fixture_line(1) + "\r\n" + lead + "\r\n").count, 2);
    EXPECT_EQ(items(r.form.List1), (std::vector<std::string>{"Arsenic", "Lead"}));
    EXPECT_EQ(r.registry.compound(1).comptype, 5);
    // The whole record is compared: neither the type 7 nor the 1.5 set for Mercury may survive
    // under the new name.
    EXPECT_EQ(r.registry.compound(2), legacy::compoundrec{.compname = std::string_view("Lead")});
    // Records beyond the new count stay in the file.
    EXPECT_EQ(r.dir.read("compound.dat"), compound_record("Arsenic", 0, 5) + compound_record("Lead") +
                                              compound_record("arsenic") + compound_record("Lead"));
}

TEST(Cmdemisf, MissingFileChangesNothing) {
    Registry r;
    r.form.List1.add_item("Arsenic");
    // Called directly, because r.load would create the file that has to be missing.
    const legacy::EmisfLoad load = legacy::cmdemisf(r.registry, r.form.List1, r.form.List2, r.log);
    ASSERT_TRUE(load.result.file_error);
    // The list must not be cleared before the import file is known to be readable.
    EXPECT_EQ(items(r.form.List1), (std::vector<std::string>{"Arsenic"}));
    EXPECT_FALSE(std::filesystem::exists(r.dir.path() / "emisf.dat"));
}

TEST(Cmdcompdtype, SetsTypesAndRegistersNewNamesInTheProgramFolder) {
    Registry r;
    ASSERT_EQ(r.load(legacytest::fixture("EMISDATA.prn")).count, 5);
    // The import text gets a folder of its own, so the test can tell the folder read from the
    // folder written.
    testsupport::TempDir data;
    data.write("compounds.prn", legacytest::fixture("compounds.prn"));
    const database::ImportResult result = legacy::cmdcompdtype(r.registry, r.form.List1, data.folder(), r.log);
    EXPECT_EQ(result.stored, 2);
    EXPECT_EQ(items(r.form.List1), (std::vector<std::string>{"Arsenic", "Mercury", "arsenic", "Lead", "Chromium"}));
    EXPECT_EQ(r.registry.compound(2).comptype, 3);
    EXPECT_EQ(r.registry.compound(5).comptype, 2);  // 2.5 rounds to the even 2
    EXPECT_EQ(r.dir.read("compound.dat"), compound_record("Arsenic") + compound_record("Mercury", 0, 3) +
                                              compound_record("arsenic") + compound_record("Lead") +
                                              compound_record("Chromium", 0, 2));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "compound.dat"));
}

TEST(Addcompound, TheTableHoldsThreeHundredCompounds) {
    Registry r;
    // These names end in blanks and the C7 below does not, yet it finds number 7: trailing blanks
    // do not make a new name.
    for (int i = 1; i <= legacy::compound_limit; ++i)
        ASSERT_EQ(legacy::addcompound(r.registry, r.form.List1, "C" + std::to_string(i) + "   ", r.log), i);
    // A full table still answers for a name it holds. A new name gets 0 and a log line, and list
    // and file stay as they are.
    EXPECT_EQ(legacy::addcompound(r.registry, r.form.List1, "C7", r.log), 7);
    EXPECT_EQ(legacy::addcompound(r.registry, r.form.List1, "C301", r.log), 0);
    EXPECT_EQ(r.form.List1.list_count(), 300);
    EXPECT_EQ(legacytest::log_lines(r.log),
              (std::vector<std::string>{"compound C301 not registered: the compound list holds 300 compounds"}));
    EXPECT_EQ(r.dir.read("compound.dat").size(), 300u * 50u);
}

}  // namespace

namespace {

TEST(Cmdemisf, GarbledFileLoadsWithoutFault) {
    Registry r;
    std::string junk = "heading\r\n";
    for (int i = 0; i < 300; ++i) {
        std::string line;
        for (int k = 0; k < (i * 37) % 140; ++k) line += static_cast<char>((i * 131 + k * 17) % 256);
        if (i % 7 == 0) line = std::string(82, ' ') + "1e308   -99999999";
        junk += line + "\n";
    }
    const legacy::EmisfLoad load = r.load(junk);
    // The junk can hold line feeds of its own, so the number of lines comes from the result and
    // not from the loop. Each line must be either stored or skipped.
    EXPECT_EQ(load.count + load.result.skipped, load.result.lines);
    // No Controls plus at most one entry for each device number from 1 to 100.
    EXPECT_LE(r.form.List2.list_count(), 101);
}

}  // namespace

namespace {

// Each way compound.dat can be there and yet not be read.
enum class Unreadable { folder, link_to_nothing, link_loop, no_permission };

void make_unreadable(const testsupport::TempDir& dir, Unreadable kind) {
    const std::filesystem::path path = dir.path() / "compound.dat";
    switch (kind) {
        case Unreadable::folder: std::filesystem::create_directory(path); break;
        case Unreadable::link_to_nothing: std::filesystem::create_symlink("gone.dat", path); break;
        case Unreadable::link_loop: std::filesystem::create_symlink("compound.dat", path); break;
        case Unreadable::no_permission:
            dir.write("compound.dat", compound_record("Arsenic", 0, 5) + compound_record("Lead", 0, 7));
            ::chmod(path.c_str(), 0);
            break;
    }
}

// Four kinds times three commands make twelve runs, each with a fresh Registry. If the file were
// taken for empty, a command could write new records over compounds it never saw.
TEST(CompoundFile, OneThatIsThereButCannotBeReadIsNeverTakenForEmpty) {
    const struct {
        int line;
        Unreadable kind;
        std::string reason;
    } rows[] = {
        {__LINE__, Unreadable::folder, "is not a regular file"},
        {__LINE__, Unreadable::link_to_nothing, "is a link to a file that is not there"},
        {__LINE__, Unreadable::link_loop, "cannot be opened: Too many levels of symbolic links"},
        {__LINE__, Unreadable::no_permission, "cannot be opened: Permission denied"},
    };
    // Each command that writes compound.dat, on its fixture.
    const struct {
        const char* name;
        std::function<database::ImportResult(Registry&)> run;
    } commands[] = {
        {"cmdemisf",
         [](Registry& r) { return legacy::cmdemisf(r.registry, r.form.List1, r.form.List2, r.log).result; }},
        {"cmdcompdtype",
         [](Registry& r) { return legacy::cmdcompdtype(r.registry, r.form.List1, r.dir.folder(), r.log); }},
        {"cmdupdatetraceoil",
         [](Registry& r) {
             return legacy::cmdupdatetraceoil(r.registry, r.form.List1, legacytest::fixture_path("trace.PRN"), r.log);
         }},
    };
    for (const auto& row : rows) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::to_string(row.line) + " " + command.name);
            Registry r;
            r.dir.write("EMISDATA.prn", legacytest::fixture("EMISDATA.prn"));
            r.dir.write("compounds.prn", legacytest::fixture("compounds.prn"));
            r.form.List1.add_item("kept");
            make_unreadable(r.dir, row.kind);
            const std::string path = r.dir.folder() + "compound.dat";
            auto check = [&] {
                const database::ImportResult result = command.run(r);
                // Without an error the left side is empty, so a command that succeeds fails the
                // comparison instead of reading an empty optional.
                EXPECT_EQ(result.file_error ? result.file_error->message() : "", path + ": " + row.reason);
                EXPECT_EQ(result.stored, 0);
                EXPECT_EQ(items(r.form.List1), (std::vector<std::string>{"kept"}));
                EXPECT_EQ(r.registry.compound(1), legacy::compoundrec{});
                EXPECT_FALSE(std::filesystem::exists(r.dir.path() / "emisf.dat"));
                EXPECT_EQ(legacytest::log_lines(r.log),
                          (std::vector<std::string>{"cannot read " + path + ": " + row.reason}));
                // HasFailure speaks for the whole test so far, so after one failed run the later
                // ones answer false too.
                return !::testing::Test::HasFailure();
            };
            // Root can open a file whatever its mode, so this case has to run without those
            // rights. The mode is restored afterwards to show that the bytes are unchanged.
            if (row.kind == Unreadable::no_permission) {
                EXPECT_TRUE(testsupport::run_unprivileged(check));
                ::chmod(path.c_str(), 0644);
                EXPECT_EQ(r.dir.read("compound.dat"), compound_record("Arsenic", 0, 5) + compound_record("Lead", 0, 7));
            } else {
                EXPECT_TRUE(check());
                // A write through the dangling link would create its target, so gone.dat must
                // still be missing.
                EXPECT_FALSE(std::filesystem::exists(r.dir.path() / "gone.dat"));
            }
        }
    }
}

}  // namespace

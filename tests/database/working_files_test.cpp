/*
 * Checks how the in-memory tables are saved to the working files and loaded back. Most tests start
 * from sample_tables or from bytes written by hand, save or load through a temporary folder, and
 * compare file bytes, table elements or reported issues. Record files are checked for size, record
 * numbering and behaviour when short or too long, and the census text for its format and its two
 * ways of reading. The save tests make single steps fail and demand that the folder then holds the
 * old set unchanged. The last tests cover erasing and the checks between files whose counts
 * disagree.
 */
#include "database/working_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "database/record_layouts.h"
#include "platform/memory_pages.h"
#include "support/step_files.h"
#include "support/temp_dir.h"
#include "support/unit_database.h"
#include "support/unprivileged.h"

namespace {

using namespace database;
using testsupport::TempDir;

std::unique_ptr<Tables> fresh() { return std::make_unique<Tables>(); }

// A small database touching every table, with never-written (NUL) text
// fields left in place.
std::unique_ptr<Tables> sample_tables() {
    auto t = fresh();
    preset_idfuel(*t);
    testsupport::UnitDatabase(*t)
        .fuel(1, "BITUMINOUS")
        .fuel(2, "SUBBITUMINOUS")
        .plant(1, "NORTH RIVER", "P0001")
        .plant(2, "LAKESIDE", "P0002")
        .unit(1, 1, 1, "1")
        .unit(2, 1, 2, "2")
        .unit(3, 2, 1, "3");
    t->plant(1).index = 1;
    t->plant(1).state = "OH";
    t->plant(1).mercury[3][2] = 0.125f;
    t->plant(1).fuelno[1] = 102;
    t->plant(2).index = 2;
    for (int u = 1; u <= 3; ++u) {
        // Copies the plant number from the identification record, so units 1 and 2 belong to plant
        // 1 and unit 3 to plant 2 in both tables.
        t->unitc(u).plantno = t->idunit(u).plantno;
        t->unitc(u).boilerid = "U" + std::to_string(u);
        t->unitc(u).mw = 150.5f * static_cast<float>(u);
        t->unitc(u).boiler = 3;
    }
    t->set_owner_count(1);
    t->owner(1).name = "NORTH POWER CO";
    t->set_operator_count(1);
    t->operator_(1).name = "NORTH OPERATING";
    t->set_meas_count(2);
    t->meas(1).plantno = 1;
    t->meas(1).month = 4;
    t->meas(1).mercury = 0.09f;
    t->meas(2).plantno = 2;
    t->meas(2).ndflag = 1;
    t->set_coalsupply_count(1);
    t->coalsupply(1).name1 = "HILL MINING";
    t->coalsupply(1).mercury = 0.07f;
    // Two units with fuel use against three units in all: fueluse.dat follows this count and not
    // the unit count, so it gets 2 * 13 = 26 records.
    t->set_lastunit(2);
    t->unitcoal(1, 5).fuel[1] = 102;
    t->unitcoal(1, 5).burn[1] = 41000.0f;
    // Month 12 of unit 2 is the last record that fueluse.dat holds, so this value shows later that
    // the load reached the end of the whole units.
    t->unitcoal(2, 12).count[2] = -1;
    t->binindex(0).efactor = 0.5f;
    t->binindex(5).Code = "CPB";
    t->binindex(5).testname = "NORTH RIVER 1";
    t->binindex(300).unitfuel = 102;
    t->set_test_count(2);
    t->test(1).testtype = 1;
    t->test(1).testsite = "NORTH RIVER 1";
    t->test(2).o2in = 6.5f;
    t->emfactor(1, 0).efname = "PC/DRY BOTTOM";
    t->emfactor(30, 2).eftotal = 0.75f;
    t->emfactorf(0, 1).efpart = 0.25f;
    t->emfactorf(11, 30).sdelem = 0.5f;
    t->emfactorfs(11, 20).ntests = 4;
    t->boilers(1) = "DRY BOTTOM";
    t->boilers(2) = "WET, BOTTOM";  // a comma stays inside the name
    set_name_count(t->boilers, 2);
    t->pms(1) = "ESP";
    set_name_count(t->pms, 1);
    // A list with count 0 is saved as a file of 0 bytes, not left out.
    set_name_count(t->scrubs, 0);
    t->noxs(1) = "LNB";
    set_name_count(t->noxs, 1);
    t->bincount(1, 0, 0, 0, 0) = 102;
    t->bincount(1, 3, 2, 1, 0) = 4;
    t->binmercury(1, 3, 2, 1) = 1234.5f;
    // A Single holds 12345678 exactly, being below 2 to the 24th, so the change to 12345680 after
    // a load comes from the census text alone.
    t->binmercury(2, 1, 1, 1) = 12345678.0f;
    t->partfactors1(1).boilerkey = 5;
    t->partfactors1(51).specelem = 0.5f;
    t->partfactors2(13).devname = "FF";
    return t;
}

// cmdsaveallupdate leaves out the two partfactors files, so they are saved one by one. The ASSERT
// macros need a function returning void, and a failure ends this helper but not the test that
// called it.
void save_everything(const std::string& dir, const Tables& t) {
    ASSERT_FALSE(cmdsaveallupdate(dir, t).error.has_value());
    ASSERT_FALSE(save_file(WorkingFile::partfactors1, dir, t).has_value());
    ASSERT_FALSE(save_file(WorkingFile::partfactors2, dir, t).has_value());
}

TEST(WorkingFiles, LoadThenSaveGivesTheSameFiles) {
    TempDir first, second;
    auto original = sample_tables();
    save_everything(first.folder(), *original);

    // Loading into new tables makes sure that nothing left over from the original hides a record
    // that was not read.
    auto loaded = fresh();
    LoadReport report = load_all(first.folder(), *loaded);
    for (const LoadIssue& i : report.issues) ADD_FAILURE() << i.message();
    // The loaded tables are saved again and the two folders compared byte by byte, which covers
    // fields that no single check below names.
    save_everything(second.folder(), *loaded);

    for (WorkingFile f : load_order) {
        SCOPED_TRACE(std::string(file_name(f)));
        EXPECT_TRUE(std::filesystem::exists(first.path() / std::string(file_name(f))));
        EXPECT_EQ(second.read(file_name(f)), first.read(file_name(f)));
    }
    EXPECT_EQ(loaded->unit_count(), 3);
    EXPECT_EQ(loaded->plant(1).mercury[3][2], 0.125f);
    EXPECT_EQ(loaded->boilers(2), "WET, BOTTOM");
    EXPECT_EQ(loaded->boilers(0), "2");
    EXPECT_EQ(loaded->binmercury(2, 1, 1, 1), 12345680.0f);  // the census keeps 7 significant digits
    EXPECT_EQ(loaded->binindex(5), original->binindex(5));
    EXPECT_EQ(loaded->unitc(2).description.str(), std::string(35, '\0'));  // NUL survives
    EXPECT_EQ(loaded->lastunit(), 2);
}

// The load's storage given its pages by another thread while the load
// runs: the load reads the same tables, and the storage named holds every
// table of plain records and the read buffer.
TEST(WorkingFiles, PagesGivenDuringTheLoadChangeNothingLoaded) {
    TempDir first, second;
    save_everything(first.folder(), *sample_tables());

    auto loaded = fresh();
    // The spans point into the storage of these tables, so they are taken from the same object
    // that is loaded and must not outlive it.
    std::vector<std::span<const std::byte>> storage = load_storage(*loaded);
    // Looks for a span with both the address and the size of the table, so a span that covers only
    // part of a table does not count.
    auto named = [&storage](const auto& table) {
        std::span<const std::byte> bytes = std::as_bytes(table.elements());
        return std::find_if(storage.begin(), storage.end(), [&](std::span<const std::byte> s) {
                   return s.data() == bytes.data() && s.size() == bytes.size();
               }) != storage.end();
    };
    EXPECT_TRUE(named(loaded->meas));
    EXPECT_TRUE(named(loaded->unitcoal));
    EXPECT_TRUE(named(loaded->idfuel));
    ASSERT_FALSE(storage.empty());
    EXPECT_GE(storage.front().size(), std::size_t{1} << 20);  // the read buffer at its first size

    LoadReport report;
    {
        // The thread joins at the end of this block. Until then it touches the same storage that
        // load_all is filling; afterwards the tables can be compared without it still running.
        std::jthread pages([&storage] {
            for (std::span<const std::byte> bytes : storage) platform::populate_pages(bytes);
        });
        report = load_all(first.folder(), *loaded);
    }
    for (const LoadIssue& i : report.issues) ADD_FAILURE() << i.message();
    save_everything(second.folder(), *loaded);
    for (WorkingFile f : load_order) {
        SCOPED_TRACE(std::string(file_name(f)));
        EXPECT_EQ(second.read(file_name(f)), first.read(file_name(f)));
    }
}

TEST(WorkingFiles, SaveWritesCountedRecordsAndFixedSizes) {
    TempDir dir;
    auto t = sample_tables();
    t->test(0).hgpartin = 2.75f;  // a floating count bounds the save by its whole part
    ASSERT_FALSE(cmdsaveallupdate(dir.folder(), *t).error.has_value());
    // The line of each row goes into the trace, so a failure points at the row and not at the
    // shared loop.
    struct Row {
        int line;
        std::string_view file;
        std::size_t bytes;
    };
    // Counted files follow the sample: 3 units, 2 plants, 1 owner. The others have a fixed length
    // whatever is in use: 100 fuels, bins 0 to 300 as 301 records, 30 * 3 = 90 factors, 12 * 30 +
    // 1 = 361 and 12 * 20 + 1 = 241, where the added one is the first record.
    const Row rows[] = {
        {__LINE__, "idfuel.dat", 100 * 36},     {__LINE__, "idplant.dat", 2 * 112},
        {__LINE__, "idunit.dat", 3 * 17},       {__LINE__, "unit.dat", 3 * 93},
        {__LINE__, "plant.dat", 2 * 873},       {__LINE__, "meas.dat", 2 * 32},
        {__LINE__, "owner.dat", 143},           {__LINE__, "operator.dat", 235},
        {__LINE__, "coalsupply.dat", 82},       {__LINE__, "fueluse.dat", 26 * 62},
        {__LINE__, "bins.dat", 301 * 57},       {__LINE__, "test.dat", 2 * 90},
        {__LINE__, "emfactor.dat", 90 * 57},    {__LINE__, "emfactorf.dat", 361 * 57},
        {__LINE__, "emfactorfs.dat", 241 * 57}, {__LINE__, "scrub.dat", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(dir.read(row.file).size(), row.bytes);
    }
    EXPECT_EQ(dir.read("emfactorf.dat").substr(0, 57), std::string(57, '\0'));  // record 1 carries no data
    EXPECT_EQ(dir.read("boiler.dat"), "DRY BOTTOM\r\nWET, BOTTOM\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "partfactors1.dat"));  // not saved here
}

TEST(WorkingFiles, RecordNumberRules) {
    struct Row {
        int line;
        int record;
        int expected;
    };
    // Records count from 1. Fuel use has 13 per unit, months 0 to 12, so unit 3 month 12 is 2 * 13
    // + 12 + 1 = 39. emfactor has three per row: (30, 2) is 29 * 3 + 2 + 1 = 90. emfactorf has 30
    // per row starting at row 0, so (11, 30) is 11 * 30 + 30 + 1 = 361, and emfactorfs has 20 per
    // row, so (11, 20) is 241.
    const Row rows[] = {
        {__LINE__, bins_record(0), 1},
        {__LINE__, bins_record(300), 301},
        {__LINE__, fueluse_record(1, 0), 1},
        {__LINE__, fueluse_record(2, 0), 14},
        {__LINE__, fueluse_record(3, 12), 39},
        {__LINE__, emfactor_record(1, 0), 1},
        {__LINE__, emfactor_record(30, 2), 90},
        {__LINE__, emfactorf_record(0, 1), 2},
        {__LINE__, emfactorf_record(11, 30), 361},
        {__LINE__, emfactorfs_record(0, 1), 2},
        {__LINE__, emfactorfs_record(11, 20), 241},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(row.record, row.expected);
    }
}

// A file whose record `record` alone holds a marker loads the marker into
// the element the rules name, and nowhere else.
TEST(WorkingFiles, LoadPutsEachRecordIntoItsElement) {
    struct Row {
        int line;
        WorkingFile file;
        int record;
        std::function<Single(const Tables&)> element;
    };
    // First and last records are mixed with ones just past a row, where a wrong row length would
    // show: with three per row, emfactor record 4 is (2, 0), and with 20 per row, emfactorfs
    // record 22 is (1, 1).
    const Row rows[] = {
        {__LINE__, WorkingFile::emfactor, 90, [](const Tables& t) { return t.emfactor(30, 2).eftotal; }},
        {__LINE__, WorkingFile::emfactor, 4, [](const Tables& t) { return t.emfactor(2, 0).eftotal; }},
        {__LINE__, WorkingFile::emfactorf, 361, [](const Tables& t) { return t.emfactorf(11, 30).eftotal; }},
        {__LINE__, WorkingFile::emfactorf, 2, [](const Tables& t) { return t.emfactorf(0, 1).eftotal; }},
        {__LINE__, WorkingFile::emfactorfs, 241, [](const Tables& t) { return t.emfactorfs(11, 20).eftotal; }},
        {__LINE__, WorkingFile::emfactorfs, 22, [](const Tables& t) { return t.emfactorfs(1, 1).eftotal; }},
        {__LINE__, WorkingFile::bins, 1, [](const Tables& t) { return t.binindex(0).efactor; }},
        {__LINE__, WorkingFile::bins, 301, [](const Tables& t) { return t.binindex(300).efactor; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        TempDir dir;
        // The file ends with the record under test and everything before it is zero, so for record
        // 4 it is 4 * 57 = 228 bytes long.
        std::string bytes(static_cast<std::size_t>(row.record) * 57, '\0');
        std::vector<std::uint8_t> rec(57, 0);
        // The marker goes where the checked field lies in the record: efactor starts a bins
        // record, while eftotal starts at byte 37 of the factor records.
        platform::FieldWriter(rec).single(row.file == WorkingFile::bins ? 0 : 37, 7.5f);
        bytes.replace(static_cast<std::size_t>(row.record - 1) * 57, 57, std::string(rec.begin(), rec.end()));
        dir.write(file_name(row.file), bytes);
        auto t = fresh();
        // A file that stops early but on a record boundary is no issue, even where the table has
        // room for more.
        EXPECT_TRUE(load_file(row.file, dir.folder(), *t).clean());
        EXPECT_EQ(row.element(*t), 7.5f);
    }
}

TEST(WorkingFiles, ShortFilesLoadAsFarAsTheyGo) {
    TempDir dir;
    auto t = sample_tables();
    ASSERT_FALSE(cmdsaveallupdate(dir.folder(), *t).error.has_value());
    // plant.dat: two whole records and part of a third
    dir.write("plant.dat", dir.read("plant.dat") + std::string(100, 'x'));
    // fueluse.dat: units 1 and 2 whole, four records of unit 3 and part of
    // a fifth, which stays out of its element
    std::string fueluse = dir.read("fueluse.dat") + std::string(4 * 62, '\0') + std::string(30, 'x');
    // That makes 26 + 4 = 30 whole records, and the 30 odd bytes begin record 31.
    dir.write("fueluse.dat", fueluse);

    auto loaded = fresh();
    LoadReport plant = load_file(WorkingFile::plant, dir.folder(), *loaded);
    EXPECT_EQ(loaded->plant_count(), 2);
    ASSERT_EQ(plant.issues.size(), 1u);
    EXPECT_EQ(plant.issues[0].message(), "plant.dat: ends inside record 3; that record was not loaded");

    LoadReport use = load_file(WorkingFile::fueluse, dir.folder(), *loaded);
    ASSERT_EQ(use.issues.size(), 1u);
    EXPECT_EQ(use.issues[0].message(), "fueluse.dat: ends inside record 31; that record was not loaded");
    // The count of units comes from the whole records: 30 / 13 gives 2, so the four records of
    // unit 3 do not make it a counted unit.
    EXPECT_EQ(loaded->lastunit(), 2);
    EXPECT_EQ(loaded->unitcoal(2, 12).count[2], -1);
    // Month 4 of unit 3 is record 2 * 13 + 4 + 1 = 31, the one that was cut off; it must stay as a
    // new record is, with no part of the bytes in it.
    EXPECT_EQ(loaded->unitcoal(3, 4), unitcoalrec{});

    // Less than one unit: the count saved in record 1 does not survive.
    std::string one(5 * 62, '\0');
    one[0] = 88;
    dir.write("fueluse.dat", one);
    auto small = fresh();
    EXPECT_TRUE(load_file(WorkingFile::fueluse, dir.folder(), *small).clean());
    // Five whole records are fewer than the 13 of one unit, so the count is 0 whatever record 1
    // says, and as no record is cut the load reports nothing.
    EXPECT_EQ(small->lastunit(), 0);

    // A folder where a file belongs is reported and loads nothing.
    std::filesystem::remove(dir.path() / "meas.dat");
    std::filesystem::create_directory(dir.path() / "meas.dat");
    LoadReport meas = load_file(WorkingFile::meas, dir.folder(), *loaded);
    // A file that is there but cannot be read counts as lost, unlike a missing one, which is only
    // an issue, as the idfuel.dat case below shows.
    ASSERT_EQ(meas.lost().size(), 1u);
    EXPECT_EQ(meas.issues[0].message(), "meas.dat: cannot be read; nothing loaded");
    EXPECT_EQ(loaded->meas_count(), 0);

    // A missing idfuel.dat leaves blank, empty names, element 0 included.
    std::filesystem::remove(dir.path() / "idfuel.dat");
    auto nofuel = fresh();
    LoadReport missing = load_file(WorkingFile::idfuel, dir.folder(), *nofuel);
    ASSERT_EQ(missing.issues.size(), 1u);
    EXPECT_EQ(missing.issues[0].kind, LoadIssueKind::missing);
    EXPECT_TRUE(missing.lost().empty());
    EXPECT_EQ(nofuel->idfuel(13).name.str(), std::string(35, ' '));
    // The preset gives the names no text but still numbers the fuels, each index matching its
    // element.
    EXPECT_EQ(nofuel->idfuel(13).fuelindex, 13);
    EXPECT_TRUE(nofuel->idfuel(0).name.empty());
}

TEST(WorkingFiles, TheLoadCreatesAMissingRecordFileEmpty) {
    TempDir dir;
    auto t = fresh();
    LoadReport report = load_all(dir.folder(), *t);
    EXPECT_TRUE(report.lost().empty());
    for (WorkingFile file : load_order) {
        SCOPED_TRACE(std::string(file_name(file)));
        const std::filesystem::path path = dir.path() / std::string(file_name(file));
        // The five files of text lines are not created. A missing one stays missing and is
        // reported again by the next load.
        const bool text_file = file == WorkingFile::boiler || file == WorkingFile::pm || file == WorkingFile::scrub ||
                               file == WorkingFile::nox || file == WorkingFile::binnumber;
        EXPECT_EQ(std::filesystem::exists(path), !text_file);
        if (!text_file) {
            EXPECT_EQ(std::filesystem::file_size(path), 0u);
        }
    }
    EXPECT_EQ(t->plant_count(), 0);
    // A second load finds the files and reports only the text files missing.
    LoadReport again = load_all(dir.folder(), *fresh());
    EXPECT_EQ(again.issues.size(), 5u);
}

TEST(WorkingFiles, ALinkToNothingOrALoopOfLinksCannotBeReadAndNothingIsCreated) {
    // The targets are relative, so they are looked up in the folder of the link. A test for
    // existence follows links and would find nothing here, which makes such a link easy to mistake
    // for a missing file.
    const struct {
        int line;
        WorkingFile file;
        const char* target;
    } rows[] = {
        {__LINE__, WorkingFile::meas, "gone.dat"},    // a record file, which the load creates when it is missing
        {__LINE__, WorkingFile::meas, "meas.dat"},    // a link to itself
        {__LINE__, WorkingFile::boiler, "gone.dat"},  // a text file
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        TempDir dir;
        const std::string name(file_name(row.file));
        std::filesystem::create_symlink(row.target, dir.path() / name);
        auto t = fresh();
        LoadReport report = load_file(row.file, dir.folder(), *t);
        ASSERT_EQ(report.issues.size(), 1u);
        EXPECT_EQ(report.issues[0].kind, LoadIssueKind::unreadable);
        EXPECT_EQ(report.issues[0].message(), name + ": cannot be read; nothing loaded");
        // Creating the file through the link would bring its target into being, so the target's
        // absence shows that the load did not try.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone.dat"));
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / name));
    }
}

TEST(WorkingFiles, MoreThanTheTableHoldsIsCutAndReported) {
    TempDir dir;
    std::string owners;
    // One more than the 500 that the table takes. The index of each record is its own number, so
    // owner 500 having index 500 shows that the first 500 were kept in order.
    for (int r = 1; r <= 501; ++r) {
        std::vector<std::uint8_t> rec(143);
        ownerrec o;
        o.index = static_cast<Integer>(r);
        encode(o, rec);
        owners.append(rec.begin(), rec.end());
    }
    dir.write("owner.dat", owners);
    std::string nox;
    // The name list takes 400, so 50 names are cut; the count in element 0 must be the number kept
    // and not the number read.
    for (int k = 1; k <= 450; ++k) nox += "NOX" + std::to_string(k) + "\r\n";
    dir.write("nox.dat", nox);

    auto t = fresh();
    LoadReport o = load_file(WorkingFile::owner, dir.folder(), *t);
    EXPECT_EQ(t->owner_count(), 500);
    EXPECT_EQ(t->owner(500).index, 500);
    ASSERT_EQ(o.lost().size(), 1u);
    EXPECT_EQ(o.issues[0].message(), "owner.dat: holds 501 records; only the first 500 fit the table and were loaded");

    LoadReport n = load_file(WorkingFile::nox, dir.folder(), *t);
    EXPECT_EQ(t->noxs(0), "400");
    EXPECT_EQ(t->noxs(400), "NOX400");
    ASSERT_EQ(n.issues.size(), 1u);
    EXPECT_EQ(n.issues[0].kind, LoadIssueKind::too_many_records);
}

TEST(WorkingFiles, CensusTextAndItsReader) {
    auto t = fresh();
    t->bincount(3, 0, 0, 0, 0) = 102;  // a slot's fuel code line is always written
    t->bincount(3, 1, 2, 3, 0) = 0;    // empty cells are not written
    t->bincount(3, 25, 17, 12, 0) = 2;
    t->binmercury(3, 25, 17, 12) = 0.5f;
    t->binmercury(4, 1, 1, 1) = 12345678.0f;
    t->bincount(4, 1, 1, 1, 4) = 9;  // other planes are not kept
    // A cell is written when its count or its mercury is not zero, as the line for slot 4 shows
    // with a count of 0. The 9 in plane 4 appears nowhere, and slot 4, which was given no fuel
    // code, has no 0,0,0 line. Numbers below one lose their leading zero, and large ones take an
    // exponent with seven digits.
    EXPECT_EQ(file_bytes(WorkingFile::binnumber, *t),
              "3,0,0,0,102,0\r\n"
              "3,25,17,12,2,.5\r\n"
              "4,1,1,1,0,1.234568E+07\r\n");

    TempDir dir;
    // The first two entries are valid although they have blanks around the fields or a bare line
    // feed. The other three are each wrong in a different way, so each must give one issue.
    dir.write("binnumber.dat",
              " 1 , 2,3 ,4, 5 , .25\r\n"
              "1,2,3,5,6,-1.5E+02\n"
              "51,0,0,0,1,1\r\n"  // outside the census
              "1,2,3,6,x,1\r\n"   // garbled count
              "2,0,0,0,7");       // ends inside an entry
    auto r = fresh();
    LoadReport report = load_file(WorkingFile::binnumber, dir.folder(), *r);
    EXPECT_EQ(r->bincount(1, 2, 3, 4, 0), 5);
    EXPECT_EQ(r->binmercury(1, 2, 3, 4), 0.25f);
    EXPECT_EQ(r->binmercury(1, 2, 3, 5), -150.0f);
    // The garbled count must leave the whole cell untouched, not store what could still be read.
    EXPECT_EQ(r->bincount(1, 2, 3, 6, 0), 0);
    ASSERT_EQ(report.issues.size(), 3u);
    EXPECT_EQ(report.issues[0].message(),
              "binnumber.dat: census entry 3 has a garbled number or a cell outside the census; skipped");
    // Skipped entries keep their number, so the cut one is entry 5 and not entry 3.
    EXPECT_EQ(report.issues[2].message(), "binnumber.dat: ends inside census entry 5; that entry was skipped");
}

// A census in the form it is written in takes a shorter road; whatever
// leaves that form part-way is read whole again with the same outcome.
TEST(WorkingFiles, CensusInItsWrittenFormAndLeavingItPartWay) {
    struct Case {
        std::string text;
        std::vector<std::string> issues;
    };
    // Each text holds the same two good entries, so the checks below are shared, and differs in
    // where it leaves the written form. A seventh field is not an error of its line: entries are
    // read field by field, so the 7 starts a third entry that then ends too early. The blank line
    // and the closing control character in the last text give no issue.
    const std::vector<Case> cases = {
        {"1,2,3,4,5,.25\r\n1,2,3,5,6,-1.5E+02\n", {}},
        {"1,2,3,4,5,.25\r\n51,0,0,0,1,1\r\n1,2,3,5,6,-1.5E+02\r\n",
         {"binnumber.dat: census entry 2 has a garbled number or a cell outside the census; skipped"}},
        {"1,2,3,4,5,.25\r\n1,2,3,5,6,-1.5E+02,7\r\n",
         {"binnumber.dat: ends inside census entry 3; that entry was skipped"}},
        {"1,2,3,4,5,.25\r\n1,2,3,5,6,-1.5E+02\r\n1,2,3,6,1,2.5.5\r\n",
         {"binnumber.dat: census entry 3 has a garbled number or a cell outside the census; skipped"}},
        {"1,2,3,4,5,.25\r\n\r\n1,2,3,5,6,-1.5E+02\r\n\x1a", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        dir.write("binnumber.dat", c.text);
        auto r = fresh();
        LoadReport report = load_file(WorkingFile::binnumber, dir.folder(), *r);
        EXPECT_EQ(r->bincount(1, 2, 3, 4, 0), 5);
        EXPECT_EQ(r->binmercury(1, 2, 3, 4), 0.25f);
        EXPECT_EQ(r->bincount(1, 2, 3, 5, 0), 6);
        EXPECT_EQ(r->binmercury(1, 2, 3, 5), -150.0f);
        // Only the text with 2.5.5 names this cell, and its garbled mercury must keep the valid
        // count of 1 out as well.
        EXPECT_EQ(r->bincount(1, 2, 3, 6, 0), 0);
        std::vector<std::string> messages;
        for (const LoadIssue& i : report.issues) messages.push_back(i.message());
        EXPECT_EQ(messages, c.issues);
    }
}

// Plain decimals of up to 15 digits are read by a shorter road than the
// general number reader: random ones, with and without a sign, a point and
// leading zeros, and a few past its reach, load as the general reader reads
// them.
TEST(WorkingFiles, CensusNumbersReadAsTheGeneralReaderReadsThem) {
    // The fixed seed and the plain remainders give the same numbers on every run and with every
    // standard library, so a failure can be repeated.
    std::mt19937 random(27);
    std::string text;
    std::vector<std::pair<std::array<int, 4>, double>> cells;
    for (int a = 1; a <= 20; ++a)
        for (int b = 1; b <= 25; ++b) {
            std::string number = random() % 4 == 0 ? "-" : "";
            // Gives 1 to 18 digits, so lengths 16 to 18 go past the shorter road.
            const int digits = static_cast<int>(random() % 18) + 1;
            // Runs from -1 to digits. Both ends leave the number without a point, as the loop
            // below only meets 0 to digits - 1; 0 gives a number that starts with the point, such
            // as .25.
            const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;
            for (int k = 0; k < digits; ++k) {
                if (k == point) number += '.';
                number += static_cast<char>('0' + random() % 10);
            }
            double expected = 0;
            // The sign is left out of the parse and put back afterwards, so the expected value is
            // built from the bare digits.
            const char* start = number.data() + (number[0] == '-' ? 1 : 0);
            std::from_chars(start, number.data() + number.size(), expected);
            if (number[0] == '-') expected = -expected;
            // The remainders keep the last two indexes within 1 to 17 and 1 to 12. The pair a, b
            // differs for each of the 500 entries, so no entry overwrites another.
            const std::array<int, 4> cell{a, b, a % 17 + 1, b % 12 + 1};
            cells.push_back({cell, expected});
            text += std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(cell[2]) + "," +
                    std::to_string(cell[3]) + ",1," + number + "\r\n";
        }
    TempDir dir;
    dir.write("binnumber.dat", text);
    auto r = fresh();
    EXPECT_TRUE(load_file(WorkingFile::binnumber, dir.folder(), *r).clean());
    for (const auto& [cell, expected] : cells) {
        SCOPED_TRACE(std::to_string(expected));
        // The expected double is narrowed to Single only here, so the load has to agree with text
        // read as a double and then rounded once more.
        EXPECT_EQ(r->binmercury(cell[0], cell[1], cell[2], cell[3]), static_cast<Single>(expected));
    }
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> folder_files(const TempDir& dir) {
    // A map is ordered by name, so two folders compare equal whatever order the directory lists
    // them in, and an extra file makes them differ as much as a changed one.
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        out[entry.path().filename().string()] = dir.read(entry.path().filename().string());
    return out;
}

TEST(WorkingFiles, ASaveThatFailsAnywhereKeepsEveryOldFileAndNamesTheFile) {
    TempDir dir;
    auto old_set = sample_tables();
    ASSERT_FALSE(cmdsaveallupdate(dir.folder(), *old_set).error.has_value());
    // For this file, keeping the old state means that it is absent, so a failed save must not
    // leave a new test.dat behind.
    std::filesystem::remove(dir.path() / "test.dat");  // one file of the set is not there yet
    const std::map<std::string, std::string> before = folder_files(dir);
    auto t = sample_tables();
    // The new set has to differ from the old one; otherwise a file already replaced would look the
    // same as one that was kept.
    t->plant(1).name = "RENAMED";
    t->idplant(1).name = "RENAMED";
    t->test(1).runid = "R9";

    for (bool rename : {false, true}) {
        // n is the position in save_order, counted from 1. A failed rename of file 5 comes after
        // four files have been replaced, so those four must be put back, while a failed write
        // comes before its file is touched.
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(std::string(rename ? "rename" : "write") + " of file " + std::to_string(n));
            testsupport::StepFiles files;
            (rename ? files.fail_rename : files.full_at_temporary) = n;
            platform::SetSaveResult r = cmdsaveallupdate(dir.folder(), *t, files);
            ASSERT_TRUE(r.error.has_value());
            EXPECT_EQ(r.outcome, platform::SetOutcome::kept_old);
            EXPECT_EQ(r.error->file, file_name(save_order[static_cast<std::size_t>(n - 1)]));
            EXPECT_EQ(r.error->reason,
                      rename ? "cannot be replaced: Input/output error" : "cannot be written: No space left on device");
            // Byte for byte the old set, no temporary or second name left behind.
            EXPECT_TRUE(folder_files(dir) == before);
        }
    }
    // Hard links that cannot be made do not stop the save.
    testsupport::StepFiles no_links;
    // The failed rounds left the old set in place, so this save starts from it and must bring in
    // the changed plant.
    no_links.no_links = true;
    EXPECT_FALSE(cmdsaveallupdate(dir.folder(), *t, no_links).error.has_value());
    EXPECT_EQ(dir.read("plant.dat"), file_bytes(WorkingFile::plant, *t));
}

TEST(WorkingFiles, ASuccessfulSaveFlushesTheFolderAfterTheRenames) {
    TempDir dir;
    auto t = sample_tables();
    testsupport::StepFiles files;
    ASSERT_FALSE(cmdsaveallupdate(dir.folder(), *t, files).error.has_value());
    const std::vector<std::string>& done = files.done();
    // Searches from the end, so the first match is the last rename made.
    auto last_rename =
        std::find_if(done.rbegin(), done.rend(), [](const std::string& s) { return s.starts_with("rename"); });
    EXPECT_EQ(files.renames(), 20);
    // The range runs from the last step back to the last rename, so it holds only what came after
    // it. Finding nothing returns its end, which is last_rename itself, and fails the check.
    EXPECT_NE(std::find(done.rbegin(), last_rename, "sync folder"), last_rename);
    // Twenty files and no more: whatever the save made along the way, such as temporaries or its
    // journal, must be gone.
    EXPECT_EQ(folder_files(dir).size(), 20u);

    // A folder that cannot be flushed: the files are in place, and the error says so.
    testsupport::StepFiles no_sync;
    no_sync.fail_sync = 2;
    platform::SetSaveResult r = cmdsaveallupdate(dir.folder(), *t, no_sync);
    ASSERT_TRUE(r.error.has_value());
    // An error does not always mean that the old set is in place. With not_flushed the new files
    // are already there, so a caller has to look at the outcome and not only at the error.
    EXPECT_EQ(r.outcome, platform::SetOutcome::not_flushed);
    EXPECT_EQ(dir.read("plant.dat"), file_bytes(WorkingFile::plant, *t));
}

TEST(WorkingFiles, ASaveIntoAReadOnlyFolderKeepsEveryOldFile) {
    TempDir dir;
    auto old_set = sample_tables();
    ASSERT_FALSE(cmdsaveallupdate(dir.folder(), *old_set).error.has_value());
    const std::map<std::string, std::string> before = folder_files(dir);
    auto t = sample_tables();
    t->plant(1).name = "RENAMED";
    // Without write permission on the folder no entry can be made or replaced in it, even though
    // the files themselves could still be written.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // The superuser is not held back by permission bits, so the save has to run without those
    // rights or it would simply succeed. The checks are folded into one returned bool, which is
    // tested out here.
    EXPECT_TRUE(testsupport::run_unprivileged([&] {
        platform::SetSaveResult r = cmdsaveallupdate(dir.folder(), *t);
        // The journal, written first, names the folder.
        return r.error && r.error->file == dir.path().string() &&
               r.error->reason == "cannot be written: Permission denied";
    }));
    // Put back before anything else, since the files of a folder without write permission cannot
    // be deleted.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_TRUE(folder_files(dir) == before);
}

TEST(WorkingFiles, EraseClearsTheImportedTablesAndBlanksNames) {
    auto t = sample_tables();
    cmderase(*t);
    EXPECT_EQ(t->unit_count(), 0);
    EXPECT_EQ(t->plant_count(), 0);
    EXPECT_EQ(t->owner_count(), 0);
    EXPECT_EQ(t->meas_count(), 0);
    EXPECT_EQ(t->lastunit(), 0);
    EXPECT_EQ(name_count(t->boilers), 0);
    EXPECT_EQ(t->boilers(1), "");
    // Fuels 1 and up get names of 35 blanks; element 0 is checked on its own because it is handled
    // differently.
    EXPECT_EQ(t->idfuel(7).name.str(), std::string(35, ' '));
    EXPECT_TRUE(t->idfuel(0).name.empty());
    EXPECT_EQ(t->unitc(7).boilerid.str(), std::string(25, '\0'));
    EXPECT_TRUE(t->idplant(500).name.empty());
    // Elements 500 and 501 mark the border of the erase: the first has its name emptied, the
    // second still has the NULs of a field never written.
    EXPECT_EQ(t->idplant(501).name.str(), std::string(20, '\0'));
    EXPECT_TRUE(t->idunit(2000).unitname.empty());
    EXPECT_TRUE(t->emfactor(30, 2).efname.empty());
    EXPECT_EQ(t->emfactor(30, 2).eftotal, 0.0f);
    // Element 0 lies outside the factor rows, which start at 1, so its text stays NUL.
    EXPECT_EQ(t->emfactor(0, 0).efname.str(), std::string(25, '\0'));
    EXPECT_EQ(t->emfactorf(11, 30).sdelem, 0.0f);
    // Kept: suppliers, bins, tests, emfactorfs, census, method-2 tables.
    EXPECT_EQ(t->coalsupply_count(), 1);
    EXPECT_EQ(t->binindex(5).Code.str(), "CPB");
    EXPECT_EQ(t->test_count(), 2);
    EXPECT_EQ(t->emfactorfs(11, 20).ntests, 4.0f);
    EXPECT_EQ(t->bincount(1, 3, 2, 1, 0), 4);
    EXPECT_EQ(t->partfactors2(13).devname.str().substr(0, 2), "FF");

    // With the counts at 0 the counted files come out empty, while idfuel.dat keeps its fixed 100
    // * 36 = 3600 bytes.
    EXPECT_EQ(file_bytes(WorkingFile::unit, *t), "");
    EXPECT_EQ(file_bytes(WorkingFile::boiler, *t), "");
    std::string idfuel = file_bytes(WorkingFile::idfuel, *t);
    ASSERT_EQ(idfuel.size(), 3600u);
    // Record 7 starts at byte 216. Its first byte is 0 and the 35 characters of the name follow as
    // blanks.
    EXPECT_EQ(idfuel.substr(36 * 6, 36), std::string(1, '\0') + std::string(35, ' '));
}

}  // namespace

namespace {

TEST(WorkingFiles, CountedFilesThatDisagreeAreNamed) {
    struct Row {
        int line;
        std::map<WorkingFile, std::size_t> records;
        std::vector<std::string> issues;
    };
    using W = WorkingFile;
    // 130 records are 10 units of 13 months and agree with 10 units. 13 * 11 + 5 = 148 are 11
    // whole units and 5 records of a twelfth, which gives two issues: one for the broken unit and
    // one for 11 against 10.
    const Row rows[] = {
        {__LINE__, {{W::plant, 3}, {W::idplant, 3}, {W::unit, 10}, {W::idunit, 10}, {W::fueluse, 130}}, {}},
        {__LINE__, {{W::plant, 3}}, {}},  // a missing idplant.dat is not compared
        {__LINE__,
         {{W::plant, 3}, {W::idplant, 5}, {W::unit, 10}, {W::idunit, 9}},
         {"idplant.dat: holds 5 plant identifications, but plant.dat holds 3 plants",
          "idunit.dat: holds 9 unit identifications, but unit.dat holds 10 units"}},
        {__LINE__,
         {{W::unit, 10}, {W::fueluse, 13 * 11 + 5}},
         {"fueluse.dat: ends inside the 13 months of unit 12 (5 of its records)",
          "fueluse.dat: holds the fuel use of 11 units, but unit.dat holds 10 units"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // disagreements works from the record counts of the report alone, so no file is written or
        // loaded here.
        LoadReport loaded;
        loaded.records = row.records;
        std::vector<std::string> got;
        for (const LoadIssue& i : disagreements(loaded)) got.push_back(i.message());
        EXPECT_EQ(got, row.issues);
    }
}

TEST(WorkingFiles, ASaveSaysWhatItWouldLeaveOutOfASetThatDisagreed) {
    TempDir dir;
    auto t = sample_tables();
    ASSERT_FALSE(cmdsaveallupdate(dir.folder(), *t).error.has_value());
    // Unit 3 lies above the fuel use count of 2 in the sample, but it has no fuel use, so there is
    // nothing to drop.
    EXPECT_TRUE(save_would_drop(*t).empty());
    // idplant.dat and fueluse.dat hold more than plant.dat and unit.dat count.
    t->idplant(t->plant_count() + 2).pfcode = "EXTRA";
    t->unitcoal(t->lastunit() + 1, 4).fuel[1] = 3;
    // The second number in each message is the highest element in use and not how many are filled:
    // with 2 plants counted and only element 4 set, it reads 2 of the 4, although element 3 is
    // empty. Fuel use in unit 3 alone makes it 2 of the 3 units.
    EXPECT_EQ(save_would_drop(*t),
              (std::vector<std::string>{"idplant.dat would keep " + std::to_string(t->plant_count()) + " of the " +
                                            std::to_string(t->plant_count() + 2) +
                                            " plant identifications in memory (the plant count of plant.dat)",
                                        "fueluse.dat would keep " + std::to_string(t->lastunit()) + " of the " +
                                            std::to_string(t->lastunit() + 1) +
                                            " units with fuel use in memory (the whole units that fueluse.dat held)"}));
}

}  // namespace

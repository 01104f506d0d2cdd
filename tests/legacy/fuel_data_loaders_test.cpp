/*
 * Feeds fixed-column fuel files to the loaders and checks what they leave behind: concentration
 * bounds per compound and fuel, new names in the registry, and log lines for input that is skipped
 * or cut. New names are numbered in the order they first appear, and the tests use these numbers
 * as indexes. A scripted host stands in for the screen, counting event calls and answering the
 * file dialog. Later runs in a test build on what the earlier ones stored.
 */
#include "legacy/fuel_data_loaders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_fixture.h"
#include "platform/scripted_host.h"
#include "support/temp_dir.h"

namespace {

using legacytest::items;

// progress takes host and log takes dir, so each has to be declared below the member it needs.
struct Loaders {
    testsupport::TempDir dir;
    legacytest::ListsForm form;
    legacy::CompoundRegistry registry;
    legacy::ConcentrationRanges concrange;
    platform::ScriptedHost host;
    platform::ScriptedProgress progress{host};
    database::ErrorLog log{dir.folder()};
    Loaders() { registry.programdir = dir.folder(); }
    // nk is the fuel code: 50 fills slot 0 of the ranges and 48 fills slot 1.
    database::ImportResult coal(std::string_view fixture, int nk) {
        return legacy::coalfileload(registry, form.List1, concrange, legacytest::fixture_path(fixture), nk, progress,
                                    log);
    }
};

TEST(Coalfileload, HighestValuesGrowAcrossRunsLowestAreSeededAgain) {
    Loaders l;
    // The last index picks the bound: 0 is the lowest value and 1 the highest.
    l.concrange(151, 0, 0) = 42;  // compounds above 150 keep their lowest value
    const database::ImportResult first = l.coal("coal1.PRN", 50);
    EXPECT_EQ(first.stored, 5);
    EXPECT_EQ(l.host.do_events_count, 1);
    EXPECT_EQ(items(l.form.List1), (std::vector<std::string>{"Arsenic", "Mercury", "Lead"}));
    // Arsenic: 12.5, 0 and 7.25; a 0 never becomes a lowest value.
    EXPECT_EQ(l.concrange(1, 0, 0), 7.25);
    EXPECT_EQ(l.concrange(1, 0, 1), 12.5);
    // Mercury's one value lies above the seed of 5000, so its lowest stays there.
    EXPECT_EQ(l.concrange(2, 0, 0), 5000);
    EXPECT_EQ(l.concrange(2, 0, 1), 6000);
    // Lead's -1 sets neither bound.
    EXPECT_EQ(l.concrange(3, 0, 0), 5000);
    EXPECT_EQ(l.concrange(3, 0, 1), 0);
    EXPECT_EQ(l.concrange(151, 0, 0), 42);

    ASSERT_EQ(l.coal("coal2.PRN", 50).stored, 2);
    EXPECT_EQ(l.concrange(1, 0, 0), 9);     // the second run's own lowest
    EXPECT_EQ(l.concrange(1, 0, 1), 12.5);  // the largest of both runs
    // In the first run 6000 left the seed standing; the 100 of this file is below 5000 and becomes
    // the lowest.
    EXPECT_EQ(l.concrange(2, 0, 0), 100);
    EXPECT_EQ(l.concrange(2, 0, 1), 6000);
    EXPECT_EQ(l.concrange(3, 0, 0), 5000);  // reseeded, no value in the second run

    // Another fuel code fills its own slot only.
    ASSERT_EQ(l.coal("coal2.PRN", 48).stored, 2);
    EXPECT_EQ(l.concrange(1, 1, 1), 9);
    EXPECT_EQ(l.concrange(1, 0, 1), 12.5);
    EXPECT_TRUE(l.log.lines().empty());
}

TEST(Coalfileload, AtMostThirtyValuesOfOneCompoundPerFile) {
    Loaders l;
    std::string file = "HEADING\r\n";
    for (int i = 1; i <= 31; ++i) {
        std::string line(74, ' ');
        // The name goes to index 20 and the value to index 60. Each replacement keeps the length,
        // so the columns do not move.
        line.replace(20, 7, "Arsenic");
        line.replace(60, 3, std::to_string(100 + i));
        file += line + "\r\n";
    }
    l.dir.write("many.PRN", file);
    const database::ImportResult result =
        legacy::coalfileload(l.registry, l.form.List1, l.concrange, l.dir.folder() + "many.PRN", 50, l.progress, l.log);
    EXPECT_EQ(result.stored, 30);
    EXPECT_EQ(l.concrange(1, 0, 1), 130);
    EXPECT_EQ(legacytest::log_lines(l.log),
              (std::vector<std::string>{"skipped line 32 of " + l.dir.folder() +
                                        "many.PRN: more than 30 values of one compound"}));
}

TEST(Coalfileload, UnreadableFileChangesNothing) {
    Loaders l;
    const database::ImportResult result =
        legacy::coalfileload(l.registry, l.form.List1, l.concrange, l.dir.folder() + "none.PRN", 50, l.progress, l.log);
    EXPECT_TRUE(result.file_error);
    // A 5000 here would mean that the seeding ran before the file was known to be readable.
    EXPECT_EQ(l.concrange(1, 0, 0), 0);  // not reseeded
    EXPECT_EQ(l.host.do_events_count, 0);
}

TEST(Cmdupdatetraceoil, RegistersNamesAndStoresNoConcentration) {
    Loaders l;
    const database::ImportResult result =
        legacy::cmdupdatetraceoil(l.registry, l.form.List1, legacytest::fixture_path("trace.PRN"), l.log);
    EXPECT_EQ(result.stored, 2);
    EXPECT_EQ(items(l.form.List1), (std::vector<std::string>{"Arsenic", "Nickel"}));
    EXPECT_EQ(l.registry.compound(1).gasconc, 0);
    EXPECT_EQ(l.registry.compound(2).gasconc, 0);
    // Two records of 50 bytes each.
    EXPECT_EQ(l.dir.read("compound.dat").size(), 100u);

    // Fuel code 46 is the one that stores the concentration, in memory and file.
    std::string line(54, ' ');
    // In an oil line the name starts at index 16 and the value at index 48.
    line.replace(16, 7, "Arsenic");
    line.replace(48, 4, "0.12");
    legacy::transloilc(l.registry, l.form.List1, line, 46, l.log);
    EXPECT_EQ(l.registry.compound(1).gasconc, 0.12f);
    // The concentration takes bytes 40 to 43 of the first record, right behind the 40-character
    // name.
    EXPECT_EQ(l.dir.read("compound.dat").substr(40, 4), legacytest::Bytes{}.f32(0.12f).b);
}

TEST(Cmdupdcoal, ReadsTheFileAndDeletesNothing) {
    Loaders l;
    l.dir.write("concen.dat", "kept");
    const database::ImportResult result = legacy::cmdupdcoal(legacytest::fixture_path("coal1.PRN"), l.log);
    EXPECT_EQ(result.lines, 5);
    EXPECT_EQ(l.dir.read("concen.dat"), "kept");
    EXPECT_TRUE(items(l.form.List1).empty());
}

TEST(ChooseDataSetFile, ACancelOrAPatternAnswersNoFile) {
    Loaders l;
    // No answer is queued, which counts as a cancel. The host still records the dialog, so its
    // settings can be checked.
    EXPECT_EQ(legacy::choose_data_set_file(l.form.CommonDialog1, l.host, "/data/"), std::nullopt);
    ASSERT_EQ(l.host.file_dialogs.size(), 1u);
    EXPECT_EQ(l.host.file_dialogs[0].filter, "Data set files (*.PRN) ");
    EXPECT_EQ(l.host.file_dialogs[0].file_name, "*.PRN");
    EXPECT_EQ(l.host.file_dialogs[0].init_dir, "/data/");
    EXPECT_EQ(l.host.file_dialogs[0].filter_index, 2);
    // Accepting the unchanged pattern gives a path that still holds the *, which names no single
    // file.
    l.host.file_answers.push_back(std::string("/data/*.PRN"));
    EXPECT_EQ(legacy::choose_data_set_file(l.form.CommonDialog1, l.host, "/data/"), std::nullopt);
    l.host.file_answers.push_back(std::string("/data/oil.PRN"));
    EXPECT_EQ(legacy::choose_data_set_file(l.form.CommonDialog1, l.host, "/data/"), "/data/oil.PRN");
}

}  // namespace

namespace {

// A line longer than the 250-character buffer is read up to there, logged
// and counted as noted, so the log lines and the counts agree.
TEST(Cmdupdatetraceoil, ALineCutByTheBufferIsNoted) {
    Loaders l;
    std::string line(54, ' ');
    line.replace(16, 7, "Arsenic");
    // 54 + 300 = 354 characters, over the limit of 250, but the name lies before the cut. The
    // second line fits, so noted stays at 1.
    l.dir.write("long.PRN", "heading\r\n" + line + std::string(300, 'x') + "\r\n" + line + "\r\n");
    const database::ImportResult result =
        legacy::cmdupdatetraceoil(l.registry, l.form.List1, l.dir.folder() + "long.PRN", l.log);
    EXPECT_EQ(result.lines, 2);
    EXPECT_EQ(result.noted, 1);
    EXPECT_EQ(legacytest::log_lines(l.log),
              (std::vector<std::string>{"line 2 of " + l.dir.folder() +
                                        "long.PRN: longer than 250 characters; read up to there"}));
}

}  // namespace

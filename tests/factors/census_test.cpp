#include "factors/census.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/working_files.h"
#include "factors/bins.h"
#include "platform/scripted_host.h"
#include "support/report_text.h"
#include "support/temp_dir.h"
#include "support/unit_database.h"

namespace factors {
namespace {

// Records what the census shows: its progress steps in the host's calls,
// its caption line texts among them.
struct RecordedDisplay {
    platform::ScriptedHost host;
    platform::Progress& progress = host.progress;
    CaptionLine caption_line = [this](std::string_view text) { host.note("caption line " + std::string(text)); };
};

// What a census run writes besides the tables: its report, error log and
// display. Each call runs the census over `t` into the same report.
struct CensusRun {
    testsupport::TempDir dir;
    database::ErrorLog log{dir.folder()};
    RecordedDisplay display;
    database::ReportBuffer report;
    void operator()(database::Tables& t) { cmdunittype(report, t, log, display.progress, display.caption_line); }
};

// Unit u as the first unit of plant p, with its capacity and categories.
void add_unit(database::Tables& t, int u, int plant, float mw, int boiler, int pm, int so2, const char* name) {
    testsupport::UnitDatabase(t).unit(u, plant, 1, name);
    database::unitcrec& c = t.unitc(u);
    c.plantno = static_cast<database::Integer>(plant);
    c.mw = mw;
    c.boiler = static_cast<database::Byte>(boiler);
    c.pm = static_cast<database::Byte>(pm);
    c.so2 = static_cast<database::Byte>(so2);
}

// Unit u burns tons of the code in a fuel slot of a month, at ppm mercury.
void burn(database::Tables& t, int u, int month, int slot, int code, float tons, float ppm) {
    testsupport::UnitDatabase(t).burn(u, month, slot, code, tons);
    t.unitcoal(u, month).conc[static_cast<std::size_t>(slot)] = ppm;
}

// Plant RIVER burns codes 203 and 102, plant HILL code 204. Units 1 (100 MW)
// and 2 (600 MW) stand at RIVER, 3 (600.5 MW) and 4 (no categories) at HILL.
// One unit-configuration row lists bin 7 for 203 with cold ESP and no SO2
// control; row 2 is free but already holds bin 9.
database::Tables census_fixture() {
    database::Tables t;
    database::preset_idfuel(t);
    testsupport::UnitDatabase(t)
        .fuel(1, "Bituminous high S")
        .fuel(2, "NONE")
        .fuel(3, "Bituminous")
        .fuel(4, "Subbituminous")
        .plant(1, "RIVER")
        .plant(2, "HILL");
    t.emfactor(1, 0).efname = "PC/NONOX/SCR";
    t.emfactor(1, 2).efname = "ESP-CS";
    t.emfactor(1, 1).efname = "WET SCRUB";
    t.emfactor(4, 1).efname = "NONE";
    t.plant(1).fuelno[1] = 203;
    t.plant(1).fuelno[2] = 102;
    t.plant(2).fuelno[3] = 204;
    t.idplant(1).name = "RIVER";
    t.idplant(2).name = "HILL";
    add_unit(t, 1, 1, 100, 1, 1, 4, "R1");
    add_unit(t, 2, 1, 600, 1, 1, 1, "R2");
    add_unit(t, 3, 2, 600.5f, 1, 1, 4, "H3");
    add_unit(t, 4, 2, 50, 0, 0, 0, "H4");
    burn(t, 1, 1, 1, 203, 1000, 0.1f);  // 0.09072 kg
    burn(t, 1, 2, 3, 203, 1000000, 0.1f);
    burn(t, 2, 2, 2, 102, 500000, 0.2f);
    burn(t, 3, 3, 1, 204, 3000000, 0.05f);
    burn(t, 4, 3, 1, 204, 1000000, 0.1f);
    database::binindexrec& row = t.binindex(1);
    row.unitfuel = 203;
    row.unitboiler = 1;
    row.unitpm = 1;
    row.unitso2 = 4;
    row.unitcode = 7;
    t.binindex(2).unitcode = 9;
    t.binindex(7).efactor = 1.25f;
    t.binindex(9).efactor = 0.5f;
    return t;
}

TEST(Census, CountsEveryPlantFuelOfAUnitAndItsMercuryOnlyWhereBurned) {
    database::Tables t = census_fixture();
    CensusRun run;
    run(t);

    // Fuel slots in the order met: 203, 102, 204.
    EXPECT_EQ(t.bincount(1, 0, 0, 0, 0), 203);
    EXPECT_EQ(t.bincount(2, 0, 0, 0, 0), 102);
    EXPECT_EQ(t.bincount(3, 0, 0, 0, 0), 204);
    // Unit 1 in both slots of its plant, whether it burned the fuel or not.
    EXPECT_EQ(t.bincount(1, 1, 1, 4, 0), 1);
    EXPECT_EQ(t.bincount(2, 1, 1, 4, 0), 1);
    EXPECT_FLOAT_EQ(t.binmercury(1, 1, 1, 4), 0.09072f + 90.72f);
    EXPECT_EQ(t.binmercury(2, 1, 1, 4), 0);
    EXPECT_FLOAT_EQ(t.binmercury(2, 1, 1, 1), 90.72f);
    // Capacity classes: 100 MW, 600 MW and 600.5 MW.
    EXPECT_EQ(t.bincount(1, 1, 1, 4, 1), 1);
    EXPECT_EQ(t.bincount(1, 1, 1, 1, 2), 1);
    EXPECT_EQ(t.bincount(3, 1, 1, 4, 3), 1);
    EXPECT_EQ(capacity_class(100), 1);
    EXPECT_EQ(capacity_class(600), 2);
    EXPECT_EQ(capacity_class(600.5f), 3);
    // A unit without categories leaves the slot's code in plane 0.
    EXPECT_EQ(t.bincount(3, 0, 0, 0, 1), 1);
    EXPECT_FLOAT_EQ(t.binmercury(3, 0, 0, 0), 90.72f);
    // Cell numbers of the census table.
    EXPECT_EQ(t.bincount(1, 1, 1, 1, 4), 1);
    EXPECT_EQ(t.bincount(1, 1, 1, 4, 4), 2);
    EXPECT_EQ(t.bincount(3, 1, 1, 4, 4), 5);
    // The bar moves per unit (4 units, 4 / 2 a step), then per fuel slot of
    // the census table and of the bin listing.
    EXPECT_EQ(run.display.host.calls_text(),
              "progress \"calculating unit type data \"\n"
              "progress 0.5\nprogress 1\nprogress 1.5\nprogress 2\n"
              "caption line Preparing text for display \n"
              "progress 2\nprogress 4\nprogress 6\n"
              "progress 3\nprogress 6\nprogress 9\n"
              "progress done\n");
    EXPECT_TRUE(run.log.lines().empty());
}

TEST(Census, ReportOfTheSmallFixture) {
    database::Tables t = census_fixture();
    CensusRun run;
    run(t);
    // Three sections, each closed by the end marker.
    EXPECT_EQ(
        run.report.to_text(),
        testsupport::report_text(
            "2B64", testsupport::lines_of(
                        "  Number of units for Fuel Types, Boilers, PM controls, and SO2 controls.\n"
                        "\n"
                        "\n"
                        "FUEL TYPE SUMMARY OF COAL USE\n"
                        "102   \t 500000\n"
                        "203   \t 1001000\n"
                        "204   \t 4000000\n"
                        "BITUNINIOUS COAL USE BY UNIT\n"
                        " 1     \t1001000    \tRIVER                        \tR1\n"
                        "=============================================================\n"
                        "\n"
                        " ID\t No.   \tkg Hg    \tfuel types                             \tboiler type        \tPM "
                        "contr.          \tSO2 cont.   \tNOx cont.\tLarg\tMedi\tSmall\n"
                        "001 \t 1    \t.        \tBituminous                             \tPC/NONOX/SCR       \tESP-CS "
                        "            \tWET SCRUB   \tSCR      \t    \t1   \t    \t1 \t1 \t1 \t1\n"
                        "002 \t 1    \t90.811   \tBituminous                             \tPC/NONOX/SCR       \tESP-CS "
                        "            \tNONE        \tSCR      \t    \t    \t1   \t1 \t1 \t1 \t4\n"
                        "003 \t 1    \t90.72    \tBituminous high S                      \tPC/NONOX/SCR       \tESP-CS "
                        "            \tWET SCRUB   \tSCR      \t    \t1   \t    \t2 \t1 \t1 \t1\n"
                        "004 \t 1    \t.        \tBituminous high S                      \tPC/NONOX/SCR       \tESP-CS "
                        "            \tNONE        \tSCR      \t    \t    \t1   \t2 \t1 \t1 \t4\n"
                        "005 \t 1    \t136.08   \tSubbituminous                          \tPC/NONOX/SCR       \tESP-CS "
                        "            \tNONE        \tSCR      \t1   \t    \t    \t3 \t1 \t1 \t4\n"
                        "Total coal burned 5501000 short tons (dry)\n"
                        "Total mercury in coal 408kg (.45 tons)\n"
                        " a large unit is >600 MW and a medium unit is >100 MW.\n"
                        "A listing of units by unit type codes\n"
                        " ID      \tunit          \tplant                                       \tfuel\n"
                        "  2      \tR1            \tRIVER                                       \tBituminous\n"
                        "  3      \tR2            \tRIVER                                       \tBituminous high S\n"
                        "  5      \tH3            \tHILL                                        \tSubbituminous\n"
                        "  0      \tH4            \tHILL                                        \tSubbituminous\n"
                        " Number kg Hg in     emf       kg Hg stack       control type\n"
                        "2   1   90.811       1.        90.811             7   Bituminous                              "
                        "PC/NONOX/SCR        ESP-CS         NONE\n"
                        "Total national mercury in coal 91kg (.1 tons)\n"
                        "Total national mercury emissions 91kg (.1 tons)\n")));
}

TEST(Census, UnmatchedCellTakesTheFirstFreeRowAndIsListedNextTime) {
    database::Tables t = census_fixture();
    CensusRun run;
    run(t);
    // Cell 1 (203, 1, 1, 1) found no row: free row 2 takes it, naming bin 90.
    const database::binindexrec& added = t.binindex(2);
    EXPECT_EQ(added.unitfuel, 203);
    EXPECT_EQ(added.unitboiler, 1);
    EXPECT_EQ(added.unitpm, 1);
    EXPECT_EQ(added.unitso2, 1);
    EXPECT_EQ(added.unitcode, kNoBin);
    EXPECT_EQ(t.binindex(3).unitfuel, 102);
    EXPECT_EQ(t.binindex(3).unitcode, kNoBin);
    // Section 3 of the first run lists only the matched cell 2.
    const std::string first = run.report.to_text();
    EXPECT_EQ(first.find("\n1   1   "), std::string::npos);
    EXPECT_NE(first.find("\n2   1   90.811       1.        90.811             7   Bituminous"), std::string::npos);

    // The second run lists the cell with bin 90 and its factor 1, as the
    // estimates use them.
    database::ReportBuffer again;
    cmdunittype(again, t, run.log, run.display.progress, run.display.caption_line);
    const std::string second = again.to_text();
    EXPECT_NE(second.find("\n1   1   .            1.        .                  90  Bituminous"), std::string::npos);
    EXPECT_EQ(t.binindex(6).unitfuel, 0);  // nothing added the second time
}

TEST(Census, LeavesEveryLookupAsItWasBeforeIt) {
    database::Tables t = census_fixture();
    t.binindex(0).efactor = 0.3f;  // a free row's bin 0, which the added rows must not give
    t.binindex(kNoBin).specpart = 0.25f;
    struct Row {
        int line;
        int fuel;
        int boiler, pm, so2;
    } rows[] = {
        {__LINE__, 203, 1, 1, 1},  // free row 2 held bin 9 (factor .5)
        {__LINE__, 102, 1, 1, 1},  // free row 3 held bin 0 (factor .3)
        {__LINE__, 203, 1, 1, 4},  // listed by row 1: bin 7, factor 1.25 used as 1
    };
    auto lookup = [&](const Row& r) {
        return unitbinfactor(t.binindex, t.emfactor, LookupOptions{}, 1, r.fuel, r.boiler, r.so2, r.pm, 1);
    };
    std::vector<UnitBin> before;
    for (const Row& r : rows) before.push_back(lookup(r));
    EXPECT_EQ(before[0].bin, kNoBin);
    EXPECT_EQ(before[0].factor, 1);

    CensusRun run;
    run(t);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].line);
        const UnitBin after = lookup(rows[i]);
        EXPECT_EQ(after.bin, before[i].bin);
        EXPECT_EQ(after.factor, before[i].factor);
        EXPECT_EQ(after.speciation, before[i].speciation);
    }
}

// A census clears only the parts of its tables written since the last one:
// cells a loaded census file or an earlier census filled and this one does
// not fill must still read 0 after it, every plane included.
TEST(Census, ARunLeavesTheTablesAFirstRunWouldLeave) {
    auto changed = [](database::Tables& t) {
        t.unitc(1).boiler = 2;         // moves to another cell
        t.unitc(3).so2 = 2;            // so does its mercury
        t.unitcoal(2, 2).fuel[2] = 0;  // burns nothing now
        t.plant(2).fuelno[3] = 0;      // a plant fuel slot emptied
        t.plant(2).fuelno[5] = 205;    // another one taken
        t.idunit(4).plantno = 1;       // moves to the other plant
    };
    database::Tables rerun = census_fixture();
    rerun.bincount(40, 20, 15, 10, 0) = 6;  // as a loaded census file leaves them
    rerun.binmercury(40, 20, 15, 10) = 2.5f;
    rerun.bincount(50, 25, 17, 12, 0) = 1;
    CensusRun run;
    run(rerun);
    EXPECT_EQ(rerun.bincount(40, 20, 15, 10, 0), 0);
    changed(rerun);
    run(rerun);

    database::Tables first = census_fixture();
    changed(first);
    run(first);
    EXPECT_TRUE(rerun.bincount == first.bincount);
    EXPECT_TRUE(rerun.binmercury == first.binmercury);
    EXPECT_NE(first.bincount(1, 2, 1, 4, 0), 0);  // the change moved a unit
}

TEST(Census, NoxTextOfTheBoilerName) {
    struct Row {
        int line;
        const char* name;
        const char* nox;
    } rows[] = {
        {__LINE__, "PC/NONOX/SCR", "SCR"}, {__LINE__, "PC/NOX/SNCR", "SNCR"}, {__LINE__, "PC/NONOX", "NONOX"},
        {__LINE__, "PC/NOX", "NOX"},       {__LINE__, "CYCLONE", "  "},       {__LINE__, "pc/nox", "  "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(nox_text(r.name), r.nox);
    }
}

TEST(Census, WrittenToTheCensusFileAndReadBackAtStartUp) {
    database::Tables t = census_fixture();
    CensusRun run;
    run(t);
    ASSERT_FALSE(database::save_file(database::WorkingFile::binnumber, run.dir.folder(), t));
    // One line per non-empty cell: slot, categories, plane 0, kg. The slot
    // codes stand in the cells with all categories 0.
    const std::string bytes = database::file_bytes(database::WorkingFile::binnumber, t);
    EXPECT_EQ(bytes.substr(0, bytes.find('\n', bytes.find('\n') + 1) + 1), "1,0,0,0,203,0\r\n1,1,1,1,1,0\r\n");

    database::Tables loaded;
    EXPECT_TRUE(database::load_file(database::WorkingFile::binnumber, run.dir.folder(), loaded).clean());
    for (int a = 0; a <= 50; ++a)
        for (int b = 0; b <= 25; ++b)
            for (int c = 0; c <= 17; ++c)
                for (int d = 0; d <= 12; ++d) {
                    ASSERT_EQ(loaded.bincount(a, b, c, d, 0), t.bincount(a, b, c, d, 0));
                    ASSERT_EQ(loaded.binmercury(a, b, c, d), t.binmercury(a, b, c, d));
                }
    EXPECT_EQ(loaded.bincount(1, 1, 1, 4, 4), 0);  // planes 1 to 4 are not saved
}

TEST(Census, WhatTheTablesCannotHoldIsLoggedAndLeftOut) {
    database::Tables t = census_fixture();
    add_unit(t, 5, 2, 50, 30, 1, 1, "H5");   // boiler/NOx category 30 lies outside the census
    add_unit(t, 6, 7, 50, 1, 1, 1, "X6");    // plant 7 has no fuel codes: nothing to count
    add_unit(t, 7, 600, 50, 1, 1, 1, "X7");  // no such plant
    CensusRun run;
    run(t);
    EXPECT_EQ(std::vector<std::string>(run.log.lines().begin(), run.log.lines().end()),
              (std::vector<std::string>{
                  "unit type report: unit 5 has a category outside the census; left out",
                  "unit type report: unit 7 has plant 600, which is not in the plant table; left out"}));

    database::Tables many = census_fixture();
    for (int j = 1; j <= 10; ++j)
        many.plant(1).fuelno[static_cast<std::size_t>(j)] = static_cast<database::Integer>(300 + j);
    for (int p = 3; p <= 7; ++p) {
        many.set_plant_count(p);
        for (int j = 1; j <= 10; ++j)
            many.plant(p).fuelno[static_cast<std::size_t>(j)] = static_cast<database::Integer>(100 * p + j);
        add_unit(many, p + 2, p, 50, 1, 1, 1, "M");
    }
    database::ErrorLog many_log(run.dir.folder());
    cmdunittype(run.report, many, many_log, run.display.progress, run.display.caption_line);
    ASSERT_FALSE(many_log.lines().empty());
    EXPECT_EQ(many_log.lines()[0],
              "unit type report: fuel code 710 of unit 9 finds no free census fuel slot; left out");
}

}  // namespace
}  // namespace factors

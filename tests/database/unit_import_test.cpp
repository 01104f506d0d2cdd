/*
 * Writes small unit exports to a test folder, runs the import over them and checks the tables, the
 * returned counts and the log. The import has two passes over the same file: processunits numbers
 * plants, owners, operators and units and fills their records, and processunits2 then adds fuels
 * and equipment names to the units already numbered. Both passes must count the lines alike, or
 * the second would write to the wrong unit. cmdupdateplant runs the whole import on a folder,
 * while some tests call a pass directly to see its work alone.
 */
#include "database/unit_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_test_support.h"

namespace {

using importtest::UnitLine;

// Tables, registry, log and folder come from the base fixture; the helpers here only put an export
// in place and start an import on it.
struct UnitImport : importtest::ImportFixture {
    std::string write(const std::vector<UnitLine>& units) {
        dir.write("partIIExport.txt", importtest::unit_export(units));
        return dir.folder() + "partIIExport.txt";
    }
    std::string write_lines(const std::vector<std::string>& data) {
        return importtest::write_export(dir, "partIIExport.txt", 2, data);
    }
    // Goes through cmdupdateplant, which takes the folder and finds the export there by itself,
    // whereas processunits and processunits2 are handed the full path.
    database::UnitImportResult both(const std::vector<UnitLine>& units) {
        write(units);
        return database::cmdupdateplant(*t, registry, dir.folder(), log);
    }
};

TEST_F(UnitImport, FirstPassFillsTheTablesFieldByField) {
    UnitLine a;  // plant A, owner A
    UnitLine b = a;
    b.unit = "2";
    b.mw = "250.5";
    b.coal = "X";  // upper case is no mark
    UnitLine c;
    c.owner = "OWNER B";
    c.operator_ = "OPERATOR B";
    // The quotes and the doubled blank are both deliberate: the import must drop the first and
    // leave the second alone.
    c.plant = "\"PLANT  B\"";
    c.pfcode = "P2";
    c.state = "PA";
    c.unit = " 3a ";
    c.boiler_category = " cyclone ";
    auto r = database::processunits(*t, registry, write({a, b, c}), log);

    EXPECT_EQ(r.units, 3);
    EXPECT_EQ(r.plants, 2);
    EXPECT_EQ(r.owners, 2);
    EXPECT_EQ(r.operators, 2);
    EXPECT_EQ(r.plant_list, (std::vector<std::string>{"PLANT A", "PLANT  B"}));
    EXPECT_EQ(t->plant(0).index, 2);
    // Element 0 of a table holds its count, here as text with a blank on either side; the plant
    // table has it as a number in index, and the pfcode below has no leading blank.
    EXPECT_EQ(t->owner(0).name.str().substr(0, 3), " 2 ");
    EXPECT_EQ(t->operator_(0).name.str().substr(0, 3), " 2 ");
    EXPECT_EQ(t->unitc(0).boilerid.str().substr(0, 3), " 3 ");
    EXPECT_EQ(t->idplant(0).pfcode.str().substr(0, 2), "2 ");

    // Plant 2 with its quotes removed and the blanks inside kept.
    EXPECT_EQ(platform::trim(t->plant(2).name.view()), "PLANT  B");
    EXPECT_EQ(platform::trim(t->idplant(2).name.view()), "PLANT  B");
    EXPECT_EQ(platform::trim(t->idplant(2).pfcode.view()), "P2");
    EXPECT_EQ(platform::trim(t->plant(2).state.view()), "PA");
    EXPECT_EQ(platform::trim(t->plant(2).street1.view()), "street pl");
    // A field without text in the export comes out as blanks over its full width, not as NULs.
    EXPECT_EQ(t->plant(2).street5.str(), std::string(20, ' '));
    EXPECT_EQ(platform::trim(t->plant(2).latitude.view()), "40.1");
    EXPECT_EQ(t->plant(2).index, 2);
    // units[] is indexed by the place within the plant and holds the unit number of the whole
    // database, so the first place of plant 2 holds 3.
    EXPECT_EQ(t->idplant(1).units[1], 1);
    EXPECT_EQ(t->idplant(1).units[2], 2);
    EXPECT_EQ(t->idplant(2).units[1], 3);

    EXPECT_EQ(t->idunit(3).unitname.str(), " 3a " + std::string(11, ' '));  // as written
    EXPECT_EQ(t->idunit(3).plantno, 2);
    const auto& u3 = t->unitc(3);
    EXPECT_EQ(platform::trim(u3.boilerid.view()), "3A");  // cleaned
    EXPECT_EQ(u3.ownerno, 2);
    EXPECT_EQ(u3.operatorno, 2);
    EXPECT_EQ(u3.plantno, 2);
    EXPECT_EQ(u3.plantpos, 1);
    EXPECT_EQ(u3.boiler, 2);  // "CYCLONE" after "PC/NOX"
    EXPECT_EQ(u3.pm, 1);
    // The one SO2 category of the file takes number 1, so the two added ones are expected at 2 and
    // 3 in the checks at the end.
    EXPECT_EQ(u3.so2, 1);
    EXPECT_EQ(platform::trim(t->emfactor(2, 0).efname.view()), "CYCLONE");
    EXPECT_EQ(t->unitc(1).bituminous, 1);
    EXPECT_EQ(t->unitc(2).bituminous, 0);
    EXPECT_EQ(t->unitc(2).plantpos, 2);
    EXPECT_FLOAT_EQ(t->unitc(2).mw, 250.5f);
    EXPECT_EQ(platform::trim(t->owner(1).name.view()), "OWNER A");
    EXPECT_EQ(platform::trim(t->owner(1).operatorname.view()), "OPERATOR A");
    EXPECT_EQ(platform::trim(t->owner(1).info1.view()), "info1");
    EXPECT_EQ(t->owner(1).index, 1);
    EXPECT_EQ(platform::trim(t->operator_(2).street1.view()), "street op");
    EXPECT_EQ(platform::trim(t->operator_(2).mail1.view()), "street op");
    // The SO2 categories the factor engine needs stand after the file's.
    EXPECT_EQ(platform::trim(t->emfactor(2, 1).efname.view()), "SDAESP");
    EXPECT_EQ(platform::trim(t->emfactor(3, 1).efname.view()), "SORBESP");
    EXPECT_TRUE(log.lines().empty());
}

// Both passes have to drop the second line. If only the first did, the third line would be unit 2
// in one pass and unit 3 in the other, and its fuel would land on the wrong record. "OIL" must not
// be registered either, so fuel 3 stays blank.
TEST_F(UnitImport, RepeatedUnitIsSkippedInBothPasses) {
    UnitLine a;
    a.otherfuel = "natural gas";
    UnitLine repeat = a;
    repeat.otherfuel = "oil";
    UnitLine b = a;
    b.unit = "2";
    b.otherfuel = "\" wood \"";
    auto r = both({a, repeat, b});
    EXPECT_EQ(r.units, 2);
    EXPECT_EQ(t->unitc(1).otherfuel, 1);
    EXPECT_EQ(t->unitc(2).otherfuel, 2);  // the third line's fuel
    EXPECT_EQ(platform::trim(t->idfuel(2).name.view()), "WOOD");
    EXPECT_EQ(platform::trim(t->idfuel(3).name.view()), "");
}

// The owner number moves when a line's owner differs from the last accepted one, even if that line
// is then dropped as a repeat. So the repeat moves it from 1 to 2, b takes 2 and writes its own
// name there, and c moves it to 3.
TEST_F(UnitImport, RepeatWithAnotherOwnerAdvancesTheOwnerNumber) {
    UnitLine a;
    UnitLine repeat = a;
    repeat.owner = "OWNER R";
    UnitLine b = a;
    b.unit = "2";  // same owner as the last accepted line: no further advance
    UnitLine c = a;
    c.unit = "3";
    c.owner = "OWNER C";
    auto r = database::processunits(*t, registry, write({a, repeat, b, c}), log);
    EXPECT_EQ(t->unitc(1).ownerno, 1);
    EXPECT_EQ(t->unitc(2).ownerno, 2);
    EXPECT_EQ(t->unitc(3).ownerno, 3);
    EXPECT_EQ(platform::trim(t->owner(2).name.view()), "OWNER A");
    EXPECT_EQ(r.owners, 3);
}

TEST_F(UnitImport, SecondPassRegistersTheReportedNames) {
    UnitLine a;
    UnitLine b = a;
    b.unit = "2";
    b.boiler_name = "wet bottom";
    b.pm_name = "ESP";
    b.scrub_name = "WET LIME";
    // An empty name is not registered and gives the unit list index 0.
    b.nox_name = "";
    auto r = both({a, b});
    EXPECT_EQ(r.units, 2);
    EXPECT_EQ(t->boilers(1), "DRY BOTTOM");
    EXPECT_EQ(t->boilers(2), "WET BOTTOM");
    // Element 0 of a name list is its count as text, with a leading blank.
    EXPECT_EQ(t->boilers(0), " 2");
    EXPECT_EQ(t->unitc(2).boilerspec, 2);
    EXPECT_EQ(t->unitc(2).pmspec, 1);
    EXPECT_EQ(t->unitc(2).scrubspec, 2);
    EXPECT_EQ(t->unitc(2).noxspec, 0);
    EXPECT_EQ(t->unitc(1).noxspec, 1);
}

TEST_F(UnitImport, ANameListIndexAbove255LeavesTheUnitFieldAsItWas) {
    // The list is filled to 255 names beforehand so that the next new one gets index 256. The 7
    // planted in noxspec shows that the field is neither cut down to fit nor cleared.
    for (int i = 1; i <= 255; ++i) t->noxs(i) = "NOX " + std::to_string(i);
    t->noxs(0) = " 255";
    t->unitc(1).noxspec = 7;
    UnitLine a;
    a.nox_name = "NEW NOX";
    write({a});
    (void)database::processunits(*t, registry, dir.folder() + "partIIExport.txt", log);
    (void)database::processunits2(*t, registry, dir.folder() + "partIIExport.txt", log);
    EXPECT_EQ(t->noxs(256), "NEW NOX");
    EXPECT_EQ(t->unitc(1).noxspec, 7);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("list index 256"), std::string::npos);
}

TEST_F(UnitImport, SecondPassAloneLogsUnitsWithoutAPlant) {
    std::vector<UnitLine> units = importtest::plant_units("PLANT A", "P1", 7);
    write(units);
    auto r = database::processunits2(*t, registry, dir.folder() + "partIIExport.txt", log);
    // A unit without a plant is logged but still stored, so both counts are 7.
    EXPECT_EQ(r.stored, 7);
    ASSERT_EQ(log.lines().size(), 7u);
    EXPECT_EQ(log.lines()[6], " The plant identification is trash for line  7");
}

TEST_F(UnitImport, ReimportLeavesNoStaleUnitEntries) {
    auto first = importtest::plant_units("PLANT A", "P1", 5);
    auto more = importtest::plant_units("PLANT B", "P2", 2);
    first.insert(first.end(), more.begin(), more.end());
    (void)both(first);
    ASSERT_EQ(t->idplant(1).units[5], 5);
    ASSERT_EQ(t->unit_count(), 7);

    auto r = both(importtest::plant_units("PLANT A", "P1", 3));
    EXPECT_EQ(r.units, 3);
    EXPECT_EQ(r.plants, 1);
    // Places 4 and 5 held units 4 and 5 after the first import; the loop to 35, the last place,
    // shows that the list is cleared to its end.
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(t->idplant(1).units[k], static_cast<std::int16_t>(k));
    for (std::size_t k = 4; k <= 35; ++k) EXPECT_EQ(t->idplant(1).units[k], 0) << "place " << k;
    // Nothing of the earlier plant 2 and units 4 to 7 is left above the counts.
    EXPECT_TRUE(t->idplant(2) == database::idplantrec{});
    EXPECT_TRUE(t->plant(2) == database::plantrec{});
    EXPECT_TRUE(t->unitc(4) == database::unitcrec{});
    EXPECT_TRUE(t->idunit(7) == database::idunitrec{});
}

TEST_F(UnitImport, APlantOfMoreThan35UnitsKeepsTheFirst35) {
    auto units = importtest::plant_units("BIG PLANT", "P9", 37);
    UnitLine next;
    next.plant = "NEXT";
    next.pfcode = "P10";
    units.push_back(next);
    auto r = both(units);
    // The two units beyond place 35 use up no unit number: 35 are kept and the unit of the next
    // plant becomes 36. The log has one line for each dropped unit over the whole import, not one
    // per pass.
    EXPECT_EQ(r.units, 36);
    EXPECT_EQ(r.plants, 2);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(t->idplant(1).units[35], 35);
    EXPECT_EQ(t->idplant(2).units[1], 36);
    EXPECT_EQ(importtest::log_lines_with(log, "BIG PLANT has more than 35 units").size(), 2u);
}

TEST_F(UnitImport, MissingExportIsReportedAndChangesNothing) {
    // The planted count must survive, which means that the tables may not be cleared before the
    // export is known to open.
    t->set_unit_count(4);
    auto r = database::cmdupdateplant(*t, registry, dir.folder(), log);
    ASSERT_TRUE(r.file_error.has_value());
    EXPECT_EQ(t->unit_count(), 4);
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 tests for a prefix, because the system's reason may follow. The
    // message spells the name with a small e, unlike the file that write() creates.
    EXPECT_EQ(log.lines()[0].rfind("cannot read " + dir.folder() + "partIIexport.txt: cannot be opened", 0), 0u);
}

}  // namespace

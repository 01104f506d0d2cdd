/*
 * Checks how raw fuel-use lines become the monthly fuel and burn slots of a unit. The fixture
 * first imports plants and units and registers fuel names, since the import looks up each line's
 * plant code and unit id in those tables. A test then writes an export, runs the import and reads
 * unitcoal(unit, month), where month 0 takes undated lines. Slots 1 to 4 each hold one fuel or
 * pair of fuels, and lines that cannot be placed go to the log.
 */
#include "database/fuel_use_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/unit_import.h"
#include "import_test_support.h"

namespace {

// A fuel-use line: plant code, unit id, date, fuel names, tons, percent.
std::string use(std::string code, std::string unit, std::string date, std::string fuel1, std::string fuel2,
                std::string tons, std::string percent = "0") {
    return importtest::tsv(8, {{1, "x"},
                               {2, std::move(code)},
                               {3, std::move(unit)},
                               {4, std::move(date)},
                               {5, std::move(fuel1)},
                               {6, std::move(fuel2)},
                               {7, std::move(tons)},
                               {8, std::move(percent)}});
}

struct FuelUseImport : importtest::ImportFixture {
    // Plant P1 with 5 units (1 to 5), plant P2 with 35 units (6 to 40).
    void SetUp() override {
        auto units = importtest::plant_units("PLANT A", "P1", 5);
        auto big = importtest::plant_units("BIG", "P2", 35);
        units.insert(units.end(), big.begin(), big.end());
        dir.write("partIIExport.txt", importtest::unit_export(units));
        (void)database::cmdupdateplant(*t, registry, dir.folder(), log);
        // The registry is empty of fuels before this, so the names get codes 1 to 7 in this order
        // and F3 is fuel 3 in the expectations.
        for (const char* name : {"F1", "F2", "F3", "F4", "F5", "F6", "F7"})
            (void)database::getcode(*t, registry, database::CodeKind::fuel, std::string_view(name));
    }
    std::string write(const std::vector<std::string>& data) {
        return importtest::write_export(dir, "fuelusageexport.txt", 1, data);
    }
};

TEST_F(FuelUseImport, ALaterLineOfTheSameFuelReplacesTheBurn) {
    write({use("P1", "5", "3/1/1999", "F3", "", "1000", "10"), use("P1", "5", "3/31/1999", "F3", "", "500", "0")});
    auto r = database::cmdfuelusageexport(*t, registry, dir.folder(), log);
    EXPECT_EQ(r.stored, 2);
    const auto& march = t->unitcoal(5, 3);
    EXPECT_EQ(march.fuel[1], 3);
    // The first line alone would leave 1000 less 10 percent, 900 dry tons. The second replaces it,
    // so the slot holds 500 and not 1400, and no second slot is taken.
    EXPECT_FLOAT_EQ(march.burn[1], 500);
    EXPECT_EQ(march.fuel[2], 0);
    EXPECT_EQ(r.lastunit, 5);
    EXPECT_EQ(t->lastunit(), 5);
}

TEST_F(FuelUseImport, SlotsTakeFuelCodesInOrderAndAFifthFuelIsLogged) {
    write({use("P1", "2", "7/1/1999", "F7", "F3", "100", "10"), use("P1", "2", "7/1/1999", "F3", "F7", "200"),
           use("P1", "2", "7/1/1999", "F1", "", "10"), use("P1", "2", "7/1/1999", "F2", "", "20"),
           use("P1", "2", "7/1/1999", "F4", "", "40"), use("P1", "2", "7/1/1999", "F5", "", "50"),
           use("P1", "2", "", "F5", "", "60")});
    auto r = database::cmdfuelusageexport(*t, registry, dir.folder(), log);
    const auto& july = t->unitcoal(2, 7);
    // A pair is stored as the smaller code x 100 + the larger, here 3 x 100 + 7. A single fuel
    // keeps its plain code, and slots follow the order of the lines.
    EXPECT_EQ(july.fuel[1], 307);  // 7 and 3 in either order share one slot
    EXPECT_FLOAT_EQ(july.burn[1], 200);
    EXPECT_EQ(july.fuel[2], 1);
    EXPECT_EQ(july.fuel[3], 2);
    EXPECT_EQ(july.fuel[4], 4);
    EXPECT_EQ(t->unitcoal(2, 0).fuel[1], 5);  // an empty date is month 0
    EXPECT_FLOAT_EQ(t->unitcoal(2, 0).burn[1], 60);
    EXPECT_EQ(r.skipped, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("has four other fuels in month 7"), std::string::npos);
}

TEST_F(FuelUseImport, EveryUnitOfA35UnitPlantGetsItsFuelUse) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 35; ++k)
        lines.push_back(use("P2", std::to_string(k), "1/31/1999", "F1", "", std::to_string(k)));
    write(lines);
    auto r = database::cmdfuelusageexport(*t, registry, dir.folder(), log);
    EXPECT_EQ(r.stored, 35);
    for (int k = 31; k <= 35; ++k) {
        SCOPED_TRACE(k);
        const int u = t->idplant(2).units[static_cast<std::size_t>(k)];
        // P1 holds units 1 to 5, so place k of P2 is unit 5 + k.
        EXPECT_EQ(u, 5 + k);
        EXPECT_EQ(t->unitcoal(u, 1).fuel[1], 1);
        EXPECT_FLOAT_EQ(t->unitcoal(u, 1).burn[1], static_cast<float>(k));
    }
    EXPECT_EQ(r.lastunit, 40);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FuelUseImport, UnknownPlantOrUnitIsLoggedAndStoredNowhere) {
    const std::string path =
        write({use("NOPE", "1", "1/31/1999", "F1", "", "10"), use("P1", "9", "1/31/1999", "F1", "", "10"),
               use("P1", "1", "1/31/1999", "NEW FUEL", "", "10")});
    auto r = database::processcoal(*t, registry, path, log);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(r.skipped, 2);
    // Unit 0 belongs to no plant; a failed lookup used as an index could land there.
    EXPECT_TRUE(t->unitcoal(0, 1) == database::unitcoalrec{});
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "skipped line 2 of " + path + ": missing pf code NOPE");
    EXPECT_EQ(log.lines()[1], "skipped line 3 of " + path + ": missing unit id 9 at plant P1");
    EXPECT_EQ(t->unitcoal(1, 1).fuel[1], 8);  // a left-out line registers no fuel name
}

TEST_F(FuelUseImport, AReimportRefillsFuelAndBurnAndKeepsTheMercury) {
    write({use("P1", "1", "1/31/1999", "F1", "", "10"), use("P1", "4", "2/28/1999", "F2", "", "20")});
    (void)database::cmdfuelusageexport(*t, registry, dir.folder(), log);
    // Set by hand as a concentration fill would leave them: a mean of 3 analyses for unit 1 and a
    // filled value for unit 4.
    t->unitcoal(1, 1).conc[1] = 0.2f;
    t->unitcoal(1, 1).count[1] = 3;
    t->unitcoal(4, 2).conc[1] = 0.1f;
    t->unitcoal(4, 2).count[1] = -1;
    // This export has no line for unit 4, so that unit's fuel and burn must go back to 0.
    write({use("P1", "1", "1/31/1999", "F1", "", "15")});
    auto r = database::cmdfuelusageexport(*t, registry, dir.folder(), log);
    EXPECT_EQ(r.lastunit, 1);
    EXPECT_FLOAT_EQ(t->unitcoal(1, 1).burn[1], 15);
    // The concentration fill owns the mercury of the slots: an import of the
    // fuel use alone keeps every slot's concentration and count.
    EXPECT_FLOAT_EQ(t->unitcoal(1, 1).conc[1], 0.2f);
    EXPECT_EQ(t->unitcoal(1, 1).count[1], 3);
    EXPECT_EQ(t->unitcoal(4, 2).fuel[1], 0);
    EXPECT_EQ(t->unitcoal(4, 2).burn[1], 0.0f);
    EXPECT_FLOAT_EQ(t->unitcoal(4, 2).conc[1], 0.1f);
    EXPECT_EQ(t->unitcoal(4, 2).count[1], -1);
}

}  // namespace

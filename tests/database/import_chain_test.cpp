// The raw exports imported in the order of the full update: the units, the
// analyses, the fuel use, the reported names, the bin tables and factors,
// the test runs and the concentration fill.

#include <gtest/gtest.h>

#include <string>

#include "database/analysis_import.h"
#include "database/bin_table_import.h"
#include "database/concentration_fill.h"
#include "database/fuel_use_import.h"
#include "database/test_import.h"
#include "database/unit_import.h"
#include "import_chain.h"
#include "import_test_support.h"

namespace {

TEST(ImportChain, FixtureSetInFullUpdateOrder) {
    testsupport::TempDir dir;
    auto t = testsupport::erased_tables();
    database::RegistryState registry;
    database::ErrorLog log{dir.folder()};
    database::ReportBuffer report;
    const std::string folder = std::string(QUENTAR_FIXTURES) + "/imports/";
    const importtest::Chain c = importtest::import_all(*t, registry, folder, log, report);

    EXPECT_EQ(c.units.units, 4);
    EXPECT_EQ(c.units.plants, 2);
    EXPECT_EQ(c.units.owners, 2);
    EXPECT_EQ(c.hg.rows, 8);
    EXPECT_EQ(c.use.stored, 37);
    EXPECT_EQ(c.use.lastunit, 4);
    EXPECT_EQ(c.tests.runs, 7);
    EXPECT_TRUE(c.tests.messages.empty());
    EXPECT_EQ(t->coalsupply_count(), 0);  // the full update reads no suppliers
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "missing pf code for line  7  in file " + folder + "hg3Qdatashort.txt");

    // Fuel numbers in the order the files meet the names.
    EXPECT_EQ(database::fuelname(*t, 1), "BITUMINOUS");
    EXPECT_EQ(database::fuelname(*t, 203), "LIGNITE   SUBBITUMINOUS");
    EXPECT_EQ(t->unitc(1).otherfuel, 4);  // NATURAL GAS, registered by the second pass
    EXPECT_EQ(t->unitc(4).otherfuel, 5);
    EXPECT_EQ(platform::trim(t->plant(2).name.view()), "PRAIRIE VIEW");
    EXPECT_EQ(t->unitc(3).lignite, 1);
    EXPECT_EQ(t->unitc(3).boiler, 3);
    EXPECT_EQ(t->binindex(2).unitfuel, 205);
    EXPECT_FLOAT_EQ(t->binindex(2).efactor, 0.35f);
    EXPECT_EQ(t->binindex(1).testline, 2);
    EXPECT_EQ(t->test(2).hgcoal, 0.02f);
    EXPECT_EQ(t->test(7).fuelnumber, 14);

    // Plant 1 burns bituminous coal analysed in four months; the others take
    // the annual mean 0.105. Plant 2's blend is analysed in May only.
    EXPECT_FLOAT_EQ(t->plant(1).mercury[0][1], 0.105f);
    EXPECT_FLOAT_EQ(t->unitcoal(2, 7).conc[1], 0.09f);
    EXPECT_EQ(t->unitcoal(2, 8).count[1], -1);
    EXPECT_FLOAT_EQ(t->unitcoal(3, 1).conc[1], 0.07f);
    EXPECT_NEAR(importtest::mercury_in_coal_kg(*t), 0.0009072 * (124200 * 1.26 + 168000 * 12 * 0.07), 0.01);
    EXPECT_EQ(c.conc.part2, 2);  // lignite alone in March and November, which no unit burns
}

}  // namespace

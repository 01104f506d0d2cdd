// The unit-type census on the working files that the build makes from the
// sample data set, checked against sums taken straight from the tables.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "database/working_files.h"
#include "factors/census.h"
#include "support/temp_dir.h"

namespace factors {
namespace {

std::unique_ptr<database::Tables> sample_tables() {
    auto t = std::make_unique<database::Tables>();
    database::preset_idfuel(*t);
    const database::LoadReport loaded = database::load_all(std::string(QUENTAR_PROGRAM_DIR) + "/", *t);
    EXPECT_TRUE(loaded.lost().empty());
    return t;
}

TEST(SampleCensus, CountsEveryUnitFuelPairAndAllTheMercuryBurnedOfItsPlantFuels) {
    std::unique_ptr<database::Tables> t = sample_tables();
    ASSERT_GT(t->unit_count(), 1000);

    // Taken from the tables before the census runs.
    long pairs = 0;
    double mercury = 0;
    for (int u = 1; u <= t->unit_count(); ++u) {
        const int p = t->idunit(u).plantno;
        ASSERT_TRUE(decltype(t->plant)::in_bounds(p));
        const database::unitcrec& unit = t->unitc(u);
        ASSERT_FALSE(unit.boiler == 0 && unit.pm == 0 && unit.so2 == 0);
        std::set<int> codes;
        for (int j = 1; j <= 10; ++j) {
            const int code = t->plant(p).fuelno[static_cast<std::size_t>(j)];
            if (code <= 0) continue;
            ++pairs;
            codes.insert(code);
        }
        for (int month = 1; month <= 12; ++month)
            for (std::size_t f = 1; f <= 4; ++f) {
                const database::unitcoalrec& use = t->unitcoal(u, month);
                // A code in two slots of the plant is counted twice, as the census does.
                for (int j = 1; j <= 10; ++j)
                    if (use.fuel[f] > 0 && t->plant(p).fuelno[static_cast<std::size_t>(j)] == use.fuel[f])
                        mercury += 0.0009072 * use.burn[f] * use.conc[f];
            }
    }

    testsupport::TempDir dir;
    database::ErrorLog log(dir.folder());
    database::ReportBuffer report;
    cmdunittype(report, *t, log, platform::Progress::none(), [](std::string_view) {});
    EXPECT_TRUE(log.lines().empty());

    long counted = 0;
    double kg = 0;
    for (int a = 1; a <= 50; ++a)
        for (int b = 0; b <= 25; ++b)
            for (int c = 0; c <= 17; ++c)
                for (int d = 0; d <= 12; ++d) {
                    if (b != 0 || c != 0 || d != 0) counted += t->bincount(a, b, c, d, 0);
                    kg += t->binmercury(a, b, c, d);
                }
    EXPECT_EQ(counted, pairs);
    EXPECT_GT(mercury, 1000);
    EXPECT_NEAR(kg, mercury, mercury * 1e-5);
    EXPECT_GT(report.linecount, 1000);
}

}  // namespace
}  // namespace factors

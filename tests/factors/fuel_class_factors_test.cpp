#include "factors/fuel_class_factors.h"

#include <gtest/gtest.h>

#include "derivation_fixture.h"

namespace factors {
namespace {

using fixtures::derivation_fixture;
using fixtures::expect_cell;

constexpr float kTotal1 = 200.59f / 385.3f;  // 10 ug x 1e6 DSCM/hr over 0.1 ppm x 100000 kg/hr

TEST(DeriveEmfactorf, CellsByFuelAndCategory) {
    struct Row {
        int line;
        int efmean;
        int fuel, category;
        fixtures::Expected e;
    };
    const Row rows[] = {
        {__LINE__, 0, 3, 1, {2, 0.15f, 0.25f, 0.6f, 0.75f * kTotal1, 0.0707107f, 0.0707107f, 0}},
        {__LINE__, 0, 4, 1, {1, 0.3f, 0.1f, 0.6f, 1, 0, 0, 0}},       // no mercury in: total 1
        {__LINE__, 0, 0, 2, {1, 0, 0.5f, 0.5f, 0.104121f, 0, 0, 0}},  // coal gas reads as fuel 0
        {__LINE__, 0, 3, 2, {0, 0, 0, 0, 0, 0, 0, 0}},                // empty: all zeros
        // geometric means, shares not rescaled
        {__LINE__, 1, 3, 1, {2, 0.141421f, 0.244949f, 0.6f, 0.368125f, 0.490129f, 0.286707f, 0}},
        // a share of 0 enters as the marker -1, so its mean is e to the -1
        {__LINE__, 1, 0, 2, {1, 0.367879f, 0.5f, 0.5f, 0.104121f, 0, 0, 0}},
        // a total of exactly 1 has the logarithm 0 and is left out: the mean becomes e to the 0
        {__LINE__, 1, 4, 1, {1, 0.3f, 0.1f, 0.6f, 1, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        database::Tables t = derivation_fixture();
        t.emfactorf(3, 2) = {{}, 9, 9, 9, 9, 9, 9, 9, 9};
        derive_emfactorf(t.emfactorf, t.test, t.test_count(), row.efmean);
        expect_cell(t.emfactorf(row.fuel, row.category), row.e);
    }
}

TEST(DeriveEmfactorf, TotalsOfZeroWithEitherMean) {
    database::Tables t;
    fixtures::add_boiler_test(t, 1, 5, {1, 1, 1}, 0.1f, 100000, 0, {1, 8, 0.02f, 100});  // total 0
    derive_emfactorf(t.emfactorf, t.test, t.test_count(), 0);
    EXPECT_EQ(t.emfactorf(5, 1).eftotal, 0);
    derive_emfactorf(t.emfactorf, t.test, t.test_count(), 1);
    EXPECT_NEAR(t.emfactorf(5, 1).eftotal, 0.367879, 1e-6);
}

TEST(CoalClasses, ThresholdsAndPairs) {
    struct Row {
        int line;
        fixtures::Coal coal;
        std::vector<int> classes;
    };
    const Row rows[] = {
        {__LINE__, {2, 10, 0.1f, 600}, {1, 3, 5, 7, 11, 15}},
        // at the thresholds: low sulfur, ash and chlorine; 0.05 stored as a float lies above the double 0.05
        {__LINE__, {1, 8, 0.05f, 500}, {2, 4, 6, 8, 13, 16}},
        {__LINE__, {0.5f, 9, 0.02f, 700}, {2, 3, 5, 10, 14, 15}},
        {__LINE__, {1.5f, 2, 0.02f, 100}, {1, 4, 6, 9, 12, 16}},
        {__LINE__, {0.5f, 2, 0.2f, 900}, {2, 4, 5, 8, 13, 17}},
        {__LINE__, {0.5f, 20, 0.2f, 100}, {2, 3, 6, 10, 11, 18}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        database::testrec run;
        run.sulfur = row.coal.sulfur;
        run.hgpartin = row.coal.ash;
        run.hgoxin = row.coal.mercury;
        run.hgelemin = row.coal.chlorine;
        std::array<bool, 19> in = coal_classes(run);
        std::vector<int> got;
        for (int s = 1; s <= 18; ++s)
            if (in[static_cast<std::size_t>(s)]) got.push_back(s);
        EXPECT_EQ(got, row.classes);
    }
}

TEST(DeriveEmfactorfs, CellsByFuelAndCoalClass) {
    database::Tables t = derivation_fixture();
    fixtures::add_boiler_test(t, 1, 14, {1, 1, 1}, 0.1f, 100000, 1000000, {1, 8, 0.02f, 100});  // a blend: no cell
    t.emfactorfs(3, 12) = {{}, 9, 9, 9, 9, 9, 0.7f, 0.7f, 0.7f};
    derive_emfactorfs(t.emfactorfs, t.test, t.test_count());
    expect_cell(t.emfactorfs(3, 1), {1, 0.1f, 0.3f, 0.6f, kTotal1, 0, 0, 0});
    expect_cell(t.emfactorfs(3, 13), {1, 0.2f, 0.2f, 0.6f, kTotal1 / 2, 0, 0, 0});
    expect_cell(t.emfactorfs(3, 4), {1, 0.2f, 0.2f, 0.6f, kTotal1 / 2, 0, 0, 0});
    // An empty class is zero in its first five fields and keeps its deviations.
    expect_cell(t.emfactorfs(3, 12), {0, 0, 0, 0, 0, 0.7f, 0.7f, 0.7f});
    float sum = 0;
    for (int s = 1; s <= 18; ++s) sum += t.emfactorfs(3, s).ntests;
    EXPECT_EQ(sum, 12);  // six classes for each of fuel 3's two accepted tests
    float all = 0;
    for (int f = 0; f <= 11; ++f)
        for (int s = 1; s <= 18; ++s) all += t.emfactorfs(f, s).ntests;
    EXPECT_EQ(all, 6 * 4);  // the four accepted tests of fuels 0 to 11; the blend enters no cell
}

}  // namespace
}  // namespace factors

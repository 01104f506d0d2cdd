// The bin factors that the program derives from the sample data set's test
// runs, checked against the published factors the sample is calibrated to.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/bin_table_import.h"
#include "factors/bin_listing.h"
#include "factors/bins.h"
#include "support/temp_dir.h"

namespace factors {
namespace {

enum class Rank { bituminous, subbituminous, lignite };

bool of_rank(int fuel, Rank rank) {
    switch (rank) {
        case Rank::bituminous: return fuel == 102 || fuel == 203 || fuel == 206;
        case Rank::subbituminous: return fuel == 204;
        case Rank::lignite: return fuel == 205;
    }
    return false;
}

// A unit-configuration row of a pulverized-coal boiler burning a coal of the
// rank with these controls, or 0.
int configuration_row(const BinindexTable& binindex, Rank rank, int pm, int so2) {
    for (int r = 1; r <= 300; ++r) {
        const database::binindexrec& row = binindex(r);
        if (of_rank(row.unitfuel, rank) && row.unitpm == pm && row.unitso2 == so2 && row.unitboiler > 0 &&
            boilertype(row.unitboiler, -1) == 0)
            return r;
    }
    return 0;
}

std::string sample_folder() { return std::string(QUENTAR_SAMPLE) + "/"; }

// The bin tables, the series factors and the bin calculations of the full
// update, on the sample data set.
struct SampleBins {
    testsupport::TempDir dir;
    database::ErrorLog log{dir.folder()};
    database::RegistryState registry;
    database::Tables t;
    FactorState state;
    database::ReportBuffer report;
    std::optional<database::MakeEFResult> imported;

    SampleBins() {
        (void)database::cmdloadbin(t, sample_folder(), log);
        (void)database::read_bin_factors(t, sample_folder() + "tavrel factors.txt", log);
        imported = bincalculation(report, t, state, TestSource{sample_folder(), registry, log});
    }
};

bool have_sample() { return std::filesystem::exists(sample_folder() + "boilertest.txt"); }

TEST(SampleFactors, BinFactorsLieNearThePublishedFactors) {
    ASSERT_TRUE(have_sample()) << "no sample data set in " << sample_folder();
    SampleBins sample;
    database::Tables& t = sample.t;
    ASSERT_TRUE(sample.imported.has_value());
    ASSERT_TRUE(sample.imported->messages.empty());
    ASSERT_GT(sample.imported->runs, 0);

    // Particulate categories: 1 ESP-CS, 2 BAGHOUSE, 4 ESP-HS, 8 PARTSCRUB;
    // SO2 categories: 1 WETSCRUB, 3 NONE, 5 SDA.
    struct Row {
        int line;
        Rank rank;
        int pm, so2;
        double published;
    };
    const Row rows[] = {
        {__LINE__, Rank::bituminous, 1, 3, 0.64},    {__LINE__, Rank::subbituminous, 1, 3, 0.97},
        {__LINE__, Rank::lignite, 1, 3, 1.00},       {__LINE__, Rank::bituminous, 4, 3, 0.91},
        {__LINE__, Rank::subbituminous, 4, 3, 0.94}, {__LINE__, Rank::lignite, 4, 3, 0.98},
        {__LINE__, Rank::bituminous, 2, 3, 0.10},    {__LINE__, Rank::subbituminous, 2, 3, 0.28},
        {__LINE__, Rank::lignite, 2, 3, 0.90},       {__LINE__, Rank::bituminous, 8, 3, 0.90},
        {__LINE__, Rank::subbituminous, 8, 3, 0.91}, {__LINE__, Rank::lignite, 8, 3, 0.95},
        {__LINE__, Rank::bituminous, 1, 5, 0.50},    {__LINE__, Rank::subbituminous, 1, 5, 0.65},
        {__LINE__, Rank::lignite, 1, 5, 0.95},       {__LINE__, Rank::bituminous, 2, 5, 0.02},
        {__LINE__, Rank::subbituminous, 2, 5, 0.76}, {__LINE__, Rank::lignite, 2, 5, 1.00},
        {__LINE__, Rank::bituminous, 1, 1, 0.25},    {__LINE__, Rank::subbituminous, 1, 1, 0.71},
        {__LINE__, Rank::lignite, 1, 1, 0.56},       {__LINE__, Rank::bituminous, 4, 1, 0.51},
        {__LINE__, Rank::subbituminous, 4, 1, 0.71}, {__LINE__, Rank::lignite, 4, 1, 0.60},
        {__LINE__, Rank::bituminous, 2, 1, 0.02},    {__LINE__, Rank::subbituminous, 2, 1, 0.30},
        {__LINE__, Rank::lignite, 2, 1, 0.60},       {__LINE__, Rank::bituminous, 8, 1, 0.88},
        {__LINE__, Rank::subbituminous, 8, 1, 1.00}, {__LINE__, Rank::lignite, 8, 1, 0.67},
    };
    int checked = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        int r = configuration_row(t.binindex, row.rank, row.pm, row.so2);
        if (r == 0) continue;  // the sample fleet has no such unit
        const database::binindexrec& cfg = t.binindex(r);
        UnitBin found =
            unitbinfactor(t.binindex, t.emfactor, {100, false}, 1, cfg.unitfuel, cfg.unitboiler, row.so2, row.pm, 0);
        ASSERT_TRUE(found.bin.has_value());
        EXPECT_NE(*found.bin, kNoBin);
        EXPECT_LE(std::abs(t.binindex(*found.bin).efactor - row.published), 0.15) << "bin " << *found.bin;
        ++checked;
    }
    // The common configurations are all in the sample fleet.
    EXPECT_GE(checked, 20);
}

// The generator writes the factor and fractions each bin's runs give; the
// listing must find the same from the raw test summaries.
TEST(SampleFactors, BinListingMatchesTheGeneratorsFigures) {
    ASSERT_TRUE(have_sample() && std::filesystem::exists(sample_folder() + "EXPECTED.txt"))
        << "no sample data set in " << sample_folder();
    SampleBins sample;
    int bins = 0;
    std::ifstream in(sample_folder() + "EXPECTED.txt", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
        if (f.size() < 12 || f[0] != "bin") continue;
        const int b = std::stoi(f[1]);
        SCOPED_TRACE("bin " + f[1]);
        const database::binindexrec& r = sample.t.binindex(b);
        EXPECT_NEAR(r.efactor, std::stod(f[6]), 1e-4);
        EXPECT_NEAR(r.specpart, std::stod(f[9]), 1e-4);
        EXPECT_NEAR(r.specoxid, std::stod(f[10]), 1e-4);
        EXPECT_NEAR(r.specelem, std::stod(f[11]), 1e-4);
        EXPECT_EQ(sample.state.efsamples(b, 0), std::min(std::stoi(f[5]), 20));
        ++bins;
    }
    EXPECT_EQ(bins, 45);
}

}  // namespace
}  // namespace factors

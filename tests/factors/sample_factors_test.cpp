// The bin factors that the program derives from the sample data set's test
// runs, checked against the published factors the sample is calibrated to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/bin_table_import.h"
#include "factors/bin_listing.h"
#include "factors/bins.h"
#include "support/published_configurations.h"
#include "support/temp_dir.h"

namespace factors {
namespace {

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

    int checked = 0;
    for (const testsupport::PublishedConfiguration& row : testsupport::kPublishedConfigurations) {
        SCOPED_TRACE(row.line);
        int r = testsupport::configuration_row(t.binindex, row);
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

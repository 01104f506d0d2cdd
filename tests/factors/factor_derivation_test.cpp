#include "factors/factor_derivation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "derivation_fixture.h"
#include "support/temp_dir.h"

namespace factors {
namespace {

using fixtures::derivation_fixture;
using fixtures::expect_cell;

TEST(DeriveEmfactor, CellsFromTheTestRuns) {
    struct Row {
        int line;
        int efmean;
        int category, group;
        fixtures::Expected e;
    };
    const Row rows[] = {
        // boiler/NOx category 1: three accepted tests, the fifth rejected
        {__LINE__, 0, 1, 0, {3, 0.2f, 0.2f, 0.6f, 2.5f / 3, 0.1f, 0.1f, 0}},
        {__LINE__, 0, 2, 0, {1, 0, 0.5f, 0.5f, 0.2f, 0, 0, 0}},  // one test: its values, deviations 0
        // untested boiler/NOx categories take the mean of categories 1 and 2
        {__LINE__, 0, 3, 0, {0, 0.1f, 0.35f, 0.55f, (2.5f / 3 + 0.2f) / 2, 0.141421f, 0.212132f, 0.0707107f}},
        {__LINE__, 0, 30, 0, {0, 0.1f, 0.35f, 0.55f, (2.5f / 3 + 0.2f) / 2, 0.141421f, 0.212132f, 0.0707107f}},
        // particulate category 1: O2-corrected ratios, 1.2 for the missing inlet particulate
        {__LINE__, 0, 1, 2, {3, 2.2f / 3, 0.45f, 0.8f / 3, 0.4f, 0.404145f, 0.180278f, 0.0288675f}},
        {__LINE__, 0, 4, 1, {1, 1, 0.5f, 0.5f, 2.0f / 3, 0, 0, 0}},
        {__LINE__, 0, 2, 2, {0, 1, 1, 1, 1, 0, 0, 0}},  // untested controls keep unity
        {__LINE__, 0, 5, 1, {0, 1, 1, 1, 1, 0, 0, 0}},
        // geometric means: the boiler shares are the geometric means over their sum
        {__LINE__, 1, 1, 0, {3, 0.188612f, 0.188612f, 0.622776f, 0.793701f, 0.555548f, 0.555548f, 0}},
        // a share of 0 has no logarithm: the geometric mean of zeros is 0
        {__LINE__, 1, 2, 0, {1, 0, 0.5f, 0.5f, 0.2f, 0, 0, 0}},
        {__LINE__, 1, 1, 2, {3, 0.669433f, 0.421716f, 0.265665f, 0.389437f, 0.505452f, 0.461905f, 0.105263f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        database::Tables t = derivation_fixture();
        derive_emfactor(t.emfactor, t.test, t.test_count(), row.efmean);
        expect_cell(t.emfactor(row.category, row.group), row.e);
    }
}

TEST(DeriveEmfactor, EmptyTestTableGivesUnityEverywhere) {
    database::Tables t;
    t.emfactor(3, 0).efname = "CYCLONE";
    t.emfactor(0, 0).eftotal = 0.5f;
    derive_emfactor(t.emfactor, t.test, 0, 0);
    for (int g = 0; g <= 2; ++g)
        for (int i = 1; i <= 30; ++i) expect_cell(t.emfactor(i, g), {0, 1, 1, 1, 1, 0, 0, 0});
    EXPECT_EQ(t.emfactor(3, 0).efname.str().substr(0, 7), "CYCLONE");
    EXPECT_EQ(t.emfactor(0, 0).eftotal, 0.5f);  // row 0 is never written
}

TEST(DeriveEmfactor, RejectsRunsWithoutAnOxygenCorrection) {
    database::testrec run;
    run.testtype = 3;
    run.hgpartin = run.hgoxin = run.hgelemin = 1;
    run.o2in = 6;
    run.o2out = 21;
    EXPECT_FALSE(emfactor_values(run).has_value());
    run.o2out = 6;
    EXPECT_TRUE(emfactor_values(run).has_value());
}

TEST(CmdUpdateEf, ListsTheBoilerTestFuelsAndDerivesEveryTable) {
    database::Tables t = derivation_fixture();
    t.emfactorf(3, 2).sdpart = 0.7f;  // an empty fuel-class cell is all zeros
    database::ReportBuffer report;
    EXPECT_FALSE(cmdupdateef(report, t, 0, std::nullopt).has_value());  // no source: the runs in memory
    // The whole buffer: the page index (no title lines, one page of 7 lines), then the lines.
    EXPECT_EQ(report.to_text(),
              "07\n"
              "  A LISTING OF FUEL NAMES WITH NUMBERS\n"
              " 1 3  BITUMINOUS\n"
              " 2 3  BITUMINOUS\n"
              " 3 4  SUBBITUMINOUS\n"
              " 4 0  COAL GAS\n"
              " 5 3  BITUMINOUS\n"
              "@NEW PAGE\n");
    EXPECT_EQ(t.emfactor(1, 0).ntests, 3);
    EXPECT_EQ(t.emfactorf(3, 1).ntests, 2);
    EXPECT_EQ(t.emfactorf(3, 2).sdpart, 0);
    EXPECT_EQ(t.emfactorfs(3, 1).ntests, 1);
}

TEST(CmdUpdateEf, ReadsTheTestSummariesAgainFirst) {
    testsupport::TempDir dir;
    const std::string head = "h1\nh2\n";
    dir.write("boilertest.txt",
              head + "PC\tSITE\t1\t100000\t0\t2\t6\t10\t0.1\t600\t1000000\t0\t0\t6\t1\t3\t6\t1631\tBituminous\n");
    dir.write("pmtest.txt", head + "ESP\tSITE\t1\t0\t0\t0\t6\t2\t4\t4\t0\t0\t0\t6\t1\t1\t1\t\t\n");
    dir.write("so2test.txt", head);
    database::Tables t = derivation_fixture();
    t.emfactor(1, 0).efname = "PC";
    t.emfactor(1, 2).efname = "ESP";
    database::RegistryState registry;
    database::ErrorLog log(dir.folder());
    database::ReportBuffer report;
    std::optional<database::MakeEFResult> imported = cmdupdateef(report, t, 0, TestSource{dir.folder(), registry, log});
    ASSERT_TRUE(imported.has_value());
    EXPECT_TRUE(imported->messages.empty());
    EXPECT_EQ(t.test_count(), 2);
    expect_cell(t.emfactor(1, 0), {1, 0.1f, 0.3f, 0.6f, 1, 0, 0, 0});
    expect_cell(t.emfactor(1, 2), {1, 0.5f, 0.25f, 0.25f, 0.3f, 0, 0, 0});
    EXPECT_EQ(report.to_text(), "03\n  A LISTING OF FUEL NAMES WITH NUMBERS\n 1 3  BITUMINOUS\n@NEW PAGE\n");

    // A summary that cannot be read: its message comes back and the
    // derivation goes on with the runs read before it.
    std::filesystem::remove(dir.path() / "so2test.txt");
    imported = cmdupdateef(report, t, 0, TestSource{dir.folder(), registry, log});
    ASSERT_TRUE(imported.has_value());
    EXPECT_EQ(imported->messages, std::vector<std::string>{"Files not processed....."});
    EXPECT_EQ(t.emfactor(1, 2).ntests, 1);
}

}  // namespace
}  // namespace factors

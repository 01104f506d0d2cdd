// The synthetic sample data set imported in the order of the full update:
// the counts the generator states in EXPECTED.txt and the national mercury
// in coal of about 75 short tons.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "database/bin_table_import.h"
#include "import_chain.h"
#include "import_test_support.h"
#include "platform/text_input.h"

namespace {

// The trailing slash lets a file name be appended directly, as in kSample + "EXPECTED.txt".
const std::string kSample = std::string(QUENTAR_SAMPLE) + "/";

// The records of EXPECTED.txt: "kind<TAB>name<TAB>value", by kind and name.
std::map<std::string, std::string> expected_figures() {
    // Keys join kind and name with one blank: the record "count<TAB>units<TAB>12" becomes
    // out["count units"] = "12". If a key occurs twice, the later record wins.
    std::map<std::string, std::string> out;
    auto bytes = platform::read_text_file(kSample + "EXPECTED.txt");
    // ASSERT_TRUE needs a function returning void, so an unreadable file is only noted here. The
    // map then stays empty and the lookups in the test fail in turn.
    EXPECT_TRUE(bytes.has_value());
    for (const auto& line : platform::split_lines(bytes.value_or(""))) {
        if (line.empty() || line[0] == '#') continue;
        // Fields are numbered from 1, so f[1] is the kind, f[2] the name and f[3] the value.
        const database::SplitLine f = database::splittabs(line);
        out[std::string(f[1]) + " " + std::string(f[2])] = f[3];
    }
    return out;
}

TEST(SampleImport, CountsAndMercuryInCoal) {
    auto want = expected_figures();
    // A missing name is reported by the expectation first. The lookup then yields an empty string,
    // on which std::stoi throws and ends the test.
    auto count = [&](const std::string& name) {
        EXPECT_TRUE(want.count("count " + name)) << name;
        return std::stoi(want["count " + name]);
    };
    testsupport::TempDir dir;
    auto t = testsupport::erased_tables();
    database::RegistryState registry;
    database::ErrorLog log{dir.folder()};
    database::ReportBuffer report;
    const importtest::Chain c = importtest::import_all(*t, registry, kSample, log, report);

    EXPECT_EQ(c.units.units, count("units"));
    EXPECT_EQ(c.units.plants, count("plants"));
    EXPECT_EQ(c.units.owners, count("owners"));
    EXPECT_EQ(c.units.operators, count("operators"));
    EXPECT_EQ(c.units.skipped, 0);

    EXPECT_EQ(c.hg.rows, count("analysis_lines"));
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(c.hg.quarters[q - 1].stored, count("analysis_lines_q" + std::to_string(q)));
    int nondetects = 0;
    // Adding up ndflag gives the number of non-detects only while the flag is 0 or 1 in a row.
    for (int r = 1; r <= t->meas_count(); ++r) nondetects += t->meas(r).ndflag;
    EXPECT_EQ(nondetects, count("analysis_nondetects"));
    // The two log searches use different wording: "for line " picks out the analysis lines without
    // a known plant, while the later one looks for the plant code itself and so counts the fuel
    // use lines.
    EXPECT_EQ(importtest::log_lines_with(log, "missing pf code for line ").size(),
              static_cast<std::size_t>(count("analysis_unknown_plant")));

    // The lines of a plant that left the unit export are logged, not stored.
    const int unknown = count("fuel_use_unknown_plant_lines");
    EXPECT_EQ(c.use.stored, count("fuel_use_lines") - unknown);
    EXPECT_EQ(c.use.skipped, unknown);
    EXPECT_EQ(importtest::log_lines_with(log, ": missing pf code " + want["count analysis_unknown_plant_code"]).size(),
              static_cast<std::size_t>(unknown));
    EXPECT_EQ(c.names.stored, count("units"));

    EXPECT_EQ(c.bins.efsummary.lines, count("efsummary_lines"));
    EXPECT_EQ(c.bins.translation.stored, count("translation_rows"));
    EXPECT_EQ(c.bins.translation2.stored, count("unit_configuration_rows"));
    EXPECT_EQ(c.factors.stored, count("series_factor_lines"));
    EXPECT_EQ(c.tests.runs, count("test_runs"));
    EXPECT_EQ(c.tests.boiler.stored, count("test_runs_boiler"));
    EXPECT_EQ(c.tests.pm.stored, count("test_runs_pm"));
    EXPECT_EQ(c.tests.so2.stored, count("test_runs_so2"));
    EXPECT_TRUE(c.tests.messages.empty());
    // The list needs a single pointer type, so the three test results are cast to the ImportResult
    // they share with the others.
    for (const auto* r : {&c.bins.efsummary, &c.bins.translation, &c.bins.translation2, &c.factors,
                          static_cast<const database::ImportResult*>(&c.tests.boiler),
                          static_cast<const database::ImportResult*>(&c.tests.pm),
                          static_cast<const database::ImportResult*>(&c.tests.so2)})
        EXPECT_EQ(r->skipped, 0);

    // Nothing else reached the error log.
    EXPECT_EQ(log.lines().size(), static_cast<std::size_t>(count("analysis_unknown_plant") + unknown));

    // fuelname is asked with the negated number, so -1 to -13 must give the names stored as "fuel
    // 1" to "fuel 13".
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(database::fuelname(*t, -k), want["fuel " + std::to_string(k)]) << "fuel " << k;

    // One kilogram is 0.0011023 short tons, so 75 short tons are about 68,040 kg. The first check
    // allows 67.5 to 82.5 short tons; the second holds the result to within 1 percent of the
    // generator's own figure.
    const double short_tons = importtest::mercury_in_coal_kg(*t) * 0.0011023;
    EXPECT_NEAR(short_tons, 75.0, 7.5);
    EXPECT_NEAR(short_tons, std::stod(want["total hg_in_coal_short_tons"]), 0.01 * short_tons);

    // The suppliers are loaded after the size of the log was checked, so a line logged here does
    // not count there.
    auto suppliers = database::cmdloadsupplier(*t, kSample, log);
    EXPECT_EQ(suppliers.suppliers, count("suppliers"));
    EXPECT_EQ(suppliers.skipped, 0);
}

}  // namespace

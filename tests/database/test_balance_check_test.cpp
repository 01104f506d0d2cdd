/*
 * Stores a few test runs in otherwise erased tables, lets cmdmercury_conc write its comparison of
 * mercury entering with the coal and leaving with the gas, and checks the report text. The runs
 * differ in test type, unit type and coal mercury, which decide whether a run is listed and
 * whether it enters the average.
 */
#include "database/test_balance_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_test_support.h"
#include "support/report_text.h"

namespace {

struct TestBalanceCheck : ::testing::Test {
    std::unique_ptr<database::Tables> t = testsupport::erased_tables();
    database::ReportBuffer report;

    void run(int type, int unittype, std::string site, std::string id, float hgcoal, float burnrate, float out_each,
             float gasrate) {
        // The remaining fields are set through this reference, so they reach the stored record
        // that the command reads.
        database::testrec& r =
            testsupport::UnitDatabase(*t).run(type, site, id, {0, 0, 0}, {out_each, out_each, out_each});
        r.unittype = static_cast<std::uint8_t>(unittype);
        r.hgcoal = hgcoal;
        r.burnrate = burnrate;
        r.gasrate = gasrate;
    }
};

// Unit type 1 is listed before type 2, although SITE B was stored first. Both inlet figures agree
// because 0.1 * 10000 equals 0.2 * 5000. The average is (0.0602 + 0) / 2 = .0301: a zero outlet
// counts as a measurement, a run without coal mercury does not.
TEST_F(TestBalanceCheck, BoilerRunsByUnitTypeWithTheAverageRatio) {
    run(1, 2, "SITE B", "R1", 0.1f, 10000, 1, 38530);
    run(1, 1, "AAAAAAAAAAAAAAAAAAAA", "RUN2", 0, 10000, 1, 38530);    // no coal mercury
    run(2, 1, "SO2 RUN", "R3", 0.1f, 10000, 1, 38530);                // not a boiler run
    run(1, 1, "BBBBBBBBBBBBBBBBBBBB", "RUN4", 0.2f, 5000, 0, 38530);  // nothing at the outlet
    run(1, 0, "UNKNOWN TYPE", "R5", 0.1f, 10000, 1, 38530);
    cmdmercury_conc(*t, report);
    EXPECT_EQ(report.to_text(),
              testsupport::report_text(
                  "0:", {"", "Error form for coal mercury-gas concentration mismatch", "",
                         "AAAAAAAAAAAAAAAAAAAA  RUN2 No mercury reported inlet to boiler.",
                         " BBBBBBBBBBBBBBBBBBBBRUN4     in: 1.e+00     out: .e+00          ratio=.",
                         " SITE B              R1       in: 1.e+00     out: 6.018e-02      ratio=.06",
                         "_________________________________________", "Average ratio of outlet to inlet is .0301",
                         "This is based upon  2 measurements", ""}));
}

TEST_F(TestBalanceCheck, NoRatioGivesAnAverageOfZero) {
    run(1, 1, "S", "R", 0, 100, 1, 100);
    cmdmercury_conc(*t, report);
    EXPECT_EQ(report.line(6), "Average ratio of outlet to inlet is .");
    EXPECT_EQ(report.line(7), "This is based upon  0 measurements");
}

}  // namespace

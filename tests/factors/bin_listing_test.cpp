/*
 * Checks the listing of one bin's test runs, and of bins 0 to 44 in one report, against exact
 * report text and the values it leaves behind. Listing is not read-only: it stores mean factor and
 * fractions in the bin table, statistics in binstats and single run factors in efsamples, so these
 * are read after the report is made. Many expected numbers follow from the concentrations in
 * bin_fixture, and a change there moves them.
 */
#include "factors/bin_listing.h"

#include <gtest/gtest.h>

#include "bin_fixture.h"
#include "support/report_text.h"

namespace factors {
namespace {

using fixtures::bin_fixture;
using testsupport::lines_of;
using testsupport::report_text;

constexpr const char* kHeading =
    "                           emission modification factor                 emission controls           speciated "
    "mercury fractions\n"
    "   plant              run  (outlet/inlet)  test         boiler               PM       SOx   fuel    Part.     "
    "Oxid.    Element.\n";

// The whole buffer of a report that lists one bin and closes with the end
// marker, so that the page index covers the listing.
std::string listing(database::Tables& t, FactorState& state, int bin) {
    // The first line of the text is the page index: a leading 0, then one character per screen
    // page, '0' plus its line count. Nine lines give "09" and sixteen give "0@", so a line added
    // to a listing changes the index too.
    database::ReportBuffer report;
    report.start_untitled();
    printbinnumber(report, t, state, bin);
    report.addline("#");
    return report.to_text();
}

// The fractions are shares of the outlet mercury, and the average line takes the mean of the runs'
// shares, not the share of the pooled mercury: (0.1 + 0.04959 + 0.01667) / 3 = 0.05542 for
// particulate.
TEST(PrintBinNumber, BinWithThreeRunsListsThemAndStoresTheirMeans) {
    database::Tables t = bin_fixture();
    FactorState state;
    EXPECT_EQ(listing(t, state, 7),
              report_text("09", lines_of(std::string("\n   Emission control device type  7\n") + kHeading +
                                         " PLANT A UNIT 1          1   .8        coal to stack    DRY BOTTOM/LNB  "
                                         "ESP-CS  NONE  Bit          .1        .4        .5\n"
                                         " PLANT B UNIT 2          1   .605      across control   DRY BOTTOM/LNB  "
                                         "ESP-CS  NONE  Bit          .04959    .41322    .53719\n"
                                         " PLANT B UNIT 2          2   .6        across control   DRY BOTTOM/LNB  "
                                         "ESP-CS  NONE  Bit          .01667    .48333    .5\n"
                                         "______________________________________________________\n"
                                         " Average EMF                 .66833                                          "
                                         "                      .05542    .43219    .5124\n")));
    EXPECT_FLOAT_EQ(t.binindex(7).efactor, (0.8f + 0.605f + 0.6f) / 3);
    EXPECT_NEAR(t.binindex(7).specpart, 0.055418, 1e-6);
    EXPECT_NEAR(t.binindex(7).specoxid, 0.432186, 1e-6);
    EXPECT_NEAR(t.binindex(7).specelem, 0.512397, 1e-6);
    // Entries 0 to 2 are run count, mean factor and sample deviation, which divides by n - 1: the
    // squares 0.01734 + 0.00401 + 0.00467 over 2 give 0.01301, whose root is 0.11405.
    EXPECT_EQ(state.binstats[0], 3);
    EXPECT_NEAR(state.binstats[1], 0.668333, 1e-6);
    EXPECT_NEAR(state.binstats[2], 0.114054, 1e-6);
    EXPECT_EQ(state.efsamples(7, 0), 3);
    EXPECT_NEAR(state.efsamples(7, 1), 0.8, 1e-6);
    EXPECT_NEAR(state.efsamples(7, 2), 0.605, 1e-6);
    EXPECT_NEAR(state.efsamples(7, 3), 0.6, 1e-6);

    // A second listing writes the same lines and stores the same values.
    database::binindexrec first = t.binindex(7);
    // The first listing replaced bin 7's stored 0.5 by 0.66833, so equal results now show that the
    // mean comes from the runs and not from the stored factor.
    FactorState again;
    EXPECT_EQ(listing(t, again, 7), listing(t, state, 7));
    EXPECT_EQ(t.binindex(7), first);
}

// With one run n - 1 is 0, so the deviation has to be set to 0 rather than divided out.
TEST(PrintBinNumber, BinWithOneRunHasDeviationZero) {
    database::Tables t = bin_fixture();
    FactorState state;
    // The nines act as results of an earlier bin; all six entries must be rewritten, or stale ones
    // would survive.
    state.binstats = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(listing(t, state, 9),
              report_text("07", lines_of(std::string("\n   Emission control device type  9\n") + kHeading +
                                         " PLANT C 3               1   .25       across control   DRY BOTTOM/LNB  "
                                         "ESP-CS  NONE  Subbit       .         .4        .6\n"
                                         "______________________________________________________\n"
                                         " Average EMF                 .25                                             "
                                         "                      .         .4        .6\n")));
    EXPECT_EQ(state.binstats, (BinStats{1, 0.25f, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(t.binindex(9).efactor, 0.25f);
}

TEST(PrintBinNumber, UnityBinListsOneLineAndStoresNothing) {
    database::Tables t = bin_fixture();
    // 0.5 differs from the fixture's 1, so a listing that wrote the unity factor back would be
    // noticed.
    t.binindex(45).efactor = 0.5f;
    FactorState state;
    EXPECT_EQ(listing(t, state, 45),
              report_text("05", lines_of(std::string("\n   Emission control device type  45\n") + kHeading +
                                         " no specified controls                                                       "
                                         "                       Part.     Oxid.    Element.\n")));
    EXPECT_EQ(t.binindex(45).efactor, 0.5f);
    EXPECT_EQ(state.efsamples(45, 0), 0);
}

// The run gives 3 / 10 = 0.3 for the second unit alone. The stored 0.35 covers both units and must
// survive, so the first unit's correction is worked back from it: 0.35 / 0.3 = 1.16667, not bin
// 7's stored 0.5. The zero outlet particulate is the one missing exit.
TEST(PrintBinNumber, SeriesBinKeepsItsCombinedFactorAndWarnsOfMissingExits) {
    database::Tables t = bin_fixture();
    FactorState state;
    EXPECT_EQ(
        listing(t, state, 12),
        report_text(
            "0@",
            lines_of(
                std::string("\n   Emission control device type  12\n") + kHeading +
                " PLANT D 4               1   .3        last control     DRY BOTTOM/LNB  ESP-CS  NONE  Bit          .  "
                "       .33333    .66667\n"
                "______________________________________________________\n"
                " Second unit Average         .3        (two series units, second tested)                           .  "
                "       .33333    .66667\n"
                " First unit correction       1.16667   (two series units, first from bin  7)\n"
                " Combined EMF                .35\n"
                "\n"
                " ________warning notice_______________________________\n"
                " There were 1 missing exit concentrations in the above table.  Values of zero were assumed.\n"
                " Because of the magnitude of similar measurements, inspection of the data set did not indicate\n"
                " unacceptable error in either the emission modification factor or the estimate of exit partitioning\n"
                " due to this assumption of zero for the values of the missing data.\n"
                "\n")));
    EXPECT_FLOAT_EQ(t.binindex(12).efactor, 0.35f);
    // Only the factor is kept: the fractions come from the run, so particulate falls from the
    // stored 0.2 to 0.
    EXPECT_EQ(t.binindex(12).specpart, 0);
    EXPECT_NEAR(t.binindex(12).specelem, 2.0 / 3, 1e-6);
}

// With all inlet species zero no ratio can be formed, so the run gets no line and no count, and
// the average line shows the stored factor and fractions.
TEST(PrintBinNumber, BinWithoutUsableRunKeepsItsStoredFactor) {
    database::Tables t = bin_fixture();
    FactorState state;
    EXPECT_EQ(listing(t, state, 14),
              report_text("06", lines_of(std::string("\n   Emission control device type  14\n") + kHeading +
                                         "______________________________________________________\n"
                                         " Average EMF                 .42                                             "
                                         "                      .1        .2        .7\n")));
    EXPECT_FLOAT_EQ(t.binindex(14).efactor, 0.42f);
    EXPECT_EQ(state.binstats[0], 0);

    // A series bin without a usable run keeps its factor and the series form.
    t.test(5).hgpartin = t.test(5).hgoxin = t.test(5).hgelemin = 0;
    // Test 5 is PLANT D's last-control run, and its boiler test gives nothing on a series row, so
    // bin 12 has no run left and the second unit prints as 1.
    std::string series = listing(t, state, 12);
    EXPECT_NE(series.find(" Second unit Average         1.        (two series units, second tested)"),
              std::string::npos);
    EXPECT_NE(series.find(" Combined EMF                .35\n"), std::string::npos);
    EXPECT_FLOAT_EQ(t.binindex(12).efactor, 0.35f);
}

TEST(PrintBinNumber, FactorAboveOneIsFlaggedAndSamplesStopAtTwenty) {
    database::Tables t;
    testsupport::UnitDatabase(t).translation(1, "SITE", 3, 1, 203, 5);
    for (int k = 1; k <= 25; ++k)
        testsupport::UnitDatabase(t).run(3, "SITE", std::to_string(k), {1, 1, 1}, {1, 1, 0.1f * static_cast<float>(k)});
    FactorState state;
    std::string text = listing(t, state, 3);
    EXPECT_NE(text.find(" Average EMF                 1.1       "), std::string::npos);
    EXPECT_NE(
        text.find(
            ".36223\n\n The emission modification factor is not used in the model as greater than a value of 1.\n"),
        std::string::npos);
    // The statistics count all 25 runs, but the samples stop at 20 entries. Each later run
    // overwrites the twentieth, which ends with run 25's 4.5 / 3 = 1.5, while entry 19 still holds
    // run 19's 1.3.
    EXPECT_EQ(state.binstats[0], 25);
    EXPECT_EQ(state.efsamples(3, 0), 20);
    EXPECT_NEAR(state.efsamples(3, 20), (2 + 2.5) / 3, 1e-6);  // the 25th run
    EXPECT_NEAR(state.efsamples(3, 19), (2 + 1.9) / 3, 1e-6);
}

TEST(PrintBinNumber, CoalToStackTakesTheOutletOfALaterRunOfTheSameSite) {
    database::Tables t = bin_fixture();
    // A particulate test of site A with run id 1, loaded after the boiler
    // test: its outlet and gas rate give the stack mercury of the whole train.
    testsupport::UnitDatabase(t).run(3, "PLANT A UNIT 1", "1", {1, 1, 1}, {0.1f, 0.1f, 0.2f});
    // run() appends the test, so test_count() is its index; it takes no gas rate, which the stack
    // mercury needs.
    t.test(t.test_count()).gasrate = 2000000;
    FactorState state;
    std::string text = listing(t, state, 7);
    // 2e6 DSCM/hr x 0.4 ug / 1e6 = 0.8 g/hr over 20 g/hr in.
    EXPECT_NE(text.find(" PLANT A UNIT 1          1   .04       coal to stack"), std::string::npos);
}

TEST(PrintBinNumber, NeverNamedCategoriesShowEmptyNames) {
    database::Tables t = bin_fixture();
    t.binindex(3).testunit = 0;  // unit 0 has category 0 everywhere, whose names were never written
    FactorState state;
    // Names are not padded, so three empty ones leave only their separators, 3 + 2 + 2 + 2 = 9
    // spaces. The fuel stays, since it comes from the row and not from the unit.
    EXPECT_NE(listing(t, state, 9).find(" PLANT C 3               1   .25       across control         Subbit  "),
              std::string::npos);
}

TEST(BinCalculation, ListsBinsZeroTo44) {
    database::Tables t = bin_fixture();
    FactorState state;
    // bincalculation writes its own title, so start_untitled is not called first as in listing().
    database::ReportBuffer report;
    EXPECT_FALSE(bincalculation(report, t, state, std::nullopt).has_value());
    std::string text = report.to_text();
    EXPECT_EQ(report.line(0), "0NNNNNNNNNB");  // nine screen pages of 30 lines, one of 18 ending in the page break
    EXPECT_EQ(text.rfind("0NNNNNNNNNB\n  A LISTING OF TEST RUNS WITH EMISSION MODIFICATION FACTORS\n   Amount not "
                         "removed by the control devices\n\n\n",
                         0),
              0u);
    EXPECT_NE(text.find("device type  44\n"), std::string::npos);
    EXPECT_EQ(text.find("device type  45\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 10), "@NEW PAGE\n");
    // Every bin without runs keeps its factor.
    EXPECT_FLOAT_EQ(t.binindex(14).efactor, 0.42f);
    // Bin 12 does have a run, yet its combined factor holds even though the same pass moves bin 7,
    // its first unit, from 0.5 to 0.66833.
    EXPECT_FLOAT_EQ(t.binindex(12).efactor, 0.35f);
}

}  // namespace
}  // namespace factors

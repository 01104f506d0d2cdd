/*
 * Runs the mercury concentration fill on planted tables and checks the tables, the result counts,
 * the error form and the log. Analyses are planted by plant, month and fuel, burns by unit, month
 * and slot; cmdupdateconc then joins them. Results are read at two levels: the plant's means in
 * mercury[month][slot], with row 0 for the year, and the unit's conc and count for each burn slot.
 * A count above 0 is the number of analyses behind the value, and -1 marks a value filled from the
 * annual mean.
 */
#include "database/concentration_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "import_test_support.h"
#include "support/report_text.h"

namespace {

using importtest::pad;

struct ConcentrationFill : importtest::ImportFixture {
    database::ReportBuffer report;

    testsupport::UnitDatabase db{*t};

    void SetUp() override {
        // A fuel code joins two fuels as first x 100 + second. Fuel 2 is NONE, so 203 prints as
        // plain BITUMINOUS and 207 as PETROLEUM COKE.
        db.fuel(2, "NONE").fuel(3, "BITUMINOUS").fuel(5, "SUBBITUMINOUS").fuel(7, "PETROLEUM COKE");
        db.plant(1, "PLANT A", "P1").plant(2, "PLANT B", "P2");
        db.unit(1, 1, 1, "1").unit(2, 2, 1, "B1");
    }
    void unit(int u, int p, int place, std::string_view id) { db.unit(u, p, place, id); }
    void analysis(int p, int month, int fuel, float mercury) { db.analysis(p, month, fuel, mercury); }
    void burn(int u, int month, int slot, int fuel, float tons) { db.burn(u, month, slot, fuel, tons); }
};

TEST_F(ConcentrationFill, MeansFillsAndTheFourPartErrorForm) {
    // Month 3 averages to (0.1 + 0.3) / 2 = 0.2 and month 6 is 0.4. The annual mean is taken over
    // the months, (0.2 + 0.4) / 2 = 0.3; over the three rows it would be about 0.267.
    analysis(1, 3, 203, 0.1f);
    analysis(1, 3, 203, 0.3f);
    analysis(1, 6, 203, 0.4f);
    analysis(1, 3, 205, 0.05f);                                         // no unit burns it: part 2
    for (int fuel = 301; fuel <= 305; ++fuel) analysis(1, 9, fuel, 0);  // the fifth code (row 9): part 1
    // Slot 1 names fuel 203 in all 12 months. Months 3 and 6 have analyses, so 10 are filled, but
    // part 3 of the form lists just month 1, the one filled month with tons.
    for (int m = 1; m <= 12; ++m) burn(1, m, 1, 203, m == 1 || m == 3 || m == 6 ? 100.0f : 0.0f);
    burn(1, 2, 2, 207, 50);  // no analysis and no plant mean: part 4

    auto r = database::cmdupdateconc(*t, report, log);
    EXPECT_EQ(r.part1, 1);
    EXPECT_EQ(r.part2, 1);
    EXPECT_EQ(r.filled, 10);

    const auto& plant = t->plant(1);
    // The months' first fuels come before their second ones: 203 (month 3) and 301 (month 9), then
    // 205 and 302, then 303 and 304. Code 305 found no place in month 9 and gets no slot here.
    const std::int16_t slots[] = {0, 203, 301, 205, 302, 303, 304, 0, 0, 0, 0};
    for (std::size_t j = 0; j <= 10; ++j) EXPECT_EQ(plant.fuelno[j], slots[j]) << "slot " << j;
    EXPECT_FLOAT_EQ(plant.mercury[3][1], 0.2f);
    EXPECT_FLOAT_EQ(plant.mercury[6][1], 0.4f);
    EXPECT_FLOAT_EQ(plant.mercury[0][1], 0.3f);
    EXPECT_FLOAT_EQ(plant.mercury[0][3], 0.05f);
    EXPECT_FLOAT_EQ(plant.mercury[0][2], 0);
    EXPECT_FLOAT_EQ(t->unitcoal(1, 3).conc[1], 0.2f);
    EXPECT_EQ(t->unitcoal(1, 3).count[1], 2);
    EXPECT_FLOAT_EQ(t->unitcoal(1, 6).conc[1], 0.4f);
    EXPECT_EQ(t->unitcoal(1, 6).count[1], 1);
    EXPECT_FLOAT_EQ(t->unitcoal(1, 5).conc[1], 0.3f);  // filled although nothing burned
    EXPECT_EQ(t->unitcoal(1, 5).count[1], -1);
    EXPECT_FLOAT_EQ(t->unitcoal(1, 2).conc[2], 0);

    const std::string plant_a = pad("PLANT A", 50);
    const std::vector<std::string> lines = {
        "",
        "Error form for mercury concentration data",
        "____part 1 more than 4 fuel types reported in month__________________",
        "",
        " 9   P1",
        "",
        "____part 2 lack of fuel burn data for fuel type reported in Hg analysis____",
        "",
        plant_a + "  " + pad("P1", 20) + "     3  SUBBITUMINOUS",
        "",
        "____part 3 automatic fill for lack of analysis data__________________",
        "",
        plant_a + "  " + pad("1", 15) + "  1  Hg=.3  BITUMINOUS",
        "",
        "____part 4 lack of analysis data for fuel burn reported__________________",
        "",
        plant_a + "  " + pad("P1", 20) + "    " + pad("1", 15) + "  2  PETROLEUM COKE",
        "",
    };
    EXPECT_EQ(report.to_text(), testsupport::report_text("0:44", lines));
}

TEST_F(ConcentrationFill, WithoutAnalysesEarlierMeansAreNotKept) {
    // An earlier run left an annual mean for the plant's slot 1.
    t->plant(1).fuelno[1] = 203;
    t->plant(1).mercury[0][1] = 0.5f;
    t->plant(1).mercury[4][1] = 0.5f;
    // Had the old 0.5 survived, this month would be filled with it. With the slot cleared there is
    // no mean to use, and the burn is listed in part 4.
    burn(1, 4, 1, 203, 10);
    auto r = database::cmdupdateconc(*t, report, log);
    EXPECT_EQ(r.filled, 0);
    EXPECT_EQ(t->plant(1).fuelno[1], 0);
    EXPECT_FLOAT_EQ(t->plant(1).mercury[0][1], 0);
    EXPECT_FLOAT_EQ(t->plant(1).mercury[4][1], 0);
    EXPECT_FLOAT_EQ(t->unitcoal(1, 4).conc[1], 0);
    EXPECT_EQ(report.line(5), "No errors identified.");
    EXPECT_EQ(report.line(9), "There were no errors in the match with fuel burn and fuel type.");
    EXPECT_EQ(report.line(13), "There were no mercury concentrations requiring averages.");
    EXPECT_EQ(report.line(17), pad("PLANT A", 50) + "  " + pad("P1", 20) + "    " + pad("1", 15) + "  4  BITUMINOUS");
}

// The boundary is the single nearest 0.0001 and the value just above it, so
// the annual means (one month each) hold them exactly and a fill from "at
// least" instead of "exceeds" shows.
TEST_F(ConcentrationFill, AnnualMeanMustExceedOneTenThousandth) {
    const float boundary = 0.0001f;
    const float above = std::nextafter(boundary, 1.0f);
    analysis(1, 1, 203, boundary);
    analysis(2, 1, 203, above);
    burn(1, 2, 1, 203, 10);
    burn(2, 2, 1, 203, 10);
    (void)database::cmdupdateconc(*t, report, log);
    // Compared exactly, because EXPECT_FLOAT_EQ accepts values up to 4 ULPs apart and could not
    // tell the boundary from its neighbour.
    ASSERT_EQ(t->plant(1).mercury[0][1], boundary);
    ASSERT_EQ(t->plant(2).mercury[0][1], above);
    EXPECT_EQ(t->unitcoal(1, 2).conc[1], 0);
    EXPECT_EQ(t->unitcoal(1, 2).count[1], 0);
    EXPECT_EQ(t->unitcoal(2, 2).conc[1], above);
    EXPECT_EQ(t->unitcoal(2, 2).count[1], -1);
}

TEST_F(ConcentrationFill, EveryUnitOfThePlantTakesPart) {
    unit(21, 1, 21, "21");
    unit(35, 1, 35, "35");
    analysis(1, 7, 203, 0.2f);
    // Unit 21 burns in the analysed month and takes its mean directly; unit 35 burns a month later
    // and needs the annual mean, so both ways are tried for places past 20.
    burn(21, 7, 1, 203, 10);
    burn(35, 8, 1, 203, 10);
    (void)database::cmdupdateconc(*t, report, log);
    EXPECT_FLOAT_EQ(t->unitcoal(21, 7).conc[1], 0.2f);
    EXPECT_EQ(t->unitcoal(21, 7).count[1], 1);
    EXPECT_FLOAT_EQ(t->unitcoal(35, 8).conc[1], 0.2f);
    EXPECT_EQ(t->unitcoal(35, 8).count[1], -1);
}

TEST_F(ConcentrationFill, AnalysesOutsideTheTablesAreLoggedAndLeftOut) {
    analysis(600, 1, 203, 0.2f);
    analysis(1, 14, 203, 0.2f);
    analysis(1, 1, 0, 0.9f);  // no fuel code: must not join the next fuel's mean
    analysis(1, 1, 203, 0.4f);
    auto r = database::cmdupdateconc(*t, report, log);
    EXPECT_EQ(r.skipped, 3);
    // Joined with the 0.9 of row 3, the mean would be (0.9 + 0.4) / 2 = 0.65.
    EXPECT_FLOAT_EQ(t->plant(1).mercury[1][1], 0.4f);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0], "analysis row 1 left out: plant 600, month 1 outside the tables");
    EXPECT_EQ(log.lines()[2], "analysis row 3 left out: no fuel code");
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "evaluation/calculation.h"
#include "evaluation_fixture.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "database/column_line.h"
#include "database/number_formats.h"
#include "database/registry.h"
#include "platform/strings.h"
#include "support/report_text.h"

namespace {

using programtest::EvaluationStart;

constexpr platform::Colour yellow = 0xC0FFFF;
constexpr platform::Colour orange = 0xC0E0FF;
constexpr platform::Colour face = platform::vbButtonFace;

// Fuel-box positions.
constexpr int none = 1;
constexpr int fuel203 = 2;
constexpr int fuel205 = 4;

// The window open on unit 1 with the real calculation and a small bin
// table: fuel 203 under CONV/PC with NOx control (category 1) and SO2
// category 3 finds bin 5 (factor .25) with particulate category 4, bin 6
// (.1) with 2 and bin 7 (1.2) with 5. Every other bin 0 to 44 has the
// factor 1.5, so a closest match shows that it is not capped.
struct Calculation : EvaluationStart {
    evaluation::Form1_form& f = p.Form1;
    evaluation::EvaluationContext& c = p.evaluation_context;

    Calculation() {
        p.evaluation.calculation = evaluation::compute;
        p.selection.selunit = 1;
        p.evaluation.warnstate = 2;
        p.frmplants.cmdunitwindow.click();
        p.evaluation.warnstate = 0;
        database::Tables& t = p.tables;
        for (int bin = 0; bin <= 44; ++bin) t.binindex(bin).efactor = 1.5f;
        row(101, 5, 4, .25f);
        row(102, 6, 2, .1f);
        row(103, 7, 5, 1.2f);
        t.binindex(5).specpart = .5f;
    }

    void row(int r, int bin, int pm, float factor) {
        database::binindexrec& b = p.tables.binindex(r);
        b.unitcode = static_cast<database::Byte>(bin);
        b.unitfuel = 203;
        b.unitboiler = 1;
        b.unitpm = static_cast<database::Byte>(pm);
        b.unitso2 = 3;
        p.tables.binindex(bin).efactor = factor;
    }

    struct Inputs {
        int existing_boiler = 1, existing_pm = 4, existing_so2 = 3;
        int type = 0, nox = 0, pm = 2, so2 = 3;
        int fuel = fuel203;
        const char* ppm = ".1";
        const char* tons = "100";
        float unitfactor = 1.0f;
        int fuel3 = none;  // the third slot
        const char* ppm3 = "";
    };

    // Fills the boxes behind the closed gate (slots 2 to 4 burn "NONE") and
    // runs the calculation once.
    void calculate(const Inputs& in) {
        f.Label12.caption = "N";
        f.Combo1[0].set_list_index(in.existing_boiler);
        f.Combo1[1].set_list_index(in.existing_pm);
        f.Combo1[2].set_list_index(in.existing_so2);
        f.Combo3[0].set_list_index(in.type);
        f.Combo3[3].set_list_index(in.nox);
        f.Combo3[1].set_list_index(in.pm);
        f.Combo3[2].set_list_index(in.so2);
        for (int i = 0; i < 4; ++i) {
            f.Combo2[i].set_list_index(i == 0 ? in.fuel : i == 2 ? in.fuel3 : none);
            f.Text1[i].set_text(i == 0 ? in.ppm : i == 2 ? in.ppm3 : "");
            f.Text2[i].set_text(i == 0 || i == 2 ? in.tons : "0");
        }
        p.evaluation.unitfactor = in.unitfactor;
        f.Label12.caption = "Y";
        evaluation::calculates(c);
    }

    // The closest bin that the search gives for the configuration.
    int closest(int fuel_number, int type, int nox, int so2, int pm) {
        evaluation::BinMatches scratch;
        return evaluation::scanbins(p.evaluation.bintable, scratch, fuel_number, type, nox, so2, pm);
    }
};

// Each case computed by hand: the uncontrolled amount is ppm x .00090718 x 12
// x unit factor x tons, rounded to four decimals as shown; the existing and
// evaluated amounts are that shown amount times the bin's factor.
TEST(EvaluationCalculation, WorkedCasesFillTheCellsBinsAndFactors) {
    Calculation w;
    struct Case {
        int line;
        const char* what;
        Calculation::Inputs in;
        std::string cells;  // uncontrolled | existing | evaluated | reduction
        std::string bin;
        platform::Colour bin_colour;
        std::string factor;
        platform::Colour factor_colour;
        std::string overall;  // overall reduction | fraction emitted | percent removed
    };
    const Case cases[] = {
        {__LINE__, "direct matches, kg/yr", {}, ".1089 | .0272 | .0109 | 59.9265", "6", yellow, "0.1  (90.0%)",
         face, "59.9265 | 0.1001 | ( 90.0% remov.)"},
        {__LINE__, "lb/yr", {.unitfactor = 2.2046f}, ".24 | .06 | .024 | 60.", "6", yellow, "0.1  (90.0%)", face,
         "60. | 0.1 | ( 90.0% remov.)"},
        {__LINE__, "1000 tons at 1.5 ppm", {.ppm = "1.5", .tons = "1000"}, "16.3292 | 4.0823 | 1.6329 | 60.0005",
         "6", yellow, "0.1  (90.0%)", face, "60.0005 | 0.1 | ( 90.0% remov.)"},
        {__LINE__, "no control: the unity bin with factor 1", {.existing_pm = 0, .existing_so2 = 0, .pm = 4},
         ".1089 | .1089 | .0272 | 75.023", "5", yellow, "0.25  (75.0%)", face, "75.023 | 0.2498 | ( 75.0% remov.)"},
        {__LINE__, "evaluated factor above 1 is capped", {.pm = 5}, ".1089 | .0272 | .1089 | -300.3676", "7", yellow,
         "1.  (0.0%)", orange, "-300.3676 | 1. | ( 0.0% remov.)"},
        {__LINE__, "evaluated unity bin", {.pm = 15, .so2 = 2}, ".1089 | .0272 | .1089 | -300.3676", "45", yellow,
         "1.  (0.0%)", face, "-300.3676 | 1. | ( 0.0% remov.)"},
        {__LINE__, "STOKER with NOX/SCR keeps the existing category", {.type = 2, .nox = 1, .pm = 4},
         ".1089 | .0272 | .0272 | .", "5", yellow, "0.25  (75.0%)", face, ". | 0.2498 | ( 75.0% remov.)"},
        // The existing "NONE" still takes a closest match (1.5); the evaluated one
        // takes bin 90's stored factor, 0 here.
        {__LINE__, "fuel NONE", {.fuel = none}, ".1089 | .1634 | . | 100.", "NA", yellow, " ", face,
         "100. | 0. | ( 100.0% remov.)"},
        {__LINE__, "empty boxes", {.ppm = "", .tons = "abc"}, ". | . | . | .", "6", yellow, "0.1  (90.0%)", face,
         " |  | ( 100.0% remov.)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "line " << k.line << ": " << k.what);
        w.calculate(k.in);
        const auto& l = w.f.Label3;
        EXPECT_EQ(l[0].caption + " | " + l[1].caption + " | " + l[2].caption + " | " + l[3].caption, k.cells);
        EXPECT_EQ(w.f.Label14[0].caption, k.bin);
        EXPECT_EQ(w.f.Label14[0].back_colour, k.bin_colour);
        EXPECT_EQ(w.f.Label26[0].caption, k.factor);
        EXPECT_EQ(w.f.Label26[0].back_colour, k.factor_colour);
        EXPECT_EQ(l[16].caption + " | " + l[17].caption + " | " + w.f.Label25.caption, k.overall);
        EXPECT_EQ(w.f.Label12.caption, "Y");
        EXPECT_EQ(w.f.Label15.caption, "bins");
    }
}

// The existing configuration's closest match takes the bin's factor as
// stored, above 1 included.
TEST(EvaluationCalculation, AClosestExistingMatchIsNotCapped) {
    Calculation w;
    w.calculate({.fuel = fuel205, .ppm = "1.5", .tons = "1000", .unitfactor = 1.0f});
    EXPECT_EQ(w.f.Label3[0].caption, "16.3292");
    EXPECT_EQ(w.f.Label3[1].caption, "24.4938");  // 1.5 x 16.3292
}

// A slot that only a closest match can place warns once while warnings are
// shown, never while they are suppressed or off, and turns its bin orange.
TEST(EvaluationCalculation, BinWarningsOnlyWhileWarnstateIsZero) {
    for (int warnstate : {0, 1, 2}) {
        SCOPED_TRACE(warnstate);
        Calculation w;
        const int bin = w.closest(fuel205 + 1, 0, 0, 3, 2);
        w.calculate({.fuel = fuel205});
        w.run.host.message_boxes.clear();
        w.p.evaluation.warnstate = warnstate;
        w.calculate({.fuel = fuel205});
        EXPECT_EQ(w.p.evaluation.warnstate, warnstate);
        EXPECT_EQ(w.f.Label14[0].caption, platform::format(bin, "##"));
        EXPECT_EQ(w.f.Label14[0].back_colour, orange);
        EXPECT_EQ(w.f.Label14[0].tool_tip,
                  "This is the bin assignment.  Orange indicates a computer assigned best match.  See long report "
                  "for details.");
        if (warnstate == 0) {
            ASSERT_EQ(w.run.host.message_boxes.size(), 1u);
            EXPECT_EQ(w.run.host.message_boxes[0].prompt,
                      "There is no exact bin match in the manual bin assignments for your selections for fuel " +
                          database::fuelname(w.p.tables, 205) +
                          "  When there is no match, no control can be assessed for this fuel in that unit. I have "
                          "selected the closest match to your Furnace/boiler characterization as bin  " +
                          std::to_string(bin));
        } else {
            EXPECT_TRUE(w.run.host.message_boxes.empty());
        }
    }
}

// Every slot's tips carry the totals of all four; the reduction cell's tip
// gives the share of the fuel's mercury that remains.
TEST(EvaluationCalculation, TipsNameTheFuelAndTheTotals) {
    Calculation w;
    w.calculate({.ppm = "1.5", .tons = "1000", .unitfactor = 2.2046f});
    const std::string fuel = platform::rtrim(w.f.Combo2[0].text());
    const std::string none_text = platform::rtrim(w.f.Combo2[1].text());
    EXPECT_EQ(w.f.Label3[0].caption + " " + w.f.Label3[1].caption + " " + w.f.Label3[2].caption,
              "35.9994 8.9999 3.5999");
    EXPECT_EQ(w.f.Label3[3].tool_tip, "% remaining after evaluation control for the fuel " + fuel + " is 10 %");
    EXPECT_EQ(w.f.Label3[7].tool_tip, "No mercury in fuel");
    for (int i : {0, 1}) {
        const std::string text = i == 0 ? fuel : none_text;
        EXPECT_EQ(w.f.Label3[4 * i].tool_tip,
                  "Total Hg loading for the fuel " + text + "  The Hg in all fuels are " +
                      database::fmtvalue(35.9994) + " (lb/yr)");
        EXPECT_EQ(w.f.Label3[4 * i + 1].tool_tip, "Emissions for the fuel " + text +
                                                      "  For all fuels the emissions are " +
                                                      database::fmtvalue(8.9999) + " (lb/yr)");
        EXPECT_EQ(w.f.Label3[4 * i + 2].tool_tip, "Emissions for the fuel " + text +
                                                      "  For all fuels the emissions are " +
                                                      database::fmtvalue(3.5999) + " (lb/yr)");
    }
    w.calculate({.ppm = "1.5", .tons = "1000", .unitfactor = 1.0f});
    EXPECT_NE(w.f.Label3[4].tool_tip.find("(kg/yr)"), std::string::npos);
}

TEST(EvaluationCalculation, AClosedGateChangesNothing) {
    Calculation w;
    w.calculate({});
    const std::string before = w.f.Label3[0].caption;
    w.f.Label12.caption = "N";
    w.f.Text1[0].set_text("7");
    evaluation::calculates(w.c);
    EXPECT_EQ(w.f.Label3[0].caption, before);
    EXPECT_EQ(w.f.Label12.caption, "N");
}

// An earlier run's overall reduction never stays behind once there are no
// existing emissions.
TEST(EvaluationCalculation, TheOverallReductionEmptiesWithoutExistingEmissions) {
    Calculation w;
    w.calculate({});
    ASSERT_EQ(w.f.Label3[16].caption, "59.9265");
    w.calculate({.ppm = "0"});
    EXPECT_EQ(w.f.Label3[16].caption, "");
}

TEST(EvaluationCalculation, EvaluatedCategories) {
    EXPECT_EQ(evaluation::evaluated_category(0, 0, 9), 1);
    EXPECT_EQ(evaluation::evaluated_category(4, 0, 9), 22);
    EXPECT_EQ(evaluation::evaluated_category(2, 1, 9), 9);
    EXPECT_EQ(evaluation::evaluated_category(0, 4, 3), 3);
}

}  // namespace

namespace {

// The report run on the direct-match case: sections 3.0 and 4.0 with one
// sub-section each (the bins have no test runs, so their listings are
// short), and section 5.0 with that fuel's table and no combined one.
TEST(EvaluationReport, SectionsThreeAndFourOnADirectMatch) {
    Calculation w;
    w.p.report.start_untitled();
    w.p.options.reportflag = 1;
    w.calculate({});
    // The fixture's lists are empty, so the fuel and control names are blank.
    const char* listing = R"(3.0  EVALUATION OF EXISTING (Current) FURNACE/BOILER MERCURY CONTROLS
    This section presents an estimation of the effectiveness of the
existing mercury emission controls that were identified for this unit.

3.1  For the fuel
  3.1.1 Summary of fuel 1 current control performance
    Current mercury loading in this fuel is .109 kg/yr.
    The bin evaluation for this unit is 5
    Current estimated emission modification factor is .25 (outlet/inlet).
    Total estimated mercury emission after controls     .027 kg/yr.
     Total estimated particulate mercury after controls   0.01361
     Total estimated oxidized mercury after controls      .
     Total estimated elemental mercury after controls     .

@NEW PAGEL
  3.1.2 Emission control device background bin information

   Emission control device type  5
                           emission modification factor                 emission controls           speciated mercury fractions
   plant              run  (outlet/inlet)  test         boiler               PM       SOx   fuel    Part.     Oxid.    Element.
______________________________________________________
 Average EMF                 .25                                                                   .5        .         .
@NEW PAGE
4.0  EVALUATION OF PROPOSED (Future) FURNACE/BOILER MERCURY CONTROLS
    This section presents an estimation of the effectiveness of the
potential mercury emission controls that were specified for evaluation.

 The following controls were specified for evaluation.
 Furnace/boiler type:  CONV/PC
 Furnace/boiler NOx control:  NOX
 Furnace/boiler particulate control:
 Furnace/boiler sulfur control:

       4.1.2 Summary of fuel 1 control evaluation

For the fuel
   Current mercury loading in this fuel is .109 kg/yr.
   The bin evaluation for this unit is 6
   Current estimated emission modification factor is                 .1 (outlet/inlet).
   Total estimated mercury emission after controls      .011 kg/yr.
     Total estimated particulate mercury after controls   .
     Total estimated oxidized mercury after controls      .
     Total estimated elemental mercury after controls     .

@NEW PAGEL
  4.1.3 Emission control device background bin information

   Emission control device type  6
                           emission modification factor                 emission controls           speciated mercury fractions
   plant              run  (outlet/inlet)  test         boiler               PM       SOx   fuel    Part.     Oxid.    Element.
______________________________________________________
 Average EMF                 .1                                                                    .         .         .
@NEW PAGE
5.0  SUMMARY OF THE ESTIMATED EFFECTIVENESS OF THE CONTROLS
   This section compares the performance of the evaluation controls
to the existing controls.  The percent reduction in the following
tables is the amount of the uncontrolled emissions (or the mercury
that is in the fuel) that are removed by the control device.

    5.1. Speciated comparison of current and proposed controls for fuel 1

                    Summary for the fuel
                                  _____Air emissions from the stack___
                  Hg in fuel      Hg existing        Hg evaluation
                   (kg/yr)            (kg/yr)           (kg/yr)
 particulate Hg                       0.01361            .
 oxidized Hg                          .                  .
 Elemental Hg                         .                  .
                                    ___________        ___________
 Total Hg           0.1089            0.02723            0.01089
Percent reduction                    75.                90.
)";
    // Sections 6.0 on, which follow, have tests of their own; the page index
    // covers them too.
    const std::string text = w.p.report.to_text();
    EXPECT_EQ(text.substr(0, text.find("@NEW PAGE\n6.0  EVALUATION OF UNCERTAINTY")),
              testsupport::report_text("0?8F8CN5NNF11", testsupport::lines_of(listing)));
}

}  // namespace

namespace {

// A slot placed by a closest match opens its section 4 with the five
// closest bins; the run outside the report writes nothing.
TEST(EvaluationReport, AClosestMatchListsTheTopFiveBins) {
    Calculation w;
    w.p.report.start_untitled();
    w.calculate({.fuel = fuel205});
    EXPECT_EQ(w.p.report.linecount, 0);
    w.p.options.reportflag = 1;
    w.calculate({.fuel = fuel205});
    const auto& lines = w.p.report.reportlines;
    auto at = std::find(lines.begin(), lines.end(), " ________Evaluation of top 5 bin assignment matches_________________");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at - 2), "       4.1.1 Summary of fuel 1 future control performance");
    EXPECT_EQ(*(at - 3), platform::rtrim(" 4.1 Fuel number 1 " + w.f.Combo2[0].text()));
    const evaluation::BinMatch& best = w.p.evaluation.binmatches.ranks[1][1];
    const std::string row = *(at + 3);
    EXPECT_EQ(platform::trim(row.substr(0, 12)), platform::format(best.bin, "##"));
    EXPECT_EQ(row.substr(29, 10), "1.5       ");
    const auto type = static_cast<std::size_t>(w.p.evaluation.bintable(best.row, 2));
    EXPECT_EQ(row.substr(39, 2 + evaluation::boiler_type_names[type].size()),
              "  " + std::string(evaluation::boiler_type_names[type]));
    EXPECT_EQ(*(at + 8), "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -");
    EXPECT_EQ(*(at + 9), " Evaluation specifications........       CONV/PC  NOX");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    This bin was selected by the computer."), lines.end());
}

// Real fuels in the first and third slots give the tables 5.1, 5.3 and the
// combined 5.5, whose amounts are the sums of both.
TEST(EvaluationReport, TheCombinedFuelsTableSumsTheSlots) {
    Calculation w;
    w.p.report.start_untitled();
    w.p.options.reportflag = 1;
    w.calculate({.fuel3 = fuel203, .ppm3 = ".2"});
    const auto& lines = w.p.report.reportlines;
    auto section = std::find(lines.begin(), lines.end(), "5.0  SUMMARY OF THE ESTIMATED EFFECTIVENESS OF THE CONTROLS");
    ASSERT_NE(section, lines.end());
    std::vector<std::string> headings;
    for (auto it = section; it != lines.begin() + w.p.report.linecount + 1; ++it)
        if (it->rfind("    5.", 0) == 0) headings.push_back(*it);
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "    5.1. Speciated comparison of current and proposed controls for fuel 1",
                            "    5.3. Speciated comparison of current and proposed controls for fuel 3",
                            "    5.5. Speciated comparison of current and proposed controls for the combined fuels."}));
    // .1089 and .2177 in the fuels; .25 and .1 of them emitted.
    database::ColumnLine total(118);
    total.put(1, " Total Hg         ")
        .put(19, database::fmtvalue(.1089 + .2177))
        .put(37, database::fmtvalue(.25 * .1089 + .25 * .2177))
        .put(56, database::fmtvalue(.1 * .1089 + .1 * .2177));
    // The table ends section 5.0 (its total, then the percent reduction),
    // before the page break that opens section 6.0.
    auto six = std::find(lines.begin(), lines.end(),
                         "6.0  EVALUATION OF UNCERTAINTY IN THE ESTIMATED EFFECTIVENESS OF THE CONTROLS");
    ASSERT_NE(six, lines.end());
    EXPECT_EQ(*(six - 3), platform::rtrim(total.text()));
}

}  // namespace

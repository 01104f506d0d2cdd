#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "database/registry.h"
#include "evaluation/calculation.h"
#include "evaluation_fixture.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "program/evaluation_window.h"
#include "support/report_text.h"
#include "support/unit_database.h"

namespace {

using programtest::EvaluationStart;

constexpr platform::Colour yellow = 0xC0FFFF;
constexpr platform::Colour orange = 0xC0E0FF;
constexpr platform::Colour face = platform::vbButtonFace;

// Fuel-box positions.
constexpr int fuel102 = 0;
constexpr int none = 1;
constexpr int fuel203 = 2;
constexpr int fuel204 = 3;
constexpr int fuel205 = 4;

// The window open on unit 1 with the real calculation and a small bin
// table: fuel 203 under CONV/PC with NOx control (category 1) and SO2
// category 3 finds bin 5 (factor .25) with particulate category 4, bin 6
// (.1) with 2 and bin 7 (1.2) with 5; under COAL GAS (category 22) with
// particulate 5 and SO2 2 it finds bin 8 (.6). Bin 40 has the factor .4;
// every other bin 0 to 44 has 1.5, so a closest match shows whether it is
// capped. One test run of bin 5 (factor .5), counted only where a case asks
// for it, tested unit 1 (category 1, particulate 4, SO2 3) burning fuel
// number 3.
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
        row(104, 8, 5, .6f, 22, 2);
        t.binindex(40).efactor = .4f;
        t.binindex(5).specpart = .5f;
        // A boiler test whose stack emits half the coal's mercury.
        testsupport::UnitDatabase fixture(t);
        fixture.translation(60, "TESTED SITE", 5, 0, 203, 1);
        database::testrec& boiler_test = fixture.run(1, "TESTED SITE", "1", {}, {.1f, .2f, .2f});
        boiler_test.fuelnumber = 3;
        boiler_test.hgcoal = 1;
        boiler_test.burnrate = 1000;
        boiler_test.gasrate = 1000000;
        t.set_test_count(0);
    }

    void row(int r, int bin, int pm, float factor, int boiler = 1, int so2 = 3) {
        database::binindexrec& b = p.tables.binindex(r);
        b.unitcode = static_cast<database::Byte>(bin);
        b.unitfuel = 203;
        b.unitboiler = static_cast<database::Byte>(boiler);
        b.unitpm = static_cast<database::Byte>(pm);
        b.unitso2 = static_cast<database::Byte>(so2);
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
        int fuel2 = none, fuel4 = none;  // the second and fourth slots
        const char* ppm2 = "";
        const char* ppm4 = "";
        bool tested = false;    // the test run counts
        bool new_unit = false;  // the window laid out for a new unit
    };

    // Fills the boxes behind the closed gate (slots without a fuel burn
    // "NONE", every slot the same tons) and runs the calculation once.
    void calculate(const Inputs& in) {
        f.Label12.caption = "N";
        p.tables.set_test_count(in.tested ? 1 : 0);
        program::open_evaluation(p, in.new_unit ? 1 : 0);
        auto pick = [](platform::ComboBox& box, int position) { EXPECT_TRUE(box.set_list_index(position)); };
        pick(f.Combo1[0], in.existing_boiler);
        pick(f.Combo1[1], in.existing_pm);
        pick(f.Combo1[2], in.existing_so2);
        // The boiler type first: "COAL GAS" there resets the other three boxes.
        pick(f.Combo3[0], in.type);
        pick(f.Combo3[3], in.nox);
        pick(f.Combo3[1], in.pm);
        pick(f.Combo3[2], in.so2);
        const int fuels[4] = {in.fuel, in.fuel2, in.fuel3, in.fuel4};
        const char* ppms[4] = {in.ppm, in.ppm2, in.ppm3, in.ppm4};
        for (int i = 0; i < 4; ++i) {
            pick(f.Combo2[i], fuels[i]);
            f.Text1[i].set_text(ppms[i]);
            f.Text2[i].set_text(in.tons);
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
// evaluated amounts are that shown amount times the bin's factor; each
// reduction is formed from the amounts shown. A closest match (orange bin)
// warns once for its slot; the existing side's closest match is not capped.
TEST(EvaluationCalculation, WorkedCasesFillTheCellsBinsAndFactors) {
    Calculation w;
    // One slot's cells: uncontrolled | existing | evaluated | reduction, its
    // bin and its factor with their colours.
    struct Slot {
        std::string cells;
        std::string bin;
        platform::Colour bin_colour;
        std::string factor;
        platform::Colour factor_colour;
    };
    struct Case {
        int line;
        const char* what;
        Calculation::Inputs in;
        std::string cells;  // the first slot
        std::string bin;
        platform::Colour bin_colour;
        std::string factor;
        platform::Colour factor_colour;
        std::string overall;  // overall reduction | fraction emitted | percent removed
        int warnings = 0;
        std::vector<Slot> others = {};  // the second slot on, where they burn a fuel
    };
    const Case cases[] = {
        {__LINE__,
         "direct matches, kg/yr",
         {},
         ".1089 | .0272 | .0109 | 59.9265",
         "6",
         yellow,
         "0.1  (90.0%)",
         face,
         "59.9265 | 0.1001 | ( 90.0% remov.)"},
        {__LINE__,
         "lb/yr",
         {.unitfactor = 2.2046f},
         ".24 | .06 | .024 | 60.",
         "6",
         yellow,
         "0.1  (90.0%)",
         face,
         "60. | 0.1 | ( 90.0% remov.)"},
        {__LINE__,
         "1000 tons at 1.5 ppm",
         {.ppm = "1.5", .tons = "1000"},
         "16.3292 | 4.0823 | 1.6329 | 60.0005",
         "6",
         yellow,
         "0.1  (90.0%)",
         face,
         "60.0005 | 0.1 | ( 90.0% remov.)"},
        // Fuel 205 has no row: the existing side's closest bin is 4 (1.5,
        // uncapped), the evaluated side's 33 (1.5, capped at 1).
        {__LINE__,
         "closest matches on both sides",
         {.fuel = fuel205, .ppm = "1.5", .tons = "1000"},
         "16.3292 | 24.4938 | 16.3292 | 33.3333",
         "33",
         orange,
         "1.  (0.0%)",
         orange,
         "33.3333 | 1. | ( 0.0% remov.)",
         1},
        {__LINE__,
         "no control: the unity bin with factor 1",
         {.existing_pm = 0, .existing_so2 = 0, .pm = 4},
         ".1089 | .1089 | .0272 | 75.023",
         "5",
         yellow,
         "0.25  (75.0%)",
         face,
         "75.023 | 0.2498 | ( 75.0% remov.)"},
        {__LINE__,
         "evaluated factor above 1 is capped",
         {.pm = 5},
         ".1089 | .0272 | .1089 | -300.3676",
         "7",
         yellow,
         "1.  (0.0%)",
         orange,
         "-300.3676 | 1. | ( 0.0% remov.)"},
        {__LINE__,
         "evaluated unity bin",
         {.pm = 15, .so2 = 2},
         ".1089 | .0272 | .1089 | -300.3676",
         "45",
         yellow,
         "1.  (0.0%)",
         face,
         "-300.3676 | 1. | ( 0.0% remov.)"},
        {__LINE__,
         "STOKER with NOX/SCR keeps the existing category",
         {.type = 2, .nox = 1, .pm = 4},
         ".1089 | .0272 | .0272 | .",
         "5",
         yellow,
         "0.25  (75.0%)",
         face,
         ". | 0.2498 | ( 75.0% remov.)"},
        {__LINE__,
         "the unit's own configuration, with a test of it",
         {.pm = 4, .tested = true},
         ".1089 | .0272 | .0272 | .",
         "5",
         face,
         "0.25  (75.0%)",
         face,
         ". | 0.2498 | ( 75.0% remov.)"},
        // The existing "NONE" still takes a closest match (1.5); the evaluated one
        // takes bin 90's stored factor, 0 here.
        {__LINE__,
         "fuel NONE",
         {.fuel = none},
         ".1089 | .1634 | . | 100.",
         "NA",
         yellow,
         " ",
         face,
         "100. | 0. | ( 100.0% remov.)"},
        // So does a fuel box with nothing selected, which stands for fuel code 0.
        {__LINE__,
         "no fuel selected",
         {.fuel = -1},
         ".1089 | .1634 | . | 100.",
         "NA",
         yellow,
         " ",
         face,
         "100. | 0. | ( 100.0% remov.)"},
        {__LINE__,
         "empty boxes",
         {.ppm = "", .tons = "abc"},
         ". | . | . | .",
         "6",
         yellow,
         "0.1  (90.0%)",
         face,
         " |  | ( 100.0% remov.)"},
        // FBC with NOx control is category 14, which has no row; its closest
        // bin is 40 (.4).
        {__LINE__,
         "a new unit",
         {.type = 3, .new_unit = true},
         ".1089 | .0272 | .0436 | -60.2941",
         "40",
         orange,
         "0.4  (60.0%)",
         face,
         "-60.2941 | 0.4004 | ( 60.0% remov.)",
         1},
        // "COAL GAS" in the boiler type box puts the other evaluation boxes back
        // to their first position, so the evaluated side has no control.
        {__LINE__,
         "a COAL GAS unit",
         {.existing_boiler = 22, .existing_pm = 5, .existing_so2 = 2, .type = 4, .pm = 5, .so2 = 2},
         ".1089 | .0653 | .1089 | -66.7688",
         "45",
         yellow,
         "1.  (0.0%)",
         face,
         "-66.7688 | 1. | ( 0.0% remov.)"},
        // Fuels 204, 205 and 102 have no row: existing closest bins 14, 4 and
        // 4 (1.5), evaluated 15, 33 and 7 (capped at 1).
        {__LINE__,
         "four fuels",
         {.fuel3 = fuel205, .ppm3 = ".4", .fuel2 = fuel204, .fuel4 = fuel102, .ppm2 = ".3", .ppm4 = ".6"},
         ".1089 | .0272 | .0109 | 59.9265",
         "6",
         yellow,
         "0.1  (90.0%)",
         face,
         "33.6698 | 0.9357 | ( 6.4% remov.)",
         3,
         {{".3266 | .4899 | .3266 | 33.3333", "15", orange, "1.  (0.0%)", orange},
          {".4354 | .6531 | .4354 | 33.3333", "33", orange, "1.  (0.0%)", orange},
          {".6532 | .9798 | .6532 | 33.3333", "7", orange, "1.  (0.0%)", orange}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "line " << k.line << ": " << k.what);
        w.run.host.message_boxes.clear();
        w.calculate(k.in);
        const auto& l = w.f.Label3;
        std::vector<Slot> slots{{k.cells, k.bin, k.bin_colour, k.factor, k.factor_colour}};
        slots.insert(slots.end(), k.others.begin(), k.others.end());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "slot " << i);
            const Slot& want = slots[i];
            const auto& cell = [&](std::size_t r) -> const platform::Label& { return l[4 * i + r]; };
            EXPECT_EQ(cell(0).caption + " | " + cell(1).caption + " | " + cell(2).caption + " | " + cell(3).caption,
                      want.cells);
            const bool reduced = platform::val(cell(3).caption) > 0;
            EXPECT_EQ(cell(3).fore_colour, reduced ? platform::vbBlack : platform::vbRed);
            EXPECT_EQ(cell(3).font.bold, !reduced);
            EXPECT_EQ(w.f.Label14[i].caption, want.bin);
            EXPECT_EQ(w.f.Label14[i].back_colour, want.bin_colour);
            EXPECT_EQ(w.f.Label26[i].caption, want.factor);
            EXPECT_EQ(w.f.Label26[i].back_colour, want.factor_colour);
        }
        EXPECT_EQ(l[16].caption + " | " + l[17].caption + " | " + w.f.Label25.caption, k.overall);
        EXPECT_EQ(w.run.host.message_boxes.size(), static_cast<std::size_t>(k.warnings));
        // A new unit shows the fraction emitted on the evaluation row.
        EXPECT_EQ(l[17].top, k.in.new_unit ? l[14].top : l[15].top);
        EXPECT_EQ(l[1].visible, !k.in.new_unit);
        EXPECT_EQ(w.f.Label12.caption, "Y");
        EXPECT_EQ(w.f.Label15.caption, "bins");
    }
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
        EXPECT_EQ(w.f.Label3[4 * i].tool_tip, "Total Hg loading for the fuel " + text + "  The Hg in all fuels are " +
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

// A value beyond the range of a number never shows as "inf" or "nan" and
// never drops its fuel silently: the fuel's cells say it is too large, their
// tips say which box holds it, and the totals say they leave the fuel out.
TEST(EvaluationCalculation, AValueBeyondTheRangeOfANumberIsNamedAndLeftOutOfTheTotals) {
    struct Row {
        int line;
        const char* ppm;
        const char* tons;
        std::string why;
    };
    const Row rows[] = {
        {__LINE__, "1e200", "1e200",
         "the ppm Hg box (1e200) and the tons/month box (1e200) of fuel 1 give an amount beyond the range of a "
         "number"},
        {__LINE__, "1e400", "100", "the ppm Hg box of fuel 1 holds 1e400, beyond the range of a number"},
        {__LINE__, ".1", "2D308", "the tons/month box of fuel 1 holds 2D308, beyond the range of a number"},
        // The product is within range, the emissions from it are not.
        {__LINE__, "1e150", "1e157", "the figures of fuel 1 are beyond the range of a number"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Calculation w;
        // The evaluated side's bin, its factor not capped at 1.
        w.p.tables.binindex(6).efactor = 1e30f;
        w.p.frmplants.Check1[1].set_value(platform::vbUnchecked);
        w.calculate({.fuel3 = fuel203, .ppm3 = ".1"});
        w.f.Text1[0].set_text(row.ppm);
        w.f.Text2[0].set_text(row.tons);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(w.f.Label3[k].caption, "too large");
            EXPECT_EQ(w.f.Label3[k].tool_tip, "Out of range: " + row.why + ". Fuel 1 is left out of every total.");
        }
        for (int k = 0; k < 18; ++k) {
            EXPECT_EQ(w.f.Label3[k].caption.find("inf"), std::string::npos) << k;
            EXPECT_EQ(w.f.Label3[k].caption.find("nan"), std::string::npos) << k;
        }
        const std::string note = "  These totals leave out fuel 1: out of range.";
        for (int k : {8, 9, 10, 16, 17}) {
            const std::string& tip = w.f.Label3[k].tool_tip;
            EXPECT_EQ(tip.substr(tip.size() - std::min(tip.size(), note.size())), note) << k;
        }
        EXPECT_TRUE(w.run.host.message_boxes.empty());
    }
}

// Typing a number beyond the range key by key shows no message box.
TEST(EvaluationCalculation, TypingAValueBeyondTheRangeShowsNoMessageBox) {
    Calculation w;
    w.calculate({});
    std::string typed;
    for (char ch : std::string("1e400")) {
        typed += ch;
        w.f.Text1[0].set_text(typed);
    }
    EXPECT_EQ(w.f.Label3[0].caption, "too large");
    EXPECT_TRUE(w.run.host.message_boxes.empty());
    w.f.Text1[0].set_text(".1");
    EXPECT_EQ(w.f.Label3[0].caption, ".1089");
    EXPECT_EQ(w.f.Label3[16].tool_tip.find("leave out"), std::string::npos);
}

// A result too long for its cell keeps its sign and leading digits; its tip
// gives it whole.
TEST(EvaluationCalculation, ALongResultKeepsItsSignAndLeadingDigits) {
    Calculation w;
    // Existing .0076 kg/yr against .1089 evaluated: a reduction of -1332.8947%.
    w.p.tables.binindex(6).efactor = .07f;
    w.calculate({.existing_pm = 2, .pm = 5});
    EXPECT_EQ(w.f.Label3[3].caption, "-1332.895");
    EXPECT_EQ(w.f.Label3[3].tool_tip.rfind("The whole value is -1332.8947.  % remaining", 0), 0u);
    // The wide total cell holds it whole.
    EXPECT_EQ(w.f.Label3[16].caption, "-1332.8947");
    EXPECT_EQ(w.f.Label3[16].tool_tip, evaluation::overall_reduction_tip);
    // Short texts stay whole, their tips as they were.
    EXPECT_EQ(w.f.Label3[0].caption, ".1089");
    EXPECT_EQ(w.f.Label3[0].tool_tip.rfind("Total Hg loading", 0), 0u);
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

TEST(EvaluationCalculation, ARunStoppedByAnErrorLeavesTheGateOpen) {
    Calculation w;
    w.c.state.calculation = [](evaluation::EvaluationContext&) { throw std::out_of_range("bin 301"); };
    EXPECT_THROW(evaluation::calculates(w.c), std::out_of_range);
    EXPECT_EQ(w.f.Label12.caption, "Y");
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

// An existing and an evaluated configuration on one bin take the factor the
// bin had when the run first used it, though the bin's listing for the
// existing side rewrites it (to .5, its one test run) before the evaluated
// side is reached; the factor cell shows the factor as the listings left it.
TEST(EvaluationReport, OneBinKeepsOneFactorThroughTheRun) {
    Calculation w;
    w.p.report.start_untitled();
    w.p.options.reportflag = 1;
    w.calculate({.pm = 4, .tested = true});
    EXPECT_EQ(w.p.tables.binindex(5).efactor, .5f);
    EXPECT_EQ(w.f.Label3[1].caption + " | " + w.f.Label3[2].caption, ".0272 | .0272");
    EXPECT_EQ(w.f.Label26[0].caption, "0.5  (50.0%)");
    const std::vector<std::string> lines = testsupport::buffer_lines(w.p.report, 0, w.p.report.linecount);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   Current estimated emission modification factor is                 .25 (outlet/inlet)."),
              lines.end());
}

// A slot placed by a closest match opens its section 4 with the five
// closest bins; the run outside the report writes nothing.
TEST(EvaluationReport, AClosestMatchListsTheTopFiveBins) {
    Calculation w;
    w.p.report.start_untitled();
    w.calculate({.fuel = fuel205});
    EXPECT_EQ(w.p.report.linecount, 0);
    w.p.options.reportflag = 1;
    w.calculate({.fuel = fuel205});
    const std::vector<std::string> lines = testsupport::buffer_lines(w.p.report, 0, w.p.report.linecount);
    auto at =
        std::find(lines.begin(), lines.end(), " ________Evaluation of top 5 bin assignment matches_________________");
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
    const std::vector<std::string> lines = testsupport::buffer_lines(w.p.report, 0, w.p.report.linecount);
    auto section = std::find(lines.begin(), lines.end(), "5.0  SUMMARY OF THE ESTIMATED EFFECTIVENESS OF THE CONTROLS");
    ASSERT_NE(section, lines.end());
    std::vector<std::string> headings;
    for (auto it = section; it != lines.end(); ++it)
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

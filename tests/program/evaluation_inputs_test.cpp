/*
 * Drives the boxes and buttons of the evaluation window and checks how often each input
 * recalculates, in which warning state, and what the window shows afterwards. The runs come from
 * the fixture's recording double, so no emission figures are computed here; the tests look at
 * counts, captions and box contents. Open sets the window up on unit 1 and clears the record, and
 * Suppliers adds coal suppliers on top for the F1 help. Each test builds its own window, but the
 * rows of the first test share one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/number_formats.h"
#include "evaluation_fixture.h"
#include "platform/input.h"

namespace {

using programtest::CalculationRun;
using programtest::EvaluationStart;

// The window set up on unit 1, its set-up run forgotten.
struct Open : EvaluationStart {
    evaluation::Form1_form& f = p.Form1;
    Open() {
        p.selection.selunit = 1;
        p.frmplants.cmdunitwindow.click();
        // Opening the window recalculates by itself; left in the record, that run would be counted
        // against a test's first input.
        take_runs();
    }
    [[nodiscard]] std::string buttons() const {
        return f.Command5.caption + " | " + f.Command6.caption + " | " + f.Command10.caption;
    }
};

// Each row acts on the window the rows before it left: the runs the gate
// let through with the warning state each found, the state after, and the
// captions of the unit, method and warning buttons.
TEST(EvaluationInputs, EachHandlerRecalculatesAsOftenAsItsBookkeepingSays) {
    Open w;
    struct Row {
        int line;
        const char* what;
        // The actions capture the window by reference and run in the loop below, not while the
        // table is being built, so the order of the rows matters.
        std::function<void()> act;
        // Each pair is the warning state and the Label12 caption during a run. A run that finds
        // "N" in a row ending with "Y" shows that the gate is shut while the calculation works and
        // opened again afterwards.
        std::vector<CalculationRun> runs;
        int warnstate_after;
        std::string buttons;
        std::string gate = "Y";
    };
    const std::string start = "report as lb/yr. | Change  Method Shown | Warning on";
    // Fuel, tons, ppm and method inputs are expected to reach the calculation with state 1,
    // control picks, the unit button and the hidden update with state 0; both kinds end at 0. With
    // the warnings off, state 2 is seen by the run and is still there after it. Setting a box to
    // the text it already holds causes no run, as the second ".5" shows.
    const Row rows[] = {
        {__LINE__, "fuel box pick", [&] { w.f.Combo2[0].click_item(4); }, {{1, "N"}}, 0, start},
        {__LINE__, "tons typed", [&] { w.f.Text2[1].set_text("12"); }, {{1, "N"}}, 0, start},
        {__LINE__, "ppm typed", [&] { w.f.Text1[0].set_text(".5"); }, {{1, "N"}}, 0, start},
        {__LINE__, "ppm unchanged", [&] { w.f.Text1[0].set_text(".5"); }, {}, 0, start},
        {__LINE__, "particulate pick under CONV/PC", [&] { w.f.Combo3[1].click_item(2); }, {{0, "N"}}, 0, start},
        {__LINE__, "NOx double click", [&] { platform::raise(w.f.Combo3[3].DblClick); }, {{0, "N"}}, 0, start},
        {__LINE__,
         "unit button",
         [&] { w.f.Command5.click(); },
         {{0, "N"}},
         0,
         "lb/yr | Change  Method Shown | Warning on"},
        {__LINE__,
         "method button",
         [&] { w.f.Command6.click(); },
         {{1, "N"}},
         0,
         "lb/yr | Method 2 Shown | Warning on"},
        {__LINE__,
         "hidden update",
         [&] { w.f.Command7.click(); },
         {{0, "N"}},
         0,
         "lb/yr | Method 2 Shown | Warning on"},
        {__LINE__, "warnings off", [&] { w.f.Command10.click(); }, {}, 2, "lb/yr | Method 2 Shown | Warning off"},
        {__LINE__,
         "fuel box pick, warnings off",
         [&] { w.f.Combo2[1].click_item(3); },
         {{2, "N"}},
         2,
         "lb/yr | Method 2 Shown | Warning off"},
        {__LINE__,
         "tons typed, warnings off",
         [&] { w.f.Text2[1].set_text("13"); },
         {{2, "N"}},
         2,
         "lb/yr | Method 2 Shown | Warning off"},
        {__LINE__, "warnings on", [&] { w.f.Command10.click(); }, {}, 0, "lb/yr | Method 2 Shown | Warning on"},
        // The rule sets particulate (2 to 0), SO2 (3 to 0) and NOx (already
        // 0); each change runs the handler again, and each handler ends with
        // its own recalculation.
        {__LINE__,
         "COAL GAS",
         [&] { w.f.Combo3[0].click_item(4); },
         {{0, "N"}, {0, "N"}, {0, "N"}},
         0,
         "lb/yr | Method 2 Shown | Warning on"},
        {__LINE__,
         "particulate pick under COAL GAS snaps back",
         [&] { w.f.Combo3[1].click_item(3); },
         {{0, "N"}, {0, "N"}},
         0,
         "lb/yr | Method 2 Shown | Warning on"},
        {__LINE__,
         "method button again",
         [&] { w.f.Command6.click(); },
         {{1, "N"}},
         0,
         "lb/yr | Bin Method Shown | Warning on"},
        // A gate left at "N" holds every box back; the unit button opens it.
        {__LINE__,
         "fuel box pick, gate closed",
         [&] {
             // The caption itself is the gate, so writing "N" by hand closes it. The pick that
             // follows must neither run the calculation nor reopen the gate.
             w.f.Label12.caption = "N";
             w.f.Combo2[2].click_item(5);
         },
         {},
         0,
         "lb/yr | Bin Method Shown | Warning on",
         "N"},
        {__LINE__,
         "unit button, gate closed",
         [&] { w.f.Command5.click(); },
         {{0, "N"}},
         0,
         "kg/yr | Bin Method Shown | Warning on"},
        {__LINE__, "unlock", [&] { w.f.Command1.click(); }, {}, 0, "kg/yr | Bin Method Shown | Warning on"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        SCOPED_TRACE(row.what);
        row.act();
        // Taking the runs also empties the record for the next row, so this may be called just
        // once per row.
        EXPECT_EQ(w.take_runs(), row.runs);
        EXPECT_EQ(w.p.evaluation.warnstate, row.warnstate_after);
        EXPECT_EQ(w.buttons(), row.buttons);
        EXPECT_EQ(w.f.Label12.caption, row.gate);
    }
    // COAL GAS is still selected after the last row, so all three control boxes must stand at 0,
    // including the particulate box in which position 3 was picked.
    EXPECT_EQ(w.f.Combo3[1].list_index(), 0);
    EXPECT_EQ(w.f.Combo3[2].list_index(), 0);
    EXPECT_EQ(w.f.Combo3[3].list_index(), 0);
}

TEST(EvaluationInputs, TheUnitButtonNamesTheUnitInForce) {
    Open w;
    const char* heads[] = {"Uncontrolled Hg      lb/yr", "Existing emissions   lb/yr", "Evaluation emissions lb/yr"};
    // The first click replaces the opening caption with "lb/yr" and later ones alternate: lb/yr,
    // kg/yr, lb/yr. Three clicks therefore end on pounds with factor 2.2046, and the fourth below
    // returns to kilograms with factor 1.
    for (int k = 0; k < 3; ++k) w.f.Command5.click();
    EXPECT_EQ(w.f.Command5.caption, "lb/yr");
    EXPECT_FLOAT_EQ(w.p.evaluation.unitfactor, 2.2046f);
    EXPECT_EQ(w.f.Label2[3].caption, heads[0]);
    EXPECT_EQ(w.f.Label2[0].caption, heads[1]);
    EXPECT_EQ(w.f.Label2[1].caption, heads[2]);
    w.f.Command5.click();
    EXPECT_EQ(w.f.Label2[1].caption, "Evaluation emissions kg/yr");
    EXPECT_FLOAT_EQ(w.p.evaluation.unitfactor, 1.0f);
}

TEST(EvaluationInputs, ADoubleQuoteTypedIntoANumericBoxIsTakenOut) {
    Open w;
    w.f.Text1[2].set_text("1\"5");
    EXPECT_EQ(w.f.Text1[2].text(), "15");
    w.f.Text2[3].set_text("\"");
    EXPECT_EQ(w.f.Text2[3].text(), "");
    // Two edits give two runs in total: rewriting the box without the quote adds none, and a box
    // left empty is accepted as input.
    EXPECT_EQ(w.take_runs().size(), 2u);
    // A comma is fine: a set file quotes it.
    w.f.Text1[2].set_text("1,5");
    EXPECT_EQ(w.f.Text1[2].text(), "1,5");
}

TEST(EvaluationInputs, UnlockingAsksFirstAndEnablesTheExistingBoxes) {
    Open w;
    // The answers are used up in order: the first click is cancelled and must leave the boxes
    // locked, the second is confirmed and unlocks them.
    w.run.host.message_box_answers = {platform::vbCancel, platform::vbOK};
    w.f.Command1.click();
    ASSERT_EQ(w.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(w.run.host.message_boxes[0].title, "Unlock current controls?");
    EXPECT_EQ(w.run.host.message_boxes[0].style, platform::vbOKCancel);
    EXPECT_NE(w.run.host.message_boxes[0].prompt.find("Please report errors to the Varnholt."), std::string::npos);
    EXPECT_FALSE(w.f.Combo1[0].enabled);
    w.f.Command1.click();
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(w.f.Combo1[k].enabled);
    // A change there waits for the next input that recalculates.
    w.f.Combo1[1].click_item(6);
    EXPECT_TRUE(w.take_runs().empty());
}

TEST(EvaluationInputs, TheAdvancedFrameOpensWithItsPlaceholderRowsAndCloses) {
    Open w;
    w.run.host.message_box_answers = {platform::vbOK};
    w.f.Command11.click();
    ASSERT_EQ(w.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(w.run.host.message_boxes[0].title, "Advanced Input Form?");
    EXPECT_EQ(w.run.host.message_boxes[0].prompt,
              "This advanced input form may require inputs that may not be available.\n"
              "In addition, the advanced methods of calculation are not available now.");
    EXPECT_TRUE(w.f.Frame4.visible);
    EXPECT_EQ(w.f.Label27[2].caption, "Gas temperature (C)");
    EXPECT_EQ(w.f.Label27[2].back_style, 0);
    EXPECT_EQ(w.f.Text3[1].text(), "1000");
    EXPECT_EQ(w.f.Text3[6].text(), "3");
    w.f.Command12.click();
    EXPECT_FALSE(w.f.Frame4.visible);
    // Neither opening nor closing the frame recalculates.
    EXPECT_TRUE(w.take_runs().empty());
}

// Suppliers 1 and 3 carry fuel 3 (the fuel-list position 2 + 1), supplier 2
// fuel 4; supplier 1001, past the range read, fuel 3 as well.
struct Suppliers : Open {
    Suppliers() {
        auto add = [&](int r, int fueltype, const char* name, float mercury) {
            database::coalsupplyrec& s = p.tables.coalsupply(r);
            s.name1 = name;
            s.name2 = "MINE 4";
            s.name3 = "SEAM A";
            s.fueltype = static_cast<database::Integer>(fueltype);
            s.mercury = mercury;
            s.ash = 9.5f;
            s.sulfur = 1.25f;
            s.chlorine = 900;
            s.btu = 12000;
        };
        add(1, 3, "EAGLE", 0.085f);
        add(2, 4, "OTHER", 0.2f);
        add(3, 3, "RIVER", 0.125f);
        add(1001, 3, "LATE", 0.3f);
        // The count includes record 1001, so its absence from the list comes from the range the
        // window reads and not from the table's size.
        p.tables.set_coalsupply_count(1001);
    }
    void press(int box, int key) {
        int code = key;
        // The handler is called directly and no focus is moved, so the box index alone tells the
        // window which box asked for help.
        w().Text1[box].KeyDown(code, 0);
    }
    evaluation::Form1_form& w() { return f; }
};

TEST(EvaluationInputs, F1ListsTheSuppliersOfTheBoxsFuelAndAPickFillsThatBox) {
    Suppliers s;
    // The key after F1 must not open the list.
    s.press(0, platform::vbKeyF1 + 1);
    EXPECT_FALSE(s.f.List1.visible);
    s.press(0, platform::vbKeyF1);
    ASSERT_TRUE(s.f.List1.visible);
    using database::fmtvalue;
    // Suppliers 1 and 3 match the fuel of box 0; supplier 2 has another fuel and 1001 lies past
    // the range read.
    ASSERT_EQ(s.f.List1.list_count(), 2);
    EXPECT_EQ(s.f.List1.list(0), "EAGLE\\MINE 4\\SEAM A  (" + fmtvalue(0.085f) + ")");
    EXPECT_EQ(s.f.List1.item_data(1), 3);

    // The pick goes into box 0, where F1 was pressed, whatever the focus.
    s.f.List1.click_item(1);
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt,
              "RIVER\\MINE 4\\SEAM A  (" + fmtvalue(0.125f) + ")\nThe mercury is " + fmtvalue(0.125f) +
                  "\nThe ash is " + fmtvalue(9.5f) + "\nthe sulfur is " + fmtvalue(1.25f) + "\nthe chlorine is " +
                  fmtvalue(900.0f) + "\nthe type is " + fmtvalue(3) + "\nthe BTU/lb is " + fmtvalue(12000.0f));
    // The number is written with the leading blank that Basic's Str keeps for the sign, hence "
    // .125". Box 1 must keep the .2 it showed before the pick.
    EXPECT_EQ(s.f.Text1[0].text(), " .125");
    EXPECT_EQ(s.f.Text1[1].text(), ".2");
    EXPECT_FALSE(s.f.List1.visible);
    // Filling the box counts as typing a ppm value: one run, in state 1.
    EXPECT_EQ(s.take_runs(), (std::vector<CalculationRun>{{1, "N"}}));
}

TEST(EvaluationInputs, F1ForAFuelNoSupplierCarriesSaysSoAndShowsNoList) {
    Suppliers s;
    // The suppliers carry fuel types 3 and 4 only, so nothing matches this box and a message takes
    // the place of an empty list.
    s.press(2, platform::vbKeyF1);  // box 2 holds Bit/WasteBit
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt,
              "The data for this fuel is missing.  No assistance is available for this fuel.");
    EXPECT_FALSE(s.f.List1.visible);
}

TEST(EvaluationInputs, CloseDiscardsTheWindowAndTheNextOpeningSetsItUpAgain) {
    Open w;
    w.f.Text1[0].set_text("9");
    w.f.cmdclose.click();
    EXPECT_FALSE(w.f.loaded());
    // Drops the run caused by typing "9", so that the count at the end covers the second opening
    // alone.
    w.take_runs();
    w.p.frmplants.cmdunitwindow.click();
    // The unit burns its first fuel at 0.0512 ppm in every month, so this is the table's value
    // again and the typed 9 is gone.
    EXPECT_EQ(w.f.Text1[0].text(), ".0512");
    // Setting up fills many boxes, yet the whole opening may recalculate only once.
    EXPECT_EQ(w.take_runs().size(), 1u);
}

}  // namespace

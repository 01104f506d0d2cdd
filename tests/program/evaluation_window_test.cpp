/*
 * Opens the unit evaluation window through the main window's buttons and checks how it is filled,
 * laid out and reopened. Every test starts from a fresh EvaluationStart, sets selection.selunit
 * before the click where the unit matters, and then reads Form1 and the evaluation state of that
 * same program. cmdunitwindow leads to the layout for an existing unit and cmdnewunit to the one
 * for a new unit. take_runs hands over the calculation runs recorded since it was last called, so
 * a test can tell the runs of one click from those of another.
 */
#include "program/evaluation_window.h"

#include <gtest/gtest.h>

#include <string>

#include "evaluation_fixture.h"

namespace {

using programtest::CalculationRun;
using programtest::EvaluationStart;

// The fuel boxes' positions, tons and ppm texts, one row a line.
std::string fuel_rows(const evaluation::Form1_form& f) {
    // All four boxes go into one string, so a failure shows the whole grid at once. The quotes
    // make a leading blank count: " 20" differs from "20".
    std::string out;
    for (int i = 0; i < 4; ++i)
        out +=
            std::to_string(f.Combo2[i].list_index()) + " \"" + f.Text2[i].text() + "\" \"" + f.Text1[i].text() + "\"\n";
    return out;
}

TEST(EvaluationSetUp, FillsTheBoxesFromTheUnitAndCalculatesOnceAtItsEnd) {
    EvaluationStart s;
    s.p.selection.selunit = 1;
    s.p.frmplants.cmdunitwindow.click();
    const evaluation::Form1_form& f = s.p.Form1;

    ASSERT_TRUE(f.visible());
    EXPECT_FALSE(f.cmdloadefacts.visible);
    // 203 once, though two slots carry it; 999 as "NONE"; 308 the last
    // blend; 205; the fifth fuel 206 finds no row.
    EXPECT_EQ(fuel_rows(f),
              "2 \" 1234.5\" \".0512\"\n"
              "1 \" 8.333333\" \".2\"\n"
              "17 \" 20\" \".1\"\n"
              "4 \" 1\" \"1.\"\n");
    // Each fuel box carries the full list of 18 entries, so its last index is 17. The item data
    // holds the fuel number: 308 sits at index 17, which is why the third fuel above shows 17.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Combo2[i].list_count(), 18);
        EXPECT_EQ(f.Combo2[i].item_data(13), 403);
        EXPECT_EQ(f.Combo2[i].item_data(17), 308);
    }
    EXPECT_EQ(f.Combo1[0].list_index(), 1);
    EXPECT_EQ(f.Combo1[1].list_index(), 4);
    EXPECT_EQ(f.Combo1[2].list_index(), 3);
    EXPECT_EQ(f.Combo3[0].list_index(), 0);  // CONV/PC
    EXPECT_EQ(f.Combo3[1].list_index(), 4);
    EXPECT_EQ(f.Combo3[2].list_index(), 3);
    EXPECT_EQ(f.Combo3[3].list_index(), 0);  // NOX
    // The second argument counts the fuel boxes from 0, so 2 is the third fuel. Its list index 17
    // comes first in the result, followed by Combo3(0) to Combo3(3) as 0, 4, 3 and 0.
    EXPECT_EQ(evaluation::evaluated_configuration(f, 2), (evaluation::EvaluatedConfiguration{17, 0, 4, 3, 0}));
    EXPECT_EQ(f.Combo3[0].list(4), "COAL GAS");
    EXPECT_EQ(f.Combo3[3].list(5), "NONOX/SNCR");
    // Compared with the main window's own lists instead of a fixed number, so the check still
    // holds if those lists grow.
    EXPECT_EQ(f.Combo1[0].list_count(), s.p.frmplants.List5.list_count());
    EXPECT_EQ(f.Combo3[2].list_count(), s.p.frmplants.List7.list_count());
    EXPECT_EQ(f.Combo1[3].list_count(), 0);
    EXPECT_EQ(s.p.evaluation.bintable.rows(), 54);

    // The plant name and the unit id keep their whole fields.
    EXPECT_EQ(f.caption,
              "Unit Control Evaluation LAKESIDE" + std::string(42, ' ') + "  UNIT ONE" + std::string(17, ' '));
    // The box changes of the set-up ran into the closed gate; the one run
    // at its end finds the warnings on, since the box handlers put them back.
    EXPECT_EQ(s.take_runs(), (std::vector<CalculationRun>{{0, "N"}}));
    EXPECT_EQ(f.Label12.caption, "Y");
    EXPECT_EQ(s.p.evaluation.methodshown, 1);
    EXPECT_FLOAT_EQ(s.p.evaluation.unitfactor, 1.0f);
    // Nothing fills the result cells yet.
    for (const platform::Label& cell : f.Label3) EXPECT_EQ(cell.caption, "");
}

// Index 4 of Combo3(0) is COAL GAS, as the test above shows. The other three proposed boxes end at
// 0, while Combo1 still shows the unit's existing 5 and 2.
TEST(EvaluationSetUp, ACoalGasUnitEndsWithItsControlBoxesAtNoSpec) {
    EvaluationStart s;
    s.p.selection.selunit = 2;
    s.p.frmplants.cmdunitwindow.click();
    const evaluation::Form1_form& f = s.p.Form1;
    EXPECT_EQ(f.Combo3[0].list_index(), 4);
    EXPECT_EQ(f.Combo3[1].list_index(), 0);
    EXPECT_EQ(f.Combo3[2].list_index(), 0);
    EXPECT_EQ(f.Combo3[3].list_index(), 0);
    // The existing configuration keeps the unit's categories.
    EXPECT_EQ(f.Combo1[1].list_index(), 5);
    EXPECT_EQ(f.Combo1[2].list_index(), 2);
    EXPECT_EQ(f.Combo2[0].list_index(), 0);
    EXPECT_EQ(s.take_runs().size(), 1u);
}

TEST(EvaluationSetUp, NoUnitSelectedShowsUnitOneAndKeepsTheSelectionThere) {
    EvaluationStart s;
    // The fixture must start with no unit selected, or the test would not reach the fall-back to
    // unit 1.
    ASSERT_EQ(s.p.selection.selunit, 0);
    s.p.frmplants.cmdunitwindow.click();
    EXPECT_EQ(s.p.selection.selunit, 1);
    EXPECT_EQ(s.p.evaluation.unit, 1);
    // Index 2 is what unit 1 gives in the first test, so the box was filled from that unit.
    EXPECT_EQ(s.p.Form1.Combo2[0].list_index(), 2);
}

// What each layout shows of the controls that differ, and where the
// emitted fraction and its head stand.
TEST(EvaluationSetUp, TheNewUnitLayoutHidesTheExistingRowsAndMovesTheFraction) {
    // A row names a control with its index in brackets when it belongs to an array, and keeps its
    // own source line so that a failure inside the loop points back to the row.
    struct Row {
        int line;
        const char* control;
        bool existing_visible;
        bool new_visible;
    };
    const Row rows[] = {
        {__LINE__, "Label2(0)", true, false},  {__LINE__, "Label2(2)", true, false},
        {__LINE__, "Label2(1)", true, true},   {__LINE__, "Label2(3)", true, true},
        {__LINE__, "Label6(0)", true, false},  {__LINE__, "Label6(1)", true, true},
        {__LINE__, "Label3(1)", true, false},  {__LINE__, "Label3(13)", true, false},
        {__LINE__, "Label3(3)", true, false},  {__LINE__, "Label3(15)", true, false},
        {__LINE__, "Label3(16)", true, false}, {__LINE__, "Label3(14)", true, true},
        {__LINE__, "Label3(17)", true, true},  {__LINE__, "Label4", true, false},
        {__LINE__, "Combo1(0)", true, false},  {__LINE__, "Combo1(2)", true, false},
        {__LINE__, "Combo1(3)", false, false}, {__LINE__, "Command1", true, false},
    };
    // Two separate programs, so neither layout can carry anything over from the other.
    EvaluationStart existing;
    existing.p.frmplants.cmdunitwindow.click();
    EvaluationStart fresh;
    fresh.p.frmplants.cmdnewunit.click();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // Splits a name such as "Label3(13)" into "Label3" and 13; a plain "Label4" keeps index
        // -1. A name the form does not know fails the expectation and counts as hidden, so the
        // loop goes on without using a null pointer.
        auto visible = [&](program::Program& p) {
            std::string name = row.control;
            int index = -1;
            if (auto open = name.find('('); open != std::string::npos) {
                // The index has to be read before the name is cut at the bracket. stoi stops at
                // the closing bracket by itself.
                index = std::stoi(name.substr(open + 1));
                name = name.substr(0, open);
            }
            auto* control = dynamic_cast<platform::Control*>(p.Form1.find(name, index));
            EXPECT_NE(control, nullptr);
            return control != nullptr && control->visible;
        };
        EXPECT_EQ(visible(existing.p), row.existing_visible);
        EXPECT_EQ(visible(fresh.p), row.new_visible);
    }
    // Both controls move up by the same 360 (1560 to 1200 and 1310 to 950), so the head stays 250
    // above the fraction in either layout.
    EXPECT_EQ(existing.p.Form1.Label3[17].top, 1560);
    EXPECT_EQ(existing.p.Form1.Label5.top, 1310);
    EXPECT_EQ(fresh.p.Form1.Label3[17].top, 1200);
    EXPECT_EQ(fresh.p.Form1.Label5.top, 950);
    // The caption still names the selected unit.
    EXPECT_EQ(fresh.p.Form1.caption.rfind("Unit Control Evaluation LAKESIDE", 0), 0u);
}

TEST(EvaluationOpeners, AnOpenWindowComesToTheFrontLaidOutForTheNewModeWithItsUnit) {
    EvaluationStart s;
    s.p.selection.selunit = 1;
    s.p.frmplants.cmdunitwindow.click();
    // Drops the run that opening the window caused, so the check further down sees only what the
    // second opener did.
    s.take_runs();
    s.p.selection.selunit = 2;
    s.p.frmplants.cmdnewunit.click();
    const evaluation::Form1_form& f = s.p.Form1;
    EXPECT_FALSE(f.Label2[0].visible);
    EXPECT_EQ(f.Label3[17].top, 1200);
    EXPECT_EQ(f.front_requests(), 1);
    // The selection is already 2, but an open window keeps the unit it was filled with and does
    // not calculate again, while its layout follows the button.
    EXPECT_EQ(s.p.evaluation.unit, 1);
    EXPECT_TRUE(s.take_runs().empty());
    s.p.frmplants.cmdunitwindow.click();
    EXPECT_TRUE(f.Label2[0].visible);
    EXPECT_EQ(f.Label3[17].top, 1560);
}

TEST(EvaluationOpeners, AuthorHidesEveryOpener) {
    EvaluationStart s;
    EXPECT_FALSE(s.p.frmplants.cmdunitcontrolm.visible);
    EXPECT_FALSE(s.p.frmplants.Command2.visible);
    // Read before the click, so the window seen afterwards is the work of Command2. A hidden
    // button still answers a click made in code.
    EXPECT_FALSE(s.p.Form1.loaded());
    s.p.frmplants.Command2.click();
    EXPECT_TRUE(s.p.Form1.visible());
    EXPECT_EQ(s.p.evaluation.newunit, 0);
}

}  // namespace

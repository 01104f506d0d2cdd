/*
 * Builds the evaluation window as it stands before a unit is loaded: which control sits in which
 * frame, where each one lies, and its starting text, colour and visibility. The constructor fixes
 * the containment and design() then assigns the properties, calling design_state_captions for the
 * captions that depend on the state. Nothing here reads the unit database or calculates. The
 * layout rests on shared row tables and on sums that must agree between frames, and the
 * calculation gate is left closed for the set-up to open.
 */
#include "evaluation/evaluation_window.h"

#include <string>

#include "evaluation/bar_display.h"

namespace evaluation {
namespace {

// The tops of the summary rows: uncontrolled, existing, evaluation, reduction.
constexpr std::array<int, 4> summary_row_top{480, 840, 1200, 1560};
// The tops of the four fuel rows in the fuel frame.
constexpr std::array<int, 4> fuel_row_top{360, 840, 1320, 1800};

// Shared by the four EMF cells; design() afterwards replaces it on the first cell, whose tip names
// an orange background instead of yellow.
constexpr const char* factor_tip =
    "This is the emission modification factor.  If yellow background, then the EMF is limited to 1.0.";

}  // namespace

// Containment decides what the numbers in design() mean: a control put in a frame is placed
// relative to that frame, and one not listed here relative to the window. Moving a control to
// another container therefore means recomputing its position too.
Form1_form::Form1_form() : Form("Form1") {
    platform::contain(Frame2, {&Label11[0], &Label11[1], &Label11[2], &Label11[3], &Label2[0], &Label2[1], &Label2[2],
                               &Label2[3], &Label4, &Label5, &Label25});
    for (platform::Label& cell : Label3) platform::contain(Frame2, {&cell});
    platform::contain(Frame1, {&Label7, &Label8, &Label9[0], &Label9[1]});
    for (int i = 0; i < 4; ++i) platform::contain(Frame1, {&Combo2[i], &Label10[i], &Text2[i], &Label1[i], &Text1[i]});
    // Frame6 and Frame5 are themselves inside Frame3, so their buttons are two levels deep. A
    // button at 120 in Frame6, which stands at 7080 in Frame3, which stands at 120 in the window,
    // starts at 7320 across the window.
    platform::contain(Frame3, {&Label6[0], &Label6[1], &Command1, &Command3, &Command11, &Frame6, &Frame5});
    for (int i = 0; i < 4; ++i) platform::contain(Frame3, {&Combo1[i], &Combo3[i]});
    platform::contain(Frame6, {&Command2[1], &Command9[1]});
    platform::contain(Frame5, {&Command4[1], &Command8[1]});
    platform::contain(Frame4, {&Command12});
    for (int i = 0; i < 7; ++i) platform::contain(Frame4, {&Label27[i], &Text3[i]});
    platform::contain(Picture1, {&Label18, &Label19, &Label20[0], &Label20[1], &Label21, &Label22, &Label23, &Shape1,
                                 &Shape2, &Shape3});
}

// Kept apart from the fixed captions because these follow the state. They suit its initial values:
// the headings say kg/yr, which goes with unitfactor 1, while Command5 names the unit that a click
// would switch to.
void design_state_captions(Form1_form& f) {
    const std::array<const char*, 4> head_text{"existing emissions     kg/yr", "evaluation emissions kg/yr",
                                               "% reduction from existing", "Uncontrolled Hg       kg/yr"};
    for (int k = 0; k < 4; ++k) f.Label2[k].caption = head_text[k];
    f.Command5.caption = "report as lb/yr.";
    f.Command6.caption = "Change  Method Shown";
    f.Command10.caption = "Warning on";
}

// Running this again resets just the properties it assigns. The gate returns to "N" and the fuel
// texts to "0", for example, but the visibility of the first three Combo1 boxes is not touched, so
// a layout that hid them has to show them again itself.
void Form1_form::design() {
    caption = "Unit Control Evaluation";
    // 10695 is also the width of Frame4 and the right edge of Label24 (9405 + 1290). A control
    // reaching further right needs this number raised as well.
    width = 10695 + frame_width;
    height = 7755;

    // The summary of results.
    Frame2.move(120, 0, 8535, 1935);
    Frame2.caption = " Summary of the evaluation of the potential boiler controls";
    Frame2.tool_tip = "The information here is calculated from inputs provided below.";
    for (int i = 0; i < 4; ++i) {
        Label11[i].move(2160 + 960 * i, 240, 855, 255);
        Label11[i].alignment = 2;
        Label11[i].caption = "fuel " + std::to_string(i + 1);
    }
    // The heading array is not in screen order: Label2[3], the uncontrolled heading, goes to row 0
    // at top 480, and Label2[0], the existing one, to row 1 at 840. The captions keep the array
    // order, so both must change together.
    const std::array<int, 4> head_row{1, 2, 3, 0};  // Label2(k) stands in summary row head_row[k]
    for (int k = 0; k < 4; ++k) Label2[k].move(120, summary_row_top[head_row[k]], 1995, 255);
    Label2[2].tool_tip =
        "This is the % reduction due to evaluation configuration relative to existing, not the uncontrolled "
        "emissions.";
    Label2[3].tool_tip = "This is the amount of mercury in the fuel.";
    for (int i = 0; i < 4; ++i)
        for (int r = 0; r < 4; ++r) {
            // Cells are stored fuel by fuel, four rows to each. Fuel 3 (i = 2) in the evaluation
            // row (r = 2) is Label3[10], at left 4080 and top 1200. Indices 0 to 15 are used up
            // this way, which leaves 16 and 17 for the two overall figures.
            platform::Label& cell = Label3[4 * i + r];
            cell.move(2160 + 960 * i, summary_row_top[r], 855, 255);
            cell.border_style = 1;
            cell.alignment = 1;
            cell.back_colour = result_grey;
        }
    // This 840 equals the existing row's top but is written out, as it is for Label25 below, so a
    // change to summary_row_top does not move either of them.
    Label3[16].move(6840, 840, 1575, 255);
    Label3[16].font.bold = true;
    Label3[16].tool_tip = std::string(overall_reduction_tip);
    Label3[17].move(6840, summary_row_top[3], 1575, 255);
    Label3[17].tool_tip = std::string(fraction_emitted_tip);
    for (int k : {16, 17}) {
        Label3[k].border_style = 1;
        Label3[k].alignment = 1;
        Label3[k].back_colour = result_yellow;
    }
    Label4.move(6000, 240, 2415, 495);
    Label4.word_wrap = true;
    Label4.caption = "Overall percent Hg reduction of existing emissions";
    Label5.move(6000, summary_row_top[3] - 250, 2415, 255);
    Label5.caption = "Fraction emitted of Hg in fuel";
    // Two lines beside the overall reduction; a new unit's layout moves it.
    Label25.move(6000, 840, 795, 390);

    // The fuel inputs.
    Frame1.move(120, 2040, 8535, 2175);
    Frame1.caption = "fuel usage specifications (all numbers on a dry fuel basis)";
    Frame1.tool_tip = "Select from fuel types and enter fuel information here.";
    platform::Label* fuel_heads[4] = {&Label7, &Label8, &Label9[0], &Label9[1]};
    for (int i = 0; i < 4; ++i) {
        // The bin and EMF cells further down stand outside this frame yet line up with these rows,
        // because the frame's top of 2040 plus 360 gives their first top, 2400, and both step by
        // 480. Change the frame's top, the table or those cells only together.
        int top = fuel_row_top[i];
        fuel_heads[i]->move(120, top, 615, 255);
        fuel_heads[i]->caption = "fuel " + std::to_string(i + 1);
        Combo2[i].move(840, top, 2895, 315);
        Combo2[i].style = 2;
        Label10[i].move(3840, top, 1095, 255);
        Label10[i].caption = "tons/month " + std::to_string(i + 1);
        Text2[i].move(4980, top, 1215, 285);
        Text2[i].set_text("0");
        Label1[i].move(6300, top, 615, 255);
        Label1[i].caption = "ppm Hg";
        Text1[i].move(6960, top, 1215, 285);
        Text1[i].set_text("0");
    }
    Text1[0].tool_tip = "Press [F1] for help on Hg concentrations in fuel.";

    // The configurations.
    Frame3.move(120, 4320, 10455, 2655);
    Frame3.caption = "Boiler types and controls";
    Frame3.tool_tip = "Select the types of boiler information here.";
    Label6[0].move(120, 240, 3375, 255);
    Label6[0].caption = "Existing configuration";
    Label6[1].move(3600, 240, 3375, 255);
    Label6[1].caption = "Evaluation configuration";
    for (int k = 0; k < 4; ++k) {
        Combo1[k].move(120, 480 + 360 * k, 3375, 315);
        Combo1[k].style = 2;
        // The existing configuration starts locked; Command1 is the button that unlocks it.
        Combo1[k].enabled = false;
        Combo3[k].move(3600, 480 + 360 * k, 3375, 315);
        Combo3[k].style = 2;
    }
    // The fourth box would occupy 1560 to 1875, where Command1 begins at 1680, so showing it in
    // place would make the two overlap.
    Combo1[3].visible = false;
    Combo3[0].tool_tip =
        "The boiler type is not a control. Can be potentially changed for major modifications or for new units.";
    Combo3[1].tool_tip = "particulate controls.";
    Combo3[2].tool_tip = "SOx controls";
    Combo3[3].tool_tip = "NOx design elements. NOX or NONOX has little effect on bin assignments.";
    Command1.move(120, 1680, 3375, 375);
    Command1.caption = "I want to change the above configruation!";
    Command3.move(120, 2160, 3375, 375);
    Command3.caption = "I need help understanding these terms.";
    Command11.move(3600, 2040, 3375, 375);
    Command11.caption = "Advanced calculation methods";
    Command11.tool_tip = "This will be implemented in the future";
    Frame6.move(7080, 240, 3255, 975);
    Frame6.caption = "Control set 1";
    Frame6.tool_tip = "Automatically select matching emission control configurations here.";
    Command2[1].move(120, 360, 1455, 375);
    Command2[1].caption = "matching bins 1";
    Command2[1].tool_tip = "This is a bin set that may be considered.[bin number]";
    Command9[1].move(1680, 360, 1455, 375);
    Command9[1].caption = "Scan 1";
    Command9[1].tool_tip = "Display a graph of the selections of control set 1.";
    Frame5.move(7080, 1320, 3255, 975);
    Frame5.caption = "Control set 2";
    Frame5.tool_tip = "Automatically select suggested control configurations here.";
    Command4[1].move(120, 360, 1455, 375);
    Command4[1].caption = "Suggestion 1";
    Command4[1].tool_tip =
        "Repeatedly press this button to show our set of suggestions.  Inexact bin matches are displayed in "
        "yellow or orange.";
    Command8[1].move(1680, 360, 1455, 375);
    Command8[1].caption = "Scan 2";
    Command8[1].tool_tip = "Display a graph of the selections of control set 2.";

    // Right of the frames.
    Command5.move(8760, 120, 1875, 375);
    Command5.tool_tip = "This button changes the reported units of the mercury emissions in the top summary.";
    Command6.move(8760, 600, 1875, 375);
    Command6.tool_tip = "This button toggles the emission factor estimation method that is displayed on the screen.";
    Command10.move(8760, 1080, 1875, 375);
    Command10.tool_tip = "This button toggles the bin warning notices.";
    design_state_captions(*this);
    Command7.move(8760, 1560, 1875, 375);
    Command7.caption = "update";
    Command7.visible = false;
    Label15.move(8760, 2100, 615, 255);
    Label15.caption = "bins";
    Label24.move(9405, 2100, 1290, 255);
    Label24.caption = "EMF (% removal)";
    for (int i = 0; i < 4; ++i) {
        Label14[i].move(8760, 2400 + 480 * i, 615, 255);
        Label14[i].border_style = 1;
        Label14[i].caption = "   ";
        Label14[i].tool_tip = "This is the bin assignment.  Yellow indicates the absence of an exact match.";
        Label26[i].move(9480, 2400 + 480 * i, 1095, 255);
        Label26[i].tool_tip = factor_tip;
    }
    // Has to come after the loop, which gives all four cells the common tip and would otherwise
    // overwrite this one.
    Label26[0].tool_tip =
        "This is the emission modification factor.  If orange background, then the EMF is limited to 1.0.";
    Label12.move(10080, 1560, 375, 255);
    // This hidden caption is the gate that calculates() tests: while it reads "N", a box change
    // calculates nothing. Starting closed keeps half-filled boxes from being calculated during the
    // set-up.
    Label12.caption = "N";
    Label12.visible = false;
    List1.move(3000, 1200, 4815, 2595);
    List1.visible = false;

    // Covers the window from 360 down to 4215, which is exactly where the fuel frame ends (2040 +
    // 2175), so it hides the fuel inputs while shown but leaves the configurations in view.
    Frame4.move(0, 360, 10695, 3855);
    Frame4.caption = "Advanced Method Inputs";
    Frame4.visible = false;
    for (int i = 0; i < 7; ++i) {
        // The seventh row starts at 2520 and its text box ends at 2805, just above Command12 at
        // 3000; an eighth row would run into the button.
        Label27[i].move(240, 360 + 360 * i, 3015, 255);
        Text3[i].move(3360, 360 + 360 * i, 1215, 285);
    }
    Command12.move(240, 3000, 1215, 375);
    Command12.caption = "Close";
    Command12.tool_tip = "This button will hide the advanced method input window.";

    // The bar display, over the summary.
    Picture1.move(-120, 0, 8775, 2055);
    Picture1.visible = false;
    Picture1.back_colour = platform::vbTitleBarText;
    Picture1.auto_redraw = true;
    Picture1.tool_tip = "Right click on this display to remove the display.";
    for (platform::Label* label : {&Label18, &Label19, &Label20[0], &Label20[1], &Label21, &Label22, &Label23})
        label->back_style = 0;
    Label18.move(120, 60, 4935, 255);
    Label18.caption = std::string(bar_display_heading);
    Label19.move(60, 300, 375, 195);
    Label19.caption = "100";
    // The label's centre, 930 + 97.5, falls on the middle of the plot frame Shape1, which runs
    // from 360 to 1695. Resizing that frame means moving the scale labels too.
    Label20[0].move(60, 930, 375, 195);
    Label20[0].caption = "50";
    Label20[1].move(60, 1500, 375, 195);
    Label20[1].caption = "0";
    for (platform::Label* label : {&Label19, &Label20[0], &Label20[1]}) label->alignment = 1;
    Shape1.move(480, 360, 8175, 1335);
    // The two small squares are the legend: blue stands just left of "% removed" and red just left
    // of "% remaining all fuels".
    Shape2.move(5160, 120, 135, 135);
    Shape3.move(6240, 120, 135, 135);
    Shape2.fill_colour = platform::vbBlue;
    Shape3.fill_colour = platform::vbRed;
    for (platform::Shape* square : {&Shape2, &Shape3}) square->fill_style = 0;
    Label23.move(5340, 60, 855, 255);
    Label23.caption = "% removed";
    Label21.move(6420, 60, 1575, 255);
    Label21.caption = "% remaining all fuels";
    Label22.move(8160, 60, 495, 255);
    Label22.caption = "fuels";
    Timer1.set_interval(10000);
    // The interval is set but the timer stays stopped, so it does not fire until other code
    // enables it.
    Timer1.set_enabled(false);

    Label17.move(240, 7080, 9015, 975);
    Label17.caption = "Label17";
    Label17.font = platform::Font{"Times New Roman", 12};
}

}  // namespace evaluation

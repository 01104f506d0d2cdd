/*
 * Lays out the main window in two steps and refreshes its drawing surface. The constructor settles
 * which container holds which control; design() gives places, captions, preset choices and the
 * starting state of the menu. A place counts from the top left corner of the container, so the two
 * belong together: moving a control to another container changes what its coordinates mean.
 * Several lists, labels and frames start hidden; the plant and unit lists, for instance, are
 * opened later by the click handlers. clearscr is called while the program runs, and reads the
 * places of the four configuration lists.
 */
#include "ui/main_window.h"

#include <utility>

#include "platform/colour.h"

namespace ui {
namespace {

const platform::Font window_font{"Times New Roman", 8.25};
// The low byte of a colour is red, so 0x000080 is red 128 with no green or blue. Read in the usual
// web order it would be a dark blue.
constexpr platform::Colour dark_red = 0x000080;
constexpr platform::Colour light_green = 0xC0FFC0;
constexpr const char* display_only_tip = "For display of existing configuration only.";

}  // namespace

// The members are already built when this body runs, so their addresses can be handed to contain.
// Nesting goes from the outside in: Picture1 takes Frame2, Frame2 takes Frame3, and Frame3 takes
// Option1. A control named in no list, such as Command2 or Frame7, stays on the form. design() is
// not called here.
frmplants_form::frmplants_form() : Form("frmplants") {
    // The drawing surface holds every control up to Frame7 but List1,
    // Command2, Check1(1) and the common dialog.
    platform::contain(Picture1,
                      {&Label2,  &Label16, &Label3, &Label18,   &Label17, &Text5,   &Command3, &Command8, &List3,
                       &List14,  &List4,   &List5,  &List6,     &List7,   &Label15, &Label11,  &Label9,   &Label6[0],
                       &Label19, &Label22, &Label5, &Command23, &List2,   &Frame4,  &Frame2,   &Frame12});
    platform::contain(Frame4, {&List12, &List13, &List15, &List16, &Command16, &Command17, &Command18});
    platform::contain(Frame2, {&List8, &List9, &List10, &List11, &Frame3, &Frame5, &Frame6, &Command1, &Command5,
                               &Command9, &Command21});
    // Each question has a frame of its own, which keeps its option buttons a separate choice.
    // design() presets Option1, Option3 and Option6 together, and that works only while the three
    // pairs stay in different containers.
    platform::contain(Frame3, {&Option1, &Option2});
    platform::contain(Frame5, {&Option3, &Option4});
    platform::contain(Frame6, {&Option5, &Option6});
    platform::contain(Frame12, {&Command22, &Frame13, &Frame14, &Frame15, &Frame16, &Frame17});
    platform::contain(Frame17, {&Check1[0]});
    platform::contain(
        Frame7, {&Label12, &Text6, &Label13, &Frame8, &Frame9, &Frame10, &Frame11, &Command19, &Command20, &Label14});
    platform::contain(Frame8, {&Option7, &Option8});
    platform::contain(Frame9, {&Option10, &Option9, &Option11});
    platform::contain(Frame10, {&Option12});
    platform::contain(Frame11, {&Option13, &Option14});
}

// The arguments of move are left, top, width and height in twips, 1440 to the inch and 15 to a
// pixel at 96 dots per inch. Neighbours in the upper rows overlap by 15 so that they share one
// border line: Label2 ends at 240 + 255 = 495 and Label16 starts at 480. Keep that overlap when a
// row is moved.
void frmplants_form::design() {
    caption = "Mercury air emission estimates from electric utilities (coal combustion) ";
    width = 9240;
    height = 6120;
    // Every control takes the window's font unless it names its own.
    use_font(window_font);

    Picture1.move(0, 0, 9135, 6015);
    Picture1.back_colour = platform::vbWhite;
    Picture1.auto_redraw = true;
    Picture1.fill_style = 0;

    Label2.move(4560, 240, 3135, 255);
    Label2.border_style = 1;
    Label2.caption = "mouse click here to select plant";
    Label2.tool_tip = "Click on this box to select the name of the plant.";
    Label16.move(4560, 480, 3135, 255);
    Label16.border_style = 1;
    Label16.caption = "then, click here for boiler unit";
    Label16.tool_tip = "Click on this box to select the name of the boiler at the plant.";
    Label3.move(4560, 0, 4455, 255);
    Label3.border_style = 1;
    Label3.caption = "Mercury";
    Label3.tool_tip = "Mercury only do not click on this box.";
    Label18.move(7680, 240, 975, 255);
    Label18.border_style = 1;
    Label18.tool_tip = "This is the assigned plant number";
    Label17.move(8640, 240, 435, 255);  // ends at the picture's border
    Label17.border_style = 1;
    Label17.tool_tip = "This is the assigned unit number";
    Text5.move(7440, 720, 1635, 315);  // ends at the picture's border
    Text5.set_text("Search text here");
    Text5.tool_tip = "Enter the name or part of the name that you wish to find here.";
    Command3.move(7680, 480, 735, 255);
    Command3.caption = "<";
    Command3.tool_tip = "last plant name that matches search criterion";
    Command8.move(8400, 480, 615, 255);
    Command8.caption = ">";
    Command8.tool_tip = "next plant name that matches search criterion";

    List3.move(6120, 1080, 2655, 4350);
    List3.visible = false;
    List3.font = platform::Font{"MS Sans Serif", 8.25};
    // Names the list for the accessibility tree and a screen reader.
    List3.tool_tip = "Click on a plant name to select the plant.";
    // The height of 280 is that of one row. Label16_Click sets the height again from the number of
    // units before it opens the list, but keeps the left, top and width given here.
    List14.move(4680, 720, 2535, 280);
    List14.visible = false;
    List14.tool_tip = "Choose a unit here now for the selected plant.";

    // The four configuration lists share the top of 3000, and clearscr prints their captions at
    // 2800, so the strip between has to stay free. List6 and List7 end at 3000 + 1950 = 4950,
    // higher than the other two at 5370, which makes room for Label15 at 5040.
    List4.move(120, 3000, 2535, 2370);
    List4.multi_select = 1;
    List4.tool_tip = display_only_tip;
    List5.move(2640, 3000, 2415, 2370);
    List5.tool_tip = display_only_tip;
    List6.move(5040, 3000, 2055, 1950);
    List6.tool_tip = display_only_tip;
    List7.move(7080, 3000, 1935, 1950);
    List7.tool_tip = display_only_tip;

    // The red note starts clear of the boiler list's right edge.
    Label15.move(5070, 5040, 4005, 735);
    Label15.fore_colour = dark_red;
    Label15.word_wrap = true;
    Label15.caption =
        "Actual plant specifications.  For display purposes only.  You may not change the unit "
        "configuration by changing the display.";
    // Wide enough for a unit description with its capacity ("..., 615 MW"),
    // short of the Getting Started button.
    Label11.move(0, 0, 2400, 255);
    Label11.visible = false;
    Label11.back_colour = platform::vbWhite;
    Label11.caption = "Label11";
    Label9.move(120, 120, 2535, 255);
    Label9.alignment = 2;
    Label9.back_style = 0;
    // The data folder's path: as wide as the row is free, up to the red note.
    Label6[0].move(120, 5640, 4800, 255);
    Label6[0].border_style = 1;
    Label6[0].caption = "sheet 1";
    Label19.move(360, 360, 3375, 375);
    Label19.visible = false;
    Label19.alignment = 2;
    Label19.caption = " Please wait";
    // The bar lies along the lower edge of Label19: 600 + 135 and 360 + 375 both give 735. The two
    // start hidden separately, so code that reports progress has to show both.
    Label22.move(600, 600, 975, 135);
    Label22.visible = false;
    Label22.back_colour = light_green;
    Label5.move(2160, 360, 1215, 255);
    Label5.visible = false;
    Command23.move(2520, 0, 1935, 735);
    Command23.caption = "Getting Started";
    Command23.font = platform::Font{"Times New Roman", 12, true};
    List2.move(120, 720, 1215, 255);
    List2.visible = false;

    // The area frame. Its two substitute lists lie beyond its right edge.
    Frame4.move(120, 720, 4335, 3255);
    Frame4.visible = false;
    Frame4.caption = "Select the area for emissions";
    List12.move(240, 360, 1455, 2160);
    List12.multi_select = 1;
    List13.move(1920, 360, 1095, 2160);
    List13.multi_select = 1;
    // A left of 4440 is more than the frame's width of 4335, so showing Frame4 does not bring
    // List15 or List16 into view. Code that wants one of them has to move it as well.
    List15.move(4440, 360, 1935, 2160);
    List16.move(6480, 360, 1935, 2160);
    Command16.move(3240, 360, 855, 375);
    Command16.caption = "ALL";
    Command17.move(3240, 840, 855, 375);
    Command17.caption = "NONE";
    Command18.move(3240, 2160, 855, 375);
    Command18.caption = "OK";

    // The project options frame.
    Frame2.move(2640, 4920, 7575, 2895);
    Frame2.visible = false;
    Frame2.caption = "Project options";
    List8.move(120, 240, 1815, 1035);
    List9.move(2040, 240, 1815, 1035);
    List10.move(3960, 240, 1695, 1035);
    List11.move(5760, 240, 1695, 1035);
    Frame3.move(120, 1440, 1935, 975);
    Frame3.caption = "Emission factors";
    Option1.move(120, 240, 1695, 255);
    Option1.caption = "geometric mean";
    Option1.set_value(true);
    Option2.move(120, 600, 1695, 255);
    Option2.caption = "Average";
    Frame5.move(2160, 1440, 1935, 975);
    Frame5.caption = "Combustion gas";
    Option3.move(120, 240, 1695, 255);
    Option3.caption = "median value";
    Option3.set_value(true);
    Option4.move(120, 600, 1695, 255);
    Option4.caption = "Average";
    Frame6.move(4200, 1440, 2175, 975);
    Frame6.caption = "Combustion gas estimation";
    Option5.move(120, 240, 1935, 255);
    Option5.caption = "Estimate missing data";
    Option6.move(120, 600, 1935, 255);
    Option6.caption = "No estimate";
    Option6.set_value(true);
    Command1.move(6480, 1440, 975, 375);
    Command1.caption = "OK";
    Command5.move(120, 2520, 975, 255);
    Command5.caption = "1990";
    Command9.move(1200, 2520, 975, 255);
    Command9.caption = "1994";
    Command21.move(2280, 2520, 975, 255);
    Command21.caption = "2010";

    // The calculation options frame.
    Frame12.move(1200, 3840, 6975, 4095);
    Frame12.visible = false;
    Frame12.caption = "Mercury options select";
    Command22.move(5400, 240, 1335, 375);
    Command22.caption = "OK";
    // The upper four frames form a grid with gaps of 105: 120 + 2535 + 105 = 2760 across and 240 +
    // 1215 + 105 = 1560 down. Frame17 spans both columns, 2535 + 105 + 2535 = 5175, so a change to
    // one size affects the rest.
    Frame13.move(120, 240, 2535, 1215);
    Frame13.caption = "other options";
    Frame14.move(2760, 240, 2535, 1215);
    Frame14.caption = "other options";
    Frame15.move(120, 1560, 2535, 1215);
    Frame15.caption = "mean options";
    Frame16.move(2760, 1560, 2535, 1215);
    Frame16.caption = "estimation of missing data with III";
    Frame17.move(120, 2880, 5175, 1095);
    Frame17.caption = "Other options";
    Check1[0].move(120, 360, 2175, 255);
    Check1[0].caption = "Truncate distribution at 1";
    Check1[0].set_value(platform::vbChecked);

    List1.move(9240, 0, 1215, 255);
    List1.visible = false;
    // The button fills the lower right corner of Picture1: 7680 + 1455 = 9135 and 5520 + 495 =
    // 6015. It belongs to the form, though, so resizing Picture1 means working out these numbers
    // again.
    Command2.move(7680, 5520, 1455, 495);
    Command2.style = 1;
    Command2.caption = "Evaluate new unit controls";
    Check1[1].move(360, 0, 2175, 255);
    Check1[1].caption = "Truncate distribution at 1";
    Check1[1].set_value(platform::vbChecked);

    // The regulatory requirements frame.
    Frame7.move(9720, 5280, 6255, 3495);
    Frame7.visible = false;
    Frame7.caption = "Regulatory requirements";
    Label12.move(120, 300, 3015, 255);
    Label12.caption = "Controls required for units greater than";
    Text6.move(3240, 240, 615, 315);
    Text6.set_text("25");
    Label13.move(3960, 300, 495, 255);
    Label13.caption = "MW";
    Frame8.move(120, 720, 2895, 855);
    Frame8.caption = "Coal boilers";
    Option7.move(120, 240, 2655, 255);
    Option7.caption = "Upgrade to baghouse";
    Option8.move(120, 540, 2655, 255);
    Option8.caption = "Use existing particulate controls";
    Option8.set_value(true);
    Frame9.move(3120, 720, 2895, 1095);
    Frame9.caption = "Coal boilers";
    Option10.move(120, 240, 2655, 255);
    Option10.caption = "Wet scrubber";
    Option9.move(120, 500, 2655, 255);
    Option9.caption = "Dry scrubber";
    Option11.move(120, 760, 2655, 255);
    Option11.caption = "Use existing scrubbers";
    Option11.set_value(true);
    Frame10.move(120, 1680, 2895, 615);
    Frame10.caption = "Oil boiler";
    Option12.move(120, 240, 2655, 255);
    Option12.caption = "ESP particulate control";
    Frame11.move(3120, 1920, 2895, 855);
    Frame11.caption = "Action on data base";
    Option13.move(120, 240, 2655, 255);
    Option13.caption = "Change all to option";
    Option14.move(120, 540, 2655, 255);
    Option14.caption = "Upgrade only if no scrubber";
    Option14.set_value(true);
    Command19.move(120, 2880, 975, 375);
    Command19.caption = "OK";
    Command20.move(1200, 2880, 975, 375);
    Command20.caption = "Reset";
    Label14.move(120, 2400, 2895, 435);
    Label14.word_wrap = true;
    Label14.caption =
        "To examine the effect of these specifications examine [working unit specifications] under the view menu.";

    // Menu items hidden or disabled in the design; author hides more at load.
    for (platform::MenuItem* m :
         {&cmdsavecoalanalysis, &cmdregopt,          &cmdregalts,        &cmdemisf,   &cmdoverall,   &cmdsummunits,
          &cmdplantemisfacts,   &cmdcompdplantsumms, &cmdcompdnumb,      &cmdunitcon, &cmdwastedes,  &cmdconcs,
          &cmdwasteconc,        &cmddetailed,        &cmdplantspecs,     &cmddioxin1, &cmdemisdataq, &cmdemisdata,
          &cmdplantinfo,        &cmdupdcoal,         &cmdupdatetraceoil, &cmdupgas,   &cmdtracegas,  &cmdcoalcomb,
          &cmdoilcomb,          &cmdcompdtype,       &cmdgascomb,        &cmdunits}) {
        // The two flags are independent, so an item from this list needs both set back before it
        // can be used. cmdunits is a whole menu, and its entries go out of sight with it, even
        // those not named here, such as cmddataquals.
        m->visible = false;
        m->enabled = false;
    }
    for (platform::MenuItem* m : {&cmdmacts, &cmdwaste, &cmdreturn}) m->visible = false;
    // These are disabled without being hidden themselves. Those under cmdunits and cmdwaste are
    // out of sight because their menu is; cmdtrouble, cmdcalcmethods and cmdcontact belong to the
    // help menu, which is not hidden here, so they show greyed until code enables them.
    for (platform::MenuItem* m :
         {&cmddefdatabase, &cmdedit3, &cmdeditemiss, &cmdtankdisp, &cmdselcompd, &cmdseld, &cmdpowsel, &cmdeditwaste,
          &cmddata1, &cmddata2, &cnddata3, &cmdcontrolls, &cmdeditprop, &cmdtrouble, &cmdcalcmethods, &cmdcontact})
        m->enabled = false;
}

// Works from the present left and top of the lists, not from the numbers in design(), so the
// captions follow a list that has been moved. Clearing has to come first, or it would wipe the
// captions too.
void clearscr(frmplants_form& w) {
    platform::PictureBox& pic = w.Picture1;
    pic.cls();
    const std::pair<const platform::ListBox*, const char*> captions[] = {{&w.List4, "Fuel type"},
                                                                         {&w.List5, "Boiler type"},
                                                                         {&w.List6, "Particulate control"},
                                                                         {&w.List7, "SO2 control"}};
    for (const auto& [list, text] : captions) {
        // List4 at 120, 3000 gets its caption at 170, 2800. Both coordinates are set on each round
        // because printing moves the current position.
        pic.current_x = list->left + 50;
        pic.current_y = list->top - 200;
        pic.print(text);
    }
}

}  // namespace ui

#include "ui/main_window.h"

#include <utility>

#include "platform/colour.h"

namespace ui {
namespace {

using platform::Control;

void place(Control& c, Control* container, int left, int top, int width, int height) {
    c.container = container;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
}

const platform::Font window_font{"Times New Roman", 8.25};
constexpr platform::Colour dark_red = 0x000080;
constexpr platform::Colour light_green = 0xC0FFC0;
constexpr const char* display_only_tip = "For display of existing configuration only.";

}  // namespace

frmplants_form::frmplants_form() : Form("frmplants") {}

void frmplants_form::design() {
    caption = "Mercury air emission estimates from electric utilities (coal combustion) ";
    width = 9240;
    height = 6120;
    font = window_font;
    // Every control takes the window's font unless it names its own.
    for (platform::Component* c : components())
        if (auto* look = dynamic_cast<platform::Appearance*>(c)) look->font = window_font;

    Control* pic = &Picture1;
    place(Picture1, nullptr, 0, 0, 9135, 6015);
    Picture1.back_colour = platform::vbWhite;
    Picture1.auto_redraw = true;
    Picture1.fill_style = 0;

    place(Label2, pic, 4560, 240, 3135, 255);
    Label2.border_style = 1;
    Label2.caption = "mouse click here to select plant";
    Label2.tool_tip = "Click on this box to select the name of the plant.";
    place(Label16, pic, 4560, 480, 3135, 255);
    Label16.border_style = 1;
    Label16.caption = "then, click here for boiler unit";
    Label16.tool_tip = "Click on this box to select the name of the boiler at the plant.";
    place(Label3, pic, 4560, 0, 4455, 255);
    Label3.border_style = 1;
    Label3.caption = "Mercury";
    Label3.tool_tip = "Mercury only do not click on this box.";
    place(Label18, pic, 7680, 240, 975, 255);
    Label18.border_style = 1;
    Label18.tool_tip = "This is the assigned plant number";
    place(Label17, pic, 8640, 240, 615, 255);
    Label17.border_style = 1;
    Label17.tool_tip = "This is the assigned unit number";
    place(Text5, pic, 7440, 720, 1695, 315);
    Text5.set_text("Search text here");
    Text5.tool_tip = "Enter the name or part of the name that you wish to find here.";
    place(Command3, pic, 7680, 480, 735, 255);
    Command3.caption = "<";
    Command3.tool_tip = "last plant name that matches search criterion";
    place(Command8, pic, 8400, 480, 615, 255);
    Command8.caption = ">";
    Command8.tool_tip = "next plant name that matches search criterion";

    place(List3, pic, 6120, 1080, 2655, 4350);
    List3.visible = false;
    List3.font = platform::Font{"MS Sans Serif", 8.25};
    place(List14, pic, 4680, 720, 2535, 280);
    List14.visible = false;
    List14.tool_tip = "Choose a unit here now for the selected plant.";

    place(List4, pic, 120, 3000, 2535, 2370);
    List4.multi_select = 1;
    List4.tool_tip = display_only_tip;
    place(List5, pic, 2640, 3000, 2415, 2370);
    List5.tool_tip = display_only_tip;
    place(List6, pic, 5040, 3000, 2055, 1950);
    List6.tool_tip = display_only_tip;
    place(List7, pic, 7080, 3000, 1935, 1950);
    List7.tool_tip = display_only_tip;

    place(Label15, pic, 5040, 5040, 4095, 735);
    Label15.fore_colour = dark_red;
    Label15.word_wrap = true;
    Label15.caption =
        "Actual plant specifications.  For display purposes only.  You may not change the unit "
        "configuration by changing the display.";
    place(Label11, pic, 0, 0, 2055, 255);
    Label11.visible = false;
    Label11.back_colour = platform::vbWhite;
    Label11.caption = "Label11";
    place(Label9, pic, 120, 120, 2535, 255);
    Label9.alignment = 2;
    Label9.back_style = 0;
    place(Label6[0], pic, 120, 5640, 2655, 255);
    Label6[0].border_style = 1;
    Label6[0].caption = "sheet 1";
    place(Label19, pic, 360, 360, 3375, 375);
    Label19.visible = false;
    Label19.alignment = 2;
    Label19.caption = " Please wait";
    place(Label22, pic, 600, 600, 975, 135);
    Label22.visible = false;
    Label22.back_colour = light_green;
    place(Label5, pic, 2160, 360, 1215, 255);
    Label5.visible = false;
    place(Command23, pic, 2520, 0, 1935, 735);
    Command23.caption = "Getting Started";
    Command23.font = platform::Font{"Times New Roman", 12, true};
    place(List2, pic, 120, 720, 1215, 255);
    List2.visible = false;

    // The area frame. Its two substitute lists lie beyond its right edge.
    place(Frame4, pic, 120, 720, 4335, 3255);
    Frame4.visible = false;
    Frame4.caption = "Select the area for emissions";
    Control* area = &Frame4;
    place(List12, area, 240, 360, 1455, 2160);
    List12.multi_select = 1;
    place(List13, area, 1920, 360, 1095, 2160);
    List13.multi_select = 1;
    place(List15, area, 4440, 360, 1935, 2160);
    place(List16, area, 6480, 360, 1935, 2160);
    place(Command16, area, 3240, 360, 855, 375);
    Command16.caption = "ALL";
    place(Command17, area, 3240, 840, 855, 375);
    Command17.caption = "NONE";
    place(Command18, area, 3240, 2160, 855, 375);
    Command18.caption = "OK";

    // The project options frame.
    place(Frame2, pic, 2640, 4920, 7575, 2895);
    Frame2.visible = false;
    Frame2.caption = "Project options";
    Control* project = &Frame2;
    place(List8, project, 120, 240, 1815, 1035);
    place(List9, project, 2040, 240, 1815, 1035);
    place(List10, project, 3960, 240, 1695, 1035);
    place(List11, project, 5760, 240, 1695, 1035);
    place(Frame3, project, 120, 1440, 1935, 975);
    Frame3.caption = "Emission factors";
    place(Option1, &Frame3, 120, 240, 1695, 255);
    Option1.caption = "geometric mean";
    Option1.set_value(true);
    place(Option2, &Frame3, 120, 600, 1695, 255);
    Option2.caption = "Average";
    place(Frame5, project, 2160, 1440, 1935, 975);
    Frame5.caption = "Combustion gas";
    place(Option3, &Frame5, 120, 240, 1695, 255);
    Option3.caption = "median value";
    Option3.set_value(true);
    place(Option4, &Frame5, 120, 600, 1695, 255);
    Option4.caption = "Average";
    place(Frame6, project, 4200, 1440, 2175, 975);
    Frame6.caption = "Combustion gas estimation";
    place(Option5, &Frame6, 120, 240, 1935, 255);
    Option5.caption = "Estimate missing data";
    place(Option6, &Frame6, 120, 600, 1935, 255);
    Option6.caption = "No estimate";
    Option6.set_value(true);
    place(Command1, project, 6480, 1440, 975, 375);
    Command1.caption = "OK";
    place(Command5, project, 120, 2520, 975, 255);
    Command5.caption = "1990";
    place(Command9, project, 1200, 2520, 975, 255);
    Command9.caption = "1994";
    place(Command21, project, 2280, 2520, 975, 255);
    Command21.caption = "2010";

    // The calculation options frame.
    place(Frame12, pic, 1200, 3840, 6975, 4095);
    Frame12.visible = false;
    Frame12.caption = "Mercury options select";
    Control* calc = &Frame12;
    place(Command22, calc, 5400, 240, 1335, 375);
    Command22.caption = "OK";
    place(Frame13, calc, 120, 240, 2535, 1215);
    Frame13.caption = "other options";
    place(Frame14, calc, 2760, 240, 2535, 1215);
    Frame14.caption = "other options";
    place(Frame15, calc, 120, 1560, 2535, 1215);
    Frame15.caption = "mean options";
    place(Frame16, calc, 2760, 1560, 2535, 1215);
    Frame16.caption = "estimation of missing data with III";
    place(Frame17, calc, 120, 2880, 5175, 1095);
    Frame17.caption = "Other options";
    place(Check1[0], &Frame17, 120, 360, 2175, 255);
    Check1[0].caption = "Truncate distribution at 1";
    Check1[0].set_value(platform::vbChecked);

    place(List1, nullptr, 9240, 0, 1215, 255);
    List1.visible = false;
    place(Command2, nullptr, 7680, 5520, 1455, 495);
    Command2.style = 1;
    Command2.caption = "Evaluate new unit controls";
    place(Check1[1], nullptr, 360, 0, 2175, 255);
    Check1[1].caption = "Truncate distribution at 1";
    Check1[1].set_value(platform::vbChecked);

    // The regulatory requirements frame.
    place(Frame7, nullptr, 9720, 5280, 6255, 3495);
    Frame7.visible = false;
    Frame7.caption = "Regulatory requirements";
    Control* reg = &Frame7;
    place(Label12, reg, 120, 300, 3015, 255);
    Label12.caption = "Controls required for units greater than";
    place(Text6, reg, 3240, 240, 615, 315);
    Text6.set_text("25");
    place(Label13, reg, 3960, 300, 495, 255);
    Label13.caption = "MW";
    place(Frame8, reg, 120, 720, 2895, 855);
    Frame8.caption = "Coal boilers";
    place(Option7, &Frame8, 120, 240, 2655, 255);
    Option7.caption = "Upgrade to baghouse";
    place(Option8, &Frame8, 120, 540, 2655, 255);
    Option8.caption = "Use existing particulate controls";
    Option8.set_value(true);
    place(Frame9, reg, 3120, 720, 2895, 1095);
    Frame9.caption = "Coal boilers";
    place(Option10, &Frame9, 120, 240, 2655, 255);
    Option10.caption = "Wet scrubber";
    place(Option9, &Frame9, 120, 500, 2655, 255);
    Option9.caption = "Dry scrubber";
    place(Option11, &Frame9, 120, 760, 2655, 255);
    Option11.caption = "Use existing scrubbers";
    Option11.set_value(true);
    place(Frame10, reg, 120, 1680, 2895, 615);
    Frame10.caption = "Oil boiler";
    place(Option12, &Frame10, 120, 240, 2655, 255);
    Option12.caption = "ESP particulate control";
    place(Frame11, reg, 3120, 1920, 2895, 855);
    Frame11.caption = "Action on data base";
    place(Option13, &Frame11, 120, 240, 2655, 255);
    Option13.caption = "Change all to option";
    place(Option14, &Frame11, 120, 540, 2655, 255);
    Option14.caption = "Upgrade only if no scrubber";
    Option14.set_value(true);
    place(Command19, reg, 120, 2880, 975, 375);
    Command19.caption = "OK";
    place(Command20, reg, 1200, 2880, 975, 375);
    Command20.caption = "Reset";
    place(Label14, reg, 120, 2400, 2895, 435);
    Label14.word_wrap = true;
    Label14.caption =
        "To examine the effect of these specifications examine [working unit specifications] under the view menu.";

    // Menu items hidden or disabled in the design; author hides more at load.
    for (platform::MenuItem* m : {&cmdsavecoalanalysis, &cmdregopt, &cmdregalts, &cmdemisf, &cmdoverall,
                                  &cmdsummunits, &cmdplantemisfacts, &cmdcompdplantsumms, &cmdcompdnumb,
                                  &cmdunitcon, &cmdwastedes, &cmdconcs, &cmdwasteconc, &cmddetailed,
                                  &cmdplantspecs, &cmddioxin1, &cmdemisdataq, &cmdemisdata, &cmdplantinfo,
                                  &cmdupdcoal, &cmdupdatetraceoil, &cmdupgas, &cmdtracegas, &cmdcoalcomb,
                                  &cmdoilcomb, &cmdcompdtype, &cmdgascomb, &cmdunits}) {
        m->visible = false;
        m->enabled = false;
    }
    for (platform::MenuItem* m : {&cmdmacts, &cmdwaste, &cmdreturn}) m->visible = false;
    for (platform::MenuItem* m : {&cmddefdatabase, &cmdedit3, &cmdeditemiss, &cmdtankdisp, &cmdselcompd,
                                  &cmdseld, &cmdpowsel, &cmdeditwaste, &cmddata1, &cmddata2, &cnddata3,
                                  &cmdcontrolls, &cmdeditprop, &cmdtrouble, &cmdcalcmethods, &cmdcontact})
        m->enabled = false;
}

void clearscr(frmplants_form& w) {
    platform::PictureBox& pic = w.Picture1;
    pic.cls();
    const std::pair<const platform::ListBox*, const char*> captions[] = {
        {&w.List4, "Fuel type"}, {&w.List5, "Boiler type"}, {&w.List6, "Particulate control"}, {&w.List7, "SO2 control"}};
    for (const auto& [list, text] : captions) {
        pic.current_x = list->left + 50;
        pic.current_y = list->top - 200;
        pic.print(text);
    }
}

}  // namespace ui

/*
 * Connects the help menu to the help notes window and the About box. Six items open a help file by
 * name through openhelp, and the window's own controls pass their form to the ui functions.
 */
#include "program/help_menu.h"

#include <utility>

#include "platform/font.h"
#include "ui/help_notes.h"

namespace program {
namespace {

// The help notes window's own handlers.
void attach_help_notes(ui::frmwiz_form& f, platform::Host& host) {
    f.Command1.Click = [&f] { ui::Command1_Click(f); };
    f.Command2.Click = [&f] { ui::Command2_Click(f); };
    f.Command3.Click = [&f, &host] { ui::Command3_Click(f, host); };
    f.Command4.Click = [&f, &host] { ui::Command4_Click(f, host); };
    f.Command5.Click = [&f] { ui::Command5_Click(f); };
    platform::TextBox* boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4};
    // Text_Change numbers the boxes from 1, so index 0 is passed as 1 and index 3 as 4. The
    // handlers must not capture boxes, which is a local array.
    for (int i = 0; i < 4; ++i) boxes[i]->Change = [&f, i] { ui::Text_Change(f, i + 1); };
    f.KeyDown = [&f](int& KeyCode, int Shift) { ui::frmwiz_KeyDown(f, KeyCode, Shift); };
    f.Activate = [&f, &host] { ui::frmwiz_Activate(f, host); };
    f.Resize = [&f] { ui::frmwiz_Resize(f); };
    // Unloading puts helpstep back to 0, so the old step is not carried over.
    f.Unload = [&f](int&) { f.helpstep = 0; };
}

}  // namespace

void attach_help_menu(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    const std::pair<platform::MenuItem*, const char*> help_items[] = {
        {&w.cmdoldcaseh, "National report"}, {&w.cmdpipe, "region"},  {&w.cmdnewcaseh, "unit"},
        {&w.cmdlistbystatee, "state"},       {&w.cmdhint, "summary"}, {&w.cmdtrouble, "trouble"}};
    // The handler copies only the pointer, which stays valid because it points to a string
    // literal.
    for (const auto& [item, name] : help_items)
        item->Click = [&p, file = name] { ui::openhelp(p.frmwiz, p.host, p.folders.programdir, file); };
    w.Command23.Click = [&p] { ui::Command23_Click(p.frmwiz, p.host); };
    attach_help_notes(p.frmwiz, p.host);

    p.frmplants.cmdabout.Click = [&p] { p.frmabout.show(); };
    // Every load of the About box puts the printer font back.
    p.frmabout.Load = [&p] { p.printer.font = platform::Font{"Courier New", 8}; };
}

}  // namespace program

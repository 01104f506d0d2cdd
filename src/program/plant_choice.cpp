/*
 * Connects the plant and unit controls of the main window to the functions in ui that do the work.
 * Each handler passes on only the parts of Program that its function takes: the form, and where
 * needed the selection, the tables or the host.
 */
#include "program/plant_choice.h"

#include "ui/plant_selection.h"

namespace program {

void attach_plant_choice(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    // "select power unit" lies in a hidden menu; the plant label is its way in.
    w.Label2.Click = [&p] { ui::cmdpowsel_Click(p.frmplants, p.host); };
    w.cmdpowsel.Click = [&p] { ui::cmdpowsel_Click(p.frmplants, p.host); };
    w.List3.Click = [&p] { ui::List3_Click(p.frmplants, p.selection, p.tables, p.host); };
    w.Label16.Click = [&p] { ui::Label16_Click(p.frmplants, p.selection, p.tables); };
    w.List14.Click = [&p] { ui::List14_Click(p.frmplants, p.selection, p.tables); };
    // Bound to Change, so it runs whenever the text changes, without a click.
    w.Text5.Change = [&p] { ui::Text5_Change(p.frmplants, p.selection); };
    w.Command8.Click = [&p] { ui::Command8_Click(p.frmplants, p.selection); };
    w.Command3.Click = [&p] { ui::Command3_Click(p.frmplants, p.selection); };
    w.Label3.Click = [&p] { ui::Label3_Click(p.host); };
    w.List1.Click = [&p] { ui::List1_Click(p.frmplants); };
}

}  // namespace program

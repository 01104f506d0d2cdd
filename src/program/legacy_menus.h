#pragma once
// The hidden compound and data-set items of the main window's menus: the
// compound registry and emission-factor loads, the fuel-data loaders, the
// compound and legacy unit reports, the record editor and the items that
// only show a list. No control of normal use reaches them: their menu items
// are hidden or disabled, or stand under hidden top menus. Each handler
// reads the controls it needs, runs its procedure and tells the user of a
// file it could not read or write.

#include "legacy/compound_reports.h"
#include "legacy/options_lines.h"
#include "program/program.h"

namespace program {

// Attaches the handlers below to the main window's menu items.
void attach_legacy(Program& program);

// What the option lines of the hidden reports read: the options, the state
// list with its selection and the upgrade buttons of the regulatory frame.
[[nodiscard]] legacy::OptionsInForce options_in_force(const Program& program);
// The main window's lists as the compound reports read them.
[[nodiscard]] legacy::ReportLists report_lists(const Program& program);

// File menu "Load emission factor data" and Update menu "update compound type".
void cmdemisf_Click(Program& program);
void cmdcompdtype_Click(Program& program);
// Update menu "update oil data" and "update coal data": a cancelled file
// dialog ends them with nothing changed.
void cmdupdatetraceoil_Click(Program& program);
void cmdupdcoal_Click(Program& program);

// View menu reports of the compound model; a report that needs the selected
// compound says so when none is selected and writes nothing.
void cmdcompdnumb_Click(Program& program);       // "List of compounds"
void cmdplantemisfacts_Click(Program& program);  // "Plant coal emission factors"
void cmdsummunits_Click(Program& program);       // "Summary units and controls"
void cmdconcs_Click(Program& program);           // "compounds in oil and gas"
void cmdemisdataq_Click(Program& program);       // "Analysis of combustion data"
void cmdwasteconc_Click(Program& program);       // "compounds in combustion gas"
void cmdwastedes_Click(Program& program);        // "compound concentrations in fuel"
// "compound emission factors": its message alone.
void cmdunitcon_Click(Program& program);

// The legacy unit reports.
void cmdoverall_Click(Program& program);     // "details of plants by month"
void cmdplantspecs_Click(Program& program);  // "Plants specs report"
void cmddetailed_Click(Program& program);    // "Unit description forms"
// "show default data base": a field-definition file that cannot be read is
// said in a message box and no report is shown.
void cmddefdatabase_Click(Program& program);

// Controls menu "Data set 1" to "Data set 3" (d = 1 to 3): the record editor.
void cmddata_Click(Program& program, int d);

}  // namespace program

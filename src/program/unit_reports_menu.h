#pragma once
// The View menu's reports on the unit picked in the main window: "unit
// specifications" and "Detailed calculation details".

#include "program/program.h"

namespace program {

void cmdlinedes_Click(Program& p);  // "unit specifications"
void cmddetcalc_Click(Program& p);  // "Detailed calculation details"

// Attaches the two handlers to their menu items.
void attach_unit_reports(Program& p);

}  // namespace program

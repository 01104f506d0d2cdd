#pragma once
// The View menu's maintainer listings of the unit database, which author
// hides: the example factor estimate of the selected unit, the unit data
// scan summary, the list of units, the names of the input data, the unit
// specifications with plants and the supporting files reference.

#include "program/program.h"

namespace program {

void cmdflowsheet_Click(Program& p);
void cmddatascan_Click(Program& p);
void cmdlistofunits_Click(Program& p);
void cmdnames_Click(Program& p);
void cmdunitspecsplus_Click(Program& p);
void cmdsupport_Click(Program& p);

// Attaches the handlers above to their menu items.
void attach_database_listings(Program& p);

}  // namespace program

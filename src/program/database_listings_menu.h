#pragma once
// The View menu's maintainer listings of the unit database, which author
// hides: the example factor estimate of the selected unit, the unit data
// scan summary, the list of units, the names of the input data, the unit
// specifications with plants and the supporting files reference.

#include "program/program.h"

namespace program {

void cmdflowsheet_Click(Program& p);      // "example calculation of EF"
void cmddatascan_Click(Program& p);       // "Unit data scan summary"
void cmdlistofunits_Click(Program& p);    // "list of units"
void cmdnames_Click(Program& p);          // "names of input data"
void cmdunitspecsplus_Click(Program& p);  // "unit specifications with plants"
void cmdsupport_Click(Program& p);        // "supporting files"

// Attaches the handlers above to their menu items.
void attach_database_listings(Program& p);

}  // namespace program

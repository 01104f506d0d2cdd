#pragma once
// The factor engine's report commands of the main window's View menu: the
// unit-type census ("unit type report"), which counts the units by fuel and
// configuration, lists the census cells with their bins and adds the
// unit-configuration rows that the bin table lacks.

#include "program/program.h"

namespace program {

// Attaches "unit type report".
void attach_factor_reports(Program& program);

// "unit type report": the census into the report buffer, with the progress
// display and the caption line Label9, its problems in the error log of the
// program folder; then the viewer shows the report.
void cmdunittype_Click(Program& p);

}  // namespace program

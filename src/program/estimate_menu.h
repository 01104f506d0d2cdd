#pragma once
// The View menu's emissions reports and the area frame: the handlers that
// read the main window's controls, run a report writer and show its report.

#include "program/program.h"

namespace program {

// "National Emissions of Mercury".
void cmdactslusum_Click(Program& p);
// "List of mercury emissions by state", "List by region" and the hidden
// "List by state and plant".
void cmdstatelist_Click(Program& p);
void cmdregionlist_Click(Program& p);
void cmdlistplant_Click(Program& p);
// "OK" of the area frame: the selected-area report.
void Command18_Click(Program& p);

// The options of a unit fuel's bin lookup: the calculation method, and the
// cap at 1 while "Truncate distribution at 1" is checked.
[[nodiscard]] factors::LookupOptions lookup_options(const Program& p);

// Attaches the handlers above, "Report by region" and "Report by state"
// (which open the area frame), and the area frame's lists and buttons.
void attach_estimates(Program& p);

}  // namespace program

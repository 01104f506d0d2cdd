#pragma once
// The View menu's emissions reports and the area frame: the handlers that
// read the main window's controls, run a report writer and show its report.

#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "estimate/unit_estimate.h"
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

// What every report handler shares: the estimator of a run over the
// database, the state list's items, and the end of a report (no evaluation
// report is under way, and the viewer shows the report).
[[nodiscard]] estimate::Estimator estimator(Program& p);
[[nodiscard]] std::vector<std::string> state_items(const ui::frmplants_form& w);
void finish_report(Program& p);
// Writes out what the run logged; a log that could not be written is said
// once in a message box, with the sentence of what is not on record.
void close_error_log(Program& p, database::ErrorLog& log, std::string_view unrecorded);

// Attaches the handlers above, "Report by region" and "Report by state"
// (which open the area frame), and the area frame's lists and buttons.
void attach_estimates(Program& p);

}  // namespace program

#pragma once
// The View menu's maintainer reports, which author hides: the national
// summary by bin and the national report's variants, the units by state and
// region, the national unit summary and the mercury loading at units.

#include "program/program.h"

namespace program {

// "Summary of National Emissions": the summary by bin under the bin method,
// else the national report's summary; then hides the progress display.
void cmdnatsummary_Click(Program& p);
// "Unit speciated emissions" and "summary by unit types": the national
// report's unit speciated emissions.
void cmdunitspecreport_Click(Program& p);
// "Emissions of units by state and region". It reads states.prn again in the
// folder where start-up found it; a file that cannot be read is said in a
// message box and no report is written.
void cmdcontrols_Click(Program& p);
// "National Unit summary report".
void cmdnatunitrept_Click(Program& p);
// "Mercury loading at units".
void cmdmercuryloading_Click(Program& p);

// Each variant item sets the report variant for its own run only: it is full
// again after the run, however the run ends.
void attach_maintainer_reports(Program& p);

}  // namespace program

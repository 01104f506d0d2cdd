#pragma once
// The View menu's factor and test-data reports: "Emission factor report",
// "Emission factor summary" and "total removal test report".

#include "program/program.h"

namespace program {

// Attaches the Click handlers of the three items.
void attach_test_data_reports(Program& program);

void cmdemissfactorrept_Click(Program& p);     // "Emission factor report"
void cmdefsummary_Click(Program& p);           // "Emission factor summary"
void cmdtotalremovalreport_Click(Program& p);  // "total removal test report"

}  // namespace program

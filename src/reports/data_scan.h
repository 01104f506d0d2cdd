#pragma once
// The unit data scan summary: how many units, and how many MW, fall into
// each model category and under each name the plants specified, and how much
// mercury and fuel each fuel code accounts for in the monthly fuel use.

#include "database/tables.h"
#include "estimate/report_context.h"

namespace reports {

// The highest fuel code the fuel import can form (100 x 100 + 100); the fuel
// section lists codes 1 to it.
inline constexpr int kHighestFuelCode = 100 * 100 + 100;

// Writes the summary into the buffer, closed with the end marker; the caller
// shows the viewer. Fuel codes outside 1 to kHighestFuelCode count nowhere.
void cmddatascan(const database::Tables& tables, const estimate::ReportContext& context);

}  // namespace reports

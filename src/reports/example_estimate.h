#pragma once
// The example estimate of emission modification factors for one unit: the
// test runs of the unit's model boiler/NOx category with the species
// fractions of their outlet mercury, then the runs of its particulate and SO2
// control categories with inlet and outlet mercury, the O2 ratio and each
// species' factor, each section closed by the category's stored averages.

#include "database/tables.h"
#include "estimate/report_context.h"

namespace reports {

// Writes the report of unit selunit (1 when none is selected) into the
// buffer, closed with the end marker; gives true when it did, and the caller
// shows the viewer. A control run with an outlet O2 of 21 percent has no O2
// ratio: its ratio and factor columns stay blank. A unit whose plant index
// lies outside the plant table is refused with a message box (false).
bool cmdflowsheet(const database::Tables& tables, int selunit, const estimate::ReportContext& context);

}  // namespace reports

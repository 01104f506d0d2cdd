#pragma once
// The monthly burn check: lists the units without fuel in the year and the
// months without burn or with less than half the unit's average monthly burn
// ("Error form for monthly fuel burn").

#include "database/report_buffer.h"
#include "database/tables.h"

namespace database {

// Every unit of every plant (all 35 places) is checked. A unit without fuel
// gets one line and no month lines. Replaces the report buffer and changes
// no table; the caption "Checking monthly burn rates" and showing the viewer
// are the caller's.
void cmdworkunit(const Tables& tables, ReportBuffer& report);

}  // namespace database

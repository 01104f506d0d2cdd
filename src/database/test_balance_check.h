#pragma once
// The mercury balance of the boiler test runs: the mercury fed with the coal
// against the mercury measured at the outlet, run by run, with the average
// ratio ("Error form for coal mercury-gas concentration mismatch").

#include "database/report_buffer.h"
#include "database/tables.h"

namespace database {

// Lists the boiler runs grouped by unit type 1 to 30; a run without coal
// mercury or coal feed gets its own line and counts in no total. With no
// ratio at all the average shows 0. Replaces the report buffer and changes
// no table; showing the viewer is the caller's.
void cmdmercury_conc(const Tables& tables, ReportBuffer& report);

}  // namespace database

#pragma once
// The bin removal listing: the control-device test runs of a bin, each with
// the speciation of the mercury entering the control and the percent of each
// species the control removed. It only appends lines; it stores nothing.

#include "database/report_buffer.h"
#include "database/tables.h"

namespace factors {

// Appends the listing of one bin (no reset, no end marker). Runs come in
// through across-control rows (control tests) and last-control rows (any
// test); a run needs inlet and outlet mercury, and an outlet O2 below 21.
// A species without inlet mercury shows the share "%" and the removal
// "100%)". The unity bin 45 lists one fixed line.
void binremoval(database::ReportBuffer& report, const database::Tables& tables, int bin);

}  // namespace factors

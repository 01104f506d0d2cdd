#pragma once
// The national summary by bin: the unit-type census cell by cell, with the
// bin that each cell's configuration maps to, its factor and the mercury
// emitted, then the national totals.

#include "database/tables.h"
#include "estimate/report_context.h"

namespace estimate {

struct BinSummaryTotals {
    double kg_in = 0;  // over the listed cells
    double kg_out = 0;
};

// Writes the summary into the buffer, closed with the end marker; the caller
// shows the viewer and hides the progress display. A populated cell whose
// configuration no unit-configuration row (1 to 300) matches is not listed,
// though it takes its row number; it fills the first empty row with its
// configuration, keeping the row's bin, so that every later estimate of that
// configuration finds the row. A factor above 1 counts as 1 when
// truncate_at_1.
BinSummaryTotals national_bin_summary(database::Tables& tables, bool truncate_at_1, const ReportContext& context);

}  // namespace estimate

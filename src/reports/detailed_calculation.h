#pragma once
// The detailed calculation of one unit: where it is and how it is specified
// and modelled, the derivation of each plant fuel's emission modification
// factor from its bin's test runs, the unit specifications, and the month by
// month estimate of each fuel with its yearly summary.

#include "database/options.h"
#include "estimate/report_context.h"
#include "estimate/unit_estimate.h"

namespace reports {

// Writes the report of unit selunit (1 when none is selected) into the
// buffer, closed with the end marker; gives true when it did, and the caller
// shows the viewer. Each fuel's bin listing stores the bin's recomputed
// factor and fractions in the bin table, and later estimates use them; a
// bin whose listing finds no usable run keeps its factor. A unit whose plant
// index lies outside the plant table is refused with a message box (false).
bool cmddetcalc(estimate::Estimator& estimator, factors::FactorState& factor_state, database::Options& options,
                bool truncate_at_1, int selunit, const estimate::ReportContext& context);

}  // namespace reports

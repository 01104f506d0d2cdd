#pragma once
// The concentration update: turns the fuel mercury analyses into each plant
// fuel's monthly and annual mean mercury and into the mercury of every
// unit-month fuel slot, fills slots without an analysis with the annual
// mean, and writes the four-part "Error form for mercury concentration data".

#include "database/error_log.h"
#include "database/report_buffer.h"
#include "database/tables.h"

namespace database {

struct ConcentrationFillResult {
    int part1 = 0;    // analyses left out: a fifth fuel of their plant and month
    int part2 = 0;    // analysis means that no unit of the plant burned
    int filled = 0;   // slots this run filled with the annual mean
    int skipped = 0;  // analyses whose plant or month lies outside the tables
};

// Every plant and every unit slot of a plant (all 35) take part. A plant's
// fuel slots, their monthly means and their annual means are reset first,
// so a slot whose fuel has no analysis this time keeps no mean of an earlier
// run. A unit slot's concentration is replaced where a mean covers it and
// otherwise kept; a slot still at 0 takes the annual mean (above 0.0001)
// with count -1. An analysis row whose plant or month lies outside the
// tables is left out with an error-log line. Replaces the report buffer with
// the error form; clearing the unit picture and showing the viewer are the
// caller's.
[[nodiscard]] ConcentrationFillResult cmdupdateconc(Tables& tables, ReportBuffer& report, ErrorLog& log);

}  // namespace database

#pragma once
// The bin test-run listing: every test run that the translation rows assign
// to a bin, with its emission modification factor, how it was obtained, the
// tested unit's controls and fuel and the exit speciation; then the bin's
// factor and fractions recomputed from the listed runs and stored in the bin
// entry, which later estimates of the bin read.

#include "database/report_buffer.h"
#include "factors/bins.h"
#include "factors/table_types.h"
#include "factors/test_runs.h"

namespace factors {

// The first bin of each two-unit series bin, or none.
[[nodiscard]] std::optional<int> series_first_bin(int bin);

// Appends the listing of one bin to the report (no reset, no end marker).
// Stores the bin's fractions and, unless its runs are the last control of a
// series, the mean factor; sets binstats and the bin's samples (at most 20,
// later runs overwrite the 20th; bins 0 to 50 only). A bin without a usable
// run keeps its stored factor and fractions. The unity bin 45 lists one fixed
// line and stores nothing. A bin outside the bin table is listed from its
// runs but stores nothing in it.
void printbinnumber(database::ReportBuffer& report, database::Tables& tables, FactorState& state, int bin);

// The listing of bins 0 to 44 in one closed report without title lines,
// after the test runs are read again from the source (the runs in memory
// when there is none). Gives the import's result, whose messages the caller
// shows; the caller also shows the viewer.
[[nodiscard]] std::optional<database::MakeEFResult> bincalculation(database::ReportBuffer& report,
                                                                   database::Tables& tables, FactorState& state,
                                                                   const std::optional<TestSource>& source);

}  // namespace factors

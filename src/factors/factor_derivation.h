#pragma once
// The factor derivation: emission test runs become the factor table by
// control category (boiler/NOx types, SO2 controls, particulate controls)
// and the two fuel-class tables, with arithmetic or geometric means.

#include <optional>

#include "database/report_buffer.h"
#include "factors/cell_statistics.h"
#include "factors/table_types.h"
#include "factors/test_runs.h"

namespace factors {

// The particulate, oxidized, elemental and total values of one run in its
// emfactor cell: exit shares and mercury out over mercury in (1 without
// mercury in) for a boiler test; O2-corrected outlet-to-inlet ratios for a
// control test (1 for a species without inlet mercury). None for a run that
// is rejected: a boiler test without exit mercury, a control test without
// inlet mercury or with an outlet O2 of 21.
[[nodiscard]] std::optional<TestValues> emfactor_values(const database::testrec& run);

// Rows 1 to 30 of every group of emfactor from test runs 1 to count (efmean 1
// geometric, else arithmetic means); a cell without tests gets factors 1 and
// deviations 0. Then every untested boiler/NOx row takes the mean shares and
// total of the tested ones, with deviations across them (0 with one tested
// row; with none the rows keep the factors 1). Row 0 and the names stay.
void derive_emfactor(EmfactorTable& emfactor, const TestTable& test, int count, int efmean);

// The test runs read again from the source (the runs in memory when there is
// none), then the report of the boiler tests' fuels and the three factor
// tables. The report has no title lines and is closed; the caller shows it
// unless a batch update runs, and shows the import's messages.
[[nodiscard]] std::optional<database::MakeEFResult> cmdupdateef(database::ReportBuffer& report,
                                                                database::Tables& tables, int efmean,
                                                                const std::optional<TestSource>& source);

}  // namespace factors

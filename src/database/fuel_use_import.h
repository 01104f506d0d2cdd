#pragma once
// The monthly fuel use export fuelusageexport.txt, read into unitcoal: for
// each unit and month up to four fuel slots with their fuel code and the dry
// short tons burned.

#include <string>
#include <string_view>

#include "database/error_log.h"
#include "database/raw_export.h"
#include "database/registry.h"
#include "database/tables.h"

namespace database {

struct FuelUseImportResult : ImportResult {
    int lastunit = 0;  // the highest unit with fuel use rows afterwards
};

// Empties unitcoal (an earlier import's rows belong to the unit numbering
// of its time), then reads the export. Each line finds its plant by code and
// its unit by id among all the plant's units; a line whose plant or unit is
// not found is left out with an error-log line. The line goes to the first
// slot of its unit-month that holds its fuel code or is empty; a later line
// with the same code replaces the burn. A fifth fuel of a unit-month, a
// malformed line (fewer than 8 columns, text in a number column, a date that
// is not a date) are left out with an error-log line. An empty date (or 0)
// is month 0. A blank line is passed over. Shows the progress display with
// "reading " and the end of the path, sets the bar to the line number / 160
// on every line from the tenth on and hides the display at the end.
[[nodiscard]] FuelUseImportResult processcoal(Tables& tables, RegistryState& registry, const std::string& path,
                                              ErrorLog& log, platform::Progress& progress = platform::Progress::none());

// processcoal on fuelusageexport.txt in `datadir`.
[[nodiscard]] FuelUseImportResult cmdfuelusageexport(Tables& tables, RegistryState& registry,
                                                     std::string_view datadir, ErrorLog& log,
                                                     platform::Progress& progress = platform::Progress::none());

}  // namespace database

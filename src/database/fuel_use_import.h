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

// Clears the fuel codes and burns of unitcoal (an earlier import's rows
// belong to the unit numbering of its time) and keeps the concentrations and
// counts, which the concentration fill owns; then reads the export. Each line
// finds its plant by code and its unit by id among all the plant's units; a
// line whose plant or unit is not found, and a line without any field, are
// left out with an error-log line. The line goes to the first slot of its
// unit-month that holds its fuel code or is empty; a later line with the same
// code replaces the burn; a fifth fuel of a unit-month is left out with an
// error-log line. Columns missing at the end read as empty, so a line without
// its percent column stores the tons as dry tons; a number without a leading
// number reads as 0 and a date that is no date as month 0, both noted in the
// error log. An empty date (or 0) is month 0. Dry tons beyond single
// precision leave the line out. Shows the progress display with
// "reading " and the end of the path, sets the bar to the line number / 160
// on every line from the tenth on and hides the display at the end.
[[nodiscard]] FuelUseImportResult processcoal(Tables& tables, RegistryState& registry, const std::string& path,
                                              ErrorLog& log, platform::Progress& progress = platform::Progress::none());

// processcoal on fuelusageexport.txt in `datadir`.
[[nodiscard]] FuelUseImportResult cmdfuelusageexport(Tables& tables, RegistryState& registry, std::string_view datadir,
                                                     ErrorLog& log,
                                                     platform::Progress& progress = platform::Progress::none());

}  // namespace database

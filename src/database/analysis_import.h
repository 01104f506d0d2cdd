#pragma once
// The quarterly mercury analysis exports hg1Qdatashort.txt to
// hg4Qdatashort.txt, appended to the analysis table meas.

#include <array>
#include <string>
#include <string_view>

#include "database/error_log.h"
#include "database/raw_export.h"
#include "database/registry.h"
#include "database/tables.h"

namespace database {

// Appends the analyses of one export after the current row count and
// updates it. A line whose column 1 is blank takes no row. A plant code that
// no plant carries is stored with plant 0 and the error-log line "missing pf
// code for line " with the row number and "  in file " with the path. A
// non-detect ("X" in column 18) stores half the reported limit. Columns
// missing at the end read as empty; a number column without a leading
// number reads as 0 and a date that is no date as month and year 0, each
// noted in the error log (the mercury and the date; columns 14, 16 and 19,
// which nothing reads, are not checked). A value beyond single precision and
// a line past row 55000 are left out with an error-log line.
// Shows the progress display with "reading " and the end of the path, sets
// the bar to the row number / 500 on every eleventh line and hides the
// display at the end.
[[nodiscard]] ImportResult processHg(Tables& tables, RegistryState& registry, const std::string& path, ErrorLog& log,
                                     platform::Progress& progress = platform::Progress::none());

struct AnalysisImportResult {
    std::array<ImportResult, 4> quarters;  // the four exports in quarter order
    int rows = 0;                          // the analysis count afterwards
};

// Sets the analysis count to 0 and reads the four quarters from `datadir`;
// rows above the new count are cleared. A missing quarter is logged and the
// others are read.
[[nodiscard]] AnalysisImportResult cmdreadhganalysis(Tables& tables, RegistryState& registry, std::string_view datadir,
                                                     ErrorLog& log,
                                                     platform::Progress& progress = platform::Progress::none());

}  // namespace database

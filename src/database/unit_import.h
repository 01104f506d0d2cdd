#pragma once
// The unit export partIIExport.txt, read in two passes: the first builds the
// owners, operators, plants, plant and unit identifications and the unit
// characteristics; the second adds each unit's supplemental fuel and the
// boiler and control names as the plant reports them.

#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "database/raw_export.h"
#include "database/registry.h"
#include "database/tables.h"

namespace database {

struct UnitImportResult : ImportResult {
    int units = 0;
    int plants = 0;
    int owners = 0;
    int operators = 0;
    // The plant names in plant order, for the main window's plant list
    // (item k - 1 is plant k).
    std::vector<std::string> plant_list;
};

// Whether a pass writes the error-log lines of the lines it leaves out. The
// second pass leaves out the same lines as the first; after a first pass
// over the same file those lines are logged already.
enum class SkippedLines { logged, quiet };

// First pass. A line that repeats the unit of the line before is passed
// over. Columns missing at the end of a line read as empty and a capacity
// without a leading number as 0 (noted in the error log); a line without any
// field, a capacity beyond single precision and a line past the bounds of
// the tables (2000 units, 500 owners, operators or plants, 35 units in a
// plant) are left out, each with an error-log line.
// Clears what an earlier import left above the new counts, including the
// entries of a plant's unit list above its new number of units. Shows the
// progress display with "reading " and the end of the path and sets the bar
// to the unit number / 12 on every line; the display stays shown.
[[nodiscard]] UnitImportResult processunits(Tables& tables, RegistryState& registry, const std::string& path,
                                            ErrorLog& log, platform::Progress& progress = platform::Progress::none());

// Second pass; it numbers the lines as the first pass does. A unit whose
// plant number is 0 gets the line " The plant identification is trash for
// line " and its number. A reported name whose list index is above 255
// leaves the unit's field as it was, with an error-log line. Sets the bar of
// the display the first pass left as it is, as the first pass does, and
// hides the display at the end.
[[nodiscard]] ImportResult processunits2(Tables& tables, RegistryState& registry, const std::string& path,
                                         ErrorLog& log, SkippedLines skipped = SkippedLines::logged,
                                         platform::Progress& progress = platform::Progress::none());

// Both passes over partIIexport.txt in `datadir` (the name found in any case).
[[nodiscard]] UnitImportResult cmdupdateplant(Tables& tables, RegistryState& registry, std::string_view datadir,
                                              ErrorLog& log, platform::Progress& progress = platform::Progress::none());

// The second pass alone over partIIexport.txt in `datadir`.
[[nodiscard]] ImportResult cmdotherfuel(Tables& tables, RegistryState& registry, std::string_view datadir,
                                        ErrorLog& log, platform::Progress& progress = platform::Progress::none());

}  // namespace database

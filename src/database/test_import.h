#pragma once
// The emission test summaries boilertest.txt, pmtest.txt and so2test.txt
// (one format), read into the test run table.

#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "database/raw_export.h"
#include "database/registry.h"
#include "database/tables.h"

namespace database {

struct TestImportResult : ImportResult {
    // The message boxes to show, in order (a bad unit name, an unknown type).
    std::vector<std::string> messages;
    // The test type the runs were stored with (found from the first line for
    // type 0; 0 when it was not recognised and nothing was read).
    int testtype = 0;
};

// Appends the runs of one summary after the current run count and updates
// it. type 1 boiler, 2 SO2 control, 3 particulate control; 0 finds the type
// from the first name. A category name that its group does not hold gives
// the message "<path> has a bad unit name Line  <n>" and the run is stored
// with unittype 0; no category is registered while the file is read.
// Columns missing at the end read as empty; a number column without a
// leading number (a lower-case "nd(0.2)" among them) reads as 0, noted in the
// error log. A value beyond single precision and a run past 500 are left out
// with an error-log line. A line whose column 1 is blank is passed over. Shows the progress display
// with "reading " and the end of the path, sets the bar to the runs read / 10
// on every eleventh line and hides the display at the end.
[[nodiscard]] TestImportResult processtests(Tables& tables, RegistryState& registry, int type, const std::string& path,
                                            ErrorLog& log, platform::Progress& progress = platform::Progress::none());

// The value of a measured field: a text with "ND" is a non-detect, half the
// number in its brackets, or 999 without one; any other text its leading number.
[[nodiscard]] double ndvalue(std::string_view text);

// The code of a coal mercury analysis method named in a run (9 for none known).
[[nodiscard]] int hgmethodcode(std::string_view text);

// The fuel number of a tested coal from its description and sulfur (%).
[[nodiscard]] int fuelcodefromtext(std::string_view text, double sulfur);

struct MakeEFResult {
    TestImportResult boiler, pm, so2;
    int runs = 0;  // the run count afterwards
    // "Files not processed....." when a summary could not be read; the runs of
    // the summaries read before it stay.
    std::vector<std::string> messages;
};

// Sets the run count to 0 and reads boilertest.txt (type 1), pmtest.txt (3)
// and so2test.txt (2) from `datadir`, stopping at a summary that cannot be
// read. Runs above the new count are cleared. The file dialog and the
// batch flag are the caller's.
[[nodiscard]] MakeEFResult cmdmakeEF(Tables& tables, RegistryState& registry, std::string_view datadir, ErrorLog& log,
                                     platform::Progress& progress = platform::Progress::none());

}  // namespace database

#pragma once
// The bin table's raw tables: bin code letters (efsummary.txt), translation
// rows (translation table.txt), unit-configuration rows with code letters
// (translation table 2.txt) and per-bin factors; and the coal suppliers.

#include <string>
#include <string_view>

#include "database/error_log.h"
#include "database/raw_export.h"
#include "database/tables.h"

namespace database {

struct BinLoadResult {
    ImportResult efsummary;
    ImportResult translation;
    ImportResult translation2;
};

// Reads the three tables from `datadir` in this order, so a bin named in
// efsummary.txt and translation table 2.txt keeps the latter's letters. Data
// line j of a translation table fills row j; a blank line gives an empty row.
// Each translation table first clears its own fields in rows 1 to 300, so no
// row of an earlier load stays. efsummary.txt lines with a bin of 0 or less
// are passed over. Columns missing at the end read as empty and a number
// column without a leading number as 0 (noted in the error log). A value
// beyond its field and a bin or row above 300 are left out with an
// error-log line. A missing file is logged and the next one is read.
[[nodiscard]] BinLoadResult cmdloadbin(Tables& tables, std::string_view datadir, ErrorLog& log);

// A per-bin factor file (tavrel factors.txt in the full update): sets each
// listed bin's factor and marks the translation rows of that bin with
// testline 2. Bins of 0 or less are passed over, bins above 300 logged.
[[nodiscard]] ImportResult read_bin_factors(Tables& tables, const std::string& path, ErrorLog& log);

struct SupplierLoadResult : ImportResult {
    int suppliers = 0;  // the supplier count afterwards
};

// Reads database2/coal suppliers.txt below `appdir` (the application's own
// folder) into suppliers 1 upwards, blank lines included; numbers are read
// as in the other tables. A value beyond single precision and a line past
// supplier 2000 are left out with an error-log line and take no row. Rows
// above the new count are cleared.
[[nodiscard]] SupplierLoadResult cmdloadsupplier(Tables& tables, std::string_view appdir, ErrorLog& log);

// The fuel number of a coal rank text, by its first five characters.
[[nodiscard]] int supplier_fueltype(std::string_view rank);

}  // namespace database

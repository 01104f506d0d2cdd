#pragma once
// The all-unit factor listing ("All unit MACT"): for every unit and every
// fuel of its plant the year's fuel and fuel mercury beside the bin-method
// and method-2 factors, followed by the names of the unit's configuration
// as the evaluation window's lists give them.

#include <string>
#include <vector>

#include "database/report_buffer.h"
#include "database/tables.h"
#include "factors/bins.h"
#include "platform/datetime.h"
#include "platform/progress.h"

namespace estimate {

// The evaluation window's lists, from position 0: boiler types, NOx
// entries, particulate and SO2 categories ("no spec." first), and the 18
// fuels of the fuel boxes.
struct ConfigurationNames {
    std::vector<std::string> boiler_types;
    std::vector<std::string> nox;
    std::vector<std::string> pm;
    std::vector<std::string> so2;
    std::vector<std::string> fuels;
};

// The fuel-list position of a method-2 fuel number: 1 to 12 the single
// fuels 1 to 12, 13 to 17 the blends 403, 304, 407, 307 and 308; none (-1)
// for any other number, such as 18 and 19 (codes 704 and 608), which no
// list entry stands for.
[[nodiscard]] int method2_fuel_position(int fuel);

// Writes the listing into the report, which it opens with line 1 empty and
// closes with the end marker: two heading lines with the moment of the run,
// an empty line, the column heads, then one line per unit and plant fuel
// slot with a fuel code above 0. The bin factor is unitbinfactor's (the
// unity bin's row may be rewritten on the way), the method-2 factor
// method2v's; the configuration names come from `names`, a boiler/NOx
// category that names no boiler type or NOx entry keeping the previous unit
// fuel's. The progress display shows "National Mercury MACT Evaluation " and
// moves per unit, and is hidden at the end.
void cmdallunit_listing(database::Tables& tables, factors::FactorState& factor_state,
                        const factors::LookupOptions& options, const ConfigurationNames& names,
                        database::ReportBuffer& report, platform::Progress& progress, const platform::DateTime& now);

}  // namespace estimate

#pragma once
// The maintainer listings of the unit database: the list of units, the
// numbered names of the input data, and the unit specifications with plants
// (the tons of each plant fuel that each unit burned in the year). Each
// lists the whole database and closes its pages with the end marker; the
// caller shows the viewer.

#include "database/options.h"
#include "database/tables.h"
#include "estimate/report_context.h"

namespace reports {

// Every unit with its unit id, plant name and plant code; a unit whose plant
// index is 0 or lies outside the plant tables shows blanks for them.
void cmdlistofunits(const database::Tables& tables, const estimate::ReportContext& context);

// The numbered names of the fuels, of the model categories of each group and
// of the lists of specified names.
void cmdnames(const database::Tables& tables, database::ReportBuffer& report);

// For every unit, one row per fuel slot of its plant: the tons of that fuel
// it burned in the year, with the plant code and the fuel's text; a unit of
// a plant without fuels is said not to have burned coal (only in the report
// of its own, reportvariant full). A plant index outside the plant table
// holds no fuels.
void cmdunitspecsplus(const database::Tables& tables, const database::Options& options, database::ReportBuffer& report);

}  // namespace reports

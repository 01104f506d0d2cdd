#pragma once
// The emission factor summary: the speciation partition factors stored by
// fuel number and boiler/NOx category (emfactorf) and by fuel number and
// coal-property class (emfactorfs), each with its standard deviations and
// number of tests, sorted three ways, with count-weighted totals and
// summaries of the number of data points.

#include "database/report_buffer.h"
#include "database/tables.h"

namespace reports {

// Writes the whole report, closed by its end marker, into the buffer it
// replaces; reads the tables only. The fuel numbers run 0, 3, 4, ..., 11
// (1 and 2 are never listed), fuel 0 labelled "COAL GAS PROCESS". The three
// factors of a TOTALS row are scaled to add up to 1, and stay blank where
// the block's factors are all 0.
void cmdefsummary(database::ReportBuffer& report, const database::Tables& tables);

}  // namespace reports

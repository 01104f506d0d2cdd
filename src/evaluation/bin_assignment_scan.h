#pragma once
// The bin assignment scan: a check of the bin table's unit-configuration
// rows against the window's bin scoring. Every populated cell of the
// unit-type census is numbered; a cell whose configuration has a row is
// scored by scanbins, and the cell is listed when the scored bin differs
// from the row's bin.

#include <span>

#include "database/report_buffer.h"
#include "database/tables.h"
#include "evaluation/bin_matching.h"
#include "evaluation/bin_table.h"
#include "evaluation/evaluation.h"

namespace evaluation {

// Writes the scan into the report, replacing what it held: a blank line 1,
// the heading, then the listed cells, and the end marker; the caller shows
// the viewer. fuel_box_items are the fuel codes of the fuel box's entries
// in order; the position of the last entry that carries a cell's code is
// the fuel number that the scoring takes (a code of 608 or 108 is scored and
// named as 308). A cell whose code no entry carries cannot be scored: it is
// listed with "fuel not in list" where the scored bin would stand. Census
// fuel slots 1 to 25 are scanned. scanbins records its closest rows in
// binmatches as it always does.
void bin_assignment_scan(database::ReportBuffer& report, const database::Tables& tables, const BinTable& bintable,
                         BinMatches& binmatches, std::span<const int> fuel_box_items);

// "scan bin assignments": the scan above with the codes of fuel box 0.
void cmdbinassignments_Click(EvaluationContext& c);

}  // namespace evaluation

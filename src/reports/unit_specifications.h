#pragma once
// The unit specification listing: everything the database holds about one
// unit: owner, operator and plant with their addresses, the unit as
// specified and as modelled, its monthly burn, the mercury analyses of its
// plant, the plant's monthly means and the burn matched with mercury.

#include "database/options.h"
#include "database/tables.h"
#include "estimate/report_context.h"

namespace reports {

// The unit a unit report lists: the selected unit, 1 when none is selected
// (0 or less) or when the selection lies outside the unit table.
[[nodiscard]] int reported_unit(int selunit);

// Writes the listing of unit selunit. With options.reportvariant summary it goes
// on after the lines in the buffer, writes no title and closes no page (the
// caller goes on); otherwise it opens a report of its own with three title
// lines and closes it. Sets reportvariant back to full
// either way. Gives true when
// it opened a report of its own, which the caller then shows. A unit whose
// plant index lies outside the plant table is refused with a message box
// and nothing is written (false).
bool cmdlinedes(const database::Tables& tables, database::Options& options, int selunit,
                const estimate::ReportContext& context);

// "__Model Unit Characteristics" and the names of the unit's three model
// categories.
void add_model_characteristics(database::ReportBuffer& report, const database::Tables& tables,
                               const database::unitcrec& unit);

// The message of a unit whose plant record is missing.
[[nodiscard]] std::string missing_plant_message(int unit);

}  // namespace reports

/*
 * Writes a report on the unit picked in the main window and shows the viewer only when the report
 * function returns true. On false the viewer is left as it was.
 */
#include "program/unit_reports_menu.h"

#include "program/estimate_menu.h"
#include "program/viewer.h"
#include "reports/detailed_calculation.h"
#include "reports/unit_specifications.h"

namespace program {

void cmdlinedes_Click(Program& p) {
    // Set before the call because the report gets the variant through the shared options; it stays
    // at full afterwards.
    p.options.reportvariant = database::ReportVariant::full;
    if (reports::cmdlinedes(p.tables, p.options, p.selection.selunit, {p.report, p.host, p.progress})) show_viewer(p);
}

void cmddetcalc_Click(Program& p) {
    factors::LookupOptions lookup = lookup_options(p);
    // The estimator and the report work on the same factor_state and the same lookup options.
    estimate::Estimator e(p.tables, p.factor_state, lookup);
    if (reports::cmddetcalc(e, p.factor_state, p.options, lookup.truncate_at_1, p.selection.selunit,
                            {p.report, p.host, p.progress}))
        show_viewer(p);
}

void attach_unit_reports(Program& p) {
    p.frmplants.cmdlinedes.Click = [&p] { cmdlinedes_Click(p); };
    p.frmplants.cmddetcalc.Click = [&p] { cmddetcalc_Click(p); };
}

}  // namespace program

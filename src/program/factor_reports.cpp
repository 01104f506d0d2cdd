/*
 * Runs the unit type census from its menu item and then shows it in the viewer.
 */
#include "program/factor_reports.h"

#include <string>

#include "factors/census.h"
#include "program/command_log.h"
#include "program/viewer.h"

namespace program {

void cmdunittype_Click(Program& p) {
    {
        // The inner block ends the log, and with it any failure message, before the viewer opens.
        CommandLog log(p, "the unit type report found");
        factors::cmdunittype(p.report, p.tables, log, p.progress,
                             [&p](std::string_view text) { p.frmplants.Label9.caption = std::string(text); });
    }
    show_viewer(p);
}

void attach_factor_reports(Program& p) {
    p.frmplants.cmdunittype.Click = [&p] { cmdunittype_Click(p); };
}

}  // namespace program

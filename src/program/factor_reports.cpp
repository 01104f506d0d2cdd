#include "program/factor_reports.h"

#include <string>

#include "database/error_log.h"
#include "factors/census.h"

namespace program {

void cmdunittype_Click(Program& p) {
    database::ErrorLog log(p.folders.programdir);
    factors::cmdunittype(p.report, p.tables, log, p.progress,
                         [&p](std::string_view text) { p.frmplants.Label9.caption = std::string(text); });
}

void attach_factor_reports(Program& p) { p.frmplants.cmdunittype.Click = [&p] { cmdunittype_Click(p); }; }

}  // namespace program

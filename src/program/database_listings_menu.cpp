/*
 * Links six View menu items to report writers that work on the program's shared report buffer;
 * finish_report then clears reportflag and shows the viewer. attach_database_listings makes the
 * links, and the handlers hold no state of their own.
 */
#include "program/database_listings_menu.h"

#include "program/estimate_menu.h"
#include "reports/data_scan.h"
#include "reports/database_listings.h"
#include "reports/example_estimate.h"
#include "reports/supporting_files.h"

namespace program {

void cmdflowsheet_Click(Program& p) {
    // On false, finish_report is skipped, so this handler neither clears reportflag nor opens the
    // viewer.
    if (reports::cmdflowsheet(p.tables, p.selection.selunit, {p.report, p.host, p.progress})) finish_report(p);
}

void cmddatascan_Click(Program& p) {
    reports::cmddatascan(p.tables, {p.report, p.host, p.progress});
    finish_report(p);
}

void cmdlistofunits_Click(Program& p) {
    reports::cmdlistofunits(p.tables, {p.report, p.host, p.progress});
    finish_report(p);
}

void cmdnames_Click(Program& p) {
    reports::cmdnames(p.tables, p.report);
    finish_report(p);
}

void cmdunitspecsplus_Click(Program& p) {
    reports::cmdunitspecsplus(p.tables, p.options, p.report);
    finish_report(p);
}

void cmdsupport_Click(Program& p) {
    reports::cmdsupport(p.report);
    finish_report(p);
}

void attach_database_listings(Program& p) {
    // The handlers hold p by reference, so p must still exist whenever an item is clicked.
    ui::frmplants_form& w = p.frmplants;
    w.cmdflowsheet.Click = [&p] { cmdflowsheet_Click(p); };
    w.cmddatascan.Click = [&p] { cmddatascan_Click(p); };
    w.cmdlistofunits.Click = [&p] { cmdlistofunits_Click(p); };
    w.cmdnames.Click = [&p] { cmdnames_Click(p); };
    w.cmdunitspecsplus.Click = [&p] { cmdunitspecsplus_Click(p); };
    w.cmdsupport.Click = [&p] { cmdsupport_Click(p); };
}

}  // namespace program

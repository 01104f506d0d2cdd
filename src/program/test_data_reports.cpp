/*
 * Answers the clicks on the View menu's factor and test-data items. Each handler writes its report
 * into the run's one report buffer and then opens the viewer, which draws from that same buffer,
 * so the order of the two calls matters.
 */
#include "program/test_data_reports.h"

#include "program/viewer.h"
#include "reports/emission_factor_report.h"
#include "reports/emission_factor_summary.h"
#include "reports/total_removal_report.h"

namespace program {

namespace {

// Built anew at each click, so a report uses the efmean in force at that moment.
reports::TestData test_data(const Program& p) { return {p.tables, p.options.efmean}; }

}  // namespace

void attach_test_data_reports(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.cmdemissfactorrept.Click = [&p] { cmdemissfactorrept_Click(p); };
    w.cmdefsummary.Click = [&p] { cmdefsummary_Click(p); };
    w.cmdtotalremovalreport.Click = [&p] { cmdtotalremovalreport_Click(p); };
}

void cmdemissfactorrept_Click(Program& p) {
    reports::cmdemissfactorrept(p.report, test_data(p), p.options.calcmethod, p.balance);
    show_viewer(p);
}

void cmdefsummary_Click(Program& p) {
    reports::cmdefsummary(p.report, p.tables);
    show_viewer(p);
}

void cmdtotalremovalreport_Click(Program& p) {
    reports::cmdtotalremovalreport(p.report, test_data(p), p.balance, p.host.now());
    show_viewer(p);
}

}  // namespace program

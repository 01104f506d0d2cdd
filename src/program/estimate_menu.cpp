/*
 * Runs the emissions reports from the main window's controls. A handler builds a fresh Estimator
 * over the shared tables and factor_state, passes it to a report writer along with the report
 * buffer, host and progress display, and ends with finish_report. The state, region and plant
 * lists take their states from List12, while the area report takes the selection made in the area
 * frame. attach_estimates connects these handlers and the frame's own controls.
 */
#include "program/estimate_menu.h"

#include "database/error_log.h"
#include "estimate/area_frame.h"
#include "estimate/area_lists.h"
#include "estimate/national_report.h"
#include "program/viewer.h"
#include "ui/progress.h"

namespace program {

namespace {

// Callers build this per click and drop it at once, so whatever must last between clicks has to
// stay in the controls.
estimate::AreaFrame area_frame(ui::frmplants_form& w) {
    return estimate::AreaFrame{w.Frame4, w.List12, w.List13, w.List15, w.List16, w.List6, w.List7};
}

}  // namespace

estimate::Estimator estimator(Program& p) { return estimate::Estimator(p.tables, p.factor_state, lookup_options(p)); }

std::vector<std::string> state_items(const ui::frmplants_form& w) {
    std::vector<std::string> items;
    // List indexes run from 0 to one below list_count(); an empty list gives an empty vector.
    for (int i = 0; i < w.List12.list_count(); ++i) items.push_back(w.List12.list(i));
    return items;
}

// Every report ends the same way: no evaluation report is under way, and
// the viewer shows the report.
void finish_report(Program& p) {
    p.options.reportflag = 0;
    show_viewer(p);
}

// Read anew for each estimator, so a change of method or check box counts from the next report on.
factors::LookupOptions lookup_options(const Program& p) {
    return factors::LookupOptions{p.options.calcmethod, p.frmplants.Check1[1].value() == 1};
}

void cmdactslusum_Click(Program& p) {
    database::ErrorLog log(p.folders.programdir, database::ErrorLog::Kept::unwritten);
    estimate::Estimator e = estimator(p);
    (void)estimate::national_report(e, p.options, {p.report, p.host, p.progress}, log, p.plantemissions);
    // The months without mercury are on record only if the log could be written.
    close_error_log(p, log, "The units' months of burn without mercury are not recorded there.");
    finish_report(p);
}

void close_error_log(Program& p, database::ErrorLog& log, std::string_view unrecorded) {
    // failure() is asked only after this flush, so that it covers the last lines logged; without a
    // failure nothing is shown.
    log.flush();
    if (log.failure())
        p.host.msgbox("The error log " + log.path().string() + " could not be written (" + log.failure()->reason +
                          ").\n" + std::string(unrecorded),
                      platform::vbExclamation);
}

void cmdstatelist_Click(Program& p) {
    p.frmplants.Frame4.visible = false;
    // The state list keeps the progress label's caption.
    ui::progressbar(p.frmplants, 0);
    estimate::Estimator e = estimator(p);
    estimate::area_list(e, state_items(p.frmplants), estimate::AreaKind::state, {p.report, p.host, p.progress});
    finish_report(p);
}

void cmdregionlist_Click(Program& p) {
    estimate::Estimator e = estimator(p);
    estimate::area_list(e, state_items(p.frmplants), estimate::AreaKind::region, {p.report, p.host, p.progress});
    finish_report(p);
}

void cmdlistplant_Click(Program& p) {
    p.frmplants.Frame4.visible = false;
    estimate::Estimator e = estimator(p);
    estimate::plant_list(e, state_items(p.frmplants), {p.report, p.host, p.progress}, p.plantemissions);
    finish_report(p);
}

void Command18_Click(Program& p) {
    // The selection is read out first, since area_report gets only this value and none of the
    // frame's controls.
    estimate::AreaSelection selection = area_frame(p.frmplants).take_selection();
    estimate::Estimator e = estimator(p);
    estimate::area_report(e, selection, {p.report, p.host, p.progress});
    finish_report(p);
}

void attach_estimates(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.cmdactslusum.Click = [&p] { cmdactslusum_Click(p); };
    w.cmdstatelist.Click = [&p] { cmdstatelist_Click(p); };
    w.cmdregionlist.Click = [&p] { cmdregionlist_Click(p); };
    w.cmdlistplant.Click = [&p] { cmdlistplant_Click(p); };
    // Both items open the same frame; the report is not written until Command18 is clicked.
    w.cmdreportbyregion.Click = [&w] { area_frame(w).open(); };
    w.cmdreportbystate.Click = [&w] { area_frame(w).open(); };
    w.List13.Click = [&w] { area_frame(w).List13_Click(); };
    w.Command16.Click = [&w] { area_frame(w).Command16_Click(); };
    w.Command17.Click = [&w] { area_frame(w).Command17_Click(); };
    w.Command18.Click = [&p] { Command18_Click(p); };
}

}  // namespace program

/*
 * Runs the View menu's maintainer reports. Each handler hands the report buffer, the host and the
 * progress display to a function of the estimate layer, or reaches the national report through
 * cmdactslusum_Click. That report's variant travels in the shared options, not as an argument, so
 * with_variant sets it around the call. The handlers that keep an error log close it before they
 * finish the report.
 */
#include "program/maintainer_reports.h"

#include "database/error_log.h"
#include "estimate/bin_summary.h"
#include "estimate/unit_listings.h"
#include "program/estimate_menu.h"
#include "program/startup.h"
#include "ui/progress.h"

namespace program {

namespace {

// Runs f with the report variant set, and puts the full report back on every
// way out.
template <class F>
void with_variant(Program& p, database::ReportVariant variant, F f) {
    // The destructor puts the variant back on a normal return and also when f throws. It sets
    // full, not the value found on entry, so a with_variant call nested in another would leave the
    // rest of the outer run on the full report.
    struct Restore {
        database::Options& options;
        ~Restore() { options.reportvariant = database::ReportVariant::full; }
    } restore{p.options};
    p.options.reportvariant = variant;
    f();
}

constexpr std::string_view kNothingUnrecorded = "The report's left-out units are not recorded there.";

}  // namespace

void cmdnatsummary_Click(Program& p) {
    with_variant(p, database::ReportVariant::summary, [&p] {
        // Load sets calcmethod to 100, so the summary by bin is what runs until another method is
        // chosen.
        if (p.options.calcmethod == 100) {
            p.frmplants.Label9.caption = "Preparing text for display ";
            (void)estimate::national_bin_summary(p.tables, p.frmplants.Check1[1].value() == 1,
                                                 {p.report, p.host, p.progress});
            finish_report(p);
        } else {
            cmdactslusum_Click(p);
        }
        p.progress.done();
    });
}

void cmdunitspecreport_Click(Program& p) {
    with_variant(p, database::ReportVariant::unit_speciated, [&p] { cmdactslusum_Click(p); });
}

void cmdcontrols_Click(Program& p) {
    // Stays empty when states.prn is not found. When the file is there but reading fails,
    // read_states adds a line break and the error message, so the box below gains one line with
    // the cause.
    std::string why;
    std::optional<std::string> bytes = read_states(p.statesdir, why);
    if (!bytes) {
        p.host.msgbox("states.prn could not be read in " + p.statesdir + why +
                          "\nThe report of units by state and region is not written.",
                      platform::vbExclamation);
        return;
    }
    // Opened only once the states file has been read, so the early return above touches neither
    // log nor report.
    database::ErrorLog log(p.folders.programdir, database::ErrorLog::Kept::unwritten);
    estimate::units_by_state_and_region(p.tables, estimate::StatesFile::parse(std::move(*bytes)),
                                        {p.report, p.host, p.progress}, log);
    close_error_log(p, log, "The units' months without burn or mercury are not recorded there.");
    finish_report(p);
}

void cmdnatunitrept_Click(Program& p) {
    database::ErrorLog log(p.folders.programdir, database::ErrorLog::Kept::unwritten);
    estimate::Estimator e = estimator(p);
    estimate::national_unit_summary(e, p.options, state_items(p.frmplants), {p.report, p.host, p.progress}, log);
    close_error_log(p, log, kNothingUnrecorded);
    finish_report(p);
}

void cmdmercuryloading_Click(Program& p) {
    database::ErrorLog log(p.folders.programdir, database::ErrorLog::Kept::unwritten);
    estimate::mercury_loading(p.tables, p.options, {p.report, p.host, p.progress}, log);
    close_error_log(p, log, kNothingUnrecorded);
    finish_report(p);
}

void attach_maintainer_reports(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.cmdnatsummary.Click = [&p] { cmdnatsummary_Click(p); };
    w.cmdunitspecreport.Click = [&p] { cmdunitspecreport_Click(p); };
    // Two menu items share this handler and give the same report.
    w.cmdus.Click = [&p] { cmdunitspecreport_Click(p); };
    w.cmdcontrols.Click = [&p] { cmdcontrols_Click(p); };
    w.cmdnatunitrept.Click = [&p] { cmdnatunitrept_Click(p); };
    w.cmdmercuryloading.Click = [&p] { cmdmercuryloading_Click(p); };
}

}  // namespace program

#include "program/import_menu.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "database/analysis_import.h"
#include "database/bin_table_import.h"
#include "database/concentration_fill.h"
#include "database/error_log.h"
#include "database/fuel_use_import.h"
#include "database/raw_export.h"
#include "database/test_import.h"
#include "database/unit_import.h"
#include "factors/bin_listing.h"
#include "factors/factor_derivation.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "program/command_log.h"
#include "program/viewer.h"

namespace program {
namespace {

constexpr std::string_view unit_export = "partIIExport.txt";
constexpr std::string_view fuel_use_export = "fuelusageexport.txt";
constexpr std::string_view bin_factors = "tavrel factors.txt";
constexpr std::string_view data_set_filter = "Data set files (*.txt) ";
constexpr std::string_view bin_update_filter = "bin update files (*.txt) ";

std::string hg_export(int quarter) { return "hg" + std::to_string(quarter) + "Qdatashort.txt"; }

// The status line and the pointer of the commands.
void show_status(Program& p) { p.frmplants.Label11.visible = true; }
void hide_status(Program& p) { p.frmplants.Label11.visible = false; }
void status(Program& p, std::string_view text) {
    show_status(p);
    p.frmplants.Label11.caption = std::string(text);
}
void status_and_events(Program& p, std::string_view text) {
    status(p, text);
    p.host.do_events();
}

void hourglass(Program& p) { p.host.set_mouse_pointer(p.frmplants, platform::vbHourglass); }
void arrow(Program& p) { p.host.set_mouse_pointer(p.frmplants, platform::vbArrow); }

void hide_progress(Program& p) { p.progress.done(); }

// Shows the file dialog preset as the imports preset it and returns the file
// picked; no value for a cancel or a name that still holds the pattern.
std::optional<std::string> pick_file(Program& p, std::string_view filter) {
    platform::CommonDialog& d = p.frmplants.CommonDialog1;
    d.request.init_dir = p.folders.datadir;
    d.request.filter = std::string(filter);
    d.request.file_name = "*.txt";
    d.request.flags = 0;
    d.request.filter_index = 2;
    if (!d.show_open(p.host) || d.request.file_name.find('*') != std::string::npos) return std::nullopt;
    return d.request.file_name;
}

// The raw-data folder dialog: the folder of the file picked becomes datadir.
// False when the dialog was cancelled; datadir then stays.
bool raw_data_folder(Program& p) {
    std::optional<std::string> picked = pick_file(p, data_set_filter);
    if (!picked) return false;
    p.folders.datadir = platform::ensure_trailing_separator(std::filesystem::path(*picked).parent_path().string());
    return true;
}

// Names a raw file that could not be read; true when it was read. The log
// is written out first, so that it holds every line up to the message.
bool was_read(Program& p, database::ErrorLog& log, const database::ImportResult& r, std::string_view consequence) {
    if (!r.file_error) return true;
    log.flush();
    p.host.msgbox("The raw-data file " + r.file_error->file + " could not be read: " + r.file_error->reason + ".\n" +
                      std::string(consequence),
                  platform::vbExclamation);
    return false;
}

void show_messages(Program& p, database::ErrorLog& log, const std::vector<std::string>& messages) {
    if (!messages.empty()) log.flush();
    for (const std::string& m : messages) p.host.msgbox(m);
}

// The importer steps; each importer moves the progress display itself.

database::UnitImportResult first_pass(Program& p, database::ErrorLog& log) {
    const std::string path = database::export_path(p.folders.datadir, unit_export);
    // The first pass leaves the progress display shown; the second hides it.
    database::UnitImportResult r = database::processunits(p.tables, p.registry, path, log, p.progress);
    if (!r.file_error) {
        p.frmplants.List3.clear();
        for (const std::string& name : r.plant_list) p.frmplants.List3.add_item(name);
    }
    return r;
}

database::ImportResult second_pass(Program& p, database::ErrorLog& log, database::SkippedLines skipped) {
    const std::string path = database::export_path(p.folders.datadir, unit_export);
    return database::processunits2(p.tables, p.registry, path, log, skipped, p.progress);
}

database::ImportResult read_quarter(Program& p, database::ErrorLog& log, int quarter) {
    const std::string path = database::export_path(p.folders.datadir, hg_export(quarter));
    return database::processHg(p.tables, p.registry, path, log, p.progress);
}

// Analysis rows an earlier import left above the new count.
void clear_rows_above_count(database::Tables& t) {
    for (int r = t.meas_count() + 1; r <= decltype(t.meas)::upper[0]; ++r) t.meas(r) = {};
}

database::ImportResult read_fuel_use(Program& p, database::ErrorLog& log) {
    const std::string path = database::export_path(p.folders.datadir, fuel_use_export);
    return database::processcoal(p.tables, p.registry, path, log, p.progress);
}

// cmdloadbin after its dialog.
database::BinLoadResult load_bins(Program& p, database::ErrorLog& log) {
    hourglass(p);
    status_and_events(p, status_bininfo);
    database::BinLoadResult r = database::cmdloadbin(p.tables, p.folders.datadir, log);
    arrow(p);
    hide_status(p);
    return r;
}

// cmdmakeEF after its dialog; its messages are shown, its failure included.
void make_ef(Program& p, database::ErrorLog& log) {
    hourglass(p);
    status_and_events(p, status_tests);
    database::MakeEFResult r = database::cmdmakeEF(p.tables, p.registry, p.folders.datadir, log, p.progress);
    for (const database::TestImportResult* file : {&r.boiler, &r.pm, &r.so2}) show_messages(p, log, file->messages);
    show_messages(p, log, r.messages);
    hide_status(p);
    arrow(p);
    hide_progress(p);
}

// The factor derivation on the runs in memory; its report is shown unless
// the full update runs it.
void derive_factors(Program& p) {
    (void)factors::cmdupdateef(p.report, p.tables, p.options.efmean, std::nullopt);
    if (p.batchflag == 0) show_viewer(p);
}

void fill_concentrations(Program& p, database::ErrorLog& log) {
    (void)database::cmdupdateconc(p.tables, p.report, log);
    ui::clearscr(p.frmplants);
    p.options.reportflag = 0;
    show_viewer(p);
}

// batchflag is 1 for the life of the full update and 0 on every way out.
class BatchRun {
public:
    explicit BatchRun(Program& p) : p_(p) { p_.batchflag = 1; }
    ~BatchRun() { p_.batchflag = 0; }
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

private:
    Program& p_;
};

// A command of the raw-data folder dialog: after a pick, its steps run under
// the hourglass and the status line is hidden at the end.
template <class Steps>
void folder_command(Program& p, Steps steps) {
    if (!raw_data_folder(p)) return;
    CommandLog log(p);
    hourglass(p);
    steps(log);
    hide_status(p);
    arrow(p);
}

constexpr std::string_view update_stops = "The full update stops here; the tables keep what was read before it.";

// The full update's end after a file that could not be read.
void stop_update(Program& p) {
    hide_status(p);
    hide_progress(p);
    arrow(p);
}

}  // namespace

void attach_imports(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.cmdupdateall.Click = [&p] { cmdupdateall_Click(p); };
    w.cmdupdateplant.Click = [&p] { cmdupdateplant_Click(p); };
    w.cmdreadhganalysis.Click = [&p] { cmdreadhganalysis_Click(p); };
    w.cmdfuelusageexport.Click = [&p] { cmdfuelusageexport_Click(p); };
    w.cmdotherfuel.Click = [&p] { cmdotherfuel_Click(p); };
    w.cmdmakeEF.Click = [&p] { cmdmakeEF_Click(p); };
    w.cmdloadsupplier.Click = [&p] { cmdloadsupplier_Click(p); };
    w.cmdloadbin.Click = [&p] { cmdloadbin_Click(p); };
    w.cmdupdateconc.Click = [&p] { cmdupdateconc_Click(p); };
    w.cmdupdatebininfo.Click = [&p] { cmdupdatebininfo_Click(p); };
    w.cmdupdateef.Click = [&p] { cmdupdateef_Click(p); };
    w.cmdbincalcs.Click = [&p] { cmdbincalcs_Click(p); };
    w.cmdemissionfactorset.Click = [&p] { cmdemissionfactorset_Click(p); };
}

std::string status_hg(int quarter) { return "reading Hg measurements " + std::to_string(quarter) + "Q"; }

void cmdupdateall_Click(Program& p) {
    // Every file is looked for first, so that a folder without one of them
    // leaves the tables as they were instead of half updated. The three test
    // summaries at the end are left to the test import: its "Files not
    // processed....." is the one failure after which the chain goes on.
    std::string missing;
    for (std::string_view name : std::span(full_update_files).first(full_update_files.size() - 3))
        if (!platform::find_file_case_insensitive(p.folders.datadir, name)) missing += "\n" + std::string(name);
    if (!missing.empty()) {
        p.host.msgbox("The full update needs these raw-data files in " + p.folders.datadir +
                          ", which are not there:" + missing + "\nNothing was read.",
                      platform::vbExclamation);
        return;
    }

    BatchRun batch(p);
    CommandLog log(p);
    hourglass(p);
    status_and_events(p, status_updating);
    status_and_events(p, status_units);
    if (!was_read(p, log, first_pass(p, log), update_stops)) return stop_update(p);

    status_and_events(p, status_fuel_data);
    status_and_events(p, status_hg(1));
    p.tables.set_meas_count(0);
    for (int q = 1; q <= 4; ++q) {
        if (q > 1) status_and_events(p, status_hg(q));
        if (!was_read(p, log, read_quarter(p, log, q), update_stops)) return stop_update(p);
    }
    clear_rows_above_count(p.tables);

    status_and_events(p, status_fuel_use);
    if (!was_read(p, log, read_fuel_use(p, log), update_stops)) return stop_update(p);
    status(p, status_other_names);
    // The first pass has logged the lines that the second leaves out.
    if (!was_read(p, log, second_pass(p, log, database::SkippedLines::quiet), update_stops)) return stop_update(p);
    hide_status(p);
    arrow(p);

    database::BinLoadResult bins = load_bins(p, log);
    for (const database::ImportResult* r : {&bins.efsummary, &bins.translation, &bins.translation2})
        if (!was_read(p, log, *r, update_stops)) return stop_update(p);
    const std::string factor_file = database::export_path(p.folders.datadir, bin_factors);
    if (!was_read(p, log, database::read_bin_factors(p.tables, factor_file, log), update_stops)) return stop_update(p);

    // The test import's own failure message is the only one that lets the
    // chain go on: the derivation then works on the runs read.
    make_ef(p, log);
    derive_factors(p);
    fill_concentrations(p, log);
}

void cmdupdateplant_Click(Program& p) {
    folder_command(p, [&](database::ErrorLog& log) {
        status_and_events(p, status_units);
        if (was_read(p, log, first_pass(p, log), "No unit was read.")) {
            status(p, status_other_names);
            (void)second_pass(p, log, database::SkippedLines::quiet);
        }
        hide_progress(p);
    });
}

void cmdreadhganalysis_Click(Program& p) {
    folder_command(p, [&](database::ErrorLog& log) {
        show_status(p);
        p.tables.set_meas_count(0);
        for (int q = 1; q <= 4; ++q) {
            status_and_events(p, status_hg(q));
            (void)was_read(p, log, read_quarter(p, log, q), "Its analyses are left out; the other quarters are read.");
        }
        clear_rows_above_count(p.tables);
        status_and_events(p, status_hg(4));
    });
}

void cmdfuelusageexport_Click(Program& p) {
    folder_command(p, [&](database::ErrorLog& log) {
        status(p, "processing fuel useage");
        (void)was_read(p, log, read_fuel_use(p, log), "No fuel use was read.");
    });
}

void cmdotherfuel_Click(Program& p) {
    folder_command(p, [&](database::ErrorLog& log) {
        status(p, "reading other names of units and controls");
        (void)was_read(p, log, second_pass(p, log, database::SkippedLines::logged), "No name was read.");
    });
}

void cmdmakeEF_Click(Program& p) {
    if (p.batchflag != 1 && !raw_data_folder(p)) return;
    CommandLog log(p);
    make_ef(p, log);
}

void cmdloadbin_Click(Program& p) {
    if (p.batchflag != 1 && !raw_data_folder(p)) return;
    CommandLog log(p);
    database::BinLoadResult bins = load_bins(p, log);
    for (const database::ImportResult* r : {&bins.efsummary, &bins.translation, &bins.translation2})
        (void)was_read(p, log, *r, "The other bin tables are read.");
}

void cmdupdatebininfo_Click(Program& p) {
    std::optional<std::string> picked = pick_file(p, bin_update_filter);
    if (!picked) return;
    CommandLog log(p);
    hourglass(p);
    status_and_events(p, status_bininfo);
    (void)was_read(p, log, database::read_bin_factors(p.tables, *picked, log), "No bin factor was changed.");
    arrow(p);
    hide_status(p);
}

void cmdloadsupplier_Click(Program& p) {
    CommandLog log(p);
    status_and_events(p, "reading coal supply info");
    (void)was_read(p, log, database::cmdloadsupplier(p.tables, p.startup.application, log), "No supplier was read.");
    hide_status(p);
}

void cmdupdateef_Click(Program& p) {
    // A cancelled folder dialog leaves the runs in memory, and the
    // derivation goes on with them.
    if (p.batchflag == 1 || raw_data_folder(p)) {
        CommandLog log(p);
        make_ef(p, log);
    }
    derive_factors(p);
}

void cmdbincalcs_Click(Program& p) {
    if (p.batchflag == 1 || raw_data_folder(p)) {
        CommandLog log(p);
        make_ef(p, log);
    }
    hourglass(p);
    (void)factors::bincalculation(p.report, p.tables, p.factor_state, std::nullopt);
    show_viewer(p);
    arrow(p);
}

void cmdemissionfactorset_Click(Program& p) {
    platform::MenuItem& item = p.frmplants.cmdemissionfactorset;
    if (p.options.efmean == 0) {
        p.options.efmean = 1;
        item.caption = "now geometric EF";
    } else if (p.options.efmean == 1) {
        p.options.efmean = 0;
        item.caption = "now average EF";
    } else {
        return;
    }
    cmdupdateef_Click(p);
}

void cmdupdateconc_Click(Program& p) {
    CommandLog log(p);
    fill_concentrations(p, log);
}

}  // namespace program

/*
 * Connects the hidden compound and data-set menu items to the procedures in legacy, and turns what
 * those return into message boxes or a report in the viewer. A load takes its file or folder, runs
 * with an open command log, and passes its result through was_read before any failed write is
 * told. A compound report goes through compound_report, which gathers registry, model, lists and
 * options into one input and either shows the refusal text or opens the viewer. The handlers share
 * p.legacy, which state() hands out after setting its folders, and the report buffer p.report.
 */
#include "program/legacy_menus.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "legacy/fuel_data_loaders.h"
#include "legacy/hidden_items.h"
#include "legacy/record_editor.h"
#include "legacy/unit_reports.h"
#include "platform/datetime.h"
#include "platform/paths.h"
#include "program/command_log.h"
#include "program/viewer.h"

namespace program {
namespace {

// The hidden features keep their files in the program folder.
legacy::LegacyState& state(Program& p) {
    // Both folders are set again on each call, so the registry and the editor follow
    // p.folders.programdir even if it changed since the last command. Code that reaches p.legacy
    // directly skips this step; a handler that reads or writes files there should take its state
    // from here.
    p.legacy.registry.programdir = p.folders.programdir;
    p.legacy.editor.programdir = p.folders.programdir;
    return p.legacy;
}

// Names a file that could not be read; true when it was read. The log is
// written out first, so that it holds the command's lines while the message
// is shown.
bool was_read(Program& p, database::ErrorLog& log, const database::ImportResult& r) {
    if (!r.file_error) return true;
    log.flush();
    p.host.msgbox(
        "The file " + r.file_error->file + " could not be read: " + r.file_error->reason + ".\nNothing was changed.",
        platform::vbExclamation);
    return false;
}

// Shared ending for failed writes: the caller supplies on_disk, the sentence that says what the
// file holds now, because only the caller knows how far its writes got. It does not flush the log;
// both callers do that first.
void say_not_written(Program& p, const platform::IoError& failure, std::string_view on_disk) {
    p.host.msgbox(
        "The file " + failure.file + " could not be written: " + failure.reason + ".\n" + std::string(on_disk),
        platform::vbExclamation);
}

// "Load emission factor data" writes compound.dat, then emisf.dat; a failed
// save names the file and says which of the two hold the new data.
void say_emisf_failure(Program& p, database::ErrorLog& log, const legacy::EmisfLoad& load) {
    if (!load.save_error) return;
    log.flush();
    // The factor flag is tested first because emisf.dat is written second: once it is saved,
    // compound.dat is saved too. With only compounds_saved set, the middle text applies, and with
    // neither flag set, the last.
    say_not_written(p, *load.save_error,
                    load.factors_saved     ? "compound.dat and emisf.dat hold the new data."
                    : load.compounds_saved ? "compound.dat holds the new compound list; emisf.dat was not changed."
                                           : "Neither compound.dat nor emisf.dat was changed.");
}

// Record numbers as "5", "1 and 3", "1 to 3, 5 and 7 to 9".
std::string record_numbers(std::vector<int> records) {
    // Sorting comes first because runs are found by comparing neighbours. The vector is taken by
    // value, so the caller's list keeps its own order.
    std::sort(records.begin(), records.end());
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < records.size();) {
        // j moves on while the next number is exactly one higher, and the outer loop resumes after
        // j. For 5, 2, 1, 3 the sorted list is 1, 2, 3, 5: the first run spans indexes 0 to 2 and
        // gives "1 to 3", the second gives "5", and the text becomes "1 to 3 and 5".
        std::size_t j = i;
        while (j + 1 < records.size() && records[j + 1] == records[j] + 1) ++j;
        runs.push_back(std::to_string(records[i]) + (j > i ? " to " + std::to_string(records[j]) : ""));
        i = j + 1;
    }
    // The first run gets no separator, the last of several gets " and ", and those between get a
    // comma. An empty list gives an empty text, which is why the caller words the case of no
    // records itself.
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i)
        text += (i == 0 ? "" : i + 1 == runs.size() ? " and " : ", ") + runs[i];
    return text;
}

// A command that writes compound.dat record by record stopped at a write
// that failed: which records the file holds, and which lines were not taken.
void say_stopped_writes(Program& p, database::ErrorLog& log, legacy::CompoundWrites& writes) {
    if (!writes.failure) return;
    log.flush();
    const std::size_t n = writes.written.size();
    // One saved record 4 reads "Record 4 was saved in it", while 1, 2 and 3 read "Records 1 to 3
    // were saved in it". The singular depends on the number of records, not of runs.
    std::string on_disk = n == 0 ? std::string("No record was saved in it.")
                                 : (n == 1 ? "Record " : "Records ") + record_numbers(writes.written) +
                                       (n == 1 ? " was" : " were") +
                                       " saved in it; its other records keep their earlier contents.";
    const std::string line = std::to_string(writes.stopped_line);
    on_disk += writes.failed_record_saved
                   ? " The lines of " + writes.stopped_file + " after line " + line + " were not taken."
                   : " Line " + line + " of " + writes.stopped_file + " and the lines after it were not taken.";
    say_not_written(p, *writes.failure, on_disk);
    // The writes live in the registry, which outlasts the command, so a failure that has been told
    // is cleared here. Left in place, it would be told again by the next command that checks it.
    writes = {};
}

// Ends a report: the viewer shows the report buffer.
void show_report(Program& p) {
    p.options.reportflag = 0;
    show_viewer(p);
}

// Copies the entries in list order from index 0, so the result no longer depends on the control.
// An empty list gives an empty vector.
std::vector<std::string> list_items(const platform::ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.list_count(); ++i) items.push_back(list.list(i));
    return items;
}

// The date comes from the host's clock, not straight from the system, so a host with a fixed time
// gives reports with a fixed date.
std::string today(Program& p) { return platform::date_text(p.host.now()); }

// Runs a compound report with its inputs; a report that refuses says why.
template <class Report>
void compound_report(Program& p, Report&& report) {
    p.options.reportflag = 0;
    legacy::LegacyState& s = state(p);
    const legacy::OptionsInForce options = options_in_force(p);
    const legacy::ReportLists lists = report_lists(p);
    const legacy::CompoundReportInput in{s.registry, s.model, s.concrange, lists, options, s.selcompound, today(p)};
    // A returned text means the report refused: it is shown as it stands and the viewer stays
    // closed. No value means the report was written and can be shown.
    if (std::optional<std::string> refused = report(in)) {
        p.host.msgbox(*refused);
        return;
    }
    show_report(p);
}

// Wraps a report that always runs.
template <class Report>
auto always(Report&& report) {
    // Gives a report without a refusal the same return type as one that can refuse, so
    // compound_report needs a single path. The empty optional leads straight to the viewer.
    return [report](const legacy::CompoundReportInput& in) -> std::optional<std::string> {
        report(in);
        return std::nullopt;
    };
}

}  // namespace

// Takes a snapshot of the controls at the moment of the call. The upgrades are filled by position,
// in the order Option7, 9, 10, 12, 13, so a reader of them depends on that order.
legacy::OptionsInForce options_in_force(const Program& p) {
    const ui::frmplants_form& w = p.frmplants;
    legacy::OptionsInForce in{p.options, {}, {}};
    for (int i = 0; i < w.List12.list_count(); ++i) in.states.push_back({w.List12.list(i), w.List12.selected(i)});
    in.upgrades = {w.Option7.value(), w.Option9.value(), w.Option10.value(), w.Option12.value(), w.Option13.value()};
    return in;
}

// Also filled by position: List3 contributes its count alone, the other four lists their entries.
// Swapping two lists of the same type would still compile and would feed the reports wrong data.
legacy::ReportLists report_lists(const Program& p) {
    const ui::frmplants_form& w = p.frmplants;
    return {list_items(w.List1), list_items(w.List2), w.List3.list_count(), list_items(w.List6), list_items(w.List7)};
}

// The screen is cleared once before the load and again after it, ahead of the message boxes.
// Events are let through after the progress caption is set, since the load then runs in this same
// call. A save failure is looked at only when the input was read.
void cmdemisf_Click(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    legacy::LegacyState& s = state(p);
    ui::clearscr(w);
    p.progress.caption("Loading emission modification factors");
    p.progress.do_events();
    w.Label9.caption = "Updating compound file";
    CommandLog log(p, "the emission factor load found");
    legacy::EmisfLoad load = legacy::cmdemisf(s.registry, w.List1, w.List2, log);
    ui::clearscr(w);
    if (was_read(p, log, load.result)) say_emisf_failure(p, log, load);
}

// Reads from datadir without asking for a file. The loader returns only the read result; a stopped
// write is left in s.registry.writes, which is why the second check looks there.
void cmdcompdtype_Click(Program& p) {
    legacy::LegacyState& s = state(p);
    CommandLog log(p, "the compound type update found");
    const database::ImportResult result = legacy::cmdcompdtype(s.registry, p.frmplants.List1, p.folders.datadir, log);
    if (was_read(p, log, result)) say_stopped_writes(p, log, s.registry.writes);
}

// The dialog comes before the log is created, so a cancel leaves without opening one.
void cmdupdatetraceoil_Click(Program& p) {
    legacy::LegacyState& s = state(p);
    const auto file = legacy::choose_data_set_file(p.frmplants.CommonDialog1, p.host, p.folders.datadir);
    if (!file) return;
    CommandLog log(p, "the oil data update found");
    const database::ImportResult result = legacy::cmdupdatetraceoil(s.registry, p.frmplants.List1, *file, log);
    if (was_read(p, log, result)) say_stopped_writes(p, log, s.registry.writes);
}

// Takes no registry and leaves no write record to check, so the result of was_read is dropped: its
// message box is all that is needed.
void cmdupdcoal_Click(Program& p) {
    const auto file = legacy::choose_data_set_file(p.frmplants.CommonDialog1, p.host, p.folders.datadir);
    if (!file) return;
    CommandLog log(p, "the coal data update found");
    (void)was_read(p, log, legacy::cmdupdcoal(*file, log));
}

void cmdcompdnumb_Click(Program& p) {
    compound_report(p, always([&p](const auto& in) { legacy::cmdcompdnumb(p.report, in); }));
}
void cmdplantemisfacts_Click(Program& p) {
    compound_report(p, [&p](const auto& in) { return legacy::cmdplantemisfacts(p.report, in); });
}
// The log is created outside compound_report so that it stays open until the report has been shown
// or refused; the lambda borrows it by reference.
void cmdsummunits_Click(Program& p) {
    CommandLog log(p, "the summary of units and controls found");
    compound_report(p, [&p, &log](const auto& in) { return legacy::cmdsummunits(p.report, in, log); });
}
void cmdconcs_Click(Program& p) {
    compound_report(p, always([&p](const auto& in) { legacy::cmdconcs(p.report, in); }));
}
void cmdemisdataq_Click(Program& p) {
    compound_report(p, always([&p](const auto& in) { legacy::cmdemisdataq(p.report, in); }));
}
void cmdwasteconc_Click(Program& p) {
    compound_report(p, always([&p](const auto& in) { legacy::cmdwasteconc(p.report, in); }));
}
void cmdwastedes_Click(Program& p) {
    compound_report(p, [&p](const auto& in) { return legacy::cmdwastedes(p.report, in); });
}
void cmdunitcon_Click(Program& p) { p.host.msgbox(legacy::unitcon_message); }

void cmdoverall_Click(Program& p) {
    p.options.reportflag = 0;
    CommandLog log(p, "the details of plants by month found");
    legacy::cmdoverall(p.report, p.tables, p.frmplants.List1.list_count(), p.progress, log);
    show_report(p);
}

void cmdplantspecs_Click(Program& p) {
    legacy::cmdplantspecs(p.report, options_in_force(p), p.frmplants.List3.list_count());
    show_report(p);
}

void cmddetailed_Click(Program& p) {
    legacy::cmddetailed(p.report, list_items(p.frmplants.List2), today(p));
    show_report(p);
}

// The status converts to true when there is an error, so the body is the failure path and returns
// before the viewer opens.
void cmddefdatabase_Click(Program& p) {
    const std::string path = platform::join_path(p.folders.programdir, legacy::fielddef_file_name);
    if (platform::IoStatus error = legacy::cmddefdatabase(p.report, path, today(p))) {
        p.host.msgbox("The file " + error->file + " could not be read: " + error->reason +
                          ".\nThe default data base is not listed.",
                      platform::vbExclamation);
        return;
    }
    show_report(p);
}

// Going through state() matters here: it sets the editor's folder before the editor runs.
void cmddata_Click(Program& p, int d) {
    legacy::LegacyState& s = state(p);
    legacy::cmddata(s.editor, s.model, p.selection.selunitno, d, s.frmedit, p.host);
}

// The handlers capture p by reference, so the Program must stay at the same address for as long as
// the window can raise clicks. The three data set items share one handler and differ only in the
// number passed.
void attach_legacy(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.cmdemisf.Click = [&p] { cmdemisf_Click(p); };
    w.cmdcompdtype.Click = [&p] { cmdcompdtype_Click(p); };
    w.cmdupdatetraceoil.Click = [&p] { cmdupdatetraceoil_Click(p); };
    w.cmdupdcoal.Click = [&p] { cmdupdcoal_Click(p); };
    // "update gas data" does nothing.

    w.cmdcompdnumb.Click = [&p] { cmdcompdnumb_Click(p); };
    w.cmdplantemisfacts.Click = [&p] { cmdplantemisfacts_Click(p); };
    w.cmdsummunits.Click = [&p] { cmdsummunits_Click(p); };
    w.cmdconcs.Click = [&p] { cmdconcs_Click(p); };
    w.cmdemisdataq.Click = [&p] { cmdemisdataq_Click(p); };
    w.cmdwasteconc.Click = [&p] { cmdwasteconc_Click(p); };
    w.cmdwastedes.Click = [&p] { cmdwastedes_Click(p); };
    w.cmdunitcon.Click = [&p] { cmdunitcon_Click(p); };

    w.cmdoverall.Click = [&p] { cmdoverall_Click(p); };
    w.cmdplantspecs.Click = [&p] { cmdplantspecs_Click(p); };
    w.cmddetailed.Click = [&p] { cmddetailed_Click(p); };
    w.cmddefdatabase.Click = [&p] { cmddefdatabase_Click(p); };

    w.cmdeditprop.Click = [&p] { legacy::cmdeditprop(p.frmplants.List3, p.legacy.list_choice); };
    w.cmdselcompd.Click = [&p] { legacy::cmdselcompd(p.frmplants.List1, p.legacy.list_choice, p.host); };
    w.cmdseld.Click = [&p] { legacy::cmdseld(p.frmplants.List2, p.legacy.list_choice, p.host); };
    w.cmddata1.Click = [&p] { cmddata_Click(p, 1); };
    w.cmddata2.Click = [&p] { cmddata_Click(p, 2); };
    w.cnddata3.Click = [&p] { cmddata_Click(p, 3); };
    // "compound plant summary", "dioxin report 1" and "Update plant
    // information" do nothing; "Data set controls", "Edit default data base"
    // and "edit coal characteristics" name editor windows that the program
    // does not have, so they do nothing either.
}

}  // namespace program

#include "program/startup.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/number_formats.h"
#include "database/working_files.h"
#include "platform/colour.h"
#include "platform/file_system.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/strings.h"
#include "platform/text_input.h"
#include "ui/plant_selection.h"

namespace program {
namespace {

using database::WorkingFile;

constexpr std::string_view states_file = "states.prn";

void splash(Program& p, std::string_view text) {
    p.frmabout.Label6.caption = std::string(text);
    p.host.do_events();
}

// One message box for the working files that could not be loaded whole or
// whose counts disagree, each file named with what was left out; nothing
// when every file loaded whole and the set agrees.
void report_lost_data(Program& p, const database::LoadReport& report) {
    std::vector<database::LoadIssue> lost = report.lost();
    for (database::LoadIssue& issue : database::disagreements(report)) lost.push_back(std::move(issue));
    if (lost.empty()) return;
    std::string prompt =
        "Some working files could not be loaded whole or do not agree with each other; the "
        "program goes on with what was loaded:";
    constexpr std::size_t shown = 12;
    for (std::size_t i = 0; i < lost.size() && i < shown; ++i) prompt += "\n" + lost[i].message();
    if (lost.size() > shown) prompt += "\n(and " + std::to_string(lost.size() - shown) + " more)";
    p.host.msgbox(prompt, platform::vbExclamation);
}

// What start-up found of an interrupted save and did with it; empty when
// no save was interrupted.
std::string recover(const std::string& programdir) {
    platform::RecoveryResult r =
        platform::recover_set_save(platform::local_files(), std::filesystem::path(programdir).parent_path());
    switch (r.done) {
        case platform::Recovery::none: return {};
        case platform::Recovery::finished: return std::string(recovery_finished);
        case platform::Recovery::undone: return std::string(recovery_undone);
        case platform::Recovery::failed: break;
    }
    return std::string(recovery_failed) + r.error->message() + std::string(recovery_failed_end);
}

std::string folder_in_use(const std::string& programdir) {
    return "The program folder " + programdir + std::string(folder_in_use_end);
}

}  // namespace

std::optional<std::string> read_states(std::string_view folder, std::string& why) {
    std::optional<std::string> path = platform::find_file_case_insensitive(folder, states_file);
    if (!path) return std::nullopt;
    std::string bytes;
    if (platform::IoStatus error = platform::read_regular_file(*path, bytes)) {
        why += "\n" + error->message();
        return std::nullopt;
    }
    return bytes;
}

void attach_startup(Program& p) {
    p.frmplants.Load = [&p] { frmplants_Load(p); };
    p.frmplants.Unload = [&p](int&) { p.host.end(); };
}

void Main(Program& p) {
    database::Options& o = p.options;
    ui::frmplants_form& w = p.frmplants;
    database::LoadReport report;
    auto load = [&](WorkingFile file) { report.append(database::load_file(file, p.folders.programdir, p.tables)); };

    // The main window's Load replaces these before anything reads them.
    o.database = 1999;
    o.emisset = 3;
    o.calcmode = 4;
    o.eflogmean = 0;
    o.concmedian = 2;

    p.frmabout.show();
    splash(p, splash_working_files);

    p.folders.programdir = platform::ensure_trailing_separator(p.startup.application);
    p.folders.datadir = p.folders.programdir;

    // One copy of the program at a time reads or writes the working files,
    // and a save that stopped half-way is made whole before anything is
    // read. The message waits until the lock is let go.
    auto lock = std::make_unique<platform::FolderLock>(p.folders.programdir, platform::folder_lock_wait);
    const std::string found = lock->busy() ? folder_in_use(p.folders.programdir) : recover(p.folders.programdir);

    load(WorkingFile::idfuel);  // presets the fuel names first

    // The first use of the main window loads it; loadinitial may end the run.
    w.load();
    if (p.host.ended()) return;
    w.List4.clear();
    for (int n = 1; n <= 13; ++n) w.List4.add_item(p.tables.idfuel(n).name.str());
    for (const char* blend : {"Subbit/Bit", "Bit/subBit", "Subbit/PetCoke", "Bit/PetCoke", "Bit/WasteBit"})
        w.List4.add_item(blend);

    load(WorkingFile::binnumber);
    load(WorkingFile::partfactors1);
    load(WorkingFile::coalsupply);
    load(WorkingFile::partfactors2);
    load(WorkingFile::idplant);
    splash(p, splash_unit_data);
    load(WorkingFile::idunit);
    load(WorkingFile::unit);
    splash(p, splash_plant_data);
    load(WorkingFile::plant);
    w.List3.clear();
    for (int n = 1; n <= p.tables.plant_count(); ++n) w.List3.add_item(p.tables.plant(n).name.str());
    splash(p, splash_hg_data);
    load(WorkingFile::meas);
    splash(p, std::string(splash_hg_done) + platform::str(static_cast<std::int32_t>(p.tables.meas_count())));
    load(WorkingFile::owner);
    load(WorkingFile::operator_);
    load(WorkingFile::bins);
    load(WorkingFile::fueluse);
    p.host.do_events();
    load(WorkingFile::boiler);
    load(WorkingFile::pm);
    load(WorkingFile::scrub);
    load(WorkingFile::nox);
    load(WorkingFile::test);
    load(WorkingFile::emfactor);
    load(WorkingFile::emfactorf);
    load(WorkingFile::emfactorfs);
    lock.reset();

    // Item k of each category list is category k; item 0 stands for none.
    auto fill = [&](platform::ListBox& list, int group, int last) {
        list.clear();
        list.add_item("no spec.");
        for (int i = 1; i <= last; ++i) list.add_item(p.tables.emfactor(i, group).efname.str());
    };
    fill(w.List5, 0, 25);
    fill(w.List6, 2, 20);
    fill(w.List7, 1, 11);

    p.frmabout.Label6.caption.clear();
    w.show();
    p.frmabout.hide();
    if (!found.empty()) p.host.msgbox(found, platform::vbExclamation);
    report_lost_data(p, report);
}

void frmplants_Load(Program& p) {
    database::Options& o = p.options;
    ui::frmplants_form& w = p.frmplants;

    author(w);
    if (p.maintainer) show_maintainer_items(w);
    o.eflogmean = 1;
    o.database = 90;
    o.calcmode = 1;
    o.emisset = 1;
    o.concmedian = 1;
    o.calcmethod = 100;
    loadinitial(p);
    if (p.host.ended()) return;

    // A title on the drawing surface, then the font that all later text on
    // it keeps.
    platform::PictureBox& pic = w.Picture1;
    pic.current_x = pic.width / 2.0;
    pic.current_y = pic.height - 500;
    pic.font = platform::Font{"Times New Roman", 18, true};
    pic.fore_colour = 0xFFFFC0;
    pic.print("Mercury emissions of coal-fired utility boilers");
    pic.font.size = 8;
    pic.font.bold = false;
    pic.fore_colour = platform::vbBlack;

    // The plant list is still empty: no plant is picked.
    ui::List3_Click(w, p.selection, p.tables, p.host);

    w.List8.clear();
    ui::clearscr(w);
    for (const char* item : {"1990 data base", "1994 data base", "example data base", "2010 data base"})
        w.List8.add_item(item);
    w.List9.clear();
    for (const char* item : {"1990 calculation method", "calculation method II", "2010 calculation method"})
        w.List9.add_item(item);
    w.List10.clear();
    for (const char* item : {"emission factor set I", "emission factor set II"}) w.List10.add_item(item);
    w.List11.clear();
    for (const char* item : {"concentration set I", "concentration set II"}) w.List11.add_item(item);
    w.List11.set_list_index(0);
}

std::vector<platform::MenuItem*> author_menus(ui::frmplants_form& w) {
    return {// File
            &w.cmdupdateall, &w.cmdupdateplant, &w.cmdreadhganalysis, &w.cmdfuelusageexport, &w.cmdotherfuel,
            &w.cmdmakeEF, &w.cmdsaveallupdate, &w.cmdloadsupplier, &w.cmdload, &w.cmdloadbin, &w.cmdbin1, &w.cmdbin2,
            &w.cmdemisf, &w.cmderase,
            // View
            &w.cmdlistplant, &w.cmdunitspecreport, &w.cmdnatunitrept, &w.cmdnatsummary, &w.cmdus, &w.cmdcontrols,
            &w.cmdmercuryloading, &w.cmdunitspecsplus, &w.cmddatascan, &w.cmdsupport, &w.cmdnames,
            &w.cmdemissfactorrept, &w.cmdefsummary, &w.cmdtotalremovalreport, &w.cmdunittype, &w.cmdlistofunits,
            &w.cmdflowsheet, &w.statesgraph,
            // top menus
            &w.cmdunitcontrolm, &w.cmdpow2, &w.cmdunits,
            // Update, item by item as well
            &w.cmdupdateconc, &w.cmdbincalcs, &w.cmdupdateef, &w.cmdmercury_conc, &w.cmdworkunit, &w.cmdburncorrelation,
            &w.cmdemissionfactorset,
            // Controls
            &w.cmdeditwaste};
}

void author(ui::frmplants_form& w) {
    for (platform::MenuItem* m : author_menus(w)) m->visible = false;
    w.Command2.visible = false;
    w.Label5.visible = false;
    w.Label11.visible = false;
}

void show_maintainer_items(ui::frmplants_form& w) {
    for (platform::MenuItem* m : author_menus(w)) m->visible = true;
    // The two top menus that the design hides without disabling them: they
    // hold the all-unit listing and the hidden features' list items.
    w.cmdmacts.visible = true;
    w.cmdwaste.visible = true;
    w.Command2.visible = true;
}

void loadinitial(Program& p) {
    database::Options& o = p.options;
    ui::frmplants_form& w = p.frmplants;

    o.gasestimate = 0;
    o.gasestimateprev = o.gasestimate;
    o.emisset = 1;
    o.emissetprev = o.emisset;
    o.concset = 1;
    o.concsetprev = o.concset;
    o.eflogmean = 1;
    o.eflogmeanprev = o.eflogmean;
    o.database = 90;
    o.gasestimate = 0;

    w.Check1[1].visible = false;
    w.Label6[0].caption = p.folders.datadir;

    // The folder search: each failure to open states.prn moves datadir to
    // the next fallback folder; the sixth ends the program.
    std::vector<std::string> searched{p.folders.datadir};
    std::string unreadable;
    std::optional<std::string> bytes = read_states(p.folders.datadir, unreadable);
    for (int failures = 1; !bytes; ++failures) {
        if (failures == 6) {
            std::string folders;
            for (const std::string& f : searched) folders += (folders.empty() ? "" : ", ") + f;
            p.host.msgbox("STARTUP DIRECTORY PROBLEM " + std::string(states_file) + " was not found in " + folders +
                          unreadable);
            p.host.end();
            return;
        }
        p.folders.datadir = platform::ensure_trailing_separator(p.startup.fallbacks[failures - 1]);
        searched.push_back(p.folders.datadir);
        bytes = read_states(p.folders.datadir, unreadable);
    }
    p.statesdir = p.folders.datadir;

    platform::CommaReader fields(std::move(*bytes));
    while (!fields.at_end()) {
        std::optional<std::string> record = fields.text();
        if (!record) break;
        w.List12.add_item(state_item(*record));
    }
    for (int i = 0; i < w.List12.list_count(); ++i) w.List12.set_selected(i, false);

    w.List13.clear();
    for (int k = 1; k <= 10; ++k) w.List13.add_item("Region" + database::fmtfixed(k, 3, 0));
    p.host.set_mouse_pointer(w, platform::vbArrow);
}

std::string state_item(std::string_view record) {
    return platform::mid(record, 1, 2) + "   (" + database::fmtfixed(platform::val(platform::mid(record, 4, 3)), 2, 0) +
           ")";
}

}  // namespace program

#pragma once
// The state of one run of the program: the unit database, the option
// globals, the folders, the report buffer, the printer settings, the choice
// of plant and unit, and the window models. Main (startup.h) fills it; every
// handler reaches what it needs from here. A test creates a fresh one per
// case on a scripted host.
//
// The program owns the windows. Each subsystem attaches its handlers to them
// through one function, attach_<subsystem>(Program&), declared in its own
// header of this folder and called by the constructor.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/options.h"
#include "database/registry.h"
#include "database/report_buffer.h"
#include "database/tables.h"
#include "estimate/plant_emissions.h"
#include "evaluation/evaluation.h"
#include "evaluation/evaluation_window.h"
#include "factors/bins.h"
#include "legacy/legacy_state.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "reports/material_balance.h"
#include "ui/about_box.h"
#include "ui/help_notes.h"
#include "ui/main_window.h"
#include "ui/methods_document.h"
#include "ui/progress.h"
#include "ui/report_viewer.h"
#include "ui/selection.h"

namespace program {

// Where start-up looks for its files: the folder of the executable, which
// becomes the program folder, and the five folders that the search for
// states.prn tries in turn when the program folder lacks it.
struct StartupFolders {
    std::string application;
    std::array<std::string, 5> fallbacks;
};

// The fallback folders of this system, each ending with a separator: the
// current folder, ~/.local/share/quentar/, /usr/local/share/quentar/,
// /usr/share/quentar/ and the parent of the application folder (the root
// folder is its own parent). Without a home folder the second is the current
// folder as well.
[[nodiscard]] std::array<std::string, 5> fallback_folders(std::string_view application, std::string_view current,
                                                          std::string_view home);

struct Program {
    // Attaches every subsystem's handlers; the windows stay unloaded until Main.
    Program(platform::Host& host, StartupFolders startup);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Every window of the program, for a front end to draw.
    [[nodiscard]] std::vector<platform::Form*> forms() {
        return {&frmplants, &frmabout, &frmwiz, &frmDisplay, &Form1, &legacy.frmedit};
    }

    platform::Host& host;
    const StartupFolders startup;
    // Where the working-file set is saved.
    platform::FileSystem* files = &platform::local_files();
    // Started with --maintainer: the main window's Load shows what author
    // hides.
    bool maintainer = false;
    database::Tables tables;
    database::Options options;
    database::Folders folders;
    // The folder in which start-up found states.prn; every later reader of
    // states.prn opens it there.
    std::string statesdir;
    database::ReportBuffer report;
    platform::Printer printer;
    ui::Selection selection;
    // The import state that the code registry reads.
    database::RegistryState registry;
    // 1 while the full update runs, 0 otherwise: then the bin and test
    // imports ask for no folder and the factor derivation shows no report.
    std::int16_t batchflag = 0;
    // What the bin listings leave: the species fractions of the bin last
    // looked up, the test-run factors of each bin and the last bin's figures.
    factors::FactorState factor_state;
    // Each plant's figures that the national and plant reports leave.
    estimate::PlantEmissions plantemissions;
    // The material-balance ratios that the emission factor report resets and
    // prints and the total removal test report adds to.
    reports::BalanceTallies balance;

    // The calculation-methods document and its reader.
    ui::MethodsDocument methods_document;

    ui::frmplants_form frmplants;
    ui::frmabout_form frmabout;
    ui::frmwiz_form frmwiz;
    ui::frmDisplay_form frmDisplay;
    // The main window's progress display, for the long runs of every layer.
    ui::ProgressDisplay progress{frmplants, host};
    // The hidden compound and data-set features, with the record editor's window.
    legacy::LegacyState legacy;

    // The unit control evaluation window, its state and what its handlers reach.
    evaluation::Form1_form Form1;
    evaluation::EvaluationState evaluation;
    evaluation::EvaluationContext evaluation_context{Form1,   evaluation,   frmplants, tables, options,
                                                     folders, factor_state, report,    host,   selection.selunit};
};

}  // namespace program

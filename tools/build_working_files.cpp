// Builds the working files of a program folder from a folder of raw exports,
// the way a maintainer does it in the program: erase all data, run the full
// update on the raw-data folder, run the bin calculations (the full update
// derives the category factors, but only the bin listing gives each bin its
// factor and species fractions from the test runs), load the coal suppliers of the program
// folder's database2/ when it has them, run the unit-type census (which fills
// binnumber.dat), save the processed files. It runs without a
// display: every message box is answered OK and its text written to stderr,
// and any message box counts as a failure.
//
//   build_working_files <raw-data folder> <program folder>
//
// The program folder must hold states.prn, which the main window reads as it
// loads. The two method-2 working files, which only the evaluation window's
// method-2 import writes, are created empty as a start-up creates a missing
// record file.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "database/working_files.h"
#include "evaluation/evaluation.h"
#include "evaluation/method2_import.h"
#include "platform/paths.h"
#include "platform/scripted_host.h"
#include "program/program.h"

namespace {

class LoggingHost : public platform::ScriptedHost {
protected:
    platform::MsgBoxResult show_message_box(const platform::MessageBoxRequest& request) override {
        std::cerr << "build_working_files: message: " << request.prompt << '\n';
        return ScriptedHost::show_message_box(request);
    }
};

int build(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build_working_files <raw-data folder> <program folder>\n";
        return 2;
    }
    const std::string raw = platform::ensure_trailing_separator(argv[1]);
    const std::string folder = platform::ensure_trailing_separator(argv[2]);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error log of this run alone.
    std::filesystem::remove(std::filesystem::path(folder) / "errorlog.txt", ec);

    LoggingHost host;
    // The program state is too large for the stack of a sanitized build.
    auto program = std::make_unique<program::Program>(host, program::StartupFolders{folder, {}});
    program::Program& p = *program;
    // As the start-up leaves a program folder without working files: blank
    // fuel names, the main window loaded with its states.
    database::preset_idfuel(p.tables);
    p.folders.programdir = folder;
    p.folders.datadir = folder;
    p.frmplants.load();
    if (host.ended() || !host.message_boxes.empty()) {
        std::cerr << "build_working_files: the main window could not start in " << folder << '\n';
        return 1;
    }

    p.folders.datadir = raw;
    p.frmplants.cmderase.click();
    p.frmplants.cmdupdateall.click();
    if (!host.message_boxes.empty()) {
        std::cerr << "build_working_files: the full update of " << raw << " did not run cleanly\n";
        return 1;
    }
    // Its folder dialog goes unanswered here, which keeps the test runs that
    // the full update has just read.
    p.frmplants.cmdbincalcs.click();
    if (!host.message_boxes.empty()) return 1;
    // The coal suppliers come from database2/ below the program folder, as
    // "load supplier mercury info." reads them.
    if (platform::find_file_case_insensitive(folder, "database2\\coal suppliers.txt"))
        p.frmplants.cmdloadsupplier.click();
    // The census adds a unit-configuration row for every cell that the bin
    // table lacks; the sample's table lists every cell, so bins.dat keeps its
    // rows.
    p.frmplants.cmdunittype.click();
    p.frmplants.cmdsaveallupdate.click();
    if (!host.message_boxes.empty()) return 1;
    // The method-2 files come from database2/partfactors.txt, as the
    // evaluation window's "load emis factors" writes them.
    if (platform::find_file_case_insensitive(folder, evaluation::partfactors_text)) {
        evaluation::cmdloadefacts_Click(p.evaluation_context);
        if (!host.message_boxes.empty()) return 1;
    }
    for (database::WorkingFile f : {database::WorkingFile::partfactors1, database::WorkingFile::partfactors2}) {
        const std::filesystem::path file = std::filesystem::path(folder) / database::file_name(f);
        if (std::filesystem::exists(file)) continue;
        if (!std::ofstream(file, std::ios::binary)) {
            std::cerr << "build_working_files: cannot create " << file.string() << '\n';
            return 1;
        }
    }
    std::cerr << "build_working_files: " << p.tables.plant_count() << " plants, " << p.tables.unit_count() << " units, "
              << p.tables.meas_count() << " analyses, " << p.tables.test_count() << " test runs, "
              << p.tables.coalsupply_count() << " coal suppliers written to " << folder << '\n';
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // A table index pushed out of range by bad data ends the build with a
    // message instead of an abort.
    try {
        return build(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "build_working_files: " << e.what() << '\n';
        return 1;
    }
}

#pragma once
// The maintainer commands of the main window that read raw data: the full
// update and the single imports of the File menu, and the bin, factor and
// concentration commands of the Update menu. Each shows its step on the
// status line Label11 with the hourglass pointer and lets the window system
// run between steps; none writes a working file (the save does).
//
// The dialog commands ask for the raw-data folder through CommonDialog1
// ("Data set files (*.txt) ", file name "*.txt", filter index 2, starting in
// datadir): a cancel, or a name that still holds "*", ends the command with
// nothing changed; any file picked makes its folder datadir, and the command
// reads its own fixed file names there. A raw file that cannot be read (one
// that is missing, not a regular file, or beyond 256 MB) is named in a
// message box. Each command keeps the error log open while it runs, writes
// it out before each of its message boxes and at its end, and says once,
// after it, when the log could not be written.

#include <array>
#include <string>
#include <string_view>

#include "program/program.h"

namespace program {

// Attaches every command declared below to its menu item.
void attach_imports(Program& program);

// The status texts of the full update, in the order it shows them.
inline constexpr std::string_view status_updating = "Please wait... updating working file....";
inline constexpr std::string_view status_units = "reading units";
inline constexpr std::string_view status_fuel_data = "reading fuel data";
inline constexpr std::string_view status_fuel_use = "reading fuel use file";
inline constexpr std::string_view status_other_names = "update other fuel names.";
inline constexpr std::string_view status_bininfo = "reading bininfo";
inline constexpr std::string_view status_tests = "reading test data summaries";
// "reading Hg measurements 1Q" to "4Q".
[[nodiscard]] std::string status_hg(int quarter);

// The raw files the full update reads from datadir, in the order it reads
// them, the three test summaries last; each is found in any letter case.
inline constexpr std::array<std::string_view, 13> full_update_files{
    "partIIExport.txt",   "hg1Qdatashort.txt",     "hg2Qdatashort.txt",
    "hg3Qdatashort.txt",  "hg4Qdatashort.txt",     "fuelusageexport.txt",
    "efsummary.txt",      "translation table.txt", "translation table 2.txt",
    "tavrel factors.txt", "boilertest.txt",        "pmtest.txt",
    "so2test.txt"};

// "Load and process set from all data files ": with batchflag 1 and no
// dialog, reads from datadir the unit export (first pass), the four analysis
// quarters, the fuel use and the unit export again (second pass), then the
// bin tables, "tavrel factors.txt", the test summaries with the factor
// derivation (its report not shown) and the concentration fill, whose
// error form the viewer shows. When a file it needs is not in datadir it
// says which in a message box and reads nothing; a file that cannot be read
// stops the chain there with a message. A missing test summary is the test import's failure
// ("Files not processed....."): the derivation and the fill still run.
// batchflag is 0 again on every way out.
void cmdupdateall_Click(Program& program);

// "update plant information from data file": both passes over partIIexport.txt.
void cmdupdateplant_Click(Program& program);
// "read mercury analysis data": the analysis count back to 0, then the four
// quarters; a quarter that cannot be read is named and the others are read.
void cmdreadhganalysis_Click(Program& program);
// "load fuelusage export".
void cmdfuelusageexport_Click(Program& program);
// "update other fuel names": the second pass over partIIexport.txt alone.
void cmdotherfuel_Click(Program& program);

// "Load and process test data to EF": the three test summaries; the folder
// dialog only while batchflag is not 1. The import's messages (a bad unit
// name, "Files not processed.....") are shown in turn.
void cmdmakeEF_Click(Program& program);
// "load bin information": efsummary.txt and the two translation tables; the
// folder dialog only while batchflag is not 1.
void cmdloadbin_Click(Program& program);
// "Bin information": a per-bin factor file of the user's choice ("bin update
// files (*.txt) "); the file picked is read and datadir stays.
void cmdupdatebininfo_Click(Program& program);
// "load supplier mercury info.": database2/coal suppliers.txt below the
// application's folder, without a dialog.
void cmdloadsupplier_Click(Program& program);

// "update emission factors/QA": the test summaries through cmdmakeEF (a
// cancelled dialog keeps the runs in memory), then the factor tables; the
// viewer shows the report of the boiler tests' fuels.
void cmdupdateef_Click(Program& program);
// "Bin calculations": the test summaries through cmdmakeEF (a cancelled
// dialog keeps the runs in memory), then the listing of bins 0 to 44, which
// stores each bin's factor and species fractions; the viewer shows the
// listing.
void cmdbincalcs_Click(Program& program);
// "now average ef": efmean 0 becomes 1 with the caption "now geometric EF",
// 1 becomes 0 with "now average EF", each followed by the factor derivation;
// any other value changes nothing.
void cmdemissionfactorset_Click(Program& program);
// "Update concentration data/QA": the concentration fill; clears the unit
// drawing and shows its error form in the viewer.
void cmdupdateconc_Click(Program& program);

}  // namespace program

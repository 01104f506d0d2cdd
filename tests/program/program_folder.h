#pragma once
// A small program folder for the start-up tests: states.prn and a few
// working files written by the program's own save, and a Program on a
// scripted host that starts on it.

#include <memory>
#include <string>
#include <string_view>

#include "database/tables.h"
#include "platform/scripted_host.h"
#include "program/program.h"
#include "support/temp_dir.h"

namespace programtest {

// Three states: one of region 10, one of region 4, one without a region.
inline constexpr std::string_view small_states = "AL   4\r\nAK  10\r\nXX\r\n";

// Fuels 1, 2 and 9 named; plants NORTH RIVER, LAKESIDE and HILLTOP; seven
// analysis rows; boiler/NOx category 1, SO2 category 11 and particulate
// category 20 named.
[[nodiscard]] std::unique_ptr<database::Tables> small_tables();

// Writes idfuel.dat, plant.dat, meas.dat and emfactor.dat of the tables into
// the folder, each as the save writes it.
void write_working_files(const testsupport::TempDir& folder, const database::Tables& tables);

// A program whose application folder is `application` and whose fallback
// folders are the folders given (the rest lie below a folder that never
// exists).
struct StartedProgram {
    platform::ScriptedHost host;
    std::unique_ptr<program::Program> program;

    explicit StartedProgram(const std::string& application, std::array<std::string, 5> fallbacks = {});
};

// The small fixture in a fresh folder: states.prn and the working files of
// small_tables(), with a program ready to start on it.
struct SmallStart {
    testsupport::TempDir dir;
    StartedProgram run{dir.folder()};
    program::Program& p = *run.program;

    SmallStart();
};

// The prompts of the message boxes shown, each followed by "|".
[[nodiscard]] std::string prompts(const platform::ScriptedHost& host);

// The paths of the folder's files with their bytes, one a line, for
// comparing a folder before and after.
[[nodiscard]] std::string folder_listing(const testsupport::TempDir& folder);

}  // namespace programtest

/*
 * Builds the small data set and the temporary program folder that the start-up tests run on, and
 * turns prompts and folder contents into plain text for comparison. The tables are filled in
 * memory and written with the program's own save, so the load is tested on the layout it will
 * meet.
 */
#include "program_folder.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "database/working_files.h"
#include "support/unit_database.h"

namespace programtest {

std::unique_ptr<database::Tables> small_tables() {
    auto t = std::make_unique<database::Tables>();
    database::preset_idfuel(*t);
    testsupport::UnitDatabase db(*t);
    db.fuel(1, "BITUMINOUS").fuel(2, "NONE").fuel(9, "SUBBITUMINOUS");
    db.plant(1, "NORTH RIVER").plant(2, "LAKESIDE").plant(3, "HILLTOP");
    for (int r = 1; r <= 7; ++r) db.analysis(1, 0, 0, 0);
    // Every name is emptied first and three are set afterwards. In the other order the loop would
    // wipe them.
    for (int i = 1; i <= 30; ++i)
        for (int j = 0; j <= 2; ++j) t->emfactor(i, j).efname = "";
    t->emfactor(1, 0).efname = "PC WALL NOX";
    t->emfactor(11, 1).efname = "WET FGD";
    t->emfactor(20, 2).efname = "FABRIC FILTER";
    return t;
}

void write_working_files(const testsupport::TempDir& folder, const database::Tables& tables) {
    using database::WorkingFile;
    // save_file reports an error by a value that tests true. Throwing stops the test at once
    // instead of starting on an incomplete folder.
    for (WorkingFile file : {WorkingFile::idfuel, WorkingFile::plant, WorkingFile::meas, WorkingFile::emfactor})
        if (database::save_file(file, folder.folder(), tables)) throw std::runtime_error("fixture not written");
}

StartedProgram::StartedProgram(const std::string& application, std::array<std::string, 5> fallbacks) {
    // An empty entry is replaced by a folder that does not exist, so the search for states.prn
    // cannot find one by chance. The array is the function's own copy.
    for (std::string& f : fallbacks)
        if (f.empty()) f = "/nonexistent-quentar-folder/";
    program = std::make_unique<program::Program>(host, program::StartupFolders{application, fallbacks});
}

SmallStart::SmallStart() {
    // The program already exists here but has not been started, so the files are in time for Main.
    dir.write("states.prn", small_states);
    write_working_files(dir, *small_tables());
}

std::string prompts(const platform::ScriptedHost& host) {
    std::string out;
    for (const auto& box : host.message_boxes) out += box.prompt + "|";
    return out;
}

std::string folder_listing(const testsupport::TempDir& folder) {
    // Directory iteration has no fixed order. The map sorts by path, which makes two listings
    // comparable.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        std::string name = std::filesystem::relative(entry.path(), folder.path()).string();
        files[name] = entry.is_regular_file() ? folder.read(name) : "(folder)";
    }
    std::string out;
    for (const auto& [name, bytes] : files) out += name + " " + std::to_string(bytes.size()) + " " + bytes + "\n";
    return out;
}

}  // namespace programtest

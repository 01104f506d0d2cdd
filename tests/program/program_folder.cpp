#include "program_folder.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "database/working_files.h"

namespace programtest {

std::unique_ptr<database::Tables> small_tables() {
    auto t = std::make_unique<database::Tables>();
    database::preset_idfuel(*t);
    t->idfuel(1).name = "BITUMINOUS";
    t->idfuel(2).name = "NONE";
    t->idfuel(9).name = "SUBBITUMINOUS";
    t->set_plant_count(3);
    t->plant(1).name = "NORTH RIVER";
    t->plant(2).name = "LAKESIDE";
    t->plant(3).name = "HILLTOP";
    t->set_meas_count(7);
    for (int r = 1; r <= 7; ++r) t->meas(r).plantno = 1;
    for (int i = 1; i <= 30; ++i)
        for (int j = 0; j <= 2; ++j) t->emfactor(i, j).efname = "";
    t->emfactor(1, 0).efname = "PC WALL NOX";
    t->emfactor(11, 1).efname = "WET FGD";
    t->emfactor(20, 2).efname = "FABRIC FILTER";
    return t;
}

void write_working_files(const testsupport::TempDir& folder, const database::Tables& tables) {
    using database::WorkingFile;
    for (WorkingFile file : {WorkingFile::idfuel, WorkingFile::plant, WorkingFile::meas, WorkingFile::emfactor})
        if (database::save_file(file, folder.folder(), tables)) throw std::runtime_error("fixture not written");
}

StartedProgram::StartedProgram(const std::string& application, std::array<std::string, 5> fallbacks) {
    for (std::string& f : fallbacks)
        if (f.empty()) f = "/nonexistent-quentar-folder/";
    program = std::make_unique<program::Program>(host, program::StartupFolders{application, fallbacks});
}

SmallStart::SmallStart() {
    dir.write("states.prn", small_states);
    write_working_files(dir, *small_tables());
}

std::string folder_listing(const testsupport::TempDir& folder) {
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

/*
 * Builds the program's state and wires its windows. The constructor calls each subsystem's attach
 * function once, and fallback_folders prepares the list that loadinitial walks when the program
 * folder has no readable states.prn.
 */
#include "program/program.h"

#include "platform/paths.h"
#include "program/database_listings_menu.h"
#include "program/estimate_menu.h"
#include "program/evaluation_window.h"
#include "program/factor_reports.h"
#include "program/file_menu.h"
#include "program/help_menu.h"
#include "program/import_menu.h"
#include "program/legacy_menus.h"
#include "program/main_commands.h"
#include "program/maintainer_reports.h"
#include "program/plant_choice.h"
#include "program/project_options.h"
#include "program/startup.h"
#include "program/test_data_reports.h"
#include "program/unit_reports_menu.h"
#include "program/viewer.h"

namespace program {
namespace {

// The folder that holds the folder, with its separator.
std::string parent_folder(std::string_view folder) {
    std::string f(folder);
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    // With trailing slashes gone, the last slash ends the parent: "/opt/app/" gives "/opt/". The
    // loop above keeps a lone "/", which gives "/" again. A bare name such as "app" gives "./",
    // and an empty folder stays empty.
    std::size_t cut = f.find_last_of('/');
    if (cut == std::string::npos) return f.empty() ? std::string() : std::string("./");
    return f.substr(0, cut + 1);
}

}  // namespace

std::array<std::string, 5> fallback_folders(std::string_view application, std::string_view current,
                                            std::string_view home) {
    std::string cwd = platform::ensure_trailing_separator(current);
    // The order is the search order: loadinitial takes entry 0 after the first failure and entry 4
    // after the fifth.
    return {cwd, home.empty() ? cwd : platform::join_path(home, ".local/share/quentar/"), "/usr/local/share/quentar/",
            "/usr/share/quentar/", parent_folder(application)};
}

// All members exist before the body runs, so the attach functions can reach every window. Handlers
// keep a reference to this object, which is why Program cannot be copied.
Program::Program(platform::Host& h, StartupFolders folders) : host(h), startup(std::move(folders)) {
    attach_startup(*this);
    attach_file_menu(*this);
    attach_imports(*this);
    attach_project_options(*this);
    attach_help_menu(*this);
    attach_factor_reports(*this);
    attach_viewer(*this);
    attach_plant_choice(*this);
    attach_main_commands(*this);
    attach_estimates(*this);
    attach_unit_reports(*this);
    attach_maintainer_reports(*this);
    attach_database_listings(*this);
    attach_legacy(*this);
    attach_evaluation(*this);
    attach_test_data_reports(*this);
    // The other menu items get their handlers with their features.
}

}  // namespace program

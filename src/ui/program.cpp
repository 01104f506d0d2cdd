#include "ui/program.h"

#include "platform/paths.h"
#include "ui/estimate_menu.h"
#include "ui/file_menu.h"
#include "ui/import_menu.h"
#include "ui/project_options.h"
#include "ui/startup.h"

namespace ui {
namespace {

// The folder that holds the folder, with its separator.
std::string parent_folder(std::string_view folder) {
    std::string f(folder);
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    std::size_t cut = f.find_last_of('/');
    if (cut == std::string::npos) return f.empty() ? std::string() : std::string("./");
    return f.substr(0, cut + 1);
}

}  // namespace

std::array<std::string, 5> fallback_folders(std::string_view application, std::string_view current,
                                            std::string_view home) {
    std::string cwd = platform::ensure_trailing_separator(current);
    return {cwd, home.empty() ? cwd : platform::join_path(home, ".local/share/quentar/"), "/usr/local/share/quentar/",
            "/usr/share/quentar/", parent_folder(application)};
}

Program::Program(platform::Host& h, StartupFolders folders) : host(h), startup(std::move(folders)) {
    frmplants_form& w = frmplants;
    w.Load = [this] { frmplants_Load(*this); };
    // Closing the main window ends the program at once, saving nothing.
    w.Unload = [this](int&) { host.end(); };

    w.cmdsaveallupdate.Click = [this] { cmdsaveallupdate_Click(*this); };
    w.cmderase.Click = [this] { cmderase_Click(*this); };
    w.cmdexit.Click = [this] { cmdreturn_Click(*this); };
    w.cmdreturn.Click = [this] { cmdreturn_Click(*this); };
    w.cmdabout.Click = [this] { frmabout.show(); };
    w.cmdupdateall.Click = [this] { cmdupdateall_Click(*this); };
    w.cmdupdateplant.Click = [this] { cmdupdateplant_Click(*this); };
    w.cmdreadhganalysis.Click = [this] { cmdreadhganalysis_Click(*this); };
    w.cmdfuelusageexport.Click = [this] { cmdfuelusageexport_Click(*this); };
    w.cmdotherfuel.Click = [this] { cmdotherfuel_Click(*this); };
    w.cmdmakeEF.Click = [this] { cmdmakeEF_Click(*this); };
    w.cmdloadsupplier.Click = [this] { cmdloadsupplier_Click(*this); };
    w.cmdloadbin.Click = [this] { cmdloadbin_Click(*this); };
    w.cmdupdateconc.Click = [this] { cmdupdateconc_Click(*this); };
    w.cmdupdatebininfo.Click = [this] { cmdupdatebininfo_Click(*this); };
    w.cmdupdateef.Click = [this] { cmdupdateef_Click(*this); };
    w.cmdbincalcs.Click = [this] { cmdbincalcs_Click(*this); };
    w.cmdemissionfactorset.Click = [this] { cmdemissionfactorset_Click(*this); };
    attach_estimates(*this);
    // The other menu items, the plant and unit choice, the search and the
    // option frames get their handlers with their features.

    w.List8.Click = [this] { List8_Click(frmplants, options); };
    w.List9.Click = [this] { List9_Click(frmplants, options); };
    w.List10.Click = [this] { List10_Click(frmplants, options); };
    w.List11.Click = [this] { List11_Click(frmplants, options); };

    // Every load of the About box puts the printer font back.
    frmabout.Load = [this] { printer.font = platform::Font{"Courier New", 8}; };
}

}  // namespace ui

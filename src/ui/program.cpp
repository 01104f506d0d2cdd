#include "ui/program.h"

#include "platform/paths.h"
#include "ui/file_menu.h"
#include "ui/import_menu.h"
#include "ui/main_commands.h"
#include "ui/plant_selection.h"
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

// The help notes window's own handlers.
void attach_help_notes(frmwiz_form& f, platform::Host& host) {
    f.Command1.Click = [&f] { Command1_Click(f); };
    f.Command2.Click = [&f] { Command2_Click(f); };
    f.Command3.Click = [&f, &host] { Command3_Click(f, host); };
    f.Command4.Click = [&f, &host] { Command4_Click(f, host); };
    f.Command5.Click = [&f] { Command5_Click(f); };
    platform::TextBox* boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4};
    for (int i = 0; i < 4; ++i) boxes[i]->Change = [&f, i] { Text_Change(f, i + 1); };
    f.KeyDown = [&f](int& KeyCode, int Shift) { frmwiz_KeyDown(f, KeyCode, Shift); };
    f.Activate = [&f, &host] { frmwiz_Activate(f, host); };
    f.Resize = [&f] { frmwiz_Resize(f); };
    f.Unload = [&f](int&) { f.helpstep = 0; };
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
    // The other menu items, the area frame and the option frames get their
    // handlers with their features.

    w.Label2.Click = [this] { cmdpowsel_Click(frmplants, host); };
    w.cmdpowsel.Click = [this] { cmdpowsel_Click(frmplants, host); };
    w.List3.Click = [this] { List3_Click(frmplants, selection, tables, host); };
    w.Label16.Click = [this] { Label16_Click(frmplants, selection, tables); };
    w.List14.Click = [this] { List14_Click(frmplants, selection, tables); };
    w.Text5.Change = [this] { Text5_Change(frmplants, selection); };
    w.Command8.Click = [this] { Command8_Click(frmplants, selection); };
    w.Command3.Click = [this] { Command3_Click(frmplants, selection); };
    w.Label3.Click = [this] { Label3_Click(host); };
    w.List1.Click = [this] { List1_Click(frmplants); };

    w.List8.Click = [this] { List8_Click(frmplants, options); };
    w.List9.Click = [this] { List9_Click(frmplants, options); };
    w.List10.Click = [this] { List10_Click(frmplants, options); };
    w.List11.Click = [this] { List11_Click(frmplants, options); };

    w.cmdload.Click = [this] { cmdload_Click(*this); };
    w.Command22.Click = [this] { Command22_Click(*this); };
    w.cmdburncorrelation.Click = [this] { cmdburncorrelation_Click(*this); };
    w.cmdcalcmethods.Click = [this] { cmdcalcmethods_Click(*this); };
    w.cmdcontact.Click = [this] { cmdcontact_Click(*this); };
    w.cmdregalts.Click = [this] { cmdregalts_Click(*this); };
    w.Command19.Click = [this] { Command19_Click(*this); };
    w.Command20.Click = [this] { Command20_Click(*this); };
    w.Option7.Click = [this] { Option7_Click(*this); };
    w.Command1.Click = [this] { Command1_Click(*this); };
    w.Command5.Click = [this] { Command5_Click(*this); };
    w.Command9.Click = [this] { Command9_Click(*this); };
    w.Command21.Click = [this] { Command21_Click(*this); };
    w.cmdmercury_conc.Click = [this] { cmdmercury_conc_Click(*this); };
    w.cmdworkunit.Click = [this] { cmdworkunit_Click(*this); };
    w.Command23.Click = [this] { Command23_Click(frmwiz, host); };
    const std::pair<platform::MenuItem*, const char*> help_items[] = {
        {&w.cmdoldcaseh, "National report"}, {&w.cmdpipe, "region"}, {&w.cmdnewcaseh, "unit"},
        {&w.cmdlistbystatee, "state"},       {&w.cmdhint, "summary"}, {&w.cmdtrouble, "trouble"}};
    for (const auto& [item, file] : help_items)
        item->Click = [this, file] { openhelp(frmwiz, host, this->folders.programdir, file); };
    attach_help_notes(frmwiz, host);

    // Every load of the About box puts the printer font back.
    frmabout.Load = [this] { printer.font = platform::Font{"Courier New", 8}; };
}

}  // namespace ui

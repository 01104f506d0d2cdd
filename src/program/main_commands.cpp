/*
 * Handles the main window's everyday commands: showing and hiding its frames, taking over option
 * buttons, switching the calculation method, and running two data checks whose reports open in the
 * viewer. The handlers work on the shared Program, mostly on its form controls and p.options. Some
 * call one another or the import commands directly, so a change to cmdworkunit_Click or
 * cmdupdateef_Click also reaches the buttons that use them. The fuel correlation is set when
 * method 1 is chosen and again after Command22_Click updates the factors under that method.
 */
#include "program/main_commands.h"

#include <filesystem>

#include "database/burn_check.h"
#include "database/test_balance_check.h"
#include "factors/fuel_correlation.h"
#include "legacy/compound_model.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "program/import_menu.h"
#include "program/viewer.h"

namespace program {
namespace {

void setfuelcorrelation(Program& p) { factors::SETFUELCORRELATION(p.tables.emfactorf, p.options.missingmode); }

// Turns the three option buttons on, then selects one entry of each project
// list in turn.
void preset(Program& p, int data_base, int procedure, int emission_set, int concentration_set) {
    // Only controls are set here; Command1_Click later reads Option1 and Option3 into the options.
    // The list indexes count from 0, so the lists must already hold enough entries: a data_base of
    // 3 needs four in List8.
    ui::frmplants_form& w = p.frmplants;
    for (platform::OptionButton* on : {&w.Option1, &w.Option3, &w.Option6}) on->set_value(true);
    w.List8.set_list_index(data_base);
    w.List9.set_list_index(procedure);
    w.List10.set_list_index(emission_set);
    w.List11.set_list_index(concentration_set);
}

}  // namespace

// Each handler holds p by reference, so the Program must outlive the form's use of them and must
// not move.
void attach_main_commands(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.cmdload.Click = [&p] { cmdload_Click(p); };
    w.Command22.Click = [&p] { Command22_Click(p); };
    w.cmdburncorrelation.Click = [&p] { cmdburncorrelation_Click(p); };
    w.cmdcalcmethods.Click = [&p] { cmdcalcmethods_Click(p); };
    w.cmdcontact.Click = [&p] { cmdcontact_Click(p); };
    w.cmdregalts.Click = [&p] { cmdregalts_Click(p); };
    w.Command19.Click = [&p] { Command19_Click(p); };
    w.Command20.Click = [&p] { Command20_Click(p); };
    w.Option7.Click = [&p] { Option7_Click(p); };
    w.Command1.Click = [&p] { Command1_Click(p); };
    w.Command5.Click = [&p] { Command5_Click(p); };
    w.Command9.Click = [&p] { Command9_Click(p); };
    w.Command21.Click = [&p] { Command21_Click(p); };
    w.cmdmercury_conc.Click = [&p] { cmdmercury_conc_Click(p); };
    w.cmdworkunit.Click = [&p] { cmdworkunit_Click(p); };
}

void cmdload_Click(Program& p) { p.frmplants.Frame12.visible = true; }

// The factor update runs first so that the correlation is set from the updated tables. Under the
// other methods that step is left out. The frame is hidden last.
void Command22_Click(Program& p) {
    cmdupdateef_Click(p);
    if (p.options.calcmethod == 1) setfuelcorrelation(p);
    p.frmplants.Frame12.visible = false;
}

void cmdburncorrelation_Click(Program& p) {
    platform::MenuItem& item = p.frmplants.cmdburncorrelation;
    std::int16_t& method = p.options.calcmethod;
    // Each press moves one step round the cycle 1, 2, 5 and back to 1, and the caption follows.
    // The else branches matter: with separate tests, a method of 2 would become 5 and then at once
    // 1. Any other value leaves method and caption as they are.
    if (method == 2) {
        method = 5;
        item.caption = "%part. corr. by boiler";
    } else if (method == 1) {
        method = 2;
        item.caption = "%part. correlation 2";
    } else if (method == 5) {
        method = 1;
        item.caption = "%part. corr. by fuel";
        // Method 1 is the one that needs the correlation set, so it is done on entering it.
        setfuelcorrelation(p);
    }
}

void cmdcalcmethods_Click(Program& p) {
    const ui::MethodsDocument& settings = p.methods_document;
    // A configured document is used as given; an empty setting falls back to quentar.pdf in the
    // program folder.
    const std::string document =
        settings.document.empty() ? platform::join_path(p.folders.programdir, "quentar.pdf") : settings.document;
    const std::filesystem::path path(document);
    std::error_code ec;
    // The error code form keeps a failed file lookup from throwing; it counts as no file. The
    // reader is started only if the file is there, and a missing file and a failed start both lead
    // to the two messages below.
    if (std::filesystem::is_regular_file(path, ec) && p.host.start_program(settings.reader, {document})) return;
    const std::string name = path.filename().string();
    const std::string folder = path.parent_path().string() + "/";
    p.host.msgbox("You need to have the PDF reader [" + settings.reader + "] installed and the file [" + name +
                  "] present in the folder [" + folder + "]  ");
    p.host.msgbox("You can always open the installed PDF reader and manually open the file [" + name + "]");
}

void cmdcontact_Click(Program& p) {
    p.host.msgbox("For further information or comments please call the Quentar project team.", platform::vbOKOnly,
                  "Comments and Questions");
}

void cmdregalts_Click(Program& p) {
    p.frmplants.Frame7.left = 100;
    p.frmplants.Frame7.visible = true;
}

// The check and its report come first, then the frame that holds the choice is hidden.
void Command19_Click(Program& p) {
    cmdworkunit_Click(p);
    p.frmplants.Frame7.visible = false;
}

void Command20_Click(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    // These five are the buttons options_in_force reads as upgrades, so after this press the
    // report options list none of them as chosen.
    for (platform::OptionButton* off : {&w.Option7, &w.Option9, &w.Option10, &w.Option12, &w.Option13})
        off->set_value(false);
    for (platform::OptionButton* on : {&w.Option8, &w.Option11, &w.Option14}) on->set_value(true);
    w.Label15.caption = "Actual Plant Specifications";
    w.Label15.fore_colour = 0x000080;
}

void Option7_Click(Program& p) { p.frmplants.Frame2.visible = false; }

// Turns the buttons into 0 or 1 in the options; until then a change of Option1, Option3 or Option5
// has no effect on them here.
void Command1_Click(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    database::Options& o = p.options;
    w.Frame2.visible = false;
    o.eflogmean = w.Option1.value() ? 1 : 0;
    o.concmedian = w.Option3.value() ? 1 : 0;
    o.gasestimate = w.Option5.value() ? 1 : 0;
    if (o.emisset == o.emissetprev) {
        if (o.eflogmean == o.eflogmeanprev) {
            if (o.database != o.databaseprev) cmdupdateef_Click(p);
        } else {
            o.eflogmeanprev = o.eflogmean;
        }
    } else {
        o.emissetprev = o.emisset;
    }
    o.concsetprev = o.concset;
    o.gasestimateprev = o.gasestimate;
    // The numbers passed run from 1 to the count of List1, unlike the list's own indexes, which
    // start at 0. An empty list makes no call.
    if (o.gasestimate != 0)
        for (int k = 1; k <= w.List1.list_count(); ++k) legacy::estimatemissing(k);
}

void Command5_Click(Program& p) { preset(p, 0, 0, 0, 0); }
void Command9_Click(Program& p) { preset(p, 1, 1, 1, 1); }
// Picks the fourth entry of List8, the third of List9 and the first of List10 and List11.
void Command21_Click(Program& p) { preset(p, 3, 2, 0, 0); }

void cmdmercury_conc_Click(Program& p) {
    database::cmdmercury_conc(p.tables, p.report);
    // The report is filled before the viewer opens, and reportflag is 0 so that the viewer shows
    // that buffer.
    p.options.reportflag = 0;
    show_viewer(p);
}

void cmdworkunit_Click(Program& p) {
    p.frmplants.Label9.caption = "Checking monthly burn rates";
    database::cmdworkunit(p.tables, p.report);
    p.options.reportflag = 0;
    show_viewer(p);
}

}  // namespace program

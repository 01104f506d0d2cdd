#include "program/file_menu.h"

#include "database/working_files.h"
#include "platform/message_box.h"

namespace program {

void attach_file_menu(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.cmdsaveallupdate.Click = [&p] { cmdsaveallupdate_Click(p); };
    w.cmderase.Click = [&p] { cmderase_Click(p); };
    w.cmdexit.Click = [&p] { cmdreturn_Click(p); };
    w.cmdreturn.Click = [&p] { cmdreturn_Click(p); };
}

void cmdsaveallupdate_Click(Program& p) {
    platform::IoStatus failed = database::cmdsaveallupdate(p.folders.programdir, p.tables);
    if (!failed) return;
    p.host.msgbox("The working file " + failed->file + " could not be saved: " + failed->reason +
                      "\nIt and the working files after it keep their old contents.",
                  platform::vbCritical);
}

void cmderase_Click(Program& p) { database::cmderase(p.tables); }

void cmdreturn_Click(Program& p) {
    platform::MsgBoxResult answer =
        p.host.msgbox("This will end your work session!\n Have you saved your work?",
                      platform::vbOKCancel | platform::vbQuestion | platform::vbDefaultButton2, "Quentar Exit");
    if (answer == platform::vbOK) p.host.end();
}

}  // namespace program

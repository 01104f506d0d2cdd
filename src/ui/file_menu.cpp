/*
 * Carries out file commands on the program state, passing the work to the database or the host and
 * reporting to the user.
 */
#include "ui/file_menu.h"

#include "database/working_files.h"
#include "platform/message_box.h"

namespace ui {

void cmdsaveallupdate_Click(Program& p) {
    platform::IoStatus failed = database::cmdsaveallupdate(p.folders.programdir, p.tables);
    // An empty status means that everything was saved; otherwise it names the file at which saving
    // stopped.
    if (!failed) return;
    p.host.msgbox("The working file " + failed->file + " could not be saved: " + failed->reason +
                      "\nIt and the working files after it keep their old contents.",
                  platform::vbCritical);
}

void cmderase_Click(Program& p) { database::cmderase(p.tables); }

void cmdreturn_Click(Program& p) {
    // Cancel is the default button, so pressing Enter unthinkingly keeps the session.
    platform::MsgBoxResult answer =
        p.host.msgbox("This will end your work session!\n Have you saved your work?",
                      platform::vbOKCancel | platform::vbQuestion | platform::vbDefaultButton2, "Quentar Exit");
    if (answer == platform::vbOK) p.host.end();
}

}  // namespace ui

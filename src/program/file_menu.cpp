/*
 * Handles saving, erasing and leaving. The save first asks about records it would leave out, then
 * has the database write the set and turns a failed outcome into one message. Erase works on the
 * tables in memory, and Exit ends the program only after a confirmation.
 */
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
    // A set whose files disagreed at load holds records beyond its counts;
    // the save would leave them out, so it asks first.
    std::vector<std::string> drops = database::save_would_drop(p.tables);
    if (!drops.empty()) {
        std::string prompt =
            "The working files in memory disagree with their counts, as they did when they were "
            "loaded, and the save would leave records out:";
        for (const std::string& d : drops) prompt += "\n" + d;
        prompt += "\nSave all the same?";
        // Cancel is the default button, and any answer but OK leaves before a file is written.
        if (p.host.msgbox(prompt, platform::vbOKCancel | platform::vbExclamation | platform::vbDefaultButton2) !=
            platform::vbOK)
            return;
    }
    platform::SetSaveResult saved = database::cmdsaveallupdate(p.folders.programdir, p.tables, *p.files);
    // Without an error there is nothing to report. Below, failed refers into saved and is no copy
    // of it.
    if (!saved.error) return;
    const platform::IoError& failed = *saved.error;
    // Shared by kept_old and folder_busy, the two outcomes that leave the old files whole.
    // not_flushed and needs_repair must not claim this, so their messages are built from saved.
    const std::string nothing_saved = "\nNothing was saved: every working file keeps its old contents.";
    switch (saved.outcome) {
        case platform::SetOutcome::saved: return;
        case platform::SetOutcome::not_flushed:
            p.host.msgbox(platform::not_flushed_message("working files", saved), platform::vbExclamation);
            return;
        case platform::SetOutcome::kept_old:
            p.host.msgbox("The working files could not be saved: " + failed.message() + nothing_saved,
                          platform::vbCritical);
            return;
        case platform::SetOutcome::folder_busy:
            p.host.msgbox("The program folder " + failed.file + " " + failed.reason + "." + nothing_saved,
                          platform::vbCritical);
            return;
        case platform::SetOutcome::needs_repair:
            p.host.msgbox(platform::repair_message("working files", saved), platform::vbCritical);
            return;
    }
}

void cmderase_Click(Program& p) { database::cmderase(p.tables); }

void cmdreturn_Click(Program& p) {
    platform::MsgBoxResult answer =
        p.host.msgbox("This will end your work session!\n Have you saved your work?",
                      platform::vbOKCancel | platform::vbQuestion | platform::vbDefaultButton2, "Quentar Exit");
    // end() is reached only on OK, and nothing is saved on the way.
    if (answer == platform::vbOK) p.host.end();
}

}  // namespace program

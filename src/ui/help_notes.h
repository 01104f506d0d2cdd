#pragma once
// The help notes window frmwiz: short step-by-step guides read from *.hlp
// files, shown one step at a time with "<< Back" and "Next >>", the window
// kept above the others. Below its visible area it holds an editor of the
// notes: four boxes for the fields of the current step, "Open", "Save" and
// "Clear".
//
// A help file is comma-delimited text; four fields make a step (its heading
// and three further lines) and steps follow each other from step 1, at most
// 20. "Save" writes 20 lines, line s holding step s as four quoted texts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/command_button.h"
#include "platform/common_dialog.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"

namespace ui {

inline constexpr int help_steps = 20;

// Steps 0 to 20 of four fields each. Field 1 of step 0 holds the number of
// steps read from the last file, as text; an empty field 1 ends the notes.
using HelpNotes = std::array<std::array<std::string, 4>, help_steps + 1>;

class frmwiz_form : public platform::Form {
public:
    frmwiz_form();

    platform::Label Label2{*this, "Label2"};
    platform::Label Label1{*this, "Label1"};  // the step text
    platform::Label Label3{*this, "Label3"};
    platform::CommandButton Command2{*this, "Command2"};  // "<< Back"
    platform::CommandButton Command1{*this, "Command1"};  // "Next >>"
    platform::TextBox Text1{*this, "Text1"};
    platform::TextBox Text2{*this, "Text2"};
    platform::TextBox Text3{*this, "Text3"};
    platform::TextBox Text4{*this, "Text4"};
    platform::Label Label4{*this, "Label4"};              // the file's name
    platform::CommandButton Command4{*this, "Command4"};  // "Save"
    platform::CommandButton Command3{*this, "Command3"};  // "Open"
    platform::CommandButton Command5{*this, "Command5"};  // "Clear"
    platform::TimerControl Timer1{*this, "Timer1"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // The notes and the current step live for the whole run, whether the
    // window is loaded or not. The step is 1 after a file is read and 0
    // while the window is closed.
    HelpNotes helpnotes;
    std::int16_t helpstep = 0;

protected:
    void design() override;
};

// Loads programdir & file & ".hlp" (the name found in any letter case) and
// shows the window at step 1, captioned "Help notes for " & file, with
// "file " & the path in Label4. A file that cannot be read, or that reads
// only in part, is named in a message box; the window shows what was read.
void openhelp(frmwiz_form& frmwiz, platform::Host& host, std::string_view programdir, std::string_view file);

// Shows the current step (step 1 while none is current): "Step " and the
// number, field 1 and the other three fields indented by four blanks, each
// line ended by a line feed; the fields go into Text1 to Text4. An empty
// field 1 shows "end of help notes." and hides "Next >>"; step 1 hides
// "<< Back".
void showit(frmwiz_form& frmwiz);
// Does nothing; the step buttons run it before showit.
void checkit(frmwiz_form& frmwiz);

// "Next >>": the next step, or beyond the last step read the window closes.
void Command1_Click(frmwiz_form& frmwiz);
// "<< Back": the step before, never below 1.
void Command2_Click(frmwiz_form& frmwiz);
// "Open": reads the help file picked in the open dialog ("*.hlp", "Help
// files (*.hlp) "), names it in Label4 and shows step 1; the caption stays.
// A cancel changes nothing.
void Command3_Click(frmwiz_form& frmwiz, platform::Host& host);
// "Save": writes the 20 steps to the file picked in the save dialog, whole or
// not at all, and names it in Label4. A cancel writes nothing; a failure is
// named in a message box and leaves an old file as it was. A field holding a
// double quote is refused before the dialog, with a message naming its box
// and step: nothing is written.
void Command4_Click(frmwiz_form& frmwiz, platform::Host& host);
// "Clear": empties fields 2 to 4 of the current step.
void Command5_Click(frmwiz_form& frmwiz);
// Text1 to Text4 Change: the box's text becomes field 1 to 4 of the current step.
void Text_Change(frmwiz_form& frmwiz, int field);
// PageUp runs "<< Back" and PageDown "Next >>", without Shift, Ctrl or Alt.
void frmwiz_KeyDown(frmwiz_form& frmwiz, int KeyCode, int Shift);
// Activate: shows the step and keeps the window on top.
void frmwiz_Activate(frmwiz_form& frmwiz, platform::Host& host);
// Resize: Label1 takes 0.95 of the window's width and "Next >>" stands 1740
// twips left of its right edge.
void frmwiz_Resize(frmwiz_form& frmwiz);

// "Getting Started" on the main window: enables the help window's timer,
// which loads the window without showing it, and points to the menu.
void Command23_Click(frmwiz_form& frmwiz, platform::Host& host);

}  // namespace ui

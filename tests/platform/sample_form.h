/*
 * Builds one fixed form whose handlers write what they saw into a shared `events` log, so a test
 * can drive a control and compare the log with an expected list. The constructor wires the
 * handlers first and `design` sets the starting values later, so an event raised while the form
 * loads is logged too. A test that wants only its own events clears the log after `load`.
 */
#pragma once
// A small form of every control kind, for the window model tests.

#include <string>
#include <vector>

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/common_dialog.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/shape.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"

namespace platformtest {

class SampleForm : public platform::Form {
public:
    // Must stay ahead of the three items below: members are constructed in declaration order, and
    // those items take `cmdfile` as their parent.
    platform::MenuItem cmdfile{*this, "cmdfile", "File"};
    platform::MenuItem cmdopen{cmdfile, "cmdopen", "Open"};
    platform::MenuItem cmdbreak{cmdfile, "cmdbreak", "-"};
    platform::MenuItem cmdexit{cmdfile, "cmdexit", "Exit"};
    platform::Label Label1{*this, "Label1"};
    platform::TextBox Text1{*this, "Text1"};
    platform::CommandButton Command1{*this, "Command1"};
    platform::ListBox List1{*this, "List1"};
    platform::ListBox List2{*this, "List2"};
    platform::ComboBox Combo1{*this, "Combo1"};
    platform::Frame Frame1{*this, "Frame1"};
    platform::ControlArray<platform::OptionButton> Option1{*this, "Option1", 2};
    platform::CheckBox Check1{*this, "Check1"};
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::Shape Shape1{*this, "Shape1"};
    platform::TimerControl Timer1{*this, "Timer1"};
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    std::vector<std::string> events;  // "Load", "Text1.Change", ... in order

    SampleForm() : Form("frmsample") {
        platform::contain(Frame1, {&Option1[0], &Option1[1]});
        Load = [this] { events.push_back("Load"); };
        // Reads the text when the event runs, so the entry holds the new value. An empty text
        // leaves the entry ending in a blank, "Text1.Change ".
        Text1.Change = [this] { events.push_back("Text1.Change " + Text1.text()); };
        List1.Click = [this] { events.push_back("List1.Click " + std::to_string(List1.list_index())); };
        Combo1.Click = [this] { events.push_back("Combo1.Click " + std::to_string(Combo1.list_index())); };
        Check1.Click = [this] { events.push_back("Check1.Click " + std::to_string(Check1.value())); };
        // `option` is a reference to the array element, so the captured reference stays good after
        // the loop; a loop over copies would leave it dangling.
        for (auto& option : Option1)
            option.Click = [this, &option] { events.push_back("Option1.Click " + std::to_string(option.index())); };
    }

protected:
    // Tests depend on these values: "0" is the text that a first `set_text` is compared with, and
    // the caption and width appear in the printed form.
    void design() override {
        caption = "Sample";
        width = 4920;
        height = 3600;
        Label1.caption = "Label1";
        Label1.move(120, 120, 1215, 255);
        Text1.set_text("0");
        Text1.move(1440, 120, 1215, 285);
        Command1.caption = "OK";
        List2.multi_select = 2;
        Frame1.caption = "Choice";
        Option1[0].caption = "one";
        Option1[0].set_value(true);
        Option1[1].caption = "two";
        Combo1.style = 2;
        Timer1.set_enabled(false);
        Timer1.set_interval(1000);
    }
};

}  // namespace platformtest

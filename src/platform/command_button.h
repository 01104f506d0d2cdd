#pragma once
// A command button; a user's click (or click() from code) raises Click.

#include <string>

#include "platform/control.h"
#include "platform/display_list.h"

namespace platform {

class CommandButton : public Control, public Appearance {
public:
    CommandButton(Form& form, std::string name, int index = -1)
        : Control(form, ControlKind::command_button, std::move(name), index) {
        CommandButton::reset();
    }

    std::string caption;
    bool default_button = false;  // Default: Enter presses it
    bool cancel = false;          // Escape presses it
    int style = 0;                // 0 standard, 1 graphical (takes the back colour)

    void reset() override {
        reset_control();
        static_cast<Appearance&>(*this) = Appearance{};
        caption.clear();
        default_button = false;
        cancel = false;
        style = 0;
    }
};

}  // namespace platform

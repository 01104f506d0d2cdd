#pragma once
// A label: a caption drawn on its container, with optional border and
// background; it takes no focus but raises the mouse events and Click.

#include <string>

#include "platform/control.h"
#include "platform/display_list.h"

namespace platform {

class Label : public Control, public Appearance {
public:
    Label(Form& form, std::string name, int index = -1) : Control(form, ControlKind::label, std::move(name), index) {
        Label::reset();
    }

    std::string caption;
    int alignment = 0;     // 0 left, 1 right, 2 centred
    int border_style = 0;  // 0 none, 1 fixed single
    int back_style = 1;    // 0 transparent, 1 opaque
    bool auto_size = false;
    bool word_wrap = false;

    void reset() override {
        reset_control();
        static_cast<Appearance&>(*this) = Appearance{};
        caption.clear();
        alignment = 0;
        border_style = 0;
        back_style = 1;
        auto_size = false;
        word_wrap = false;
    }
};

}  // namespace platform

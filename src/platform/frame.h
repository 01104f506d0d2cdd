#pragma once
// A frame: a captioned box that holds other controls (their container).

#include <string>

#include "platform/control.h"
#include "platform/display_list.h"

namespace platform {

class Frame : public Control, public Appearance {
public:
    Frame(Form& form, std::string name, int index = -1) : Control(form, ControlKind::frame, std::move(name), index) {
        Frame::reset();
    }

    std::string caption;
    int border_style = 1;  // 0 none, 1 fixed single

    void reset() override {
        reset_control();
        static_cast<Appearance&>(*this) = Appearance{};
        caption.clear();
        border_style = 1;
    }
};

}  // namespace platform

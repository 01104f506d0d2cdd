#pragma once
// A picture box: a drawing surface (see Canvas) that also holds other
// controls. What is drawn stays until cls(); drawing on the picture box of an
// unloaded form loads the form.

#include <string>

#include "platform/control.h"
#include "platform/display_list.h"

namespace platform {

class PictureBox : public Control, public Canvas {
public:
    PictureBox(Form& form, std::string name, int index = -1)
        : Control(form, ControlKind::picture_box, std::move(name), index) {
        PictureBox::reset();
    }

    bool auto_redraw = false;
    int border_style = 1;  // 0 none, 1 fixed single (two pixels inside each edge)
    std::string picture;   // the name of the bitmap it shows behind the drawing; empty for none

    // The drawing area inside the border.
    [[nodiscard]] int scale_width() const { return width - (border_style != 0 ? 60 : 0); }
    [[nodiscard]] int scale_height() const { return height - (border_style != 0 ? 60 : 0); }

    void reset() override {
        reset_control();
        reset_canvas(Appearance{});
        auto_redraw = false;
        border_style = 1;
        picture.clear();
    }

protected:
    void before_drawing() override { use_form(); }
};

}  // namespace platform

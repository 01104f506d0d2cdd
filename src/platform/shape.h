#pragma once
// A shape: a rectangle, square, oval, circle or rounded box drawn on its
// container; it takes no input.

#include <string>

#include "platform/colour.h"
#include "platform/control.h"

namespace platform {

class Shape : public Control {
public:
    Shape(Form& form, std::string name, int index = -1) : Control(form, ControlKind::shape, std::move(name), index) {
        Shape::reset();
    }

    int shape = 0;  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    Colour border_colour = vbWindowText;
    int border_width = 1;
    int border_style = 1;  // 0 transparent, 1 solid
    Colour fill_colour = vbBlack;
    int fill_style = 1;  // 0 solid, 1 transparent
    Colour back_colour = vbWindowBackground;
    int back_style = 0;  // 0 transparent, 1 opaque

    void reset() override {
        reset_control();
        shape = 0;
        border_colour = vbWindowText;
        border_width = 1;
        border_style = 1;
        fill_colour = vbBlack;
        fill_style = 1;
        back_colour = vbWindowBackground;
        back_style = 0;
    }
};

}  // namespace platform

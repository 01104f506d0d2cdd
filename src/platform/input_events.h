#pragma once
// The input events that a form and each of its controls raise alike: the
// clicks, the keys and the mouse. Both hold this one set, so that a front end
// hands an event to whichever of the two lies under it through the same
// fields.

#include <functional>

namespace platform {

struct InputEvents {
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
    std::function<void(int Button, int Shift, double X, double Y)> MouseMove;
};

}  // namespace platform

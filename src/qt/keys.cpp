/*
 * Translates Qt key, modifier and mouse button values into the legacy numbers. Each function is a
 * pure mapping without state: a key gives one code, while modifiers and buttons give a bit mask
 * that is 0 when nothing it knows is held.
 */
#include "qt/keys.h"

#include "platform/input.h"

namespace qtfront {

int legacy_key_code(int qt_key) {
    using namespace platform;
    // Letters, digits and F1 to F12 run without gaps in Qt's values, so the offset from the first
    // carries over: Key_C is 2 past Key_A and gives 'A' + 2 = 'C'.
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 'A' + (qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return '0' + (qt_key - Qt::Key_0);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return vbKeyF1 + (qt_key - Qt::Key_F1);
    switch (qt_key) {
        case Qt::Key_Backspace: return vbKeyBack;
        // Qt reports Shift+Tab as Key_Backtab; both give one code, and legacy_shift tells them
        // apart.
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Shift: return vbKeyShift;
        case Qt::Key_Control: return vbKeyControl;
        case Qt::Key_Alt: return vbKeyMenu;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Space: return vbKeySpace;
        case Qt::Key_PageUp: return vbKeyPageUp;
        case Qt::Key_PageDown: return vbKeyPageDown;
        case Qt::Key_End: return vbKeyEnd;
        case Qt::Key_Home: return vbKeyHome;
        case Qt::Key_Left: return vbKeyLeft;
        case Qt::Key_Up: return vbKeyUp;
        case Qt::Key_Right: return vbKeyRight;
        case Qt::Key_Down: return vbKeyDown;
        case Qt::Key_Insert: return vbKeyInsert;
        case Qt::Key_Delete: return vbKeyDelete;
        default: return 0;
    }
}

int legacy_shift(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= platform::vbShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= platform::vbCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= platform::vbAltMask;
    return shift;
}

int legacy_buttons(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton) b |= platform::vbLeftButton;
    if (buttons & Qt::RightButton) b |= platform::vbRightButton;
    if (buttons & Qt::MiddleButton) b |= platform::vbMiddleButton;
    return b;
}

}  // namespace qtfront

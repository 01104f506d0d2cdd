#pragma once
// Qt's keys, modifiers and mouse buttons as the legacy values the models'
// key and mouse events carry.

#include <Qt>

namespace qtfront {

// The legacy key code of a Qt key, 0 for a key without one.
[[nodiscard]] int legacy_key_code(int qt_key);
// vbShiftMask, vbCtrlMask and vbAltMask combined.
[[nodiscard]] int legacy_shift(Qt::KeyboardModifiers modifiers);
// vbLeftButton, vbRightButton, vbMiddleButton combined.
[[nodiscard]] int legacy_buttons(Qt::MouseButtons buttons);

}  // namespace qtfront

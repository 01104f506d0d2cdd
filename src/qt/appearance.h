#pragma once
// The models' colours, fonts and mouse pointers as Qt's.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPalette>
#include <optional>

#include "platform/colour.h"
#include "platform/font.h"

namespace qtfront {

// A colour &H00BBGGRR as it is; a system colour from the palette's matching role.
[[nodiscard]] QColor to_qcolor(platform::Colour colour, const QPalette& palette);

// The face by its name, with metric-compatible fallbacks for the faces the
// program names (Times New Roman, Arial, Courier New, MS Sans Serif).
[[nodiscard]] QFont to_qfont(const platform::Font& font);
[[nodiscard]] platform::Font from_qfont(const QFont& font);

// The cursor of a MousePointer value; none for 0 (the widget's own).
[[nodiscard]] std::optional<Qt::CursorShape> cursor_shape(int mouse_pointer);

}  // namespace qtfront

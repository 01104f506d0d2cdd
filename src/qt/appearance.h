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

// The face by its name; the faces the program names are drawn with their
// metric-compatible families: MS Sans Serif, Arial (and Tahoma, Small Fonts)
// with Liberation Sans, Times New Roman with Liberation Serif, Courier New
// with Liberation Mono.
[[nodiscard]] QFont to_qfont(const platform::Font& font);
[[nodiscard]] platform::Font from_qfont(const QFont& font);

// The cursor of a MousePointer value; none for 0 (the widget's own).
[[nodiscard]] std::optional<Qt::CursorShape> cursor_shape(int mouse_pointer);

}  // namespace qtfront

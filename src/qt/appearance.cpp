/*
 * Converts colours, fonts and mouse pointers between the platform models and Qt. The functions
 * keep no state; system colours depend on the palette passed in, so the same model colour can
 * differ between widgets.
 */
#include "qt/appearance.h"

#include "qt/encoding.h"

namespace qtfront {

QColor to_qcolor(platform::Colour colour, const QPalette& palette) {
    using namespace platform;
    // A plain colour is split into its bytes, red lowest: &H000000FF gives QColor(255, 0, 0). Only
    // system colours reach the switch.
    if (!is_system_colour(colour)) return QColor(red_of(colour), green_of(colour), blue_of(colour));
    switch (colour) {
        case vbWindowBackground: return palette.color(QPalette::Base);
        case vbWindowText: return palette.color(QPalette::Text);
        case vbMenuText: return palette.color(QPalette::WindowText);
        case vbHighlight: return palette.color(QPalette::Highlight);
        case vbHighlightText: return palette.color(QPalette::HighlightedText);
        case vbButtonFace: return palette.color(QPalette::Button);
        case vbButtonText: return palette.color(QPalette::ButtonText);
        case vbButtonShadow: return palette.color(QPalette::Mid);
        // Taken from the disabled group, so grey text matches the text of a disabled widget.
        case vbGrayText: return palette.color(QPalette::Disabled, QPalette::Text);
        case vbInfoText: return palette.color(QPalette::ToolTipText);
        case vbInfoBackground: return palette.color(QPalette::ToolTipBase);
        case vbWindowFrame: return palette.color(QPalette::Shadow);
        case vbTitleBarText: return QColor(Qt::white);
        case vbScrollBars: return palette.color(QPalette::Midlight);
        case vbDesktop: return palette.color(QPalette::Dark);
        // A system colour without a case of its own gets the window background.
        default: return palette.color(QPalette::Window);
    }
}

namespace {

// The legacy faces are drawn with the metric-compatible families this
// system ships, so that a caption takes the width it was designed for.
QString drawn_family(const QString& name) {
    // Lower case serves the comparison only; a face that matches nothing is returned as it was
    // spelled.
    QString lower = name.toLower();
    if (lower == "times new roman") return "Liberation Serif";
    if (lower == "courier new") return "Liberation Mono";
    if (lower == "arial" || lower == "ms sans serif" || lower == "tahoma" || lower == "small fonts")
        return "Liberation Sans";
    return name;
}

}  // namespace

QFont to_qfont(const platform::Font& font) {
    QFont f;
    f.setFamilies({drawn_family(to_unicode(font.name))});
    // Qt accepts only point sizes above zero, so a model font with size 0 or less is drawn at 8.25
    // points.
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    return f;
}

// Not an exact inverse of to_qfont, because the family is taken as Qt names it: a font that went
// in as Arial comes back as Liberation Sans. A QFont sized in pixels reports a point size of -1,
// which to_qfont would then draw at 8.25.
platform::Font from_qfont(const QFont& font) {
    platform::Font f;
    f.name = to_cp1252(font.family());
    f.size = font.pointSizeF();
    f.bold = font.bold();
    f.italic = font.italic();
    f.underline = font.underline();
    f.strikethrough = font.strikeOut();
    return f;
}

std::optional<Qt::CursorShape> cursor_shape(int mouse_pointer) {
    switch (mouse_pointer) {
        case 1: return Qt::ArrowCursor;
        case 2: return Qt::CrossCursor;
        case 3: return Qt::IBeamCursor;
        case 5: return Qt::SizeAllCursor;
        case 6: return Qt::SizeBDiagCursor;
        case 7: return Qt::SizeVerCursor;
        case 8: return Qt::SizeFDiagCursor;
        case 9: return Qt::SizeHorCursor;
        case 10: return Qt::UpArrowCursor;
        case 11: return Qt::WaitCursor;
        case 12: return Qt::ForbiddenCursor;
        case 13: return Qt::BusyCursor;
        case 14: return Qt::WhatsThisCursor;
        // Takes 0, 4 and values outside the table; ControlView::refresh_common then unsets the
        // cursor, so the widget goes back to its default.
        default: return std::nullopt;
    }
}

}  // namespace qtfront

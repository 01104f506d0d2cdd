#pragma once
// Paints a display list (the drawing of a picture box, a form or a printed
// page) with a painter whose coordinates are twips, and the widget that
// shows a picture box's or a form's drawing on screen.

#include <QPainter>
#include <QWidget>

#include "platform/display_list.h"
#include "qt/twips.h"

namespace qtfront {

// Paints the items in order. The painter's transform must map twips to the
// device; fonts are sized in twips so that they scale with it. A text run
// that continues its line starts where the run before it ended.
void paint_display_list(QPainter& painter, const platform::DisplayList& drawing, const QPalette& palette);

// How far to the right the drawing's text reaches, in twips, with its fonts
// measured on the device as paint_display_list draws them there.
[[nodiscard]] double text_right_edge(const platform::DisplayList& drawing, QPaintDevice* device);

class DrawingSurface : public QWidget {
public:
    DrawingSurface(const platform::Canvas& canvas, const Twips& twips, QWidget* parent);

    // A sunken two-pixel border, as a picture box with a fixed single border;
    // the drawing lies inside it.
    bool border = false;
    static constexpr int border_width = 2;
    // A bitmap behind the drawing, drawn at its own size from the top left.
    QString picture;

    // Repaints when the drawing changed since the last paint.
    void refresh();
    // How far the drawing is shifted left, in pixels, to show lines wider
    // than the surface; the controls on it stay where they are.
    void set_offset(int pixels);
    // Where the drawing's text reaches on the right, in pixels.
    [[nodiscard]] int drawing_right();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const platform::Canvas& canvas_;
    const Twips& twips_;
    int painted_revision_ = -1;
    int offset_ = 0;
};

}  // namespace qtfront

/*
 * Draws a picture box model on a drawing surface with an inner widget laid over its interior.
 * refresh hands border and picture to the surface, asking for a repaint here only when one
 * changed, then refreshes the surface itself.
 */
#include "qt/picture_box_view.h"

#include "qt/encoding.h"
#include "qt/form_window.h"
#include "qt/frontend.h"

namespace qtfront {

PictureBoxView::PictureBoxView(platform::PictureBox& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window),
      picture_model_(model),
      surface_(new DrawingSurface(model, window.frontend().twips(), parent)),
      inside_(new QWidget(surface_)) {}

void PictureBoxView::refresh() {
    const platform::PictureBox& m = picture_model_;
    refresh_common(name_without_caption());
    refresh_appearance(m, QPalette::WindowText, QPalette::Window, false);
    bool border = m.border_style != 0;
    QString picture = to_unicode(m.picture);
    if (surface_->border != border || surface_->picture != picture) {
        surface_->border = border;
        surface_->picture = picture;
        surface_->update();
    }
    // The inner widget leaves the border uncovered: an edge of 1 would give a 100 by 50 surface an
    // interior of 98 by 48.
    int edge = border ? DrawingSurface::border_width : 0;
    QRect interior = surface_->rect().adjusted(edge, edge, -edge, -edge);
    if (inside_->geometry() != interior) inside_->setGeometry(interior);
    surface_->refresh();
}

}  // namespace qtfront

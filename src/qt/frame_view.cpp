/*
 * Carries a frame model's caption and border style into its group box on each refresh; title and
 * flatness are set only when they differ, and border style 0 means flat.
 */
#include "qt/frame_view.h"

#include "qt/encoding.h"

namespace qtfront {

FrameView::FrameView(platform::Frame& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), frame_model_(model), box_(new QGroupBox(parent)) {}

void FrameView::refresh() {
    const platform::Frame& m = frame_model_;
    refresh_common(plain_caption(m.caption));
    refresh_appearance(m, QPalette::WindowText, QPalette::Window, true);
    QString text = to_unicode(m.caption);
    if (box_->title() != text) box_->setTitle(text);
    bool flat = m.border_style == 0;
    if (box_->isFlat() != flat) box_->setFlat(flat);
}

}  // namespace qtfront

#include "qt/control_view.h"

#include "qt/appearance.h"
#include "qt/encoding.h"
#include "qt/form_window.h"
#include "qt/frontend.h"

namespace qtfront {

namespace {

// A windowed control that a handler shows (a list to pick from, a frame
// with its lists and buttons) is for the user to act in: it comes above the
// controls it overlaps. The windows refresh their controls in their stacking
// order, so controls shown together keep their order among themselves.
// Labels and shapes stay below the windowed controls, as they are drawn.
bool raises_on_show(const platform::Control& c) {
    return c.kind() != platform::ControlKind::label && c.kind() != platform::ControlKind::shape;
}

bool same(const platform::Appearance& a, const platform::Appearance& b) {
    return a.font == b.font && a.fore_colour == b.fore_colour && a.back_colour == b.back_colour;
}

}  // namespace

ControlView::ControlView(platform::Control& model, FormWindow& window) : window_(window), model_(model) {}

void ControlView::dispatch(const std::function<void()>& event) const { window_.frontend().dispatch(event); }

void ControlView::refresh_common(const QString& accessible_name) {
    QWidget* w = widget();
    const Twips& t = window_.frontend().twips();
    QRect place(t.to_pixels(model_.left), t.to_pixels(model_.top), t.to_pixels(model_.width),
                t.to_pixels(model_.height));
    if (w->geometry() != place) w->setGeometry(place);
    if (w->isVisibleTo(w->parentWidget()) != model_.visible) {
        w->setVisible(model_.visible);
        if (model_.visible && raises_on_show(model_)) w->raise();
    }
    if (w->isEnabled() != model_.enabled) w->setEnabled(model_.enabled);
    QString tip = to_unicode(model_.tool_tip);
    if (w->toolTip() != tip) {
        w->setToolTip(tip);
        w->setAccessibleDescription(tip);
    }
    if (w->accessibleName() != accessible_name) w->setAccessibleName(accessible_name);
    if (applied_pointer_ != model_.mouse_pointer) {
        applied_pointer_ = model_.mouse_pointer;
        if (std::optional<Qt::CursorShape> shape = cursor_shape(model_.mouse_pointer))
            w->setCursor(*shape);
        else
            w->unsetCursor();
    }
}

void ControlView::refresh_appearance(const platform::Appearance& appearance, QPalette::ColorRole text_role,
                                     QPalette::ColorRole back_role, bool opaque) {
    if (applied_appearance_ && same(*applied_appearance_, appearance) && applied_opaque_ == opaque) return;
    applied_appearance_ = appearance;
    applied_opaque_ = opaque;
    QWidget* w = widget();
    w->setFont(to_qfont(appearance.font));
    QPalette palette = w->parentWidget() != nullptr ? w->parentWidget()->palette() : w->palette();
    palette.setColor(text_role, to_qcolor(appearance.fore_colour, palette));
    palette.setColor(back_role, to_qcolor(appearance.back_colour, palette));
    w->setPalette(palette);
    w->setBackgroundRole(back_role);
    w->setAutoFillBackground(opaque);
}

QString ControlView::plain_caption(const std::string& caption) {
    QString text = to_unicode(caption);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

QString ControlView::name_without_caption() const {
    if (!model_.tool_tip.empty()) return to_unicode(model_.tool_tip);
    return to_unicode(model_.full_name());
}

}  // namespace qtfront

#include "qt/control_view.h"

#include <cstdlib>

#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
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
    QString out = to_unicode(caption);
    QChar* to = out.data();
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == '&' && i + 1 < out.size()) ++i;
        *to++ = out[i];
    }
    out.truncate(to - out.constData());
    return out;
}

namespace {

// The control a component is, or nullptr for timers and dialogs: every
// other kind is a control.
const platform::Control* as_control(const platform::Component* c) {
    if (c->kind() == platform::ControlKind::timer || c->kind() == platform::ControlKind::common_dialog) return nullptr;
    return static_cast<const platform::Control*>(c);
}

bool columns_meet(const platform::Control& a, const platform::Control& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width;
}

// The label that names a box or list as a form names its fields: on the
// control's first line, starting left of it, or a heading right above it
// that starts about where it does, with nothing in between; the nearest
// wins.
const platform::Label* naming_label(const platform::Control& c) {
    constexpr int first_line = 255;
    constexpr int gap_above = 400;
    constexpr int heading_indent = 240;  // a heading starts about where its field does
    const platform::Label* best = nullptr;
    int best_distance = 0;
    const auto& all = c.form().components();
    auto shown_here = [&](const platform::Control& o) { return &o != &c && o.visible && o.container == c.container; };
    for (platform::Component* component : all) {
        if (component->kind() != platform::ControlKind::label) continue;
        const auto* label = static_cast<const platform::Label*>(component);
        if (!shown_here(*label) || label->caption.empty()) continue;
        int distance = -1;
        if (label->left < c.left && label->top >= c.top - first_line / 2 && label->top < c.top + first_line)
            distance = c.left - label->left;
        else if (std::abs(label->left - c.left) <= heading_indent && label->top + label->height <= c.top &&
                 c.top - (label->top + label->height) <= gap_above) {
            distance = c.top - (label->top + label->height);
            for (platform::Component* other : all) {
                const platform::Control* o = as_control(other);
                if (o == nullptr || o == label || !shown_here(*o) || !columns_meet(*o, c)) continue;
                bool between = o->top + o->height > label->top + label->height && o->top < c.top;
                if (between && columns_meet(*o, *label)) distance = -1;
            }
        }
        if (distance >= 0 && (best == nullptr || distance < best_distance)) {
            best = label;
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace

QString ControlView::name_without_caption() const {
    if (!model_.tool_tip.empty()) return to_unicode(model_.tool_tip);
    if (const platform::Label* label = naming_label(model_)) return plain_caption(label->caption);
    for (const platform::Control* holder = model_.container; holder != nullptr; holder = holder->container)
        if (auto* frame = dynamic_cast<const platform::Frame*>(holder); frame != nullptr && !frame->caption.empty())
            return plain_caption(frame->caption);
    return to_unicode(model_.full_name());
}

}  // namespace qtfront

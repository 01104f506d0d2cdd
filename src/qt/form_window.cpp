#include "qt/form_window.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/shape.h"
#include "platform/text_box.h"
#include "qt/appearance.h"
#include "qt/check_box_view.h"
#include "qt/combo_box_view.h"
#include "qt/command_button_view.h"
#include "qt/encoding.h"
#include "qt/frame_view.h"
#include "qt/frontend.h"
#include "qt/keys.h"
#include "qt/label_view.h"
#include "qt/list_box_view.h"
#include "qt/option_button_view.h"
#include "qt/picture_box_view.h"
#include "qt/shape_view.h"
#include "qt/text_box_view.h"

namespace qtfront {
namespace {

int depth_of(const platform::Control& c) {
    int depth = 0;
    for (const platform::Control* p = c.container; p != nullptr; p = p->container) ++depth;
    return depth;
}

// Within one parent the lightweight controls lie lowest, then the
// containers, then the other windowed controls, as the legacy windows stack
// them.
int layer_of(const platform::Control& c) {
    switch (c.kind()) {
        case platform::ControlKind::label:
        case platform::ControlKind::shape: return 0;
        case platform::ControlKind::frame:
        case platform::ControlKind::picture_box: return 1;
        default: return 2;
    }
}

std::unique_ptr<ControlView> make_view(platform::Control& c, FormWindow& window, QWidget* parent) {
    using namespace platform;
    if (auto* m = dynamic_cast<Label*>(&c)) return std::make_unique<LabelView>(*m, window, parent);
    if (auto* m = dynamic_cast<TextBox*>(&c)) return std::make_unique<TextBoxView>(*m, window, parent);
    if (auto* m = dynamic_cast<CommandButton*>(&c)) return std::make_unique<CommandButtonView>(*m, window, parent);
    if (auto* m = dynamic_cast<CheckBox*>(&c)) return std::make_unique<CheckBoxView>(*m, window, parent);
    if (auto* m = dynamic_cast<OptionButton*>(&c)) return std::make_unique<OptionButtonView>(*m, window, parent);
    if (auto* m = dynamic_cast<Frame*>(&c)) return std::make_unique<FrameView>(*m, window, parent);
    if (auto* m = dynamic_cast<ListBox*>(&c)) return std::make_unique<ListBoxView>(*m, window, parent);
    if (auto* m = dynamic_cast<ComboBox*>(&c)) return std::make_unique<ComboBoxView>(*m, window, parent);
    if (auto* m = dynamic_cast<PictureBox*>(&c)) return std::make_unique<PictureBoxView>(*m, window, parent);
    if (auto* m = dynamic_cast<Shape*>(&c)) return std::make_unique<ShapeView>(*m, window, parent);
    return nullptr;
}

}  // namespace

FormWindow::FormWindow(platform::Form& form, Frontend& frontend)
    : form_(form),
      frontend_(frontend),
      surface_(new DrawingSurface(form, frontend.twips(), nullptr)),
      sideways_(new QScrollBar(Qt::Horizontal)),
      input_(new EventHook(this, [this](QObject* watched, QEvent* event) { return filter(watched, event); })) {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(surface_, 1);
    column->addWidget(sideways_);
    sideways_->hide();
    sideways_->setAccessibleName("Scroll the drawing sideways");
    QObject::connect(sideways_, &QScrollBar::valueChanged, surface_,
                     [this](int value) { surface_->set_offset(value); });
    setCentralWidget(area);
    setAttribute(Qt::WA_DeleteOnClose, false);
    watch(surface_, nullptr);
    watch(this, nullptr);
    if (form_.MouseMove) surface_->setMouseTracking(true);
}

// The input hook goes first: the widgets that the base class destroys later
// would otherwise send it events for a window that is already gone.
FormWindow::~FormWindow() { delete input_; }

void FormWindow::watch(QObject* object, ControlView* view) {
    watched_[object] = view;
    input_->watch(object);
}

QWidget* FormWindow::widget_of(const platform::Control& control) const {
    auto it = view_of_.find(&control);
    return it == view_of_.end() ? nullptr : it->second->widget();
}

// The widgets are made at the first load, when the design has set the
// properties that decide their kind (multi-line text, multiple selection,
// the combo style).
void FormWindow::build() {
    built_ = true;
    std::vector<platform::Control*> controls;
    for (platform::Component* c : form_.components()) {
        if (auto* control = dynamic_cast<platform::Control*>(c)) controls.push_back(control);
        if (auto* timer = dynamic_cast<platform::TimerControl*>(c))
            timers_.push_back(std::make_unique<TimerDriver>(*timer, *this, this));
    }
    std::stable_sort(controls.begin(), controls.end(), [](const platform::Control* a, const platform::Control* b) {
        int da = depth_of(*a);
        int db = depth_of(*b);
        if (da != db) return da < db;
        return layer_of(*a) < layer_of(*b);
    });
    for (platform::Control* c : controls) {
        QWidget* parent = surface_;
        if (c->container != nullptr) {
            auto it = view_of_.find(c->container);
            if (it != view_of_.end()) parent = it->second->inside();
        }
        std::unique_ptr<ControlView> view = make_view(*c, *this, parent);
        if (!view) continue;
        watch(view->widget(), view.get());
        if (c->MouseMove) view->widget()->setMouseTracking(true);
        if (auto* combo = dynamic_cast<QComboBox*>(view->widget()); combo != nullptr && combo->lineEdit() != nullptr)
            watch(combo->lineEdit(), view.get());
        view_of_[c] = view.get();
        // Brought up to date before the controls it holds are made: its font
        // and colours then reach them as they are made, not through each of
        // them afterwards.
        QSignalBlocker block(view->widget());
        view->refresh();
        views_.push_back(std::move(view));
    }
    menu_bar_ = std::make_unique<MenuBarView>(form_.menus(), *this, menuBar());
    bool sizable = form_.border_style == 2;
    setWindowFlag(Qt::WindowMaximizeButtonHint, sizable && form_.max_button);
    setWindowFlag(Qt::WindowMinimizeButtonHint, form_.border_style != 3 && form_.min_button);
}

void FormWindow::apply_tab_order() {
    std::vector<ControlView*> order;
    for (const auto& v : views_)
        if (v->widget()->focusPolicy() != Qt::NoFocus) order.push_back(v.get());
    std::stable_sort(order.begin(), order.end(), [](const ControlView* a, const ControlView* b) {
        return a->model().tab_index < b->model().tab_index;
    });
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

// A control that the design places partly beyond the client area (a
// picture box a few pixels taller than the room the menu bar leaves) is cut
// at the window's edge; the window opens large enough to show it whole. A
// control placed wholly beyond the edge shows only when the user enlarges
// the window, as designed.
QSize FormWindow::extent_of_cut_controls() const {
    const Twips& t = frontend_.twips();
    QSize client(t.to_pixels(form_.scale_width()), t.to_pixels(form_.scale_height()));
    QSize extent;
    for (const auto& v : views_) {
        QWidget* w = v->widget();
        if (w->parentWidget() != surface_ || !v->model().visible) continue;
        QRect place = w->geometry();
        if (place.left() < client.width() && place.top() < client.height())
            extent = extent.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
    }
    return extent;
}

// Only the form's own drawing scrolls (a report viewer's lines); its
// controls stay put. The bar lies below the client area, which keeps its
// size, so it covers none of them.
void FormWindow::refresh_sideways_bar() {
    const Twips& t = frontend_.twips();
    int width = std::max(1, t.to_pixels(form_.scale_width()));
    int hidden = std::max(0, surface_->drawing_right() + t.to_pixels(120) - width);
    if (sideways_->maximum() != hidden) sideways_->setRange(0, hidden);
    sideways_->setPageStep(width);
    sideways_->setSingleStep(std::max(1, t.to_pixels(120)));
    bool show = hidden > 0;
    if (sideways_->isVisibleTo(this) != show) {
        sideways_->setVisible(show);
        if (!show) surface_->set_offset(0);
    }
}

int FormWindow::sideways_bar_height() const {
    return sideways_->isVisibleTo(this) ? sideways_->sizeHint().height() : 0;
}

int FormWindow::menu_bar_height() const { return menuBar()->isVisibleTo(this) ? menuBar()->sizeHint().height() : 0; }

void FormWindow::apply_geometry() {
    const Twips& t = frontend_.twips();
    QSize client(std::max(1, t.to_pixels(form_.scale_width())), std::max(1, t.to_pixels(form_.scale_height())));
    client = client.expandedTo(shown_whole_);
    QSize outer(client.width(), client.height() + menu_bar_height() + sideways_bar_height());
    QPoint position(t.to_pixels(form_.left), t.to_pixels(form_.top));
    applying_geometry_ = true;
    if (outer != applied_size_) {
        applied_size_ = outer;
        if (form_.border_style == 2) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(outer);
        } else {
            setFixedSize(outer);
        }
    }
    if (position != applied_position_) {
        applied_position_ = position;
        move(position);
    }
    applying_geometry_ = false;
}

void FormWindow::refresh_if_shown() {
    // A hidden form's timers run all the same, so a form with timers is
    // built when it loads, shown or not.
    auto has_timer = [this] {
        for (platform::Component* c : form_.components())
            if (dynamic_cast<platform::TimerControl*>(c) != nullptr) return true;
        return false;
    };
    if (form_.loaded() && !form_.visible() && !isVisible() && (built_ || !has_timer())) {
        for (auto& timer : timers_) timer->refresh();
        return;
    }
    refresh();
}

void FormWindow::refresh() {
    if (!form_.loaded()) {
        was_loaded_ = false;
        if (isVisible()) hide();
        for (auto& timer : timers_) timer->refresh();
        return;
    }
    const bool just_built = !built_;
    if (!built_) build();
    bool newly_loaded = !was_loaded_;
    was_loaded_ = true;

    QString title = to_unicode(form_.caption);
    if (windowTitle() != title) setWindowTitle(title);
    if (isEnabled() != form_.enabled) setEnabled(form_.enabled);
    if (applied_pointer_ != form_.mouse_pointer) {
        applied_pointer_ = form_.mouse_pointer;
        if (std::optional<Qt::CursorShape> shape = cursor_shape(form_.mouse_pointer))
            setCursor(*shape);
        else
            unsetCursor();
    }
    menu_bar_->refresh();
    if (!just_built) {  // a new view is brought up to date as it is made
        for (const auto& view : views_) {
            QSignalBlocker block(view->widget());
            view->refresh();
        }
    }
    if (newly_loaded) {
        apply_tab_order();
        shown_whole_ = extent_of_cut_controls();
    }
    for (auto& timer : timers_) timer->refresh();
    QPalette palette = surface_->palette();
    QColor back = to_qcolor(form_.back_colour, palette);
    if (palette.color(QPalette::Window) != back) {
        palette.setColor(QPalette::Window, back);
        surface_->setPalette(palette);
        surface_->update();
    }
    surface_->refresh();
    refresh_sideways_bar();
    apply_geometry();

    if (form_.topmost != applied_topmost_) {
        applied_topmost_ = form_.topmost;
        bool was_visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, form_.topmost);  // hides the window
        if (was_visible && form_.visible()) {
            suppress_activate_ = true;
            show();
        }
    }
    if (form_.visible() && !isVisible()) {
        suppress_activate_ = true;  // show() raised Activate already
        show();
        applied_front_requests_ = form_.front_requests();
    } else if (!form_.visible() && isVisible()) {
        hide();
    }
    if (applied_front_requests_ != form_.front_requests()) {
        applied_front_requests_ = form_.front_requests();
        raise();
        activateWindow();
    }
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && form_.loaded()) {
        if (suppress_activate_)
            suppress_activate_ = false;
        else
            frontend_.dispatch([this] { platform::raise(form_.Activate); });
    } else if (event->type() == QEvent::WindowDeactivate && form_.loaded()) {
        frontend_.dispatch([this] { platform::raise(form_.Deactivate); });
    }
    return QMainWindow::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();  // the model decides; the refresh hides an unloaded form
    frontend_.dispatch([this] { form_.unload(platform::vbFormControlMenu); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (applying_geometry_ || !form_.loaded() || event->size() == applied_size_) return;
    applied_size_ = event->size();
    shown_whole_ = QSize();  // the user's size holds from now on
    const Twips& t = frontend_.twips();
    int menu = menu_bar_height();
    int bar = sideways_bar_height();
    form_.width = static_cast<int>(std::lround(t.to_twips(event->size().width()))) + form_.frame_width;
    form_.height = static_cast<int>(std::lround(t.to_twips(event->size().height() - menu - bar))) + form_.frame_height +
                   (menu > 0 ? form_.menu_height : 0);
    frontend_.dispatch([this] { platform::raise(form_.Resize); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (applying_geometry_ || !form_.loaded()) return;
    const Twips& t = frontend_.twips();
    applied_position_ = pos();
    form_.left = static_cast<int>(std::lround(t.to_twips(pos().x())));
    form_.top = static_cast<int>(std::lround(t.to_twips(pos().y())));
}

bool FormWindow::filter(QObject* watched, QEvent* event) {
    auto it = watched_.find(watched);
    if (it == watched_.end() || !form_.loaded()) return false;
    ControlView* view = it->second;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // A key belongs to the focus widget (or to the window when none
            // has the focus); a key that widget passes on to its parents is
            // not raised again.
            if (watched != (focusWidget() != nullptr ? static_cast<QObject*>(focusWidget()) : this)) return false;
            return key_event(view, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (watched == this) return false;
            mouse_event(view, static_cast<QMouseEvent*>(event));
            // The lightweight controls and the form keep their mouse events,
            // so that a click on a label is not also one on what lies below.
            return view == nullptr || !view->clicks_itself();
        case QEvent::FocusIn:
            if (view != nullptr) frontend_.dispatch([view] { platform::raise(view->model().GotFocus); });
            return false;
        case QEvent::FocusOut:
            if (view != nullptr) frontend_.dispatch([view] { platform::raise(view->model().LostFocus); });
            return false;
        default: return false;
    }
}

// KeyDown and KeyUp run the form's handler first when it previews the keys;
// a handler that sets the key code to 0 stops the key. KeyPress likewise
// with the character; a handler may change the character typed.
bool FormWindow::key_event(ControlView* view, QKeyEvent* event) {
    platform::Control* control = view != nullptr ? &view->model() : nullptr;
    int shift = legacy_shift(event->modifiers());
    int code = legacy_key_code(event->key());
    bool down = event->type() == QEvent::KeyPress;
    auto handler = down ? &platform::InputEvents::KeyDown : &platform::InputEvents::KeyUp;
    bool stopped = false;
    if (code != 0) {
        frontend_.dispatch([&] {
            int key = code;
            if (form_.key_preview) platform::raise(form_.*handler, key, shift);
            if (key != 0 && control != nullptr) platform::raise(control->*handler, key, shift);
            stopped = key == 0;
        });
    }
    if (stopped || !down || event->text().isEmpty()) return stopped;
    std::string typed = to_cp1252(event->text().left(1));
    int original = static_cast<unsigned char>(typed[0]);
    int ascii = original;
    frontend_.dispatch([&] {
        if (form_.key_preview) platform::raise(form_.KeyPress, ascii);
        if (ascii != 0 && control != nullptr) platform::raise(control->KeyPress, ascii);
    });
    if (ascii == original) return false;
    if (ascii != 0) {
        if (auto* edit = qobject_cast<QLineEdit*>(view != nullptr ? view->widget() : nullptr)) {
            edit->insert(to_unicode(std::string(1, static_cast<char>(ascii))));
            QString text = edit->text();
            auto* box = dynamic_cast<platform::TextBox*>(control);
            if (box != nullptr) frontend_.dispatch([box, text] { box->set_text(to_cp1252(text)); });
        }
    }
    return true;
}

// Labels, pictures, frames and the form raise Click themselves on a
// release over the control the button went down on; every control raises
// the mouse events its handlers ask for.
void FormWindow::mouse_event(ControlView* view, QMouseEvent* event) {
    const Twips& t = frontend_.twips();
    double x = t.to_twips(event->position().x());
    double y = t.to_twips(event->position().y());
    int shift = legacy_shift(event->modifiers());
    int button = legacy_buttons(event->button());
    // The control under the pointer, or the form where no control is.
    platform::InputEvents& events = view != nullptr ? static_cast<platform::InputEvents&>(view->model()) : form_;
    bool clicks = view == nullptr || !view->clicks_itself();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed_ = view;
            form_pressed_ = view == nullptr;
            frontend_.dispatch([&] { platform::raise(events.MouseDown, button, shift, x, y); });
            break;
        case QEvent::MouseButtonRelease: {
            bool same = (view == nullptr && form_pressed_) || (view != nullptr && view == pressed_);
            pressed_ = nullptr;
            form_pressed_ = false;
            QWidget* w = view != nullptr ? view->widget() : surface_;
            bool inside = w->rect().contains(event->position().toPoint());
            frontend_.dispatch([&] {
                platform::raise(events.MouseUp, button, shift, x, y);
                if (clicks && same && inside) {
                    if (view != nullptr)
                        view->model().click();
                    else
                        platform::raise(form_.Click);
                }
            });
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (clicks) frontend_.dispatch([&] { platform::raise(events.DblClick); });
            break;
        case QEvent::MouseMove:
            if (events.MouseMove) {
                int buttons = legacy_buttons(event->buttons());
                frontend_.dispatch([&] { platform::raise(events.MouseMove, buttons, shift, x, y); });
            }
            break;
        default: break;
    }
}

}  // namespace qtfront

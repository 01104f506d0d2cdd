#pragma once
// The Qt window of one form model, whatever the form: its drawing behind a
// widget for every control at the control's twips place, its menu bar and
// its timers. The window shows while the form is loaded and visible. User
// input goes into the models through the front end; the window's own events
// (closing, resizing, activation) run the form's QueryUnload and Unload,
// Resize and Activate.

#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/form.h"
#include "qt/control_view.h"
#include "qt/drawing_surface.h"
#include "qt/event_hook.h"
#include "qt/menu_bar_view.h"
#include "qt/timer_driver.h"

namespace qtfront {

class Frontend;

class FormWindow : public QMainWindow {
public:
    FormWindow(platform::Form& form, Frontend& frontend);
    ~FormWindow() override;

    [[nodiscard]] platform::Form& form() const { return form_; }
    [[nodiscard]] Frontend& frontend() const { return frontend_; }
    // The widget that draws a control, or nullptr before the form first loads.
    [[nodiscard]] QWidget* widget_of(const platform::Control& control) const;
    // The client area: the form's drawing with its controls on it.
    [[nodiscard]] QWidget* client() const { return surface_; }

    // Brings the window up to date from its form, signals blocked.
    void refresh();
    // As refresh(), but a window that is hidden and stays hidden only runs
    // its timers: it is brought up to date when its form shows it.
    void refresh_if_shown();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void build();
    void apply_tab_order();
    void apply_geometry();
    void watch(QObject* object, ControlView* view);
    bool filter(QObject* watched, QEvent* event);
    bool key_event(ControlView* view, QKeyEvent* event);
    void mouse_event(ControlView* view, QMouseEvent* event);
    [[nodiscard]] int menu_bar_height() const;
    [[nodiscard]] QSize extent_of_cut_controls() const;
    // The bar under the client area that scrolls the form's drawing
    // sideways, shown while the drawing is wider than the client area.
    void refresh_sideways_bar();
    [[nodiscard]] int sideways_bar_height() const;

    platform::Form& form_;
    Frontend& frontend_;
    DrawingSurface* surface_;
    QScrollBar* sideways_;
    EventHook* input_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unordered_map<const platform::Control*, ControlView*> view_of_;
    std::unordered_map<QObject*, ControlView*> watched_;  // nullptr: the form itself
    std::vector<std::unique_ptr<TimerDriver>> timers_;
    std::unique_ptr<MenuBarView> menu_bar_;
    bool built_ = false;
    bool was_loaded_ = false;
    bool suppress_activate_ = false;
    bool applying_geometry_ = false;
    QSize applied_size_;
    QSize shown_whole_;  // the client size that shows the controls the design cuts
    QPoint applied_position_{-1, -1};
    int applied_front_requests_ = 0;
    int applied_pointer_ = -1;
    bool applied_topmost_ = false;
    ControlView* pressed_ = nullptr;  // the view a mouse button went down on
    bool form_pressed_ = false;
};

}  // namespace qtfront

#pragma once
// The base of every control model. A control belongs to one form, which it
// joins when it is constructed, and keeps its name and control-array index
// for life. Properties are plain fields; a kind gives a setter only where
// setting raises an event. Events are plain handlers named as the system
// names them; a form's code attaches them once, and they survive reloads.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/input.h"
#include "platform/input_events.h"

namespace platform {

class Form;

enum class ControlKind {
    label,
    text_box,
    command_button,
    check_box,
    option_button,
    frame,
    list_box,
    combo_box,
    picture_box,
    shape,
    timer,
    common_dialog,
};

// Runs a handler, when one is attached, through a copy, so that the handler
// may replace or clear itself while it runs.
template <class Handler, class... Args>
void raise(const Handler& handler, Args&&... args) {
    if (!handler) return;
    Handler copy = handler;
    copy(std::forward<Args>(args)...);
}

// What every control has, those without a window (timer, common dialog) too.
class Component {
public:
    Component(Form& form, ControlKind kind, std::string name, int index);
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    // The control-array index; -1 for a control outside an array.
    [[nodiscard]] int index() const { return index_; }
    // "Label3(4)" for an array element, "Label2" otherwise.
    [[nodiscard]] std::string full_name() const;
    [[nodiscard]] ControlKind kind() const { return kind_; }
    [[nodiscard]] Form& form() const { return form_; }

    // Puts every property back to its kind's default, keeping the name, the
    // index, the container and the handlers. A form runs it on each of its
    // controls before it lays out its design at every load.
    virtual void reset() = 0;

protected:
    // Loads the form when it is not loaded, as the first use of a control of
    // an unloaded form does. Operations that raise events run it first.
    void use_form() const;
    // False while the form lays out its design: design values raise nothing.
    [[nodiscard]] bool events_on() const;

private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
};

// A control with a window: place, size, visibility and the input events
// (those of InputEvents, and the focus).
class Control : public Component, public InputEvents {
public:
    Control(Form& form, ControlKind kind, std::string name, int index);

    // The frame or picture box that holds the control; none: the form itself.
    // Left and top are relative to it. The form's constructor sets it, once
    // (see contain below); a load keeps it.
    Control* container = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;
    std::string tool_tip;
    int tab_index = 0;
    int mouse_pointer = 0;

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // Move: places the control in its container and sizes it, in twips.
    void move(int left, int top, int width, int height);

    // What a user's click does: raises Click. A check box first toggles and
    // an option button first turns on.
    virtual void click();

    // True when the control and every container up to the form are visible.
    [[nodiscard]] bool shown() const;

protected:
    // Puts the common properties back to their defaults.
    void reset_control();
};

// Puts each control into the container (a frame or a picture box). A form's
// constructor calls it for each of its containers.
void contain(Control& container, std::initializer_list<Control*> controls);

}  // namespace platform

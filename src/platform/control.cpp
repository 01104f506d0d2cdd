/*
 * Registers each control with its form and gives it the behaviour the kinds share: loading the
 * form on use, holding events back during design, and working out visibility through the chain of
 * containers.
 */
#include "platform/control.h"

#include "platform/form.h"

namespace platform {

Component::Component(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    // Only the Component part exists here, so the form must not call the virtual reset() through
    // this pointer yet.
    form_.add_component(this);
}

std::string Component::full_name() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Component::use_form() const { form_.load(); }

bool Component::events_on() const { return !form_.designing(); }

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : Component(form, kind, std::move(name), index) {}

void Control::move(int l, int t, int w, int h) {
    left = l;
    top = t;
    width = w;
    height = h;
}

void contain(Control& container, std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->container = &container;
}

void Control::click() {
    if (events_on()) raise(Click);
}

bool Control::shown() const {
    // The walk ends at a null container; a cycle of visible containers would loop forever.
    for (const Control* c = this; c != nullptr; c = c->container)
        if (!c->visible) return false;
    return true;
}

void Control::reset_control() {
    left = top = width = height = 0;
    visible = true;
    enabled = true;
    tool_tip.clear();
    tab_index = 0;
    mouse_pointer = 0;
}

}  // namespace platform

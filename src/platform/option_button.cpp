/*
 * Keeps a group exclusive by searching the form's components for option buttons with the same
 * container.
 */
#include "platform/option_button.h"

#include "platform/form.h"

namespace platform {

OptionButton::OptionButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::option_button, std::move(name), index) {
    OptionButton::reset();
}

void OptionButton::set_value(bool on) {
    use_form();
    if (value_ == on) return;
    value_ = on;
    if (!on) return;
    for (Component* c : form().components()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        // Writes the field instead of calling set_value, so turning the others off starts no
        // further search and raises nothing.
        if (other != nullptr && other != this && other->container == container) other->value_ = false;
    }
    // Raised last, so a handler already finds the others off.
    if (events_on()) raise(Click);
}

void OptionButton::click() { set_value(true); }

void OptionButton::reset() {
    reset_control();
    static_cast<Appearance&>(*this) = Appearance{};
    caption.clear();
    alignment = 0;
    value_ = false;
}

}  // namespace platform

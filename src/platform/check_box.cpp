/*
 * Keeps a check box's value within its three states and raises Click on a change.
 */
#include "platform/check_box.h"

namespace platform {

CheckBox::CheckBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::check_box, std::move(name), index) {
    CheckBox::reset();
}

bool CheckBox::set_value(int value) {
    if (value < vbUnchecked || value > vbGrayed) return false;
    use_form();
    if (value_ == value) return true;
    // Stored before the event, so a Click handler reads the new value.
    value_ = value;
    if (events_on()) raise(Click);
    return true;
}

void CheckBox::click() { set_value(value_ == vbUnchecked ? vbChecked : vbUnchecked); }

void CheckBox::reset() {
    reset_control();
    static_cast<Appearance&>(*this) = Appearance{};
    caption.clear();
    alignment = 0;
    // Assigned directly, so a reset raises no Click.
    value_ = vbUnchecked;
}

}  // namespace platform

#pragma once
// A check box. Setting its value, from code or by a user's click, raises
// Click whenever the value changes, and only then.

#include <string>

#include "platform/control.h"
#include "platform/display_list.h"

namespace platform {

inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

class CheckBox : public Control, public Appearance {
public:
    CheckBox(Form& form, std::string name, int index = -1);

    std::string caption;
    int alignment = 0;  // 0 box left of the caption, 1 right of it

    [[nodiscard]] int value() const { return value_; }
    // Loads the form when needed, stores 0, 1 or 2 and raises Click when the
    // value changed; any other value is ignored and gives false.
    bool set_value(int value);
    // A user's click: unchecked becomes checked, checked or grayed unchecked.
    void click() override;

    void reset() override;

private:
    int value_ = vbUnchecked;
};

}  // namespace platform

#pragma once
// An option button. The option buttons of one container (the form, a frame
// or a picture box) form a group in which at most one is on: turning one on
// turns the others off. Turning it on, from code or by a user's click, raises
// its Click when it was off, and only then; the buttons turned off raise
// nothing.

#include <string>

#include "platform/control.h"
#include "platform/display_list.h"

namespace platform {

class OptionButton : public Control, public Appearance {
public:
    OptionButton(Form& form, std::string name, int index = -1);

    std::string caption;
    int alignment = 0;

    [[nodiscard]] bool value() const { return value_; }
    void set_value(bool on);
    // A user's click turns the button on.
    void click() override;

    void reset() override;

private:
    bool value_ = false;
};

}  // namespace platform

#pragma once
// A text box. Setting its text, from code or by the user's typing, raises
// Change whenever the text differs from what it was, and only then.

#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/display_list.h"

namespace platform {

class TextBox : public Control, public Appearance {
public:
    TextBox(Form& form, std::string name, int index = -1);

    bool multi_line = false;
    bool locked = false;   // the user cannot edit; code can
    int max_length = 0;    // 0: no limit
    int alignment = 0;     // 0 left, 1 right, 2 centred
    int border_style = 1;  // 0 none, 1 fixed single
    int scroll_bars = 0;   // 0 none, 1 horizontal, 2 vertical, 3 both

    std::function<void()> Change;

    [[nodiscard]] const std::string& text() const { return text_; }
    // Loads the form when needed, stores the text and raises Change when it
    // changed.
    void set_text(std::string_view text);

    void reset() override;

private:
    std::string text_;
};

}  // namespace platform

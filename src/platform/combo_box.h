#pragma once
// A combo box: a drop-down list (style 2), whose text is always its list
// index's item, or a drop-down combo (style 0) or simple combo (style 1)
// whose text the user may also edit.
//
// Setting the list index from code raises Click when it changes, and only
// then; a user's pick raises Click once, also of the item already shown.
// Setting the text of an editable combo raises Change when it changes.

#include <string>
#include <string_view>

#include "platform/list_control.h"

namespace platform {

class ComboBox : public ListControl {
public:
    ComboBox(Form& form, std::string name, int index = -1);

    int style = 0;  // 0 drop-down combo, 1 simple combo, 2 drop-down list

    std::function<void()> Change;

    [[nodiscard]] bool editable() const { return style != 2; }
    // In an editable combo the text becomes the item's.
    bool set_list_index(int index) override;
    // The item shown (drop-down list) or the edited text.
    [[nodiscard]] std::string text() const;
    // Editable: stores the text (raising Change when it changed) and makes
    // the first item equal to it the list index, without Click. Drop-down
    // list: selects the first item equal to the text, refused when none is.
    bool set_text(std::string_view text);

    void reset() override;

protected:
    void cleared() override;

private:
    std::string text_;  // the edited text of an editable combo
};

}  // namespace platform

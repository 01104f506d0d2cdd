#pragma once
// A list box, with single or multiple selection.
//
// Single selection: the list index is the selected item. Setting it, or
// selecting an item, from code raises Click when the selection changes, and
// only then; a user's click on an item raises Click once, also on the item
// already selected.
//
// Multiple selection: any set of items is selected, and the list index is
// the item with the caret. Each change of one item's selection from code
// raises Click and puts the caret on that item; moving the caret raises Click
// when it moves. A user's action raises Click once for its whole change.

#include <string>
#include <vector>

#include "platform/list_control.h"

namespace platform {

class ListBox : public ListControl {
public:
    ListBox(Form& form, std::string name, int index = -1);

    int multi_select = 0;  // 0 single, 1 simple (a click toggles), 2 extended
    int top_index = 0;     // the first item in view; the front end scrolls to it

    [[nodiscard]] bool multiple() const { return multi_select != 0; }
    bool set_list_index(int index) override;
    [[nodiscard]] bool selected(int index) const;
    bool set_selected(int index, bool on);
    [[nodiscard]] int sel_count() const;

    // A user's change of a multiple-selection list: the new selection of
    // every item and the caret; raises Click once.
    void user_select(const std::vector<bool>& selection, int caret);

    void reset() override;
};

}  // namespace platform

/*
 * Keeps each item's selected flag and the list index in step. Under single selection set_selected
 * goes through set_list_index, which moves both; under multiple selection the flags stand apart
 * and the index marks the caret. Click comes last, so its handler finds the new state.
 */
#include "platform/list_box.h"

namespace platform {

ListBox::ListBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::list_box, std::move(name), index) {
    ListBox::reset();
}

bool ListBox::set_list_index(int index) {
    if (index < -1 || index >= list_count()) return false;
    use_form();
    if (index == list_index_) return true;
    if (!multiple()) {
        // The old index may be -1, which has no item to unmark.
        if (valid(list_index_)) items_[list_index_].selected = false;
        if (valid(index)) items_[index].selected = true;
    }
    list_index_ = index;
    if (events_on()) raise(Click);
    return true;
}

bool ListBox::selected(int index) const { return valid(index) && items_[index].selected; }

bool ListBox::set_selected(int index, bool on) {
    if (!valid(index)) return false;
    if (!multiple()) {
        if (on) return set_list_index(index);
        // Unselecting an item that isn't current changes nothing and still succeeds.
        return index == list_index_ ? set_list_index(-1) : true;
    }
    use_form();
    if (items_[index].selected == on) return true;
    items_[index].selected = on;
    list_index_ = index;
    if (events_on()) raise(Click);
    return true;
}

int ListBox::sel_count() const {
    int n = 0;
    for (const Item& item : items_) n += item.selected ? 1 : 0;
    return n;
}

void ListBox::user_select(const std::vector<bool>& selection, int caret) {
    // Items past the end of a short selection become unselected.
    for (int i = 0; i < list_count(); ++i) items_[i].selected = i < static_cast<int>(selection.size()) && selection[i];
    list_index_ = valid(caret) ? caret : -1;
    if (events_on()) raise(Click);
}

void ListBox::reset() {
    reset_items();
    multi_select = 0;
    top_index = 0;
}

}  // namespace platform

/*
 * Holds the items and keeps the list index on the same item while rows come and go around it.
 * Changes to the rows or their text raise the revision count; item data does not. An index past
 * the end gives false, empty text or 0 instead of an error.
 */
#include "platform/list_control.h"

namespace platform {

ListControl::ListControl(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {
    static_cast<Appearance&>(*this) = Appearance{Font{}, vbWindowText, vbWindowBackground};
}

bool ListControl::add_item(std::string_view text, int index) {
    use_form();
    if (index < 0) index = list_count();
    if (index > list_count()) return false;
    items_.insert(items_.begin() + index, Item{std::string(text), 0, false});
    // An insertion at or before the current item pushes it down: index 2 becomes 3 when a row
    // enters at 1. With no current item (-1) the test fails, as index is at least 0 here.
    if (list_index_ >= index) ++list_index_;
    new_index_ = index;
    ++revision_;
    return true;
}

bool ListControl::remove_item(int index) {
    use_form();
    if (!valid(index)) return false;
    items_.erase(items_.begin() + index);
    // Losing the current item leaves none current, and no Click is raised for it.
    if (list_index_ == index)
        list_index_ = -1;
    else if (list_index_ > index)
        --list_index_;
    ++revision_;
    return true;
}

void ListControl::clear() {
    use_form();
    items_.clear();
    list_index_ = -1;
    new_index_ = -1;
    ++revision_;
    cleared();
}

std::string ListControl::list(int index) const { return valid(index) ? items_[index].text : std::string(); }

bool ListControl::set_list(int index, std::string_view text) {
    if (!valid(index)) return false;
    items_[index].text = text;
    ++revision_;
    return true;
}

std::int32_t ListControl::item_data(int index) const { return valid(index) ? items_[index].data : 0; }

bool ListControl::set_item_data(int index, std::int32_t data) {
    if (!valid(index)) return false;
    items_[index].data = data;
    return true;
}

void ListControl::click_item(int index) {
    if (!valid(index)) return;
    if (index != list_index_) {
        // ListBox's set_list_index raises Click itself, so going on would raise it twice.
        set_list_index(index);
        return;
    }
    if (events_on()) raise(Click);
}

void ListControl::reset_items() {
    reset_control();
    static_cast<Appearance&>(*this) = Appearance{Font{}, vbWindowText, vbWindowBackground};
    items_.clear();
    list_index_ = -1;
    new_index_ = -1;
    ++revision_;
}

}  // namespace platform

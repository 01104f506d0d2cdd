/*
 * Keeps the list index and the edited text in step: set_list_index copies the item into the text,
 * and set_text searches the items for the index, each storing its state before raising an event.
 */
#include "platform/combo_box.h"

namespace platform {

ComboBox::ComboBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::combo_box, std::move(name), index) {
    ComboBox::reset();
}

bool ComboBox::set_list_index(int index) {
    if (index < -1 || index >= list_count()) return false;
    use_form();
    if (index == list_index_) return true;
    list_index_ = index;
    if (editable() && valid(index)) text_ = items_[index].text;
    if (events_on()) raise(Click);
    return true;
}

std::string ComboBox::text() const {
    if (editable()) return text_;
    return list(list_index_);
}

bool ComboBox::set_text(std::string_view text) {
    int match = -1;
    for (int i = 0; i < list_count() && match < 0; ++i)
        if (items_[i].text == text) match = i;
    if (!editable()) return match >= 0 && set_list_index(match);
    use_form();
    list_index_ = match;
    // The index is already stored, so equal text can still move it: with items A, B, A and index
    // 2, setting "A" selects index 0.
    if (text_ == text) return true;
    text_ = text;
    if (events_on()) raise(Change);
    return true;
}

void ComboBox::cleared() { text_.clear(); }

void ComboBox::reset() {
    reset_items();
    style = 0;
    text_.clear();
}

}  // namespace platform

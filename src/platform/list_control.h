#pragma once
// What list boxes and combo boxes share: the items with their item data, and
// the list index. Items are counted from 0; reading outside the items gives
// an empty text or 0, and a change outside them is refused (false), where the
// legacy platform stops with "Invalid property array index". Adding,
// removing and clearing items raise no event.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/display_list.h"

namespace platform {

class ListControl : public Control, public Appearance {
public:
    ListControl(Form& form, ControlKind kind, std::string name, int index);

    // AddItem: appends the text, or inserts it at index (0 to list_count());
    // the selected items stay selected. Another index is refused.
    bool add_item(std::string_view text, int index = -1);
    // RemoveItem: the items after it move up; removing the list-index item
    // leaves no list index.
    bool remove_item(int index);
    // Clear: no items, no list index.
    void clear();

    [[nodiscard]] int list_count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] std::string list(int index) const;
    bool set_list(int index, std::string_view text);
    [[nodiscard]] std::int32_t item_data(int index) const;
    bool set_item_data(int index, std::int32_t data);
    // The position of the item added last.
    [[nodiscard]] int new_index() const { return new_index_; }
    // -1 when no item is current.
    [[nodiscard]] int list_index() const { return list_index_; }
    // -1 for none; another index outside the items is refused. Raises Click
    // when the list index changes, and only then.
    virtual bool set_list_index(int index) = 0;
    // A user's click on (or pick of) an item: makes it the list index and
    // raises Click once, also when it already was.
    void click_item(int index);
    // Grows with every change of the items (not of the selection), so a front
    // end rebuilds its items only when it moved.
    [[nodiscard]] int revision() const { return revision_; }

protected:
    struct Item {
        std::string text;
        std::int32_t data = 0;
        bool selected = false;
    };

    [[nodiscard]] bool valid(int index) const { return index >= 0 && index < list_count(); }
    void reset_items();
    // Runs after clear(), for a kind that keeps more state.
    virtual void cleared() {}

    std::vector<Item> items_;
    int list_index_ = -1;

private:
    int new_index_ = -1;
    int revision_ = 0;
};

}  // namespace platform

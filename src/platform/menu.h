#pragma once
// A menu item of a form's menu bar: a top-level menu or an item under
// another item. An item joins its form or parent as it is constructed, so the
// declaration order is the menu order. A caption of "-" makes a separator.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Form;

class MenuItem {
public:
    // A top-level menu of the form's menu bar.
    MenuItem(Form& form, std::string name, std::string caption = {});
    // An item of the parent's menu.
    MenuItem(MenuItem& parent, std::string name, std::string caption = {});
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Form& form() const { return form_; }
    [[nodiscard]] MenuItem* parent() const { return parent_; }
    [[nodiscard]] const std::vector<MenuItem*>& items() const { return items_; }
    [[nodiscard]] bool separator() const { return caption == "-"; }

    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;

    std::function<void()> Click;

    // What choosing the item does: raises Click.
    void click();
    // Back to the caption given at construction, visible, enabled, unchecked.
    void reset();

private:
    Form& form_;
    MenuItem* parent_ = nullptr;
    std::string name_;
    std::string design_caption_;
    std::vector<MenuItem*> items_;
};

}  // namespace platform

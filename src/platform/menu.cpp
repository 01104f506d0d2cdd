/*
 * Registers each menu item with its form, and a nested one with its parent too, by its address, so
 * an item must stay where it was constructed while they hold it.
 */
#include "platform/menu.h"

#include "platform/control.h"
#include "platform/form.h"

namespace platform {

// The member caption is declared before design_caption_, so the copy is made before the parameter
// is moved from.
MenuItem::MenuItem(Form& form, std::string name, std::string caption)
    : caption(caption), form_(form), name_(std::move(name)), design_caption_(std::move(caption)) {
    form_.add_menu(this, true);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption)
    : caption(caption),
      form_(parent.form_),
      parent_(&parent),
      name_(std::move(name)),
      design_caption_(std::move(caption)) {
    parent.items_.push_back(this);
    form_.add_menu(this, false);
}

void MenuItem::click() {
    if (!form_.designing()) raise(Click);
}

void MenuItem::reset() {
    caption = design_caption_;
    visible = true;
    enabled = true;
    checked = false;
}

}  // namespace platform

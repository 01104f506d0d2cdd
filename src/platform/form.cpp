/*
 * Drives a form's life cycle over raw pointers to its controls and menu items, which it never
 * deletes. show() goes through load(), which resets the state before design() and the Load event
 * run. unload() only drops the loaded and visible flags, so property values stay as they were
 * until the next load resets them.
 */
#include "platform/form.h"

#include "platform/control.h"
#include "platform/menu.h"

namespace platform {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() = default;

void Form::add_menu(MenuItem* m, bool top_level) {
    if (top_level) menus_.push_back(m);
    all_menus_.push_back(m);
}

void Form::load() {
    if (loaded_) return;
    // Marked loaded first, so that the design and the Load handler may use the
    // form's controls without loading it again.
    loaded_ = true;
    visible_ = false;
    // Makes the next show() raise Resize again, once for this load.
    shown_since_load_ = false;
    designing_ = true;
    reset_form();
    for (Component* c : components_) c->reset();
    for (MenuItem* m : all_menus_) m->reset();
    design();
    designing_ = false;
    raise(Load);
}

void Form::reset_form() {
    caption.clear();
    left = top = width = height = 0;
    frame_width = 120;
    frame_height = 390;
    menu_height = 285;
    border_style = 2;
    max_button = true;
    min_button = true;
    enabled = true;
    key_preview = false;
    mouse_pointer = 0;
    topmost = false;
    reset_canvas(Appearance{});
}

void Form::show() {
    load();
    if (!loaded_) return;  // Load unloaded the form again
    if (visible_) {
        ++front_requests_;
        return;
    }
    visible_ = true;
    if (!shown_since_load_) {
        shown_since_load_ = true;
        raise(Resize);
    }
    raise(Activate);
}

void Form::hide() { visible_ = false; }

bool Form::unload(int unload_mode) {
    if (!loaded_) return true;
    int cancel = 0;
    raise(QueryUnload, cancel, unload_mode);
    if (cancel != 0) return false;
    raise(Unload, cancel);
    if (cancel != 0) return false;
    // Cleared only after both handlers agreed, so a load() from inside either one returns at once.
    loaded_ = false;
    visible_ = false;
    return true;
}

void Form::use_font(const Font& f) {
    font = f;
    // Components without an Appearance, which the cast turns into null, are skipped.
    for (Component* c : components_)
        if (auto* look = dynamic_cast<Appearance*>(c)) look->font = f;
}

int Form::scale_width() const { return width - frame_width; }

int Form::scale_height() const {
    bool menu_bar = false;
    // One visible top-level item is enough to cost the bar's height: 3000 high leaves 3000 - 390 -
    // 285 = 2325.
    for (const MenuItem* m : menus_) menu_bar = menu_bar || m->visible;
    return height - frame_height - (menu_bar ? menu_height : 0);
}

Component* Form::find(std::string_view name, int index) const {
    for (Component* c : components_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

}  // namespace platform

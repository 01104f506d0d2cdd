/*
 * Keeps a text box's text and stores a new value before raising Change, so a handler that reads
 * the text gets the new one.
 */
#include "platform/text_box.h"

namespace platform {

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::text_box, std::move(name), index) {
    TextBox::reset();
}

void TextBox::set_text(std::string_view text) {
    use_form();
    if (text_ == text) return;
    text_ = text;
    if (events_on()) raise(Change);
}

void TextBox::reset() {
    reset_control();
    static_cast<Appearance&>(*this) = Appearance{Font{}, vbWindowText, vbWindowBackground};
    // Cleared directly, not through set_text, so a reset raises no Change.
    text_.clear();
    multi_line = false;
    locked = false;
    max_length = 0;
    alignment = 0;
    border_style = 1;
    scroll_bars = 0;
}

}  // namespace platform

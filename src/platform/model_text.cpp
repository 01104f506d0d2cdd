/*
 * Turns a form into lines of text: its menus first, then its own drawing, then its controls, with
 * two more spaces of indent at each nested level. The form keeps its components in one flat list,
 * so the nesting is worked out from each control's container, and controls of one container come
 * out in list order. Captions, texts and items pass through quoted, which keeps a line feed inside
 * them from starting a new output line.
 */
#include "platform/model_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/shape.h"
#include "platform/text_box.h"

namespace platform {

std::string number_text(double value) {
    if (value == 0) return "0";
    // The range test comes first because it keeps the cast to long long valid; below 1e15 a whole
    // double also converts exactly. NaN and the infinities fail it and go on to to_chars, as do
    // larger whole numbers, so 1e15 itself is written "1e+15".
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) return std::to_string(static_cast<long long>(value));
    char buf[64];
    // The shortest form of a double takes at most 24 characters, so the buffer always suffices and
    // the result's error code needs no look.
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

std::string colour_text(Colour colour) {
    char buf[16];
    std::snprintf(buf, sizeof buf, is_system_colour(colour) ? "&H%08X" : "&H%06X", static_cast<unsigned>(colour));
    return buf;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        // A plain char may be signed; a UTF-8 byte of 128 or more would then be negative and be
        // taken for a control character below.
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 32) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

namespace {

// This and the other optional pieces bring their own leading space, so a piece that is left out
// leaves no stray blank in the line.
std::string place(const Control& c) {
    return " " + std::to_string(c.left) + "," + std::to_string(c.top) + " " + std::to_string(c.width) + "x" +
           std::to_string(c.height);
}

std::string font_text(const Font& f) {
    std::string s = " font " + quoted(f.name) + " " + number_text(f.size);
    if (f.bold) s += " bold";
    if (f.italic) s += " italic";
    if (f.underline) s += " underline";
    if (f.strikethrough) s += " strikethrough";
    return s;
}

// Writes only what departs from kind_default. Text, list and combo boxes are compared with
// window_colours, the other kinds with a plain Appearance; comparing with the wrong one would put
// colours on every untouched control's line.
std::string appearance_text(const Appearance& a, const Appearance& kind_default) {
    std::string s;
    if (a.fore_colour != kind_default.fore_colour) s += " fore " + colour_text(a.fore_colour);
    if (a.back_colour != kind_default.back_colour) s += " back " + colour_text(a.back_colour);
    // A font found unequal is written whole, with its name and size.
    if (!(a.font == kind_default.font)) s += font_text(a.font);
    return s;
}

const Appearance window_colours{Font{}, vbWindowText, vbWindowBackground};

std::string items_text(const ListControl& list, const ListBox* box, const std::string& indent) {
    std::string s;
    for (int i = 0; i < list.list_count(); ++i) {
        // A list box is asked about each item, so several can be marked. Without one, the item at
        // the list index alone gets the star, and none does when the index is -1.
        bool marked = box != nullptr ? box->selected(i) : i == list.list_index();
        s += indent + (marked ? "* " : "  ") + quoted(list.list(i)) + "\n";
    }
    return s;
}

std::string drawing_text(const DisplayList& drawing, const std::string& indent) {
    std::string s;
    std::string all = drawing.to_text();
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        s += indent + "| " + all.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return s;
}

// The line of one control and the lines of its items, or nothing for the
// kinds without a window.
std::string control_text(const Control& c, const std::string& indent) {
    std::string head = indent;
    // Kept apart from head so that "disabled" and the tip, added at the end for every kind, still
    // land on the control's own line, ahead of its item or drawing lines.
    std::string body;
    std::string inner = indent + "  ";
    const std::string name = c.full_name();
    if (const auto* l = dynamic_cast<const Label*>(&c)) {
        head += "label " + name + " " + quoted(l->caption) + place(c) + appearance_text(*l, Appearance{});
        if (l->border_style != 0) head += " border";
        if (l->back_style == 0) head += " transparent";
    } else if (const auto* t = dynamic_cast<const TextBox*>(&c)) {
        head += "text " + name + " " + quoted(t->text()) + place(c) + appearance_text(*t, window_colours);
        if (t->locked) head += " locked";
    } else if (const auto* b = dynamic_cast<const CommandButton*>(&c)) {
        head += "button " + name + " " + quoted(b->caption) + place(c) + appearance_text(*b, Appearance{});
    } else if (const auto* k = dynamic_cast<const CheckBox*>(&c)) {
        static const char* const values[] = {"unchecked", "checked", "grayed"};
        head += "check " + name + " " + quoted(k->caption) + place(c) + " " + values[k->value()] +
                appearance_text(*k, Appearance{});
    } else if (const auto* o = dynamic_cast<const OptionButton*>(&c)) {
        head += "option " + name + " " + quoted(o->caption) + place(c) + (o->value() ? " on" : " off") +
                appearance_text(*o, Appearance{});
    } else if (const auto* f = dynamic_cast<const Frame*>(&c)) {
        head += "frame " + name + " " + quoted(f->caption) + place(c) + appearance_text(*f, Appearance{});
    } else if (const auto* lb = dynamic_cast<const ListBox*>(&c)) {
        head += "list " + name + place(c) + appearance_text(*lb, window_colours);
        if (lb->multiple()) head += " multi";
        if (lb->top_index != 0) head += " top " + std::to_string(lb->top_index);
        body = items_text(*lb, lb, inner);
    } else if (const auto* cb = dynamic_cast<const ComboBox*>(&c)) {
        head += "combo " + name + " " + quoted(cb->text()) + place(c) + appearance_text(*cb, window_colours);
        body = items_text(*cb, nullptr, inner);
    } else if (const auto* p = dynamic_cast<const PictureBox*>(&c)) {
        head += "picture " + name + place(c) + appearance_text(*p, Appearance{});
        body = drawing_text(p->drawing(), inner);
    } else if (const auto* s = dynamic_cast<const Shape*>(&c)) {
        static const char* const shapes[] = {"rectangle", "square", "oval", "circle", "rounded", "rounded-square"};
        // The range test guards the array: a shape number outside 0 to 5 is written as a
        // rectangle.
        head += "shape " + name + " " + (s->shape >= 0 && s->shape < 6 ? shapes[s->shape] : "rectangle") + place(c);
        if (s->border_style != 0) head += " border " + colour_text(s->border_colour);
        if (s->fill_style == 0) head += " fill " + colour_text(s->fill_colour);
        if (s->back_style != 0) head += " back " + colour_text(s->back_colour);
    } else {
        // Leaves before the common ending, so such a control adds no line even when it is disabled
        // or has a tip.
        return {};
    }
    if (!c.enabled) head += " disabled";
    if (!c.tool_tip.empty()) head += " tip " + quoted(c.tool_tip);
    return head + "\n" + body;
}

// Each call goes through the whole component list for the children of one container, so a control
// is written beneath its container even when it stands before it in the list. The first call
// passes null, which picks the controls placed directly on the form.
void describe_children(const Form& form, const Control* container, const std::string& indent, std::string& out) {
    for (const Component* comp : form.components()) {
        const auto* c = dynamic_cast<const Control*>(comp);
        // Skipping a hidden control also skips the recursion below, which leaves out everything
        // inside it, whatever those controls' own visible says. Components that are not controls
        // fail the cast and are passed over.
        if (c == nullptr || c->container != container || !c->visible) continue;
        out += control_text(*c, indent);
        describe_children(form, c, indent + "  ", out);
    }
}

void describe_menu(const MenuItem& m, const std::string& indent, std::string& out) {
    // Returns before the sub-items are visited, so a hidden menu takes its whole branch out of the
    // text.
    if (!m.visible) return;
    out += indent + (m.parent() == nullptr ? "menu " : "item ") + m.name() + " " + quoted(m.caption);
    if (!m.enabled) out += " disabled";
    if (m.checked) out += " checked";
    out += "\n";
    for (const MenuItem* sub : m.items()) describe_menu(*sub, indent + "  ", out);
}

}  // namespace

std::string describe(const Form& form) {
    if (!form.loaded()) return "form " + form.name() + " not loaded\n";
    if (!form.visible()) return "form " + form.name() + " hidden\n";
    std::string out = "form " + form.name() + " " + quoted(form.caption) + " " + std::to_string(form.width) + "x" +
                      std::to_string(form.height) + appearance_text(form, Appearance{});
    if (!form.enabled) out += " disabled";
    out += "\n";
    // Golden texts are compared as written, so the order of these three steps is part of the
    // format.
    for (const MenuItem* m : form.menus()) describe_menu(*m, "", out);
    out += drawing_text(form.drawing(), "");
    describe_children(form, nullptr, "", out);
    return out;
}

}  // namespace platform

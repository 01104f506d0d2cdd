/*
 * Records drawing calls as items and renders recorded items as text. The overloads lead to one
 * function per shape, which runs before_drawing, adds an item holding a copy of the current pen,
 * fill or font, and then moves the current point; later changes to the drawing state leave
 * recorded items alone. print_on also remembers where its run ended, so that the next run can tell
 * whether it carries on the line.
 */
#include "platform/display_list.h"

#include <type_traits>

#include "platform/model_text.h"

namespace platform {
namespace {

std::string pen_text(const Pen& pen) {
    std::string s = " " + colour_text(pen.colour);
    if (pen.width != 1) s += " width " + std::to_string(pen.width);
    if (pen.style != 0) s += " style " + std::to_string(pen.style);
    return s;
}

std::string point_text(double x, double y) { return number_text(x) + "," + number_text(y); }

std::string font_text(const Font& f) {
    std::string s = f.name + " " + number_text(f.size);
    if (f.bold) s += " bold";
    if (f.italic) s += " italic";
    if (f.underline) s += " underline";
    if (f.strikethrough) s += " strikethrough";
    return s;
}

std::string item_text(const DisplayItem& item) {
    return std::visit(
        [](const auto& it) -> std::string {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, LineItem>) {
                return "line " + point_text(it.x1, it.y1) + " " + point_text(it.x2, it.y2) + pen_text(it.pen);
            } else if constexpr (std::is_same_v<T, BoxItem>) {
                std::string s = "box " + point_text(it.x1, it.y1) + " " + point_text(it.x2, it.y2) + pen_text(it.pen);
                if (it.fill) s += " fill " + colour_text(*it.fill);
                return s;
            } else if constexpr (std::is_same_v<T, CircleItem>) {
                std::string s = "circle " + point_text(it.x, it.y) + " r" + number_text(it.radius) + pen_text(it.pen);
                // Angles are left out only when both are 0; equal nonzero angles, though also a
                // whole figure, are written out.
                if (it.start != 0 || it.end != 0) s += " from " + number_text(it.start) + " to " + number_text(it.end);
                if (it.aspect != 1) s += " aspect " + number_text(it.aspect);
                if (it.fill) s += " fill " + colour_text(*it.fill);
                return s;
            } else {
                // A continued run prints + in place of its recorded point, which rests on measured
                // text widths and is not where the run is drawn.
                std::string where = it.continues ? std::string("+") : point_text(it.x, it.y);
                return "text " + where + " " + quoted(it.text) + " " + font_text(it.font) + " " +
                       colour_text(it.colour);
            }
        },
        item);
}

}  // namespace

std::string DisplayList::to_text() const {
    std::string out;
    for (const DisplayItem& item : items) out += item_text(item) + "\n";
    return out;
}

void Canvas::add(DisplayItem item) {
    drawing_.items.push_back(std::move(item));
    ++drawing_.revision;
}

std::optional<Colour> Canvas::inside_fill() const {
    if (fill_style == 0) return fill_colour;
    return std::nullopt;
}

void Canvas::cls() {
    before_drawing();
    drawing_.items.clear();
    ++drawing_.revision;
    current_x = 0;
    current_y = 0;
    line_open_ = false;
}

void Canvas::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, fore_colour); }

void Canvas::line(double x1, double y1, double x2, double y2, Colour colour) {
    before_drawing();
    add(LineItem{x1, y1, x2, y2, pen(colour)});
    current_x = x2;
    current_y = y2;
}

void Canvas::line_to(double x, double y) { line(current_x, current_y, x, y, fore_colour); }

void Canvas::box(double x1, double y1, double x2, double y2, Colour colour, BoxFill fill) {
    before_drawing();
    // A filled box ignores the fill style; an outline box gets an inside colour only when
    // fill_style is 0.
    std::optional<Colour> inside = fill == BoxFill::filled ? std::optional<Colour>(colour) : inside_fill();
    add(BoxItem{x1, y1, x2, y2, pen(colour), inside});
    current_x = x2;
    current_y = y2;
}

void Canvas::circle(double x, double y, double radius) { circle(x, y, radius, std::nullopt, 0, 0, 1); }

void Canvas::circle(double x, double y, double radius, std::optional<Colour> colour, double start, double end,
                    double aspect) {
    before_drawing();
    add(CircleItem{x, y, radius, pen(colour.value_or(fore_colour)), start, end, aspect, inside_fill()});
    current_x = x;
    current_y = y;
}

void Canvas::print(std::string_view text) {
    print_on(text);
    current_x = 0;
    current_y += text_height();
    // Closes the line print_on has just opened; otherwise a later run placed back at that end
    // point would count as continuing it.
    line_open_ = false;
}

void Canvas::print_on(std::string_view text) {
    before_drawing();
    // Exact comparison works because the open point is a copy of the current point: after a run
    // from 0 to 300 the next one continues at 300, but not once current_x is set to 310.
    bool continues = line_open_ && current_x == open_x_ && current_y == open_y_;
    add(TextItem{current_x, current_y, std::string(text), font, fore_colour, continues});
    current_x += text_width(text);
    line_open_ = true;
    open_x_ = current_x;
    open_y_ = current_y;
}

double Canvas::text_width(std::string_view text) const { return platform::text_width(font, text); }

double Canvas::text_height() const { return platform::text_height(font); }

DisplayList Canvas::take_drawing() {
    DisplayList taken = std::move(drawing_);
    drawing_ = DisplayList{};
    // The count carries on from the drawing handed over, so 7 becomes 8 and the emptied surface
    // shows as changed.
    drawing_.revision = taken.revision + 1;
    line_open_ = false;
    return taken;
}

// Unlike cls, this does not run before_drawing, which loads the form in a picture box, because a
// form resets its controls during that very load. The revision still grows rather than restarting,
// so a repaint follows.
void Canvas::reset_canvas(const Appearance& appearance) {
    static_cast<Appearance&>(*this) = appearance;
    current_x = 0;
    current_y = 0;
    draw_width = 1;
    draw_style = 0;
    fill_style = 1;
    fill_colour = vbBlack;
    drawing_.items.clear();
    ++drawing_.revision;
    line_open_ = false;
}

}  // namespace platform

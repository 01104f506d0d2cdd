#pragma once
// The drawing surfaces of the legacy platform: a picture box, a form and a
// printer page each keep what was drawn on them as a display list (lines,
// boxes, circles and arcs, text runs), which the front end paints and tests
// print as text. Coordinates are twips, x to the right and y downwards.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/colour.h"
#include "platform/font.h"

namespace platform {

// The font and colours of a control, a form or a drawing surface.
struct Appearance {
    Font font;
    Colour fore_colour = vbButtonText;
    Colour back_colour = vbButtonFace;
};

struct Pen {
    Colour colour = vbBlack;
    int width = 1;  // DrawWidth, in pixels of the device
    int style = 0;  // DrawStyle: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none

    friend bool operator==(const Pen&, const Pen&) = default;
};

struct LineItem {
    double x1, y1, x2, y2;
    Pen pen;
};

struct BoxItem {
    double x1, y1, x2, y2;
    Pen pen;
    std::optional<Colour> fill;  // no value: the inside stays as it is
};

// A circle, an ellipse or an arc of one. Angles are radians counter-clockwise
// from 3 o'clock; equal start and end angles give the whole figure; a negative
// angle also draws the radius from the centre to that end. The aspect is the
// vertical extent over the horizontal one, the radius applying to the longer.
struct CircleItem {
    double x, y, radius;
    Pen pen;
    double start = 0, end = 0, aspect = 1;
    std::optional<Colour> fill;
};

// A run of text with its top left corner at (x, y). A run that continues the
// line of the run before it (printed after a Print that ended with ";") is
// drawn right after that run's last character, wherever that falls.
struct TextItem {
    double x, y;
    std::string text;
    Font font;
    Colour colour = vbBlack;
    bool continues = false;
};

using DisplayItem = std::variant<LineItem, BoxItem, CircleItem, TextItem>;

// What a surface holds, in drawing order. The revision grows with every
// change, so a front end repaints only when it moved.
struct DisplayList {
    std::vector<DisplayItem> items;
    int revision = 0;

    // One line per item, for golden tests:
    //   line 0,0 100,200 &H000000
    //   box 0,0 100,200 &HFFFFFF fill &HFFFFFF
    //   circle 50,50 r20 &H000000 from 0.01 to 3.141592 aspect 0.5
    //   text 170,2800 "Fuel type" Times New Roman 8 &H000000
    //   text + "next run" Courier New 9 bold &H0000C0
    [[nodiscard]] std::string to_text() const;
};

enum class BoxFill {
    outline,  // Line ... , B: the inside takes the fill style and fill colour
    filled,   // Line ... , BF: the inside takes the line's colour
};

// Drawing state and operations shared by picture boxes, forms and the printer.
class Canvas : public Appearance {
public:
    double current_x = 0;
    double current_y = 0;
    int draw_width = 1;
    int draw_style = 0;
    int fill_style = 1;  // 0 solid, 1 transparent
    Colour fill_colour = vbBlack;

    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
    virtual ~Canvas() = default;

    // Removes every drawing and moves the current point to 0, 0.
    void cls();
    // A line in the fore colour or the colour given; the current point moves
    // to its end.
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, Colour colour);
    // A line from the current point, as Line -(x, y).
    void line_to(double x, double y);
    // A rectangle between two corners; the current point moves to (x2, y2).
    void box(double x1, double y1, double x2, double y2, Colour colour, BoxFill fill);
    // A circle in the fore colour, or a figure as CircleItem describes it in
    // the colour given (none: the fore colour). The current point moves to the
    // centre.
    void circle(double x, double y, double radius);
    void circle(double x, double y, double radius, std::optional<Colour> colour, double start, double end,
                double aspect = 1);
    // Print text: a run at the current point, then the current point moves to
    // the start of the next line (x 0, y plus one line height).
    void print(std::string_view text);
    // Print text; : the run stays on its line and the current point moves to
    // the run's end.
    void print_on(std::string_view text);

    [[nodiscard]] double text_width(std::string_view text) const;
    [[nodiscard]] double text_height() const;

    [[nodiscard]] const DisplayList& drawing() const { return drawing_; }

protected:
    // Runs before every change of the drawing; a picture box loads its form here.
    virtual void before_drawing() {}
    // Puts drawing state and drawing back to their defaults.
    void reset_canvas(const Appearance& appearance);
    // Hands over what was drawn and leaves the surface empty.
    [[nodiscard]] DisplayList take_drawing();

private:
    void add(DisplayItem item);
    [[nodiscard]] Pen pen(Colour colour) const { return Pen{colour, draw_width, draw_style}; }
    [[nodiscard]] std::optional<Colour> inside_fill() const;

    DisplayList drawing_;
    // Where the last run printed with print_on ended; a run printed from
    // exactly there continues its line.
    bool line_open_ = false;
    double open_x_ = 0;
    double open_y_ = 0;
};

}  // namespace platform

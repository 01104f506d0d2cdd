/*
 * Draws control alternatives as stacked bars in a picture box by driving the window's own buttons.
 * Both scans mark the heading, clear the picture, then alternate between clicking a control-set
 * button and reading the recalculated fraction from the result labels, so the drawing depends on
 * each click having finished its recalculation. At the end they show the picture and restart the
 * timer that hides it. The digit written into the heading is the only record of which scan ran,
 * and the redraw relies on it.
 */
#include "evaluation/bar_display.h"

#include <string>

#include "evaluation/control_sets.h"
#include "evaluation/evaluation.h"
#include "platform/colour.h"
#include "platform/strings.h"

namespace evaluation {
namespace {

constexpr platform::Colour emitted_red = platform::rgb(200, 0, 0);
constexpr platform::Colour removed_blue = platform::rgb(0, 0, 200);
constexpr double kBarWidth = 100;
// Timer intervals are in milliseconds.
constexpr int kScan1Interval = 10000;
constexpr int kScan2Interval = 20000;

// The plot frame as the scans read it from Shape1 when they run.
struct Frame {
    double left, top, width, height;
    // Vertical coordinates grow downwards, so the bottom is the larger value and a higher level on
    // the plot is a smaller one.
    [[nodiscard]] double bottom() const { return top + height; }
};

Frame plot_frame(const Form1_form& f) {
    const platform::Shape& s = f.Shape1;
    return {static_cast<double>(s.left), static_cast<double>(s.top), static_cast<double>(s.width),
            static_cast<double>(s.height)};
}

// A result cell as the number its text begins with; empty text reads 0.
double cell(const Form1_form& f, int k) { return platform::val(f.Label3[k].caption); }

void mark_heading(Form1_form& f, char digit) {
    std::string& heading = f.Label18.caption;
    // A caption shorter than the digit's position is padded with blanks first, so that there is a
    // character to replace.
    if (static_cast<int>(heading.size()) < kHeadingSetDigit) heading.resize(kHeadingSetDigit, ' ');
    platform::mid_assign(heading, kHeadingSetDigit, 1, std::string(1, digit));
}

// The highlight colour for the numbers and the green half-height line.
void start_plot(Form1_form& f, const Frame& frame) {
    f.Picture1.fore_colour = platform::vbHighlight;
    // The middle of the frame marks a fraction of 0.5, on the same scale as the bars.
    double middle = frame.top + frame.height / 2;
    f.Picture1.line(frame.left, middle, frame.left + frame.width, middle, platform::qbcolor(2));
}

// The emitted part in red from the frame's bottom up to the fraction's
// level, the removed part in blue from there to the frame's top, and the
// alternative's number under them.
void draw_bar(Form1_form& f, const Frame& frame, double x, double fraction, int number) {
    platform::PictureBox& pic = f.Picture1;
    // With top 100, height 2000 and fraction 0.25, the bottom is 2100 and the level 1600: red
    // covers 2100 to 1600 and blue 1600 to 100.
    double level = frame.bottom() - fraction * frame.height;
    pic.box(x, frame.bottom(), x + kBarWidth, level, emitted_red, platform::BoxFill::filled);
    pic.box(x, frame.top, x + kBarWidth, level, removed_blue, platform::BoxFill::filled);
    pic.current_x = x - 50;
    pic.current_y = frame.bottom() + 100;
    pic.print(platform::str(number));
}

void show_and_restart(Form1_form& f) {
    f.Picture1.visible = true;
    // Switching the timer off and on starts its interval afresh; otherwise a countdown still
    // running from an earlier display could hide this one too soon.
    f.Timer1.set_enabled(false);
    f.Timer1.set_enabled(true);
}

}  // namespace

void Command9_Click(EvaluationContext& c, int index) {
    Form1_form& f = c.form;
    mark_heading(f, '1');
    f.Timer1.set_interval(kScan1Interval);
    f.Label22.visible = false;
    f.Picture1.cls();
    // Must precede the first button click, so that the scan does not continue from sets matched
    // earlier.
    c.state.matchsets.clear();
    Frame frame = plot_frame(f);
    start_plot(f, frame);
    // The first click comes before the count is read, because the list was just emptied. Without a
    // set the count is 0 and the loop, with its division by m, is not entered.
    Command2_Click(c, index);
    double fraction = cell(f, 17);
    int m = c.state.matchsets.count();
    for (int i = 1; i <= m; ++i) {
        // The middle of the i-th of m equal slots.
        double slot = frame.width / m;
        // The bar's left edge stands at the slot's middle: with left 200, width 3000 and three
        // sets, the bars start at 700, 1700 and 2700.
        double x = frame.left + i * slot - 0.5 * slot;
        draw_bar(f, frame, x, fraction, i);
        // The bar is drawn before the click, so each pass shows the set applied by the click
        // before it. In all there are m + 1 clicks, and the result of the last one is not drawn.
        Command2_Click(c, index);
        fraction = cell(f, 17);
    }
    show_and_restart(f);
}

void Command8_Click(EvaluationContext& c, int) {
    Form1_form& f = c.form;
    const int n = offered_suggestions(c);
    // Leaves before the heading or picture is touched, so an earlier display and the digit that
    // the redraw reads stay as they were.
    if (n == 0) return;
    platform::PictureBox& pic = f.Picture1;
    mark_heading(f, '2');
    // The width is kept here and put back at the end, since the thin fuel lines need a width of 1.
    int width = pic.draw_width;
    pic.draw_width = 1;
    f.Timer1.set_interval(kScan2Interval);
    pic.cls();
    f.Label22.visible = true;
    const platform::Label& fuels = f.Label22;
    for (int k = 1; k <= 4; ++k) {
        // A colour key beside the label: the four lines stand 120, 90, 60 and 30 units left of it,
        // in the colours of the fuel lines below.
        double x = fuels.left - 150 + 30 * k;
        pic.line(x, fuels.top, x, fuels.top + fuels.height, platform::qbcolor(k));
    }
    // Sets the suggestions back to their start so that the bar numbers agree with the suggestions
    // applied.
    c.state.suggestions.position = 0;
    Frame frame = plot_frame(f);
    start_plot(f, frame);
    for (int i = 1; i <= n; ++i) {
        // Here the click comes before the reading, so n clicks draw n bars and no further
        // suggestion is applied.
        Command4_Click(c, 1);
        double fraction = cell(f, 17);
        // The offset of 500 is fixed: with left 200, width 12000 and 12 suggestions, the first bar
        // starts at 200 + 1000 - 500 = 700.
        double x = frame.left + i * frame.width / n - 500;
        draw_bar(f, frame, x, fraction, i);
        for (int k = 1; k <= 4; ++k) {
            // The result cells lie four to a fuel: fuel 1 reads cells 0 and 2, fuel 4 cells 12 and
            // 14. A fuel whose first cell is empty or 0 gets no line, which also avoids dividing
            // by zero.
            double uncontrolled = cell(f, 4 * (k - 1));
            if (uncontrolled <= 0) continue;
            double emitted = cell(f, 4 * (k - 1) + 2);
            // The lines stand 30, 60, 90 and 120 units to the right of the bar's edge.
            double line_x = x + kBarWidth + 30 * k;
            pic.line(line_x, frame.bottom(), line_x, frame.bottom() - emitted / uncontrolled * frame.height,
                     platform::qbcolor(k));
        }
    }
    show_and_restart(f);
    pic.draw_width = width;
}

void redraw_bar_display(EvaluationContext& c) {
    const std::string& heading = c.form.Label18.caption;
    // The digit's position counts from 1, hence the subtraction. A heading that is too short or
    // holds another character leads to Scan 2.
    bool set1 = static_cast<int>(heading.size()) >= kHeadingSetDigit && heading[kHeadingSetDigit - 1] == '1';
    if (set1)
        Command9_Click(c, 1);
    else
        Command8_Click(c, 1);
}

void Picture1_Click(EvaluationContext& c) { c.form.Picture1.visible = false; }

void Timer1_Timer(EvaluationContext& c) {
    c.form.Picture1.visible = false;
    c.form.Timer1.set_enabled(false);
}

}  // namespace evaluation

#pragma once
// The bar display of the evaluation window: Scan 1 applies every matching
// set of control set 1 in turn, Scan 2 every control suggestion, and after
// each the picture box Picture1 gets a bar of the fraction of the fuels'
// mercury that the evaluation configuration emits (red, from the plot
// frame's bottom) and of the part removed (blue, up to its top); Scan 2 adds
// a thin line of each fuel's own fraction. Each alternative is applied for
// real through the control-set buttons, which recalculate. The display hides
// itself 10 s after Scan 1 and 20 s after Scan 2 (Timer1), or at once on a
// click.

#include <string_view>

namespace evaluation {

struct EvaluationContext;

// The heading's design caption; its 55th character names the control set
// that a scan drew.
inline constexpr std::string_view bar_display_heading = "Graphical Display of Control Suggestions (control set 2) ";
inline constexpr int kHeadingSetDigit = 55;

// "Scan 1", button element `index`: empties the matching sets, applies them
// through the control-set-1 button of that index, draws one bar per set in
// equal slots across the plot frame, shows the display and restarts the
// timer at 10 s. Without a set it shows the heading and the half-height line
// alone.
void Command9_Click(EvaluationContext& c, int index);

// "Scan 2": applies the suggestions 1 to 12 (1 to 9 for FBC) through the
// control-set-2 button, draws their bars and fuel lines, shows the display
// and restarts the timer at 20 s; the window is left on the last
// suggestion. With COAL GAS, which has no suggestions, it says so and draws
// and changes nothing.
void Command8_Click(EvaluationContext& c, int index);

// Draws the display again with the scan that its heading names.
void redraw_bar_display(EvaluationContext& c);

// A click on the display hides it; the timer runs on.
void Picture1_Click(EvaluationContext& c);
// The timer's tick hides the display and stops the timer.
void Timer1_Timer(EvaluationContext& c);

}  // namespace evaluation

#pragma once
// The evaluation calculation: one run over the window's four fuels, the body
// that calculates (evaluation.h) runs between its gates. It reads the
// window's boxes and its state (bintable, binmatches, methodshown,
// unitfactor, warnstate) and the bin table of the unit database through the
// context, finds the bin and emission modification factor of the existing
// and of the evaluated configuration of each fuel, and writes the result
// cells: uncontrolled, existing and evaluated mercury, bins and factors with
// their colours, and the reductions. A fuel whose figures go beyond the range
// of a number shows "too large" in its cells, with a tip naming the box that
// holds the value, and the totals and their tips leave it out; a result text
// too long for its cell is shortened from the right (its tip gives it whole).

#include <string>

namespace evaluation {

struct EvaluationContext;

// Kg of mercury per dry short ton and ppm over a year of twelve months,
// times the display unit (1 kg, 2.2046 lb).
[[nodiscard]] double conversion_factor(float unitfactor);

// The boiler/NOx category of an evaluated boiler type and NOx index; a pair
// without a category of its own keeps the existing one.
[[nodiscard]] int evaluated_category(int boiler_type, int nox, int existing);

// One run of the calculation.
void compute(EvaluationContext& c);

}  // namespace evaluation

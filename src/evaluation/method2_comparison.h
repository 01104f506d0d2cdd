#pragma once
// Section 6.4 of the long evaluation report: the evaluated configuration
// estimated a second way for each fuel, from the share of each mercury
// species that its devices capture and the split of the furnace's mercury
// into those species, with a 90% range of the removal built from the
// residual variance of that method against the measured tests.

#include "evaluation/emission_table.h"

namespace evaluation {

struct EvaluationContext;

// The removal range of a method-2 factor E: the removal 1 - E plus and minus
// 1.66 x (0.0369 x E)^0.5 x (78 / 77)^0.5, the upper end first; the ends are
// not limited to 0 or 1. A factor below 0 (captures above 1 in the device
// rows) counts as 0 for the spread.
struct RemovalRange {
    double sd = 0;
    double upper = 0;
    double lower = 0;
};
[[nodiscard]] RemovalRange method2_removal_range(double emf);

// Appends section 6.4 for fuel slots 0 to 3. Column 2 of the table receives
// each slot's species fractions (slot 4 the captures of the slot written
// last) and its mercury to the stack; column 3 (the mercury in each fuel) is
// read. A slot of the fuel "NONE" leaves one blank line (none for the first
// slot); fuel number 13, or a slot without mercury, gets the captures and
// the speciation but no combination and no range.
void method2_comparison(EvaluationContext& c, EmissionTable& emissiontable);

}  // namespace evaluation

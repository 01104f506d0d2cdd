#pragma once
// Completion of the fuel-class factor table for the speciation-by-fuel
// method, and the size correction text of a unit capacity.

#include <string>

#include "factors/table_types.h"

namespace factors {

// Clears the fractions of untested entries (fuel numbers 0 to 11, boiler/NOx
// categories 1 to 23) and gives every empty entry (efpart exactly 0) of fuel
// numbers 0 and 3 to 11 the average that missingmode chooses (0 the
// category's, 1 the fuel number's, 2 the boiler class's of that same fuel
// number, any other none), then the overall average where one is still
// empty. Averages weigh entries by their test counts (halves round to even)
// and are normalised to add up to 1; an average with nothing behind it, or
// whose fractions add up to 0, is 0, 0, 0. Test counts never change, and
// fuel numbers 1 and 2 are not filled.
void SETFUELCORRELATION(EmfactorfTable& emfactorf, int missingmode);

// The size-correction factor of a capacity in MW as text: "NO MWT" for
// exactly 0, "0.999" below 100 (negative included), a falling line to .15 at
// 150 MW and to 0 at 450 MW written with "#.####", and "0.000" from 450 MW.
// Nothing in the program calls it; it is kept, and tested, with the
// correlations it belongs to.
[[nodiscard]] std::string CORR25D(float mw);

}  // namespace factors

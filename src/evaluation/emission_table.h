#pragma once
// The amounts one report run of the evaluation calculation collects for its
// later sections, indexed [column][slot][species]:
//   column 0 the existing configuration, 1 the evaluated one, 2 the method-2
//   comparison, 3 the mercury in the fuel;
//   slot 0 to 3 the fuel boxes, 4 the combined fuels (or the shares one
//   section works with);
//   species 0 the total, 1 particulate, 2 oxidized, 3 elemental.
// Cells that a run never fills stay 0. The table lives for one run only.

#include <array>
#include <cstddef>

namespace evaluation {

using EmissionTable = std::array<std::array<std::array<double, 4>, 5>, 4>;

}  // namespace evaluation

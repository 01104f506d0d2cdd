#pragma once
// The estimate of one unit fuel under the calculation methods that model the
// controls instead of looking a bin up: the mercury leaving the boiler is
// split into its species (by method), then passed through the modelled
// particulate and SO2 controls month by month.
//
//   0  no speciation: the total mercury through the devices' total factors
//   1  the split of the fuel-and-boiler factor table
//   2  the split by fuel number (two fuel numbers averaged)
//   3  as 2, by fuel number and boiler
//   5  the split of the boiler's factor row

#include "database/options.h"
#include "estimate/unit_estimate.h"

namespace estimate {

// The unit's months 1 to 12, fuel slots 1 to 4, whose fuel is the code; slot
// by slot, months ascending within a slot. kg is the modelled emission (the
// total-factor path under method 0), total_path that path's amount, kg_in the
// mercury in the fuel burned. A method without a rule of its own models
// nothing and emits nothing.
[[nodiscard]] FuelEstimate method_fuel(const database::Tables& tables, const database::Options& options, int unit,
                                       int fuel_code, const Categories& categories);

}  // namespace estimate

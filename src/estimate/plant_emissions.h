#pragma once
// The per-plant figures that the national and plant reports leave in memory:
// column 0 the plant's short tons of mercury a year, 1 to 3 its particulate,
// oxidized and elemental kg, 4 the position of its state in the state list.
// Nothing is saved and no report reads them back.

#include "database/bounded_table.h"

namespace estimate {

using PlantEmissions = database::BoundedTable<double, 500, 4>;

}  // namespace estimate

#pragma once
// Names for the unit database tables that the factor engine reads and writes,
// so that a procedure can ask for the one table it needs.

#include "database/tables.h"

namespace factors {

using EmfactorTable = decltype(database::Tables::emfactor);      // (category, group)
using EmfactorfTable = decltype(database::Tables::emfactorf);    // (fuel number, boiler/NOx category)
using EmfactorfsTable = decltype(database::Tables::emfactorfs);  // (fuel number, coal-property class)
using BinindexTable = decltype(database::Tables::binindex);
using TestTable = decltype(database::Tables::test);
using UnitcTable = decltype(database::Tables::unitc);

// Groups of emfactor.
inline constexpr int kBoilerGroup = 0;
inline constexpr int kSo2Group = 1;
inline constexpr int kPmGroup = 2;

// The emfactor row of a category, or an all-zero row (as row 0, which no load
// or derivation fills) for a category outside 0 to 30.
[[nodiscard]] database::emfactorrec emfactor_row(const EmfactorTable& emfactor, int category, int group);

}  // namespace factors

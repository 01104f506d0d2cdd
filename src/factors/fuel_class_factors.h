#pragma once
// The fuel-class factor tables: the boiler-exit speciation and the boiler's
// total factor from the boiler tests, by fuel number (0 to 11, coal gas 62
// read as 0) and boiler/NOx category, and by fuel number and coal-property
// class. Both run at the end of the factor derivation.

#include <array>
#include <optional>

#include "factors/cell_statistics.h"
#include "factors/table_types.h"

namespace factors {

// Exit shares and the total factor ((T / 1000) x gas rate / 385.3) x 200.59
// over coal mercury x burn rate (1 without mercury in) of one boiler test;
// none for a test without exit mercury.
[[nodiscard]] std::optional<TestValues> fuel_class_values(const database::testrec& run);

// The coal-property classes 1 to 18 that a boiler test's coal meets
// (element 0 unused): sulfur above 1 %, ash above 8 %, mercury above
// 0.05 ppm and chlorine above 500 ppm, each alone and with ash. The stored
// values are compared in double precision.
[[nodiscard]] std::array<bool, 19> coal_classes(const database::testrec& run);

// Cells (f, 1 to 30) of emfactorf, with geometric means while efmean is 1.
// Share means are not rescaled; the total mean leaves out values of 0 (0
// when none remain). An empty cell is all zeros.
void derive_emfactorf(EmfactorfTable& emfactorf, const TestTable& test, int count, int efmean);

// Cells (f, 1 to 18) of emfactorfs, always with arithmetic means. An empty
// cell is 0 in count, shares and total and keeps its deviations.
void derive_emfactorfs(EmfactorfsTable& emfactorfs, const TestTable& test, int count);

}  // namespace factors

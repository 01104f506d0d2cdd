#pragma once
// The fuel-class factor tables of the emission factor summary tests: two
// tested fuels of boiler/NOx category 1 whose fractions do not add up to 1,
// an entry with factors but no tests, a fuel name and a category name
// longer than 20 characters, and the coal-property classes of fuel 3.

#include <memory>

#include "database/tables.h"
#include "factor_fixture.h"

namespace reportstest {

inline std::unique_ptr<database::Tables> fuel_class_tables() {
    auto t = testsupport::erased_tables();
    name_categories(*t);
    t->idfuel(3).name = "BITUMINOUS";
    t->idfuel(4).name = "SUBBITUMINOUS";
    t->idfuel(5).name = "LIGNITE FROM THE NORTHERN FIELDS";
    t->emfactor(1, 0).efname = "PC-WALL/NOX/SNCR/SCR-ALL";
    t->emfactorf(3, 1) = factor_entry("", {0.1f, 0.3f, 0.5f}, 0, 2, {0.01f, 0.02f, 0.03f});
    t->emfactorf(5, 1) = factor_entry("", {0.2f, 0.2f, 0.2f}, 0, 1, {0, 0, 0});
    t->emfactorf(4, 2) = factor_entry("", {0.5f, 0.5f, 0.5f}, 0, 0, {0.1f, 0.1f, 0.1f});
    t->emfactorfs(3, 1) = factor_entry("", {0.03f, 0.4f, 0.57f}, 0, 4, {0.01f, 0.1f, 0.1f});
    t->emfactorfs(3, 2) = factor_entry("", {0.02f, 0.2f, 0.78f}, 0, 3, {0.01f, 0.1f, 0.1f});
    t->emfactorfs(3, 5) = factor_entry("", {0.05f, 0.5f, 0.45f}, 0, 10, {0.01f, 0.1f, 0.1f});
    return t;
}

}  // namespace reportstest

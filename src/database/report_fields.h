#pragma once
// Fields of the unit tables as the data-check reports write them: whole
// fixed-width texts, so that the columns of a report line stay aligned.

#include <string>

#include "database/tables.h"

namespace database {

// The 50-character name of unit u's plant; blanks when the unit's plant
// number lies outside the plant table.
[[nodiscard]] inline std::string unit_plant_name(const Tables& t, int u) {
    const plantrec* plant = t.plant.find(t.idunit(u).plantno);
    return plant != nullptr ? plant->name.str() : std::string(50, ' ');
}

// The 20-character plant code of unit u's plant; blanks likewise.
[[nodiscard]] inline std::string unit_plant_code(const Tables& t, int u) {
    const idplantrec* plant = t.idplant.find(t.idunit(u).plantno);
    return plant != nullptr ? plant->pfcode.str() : std::string(20, ' ');
}

}  // namespace database

#pragma once
// The maintainers' unit listings: every unit of the database on its lines,
// with its fuels, its state and the mercury it emitted or burned.
//
// Each listing keeps its own rule of a plant without a state:
// - the units by state and region match the state code of states.prn
//   exactly; a state that matches no code gives an empty region and the
//   unit is still listed and counted;
// - the national unit summary takes the last state-list code that contains
//   the state text (a blank state falls to the last code).
// The national unit summary and the mercury loading tell cogeneration as the
// national report does (estimate/cogeneration.h).

#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "database/options.h"
#include "estimate/report_context.h"
#include "estimate/unit_estimate.h"

namespace estimate {

// The states of states.prn as the units by state and region read them: entry
// k of the k-th field, its code the field's first two characters and its
// region the field from its fourth character on (empty when shorter). At most
// 55 entries are kept.
struct StatesFile {
    struct Entry {
        std::string code;
        std::string region;
    };
    std::vector<Entry> entries;

    [[nodiscard]] static StatesFile parse(std::string bytes);
    // The region of the last entry whose code equals the state text; empty
    // when none does.
    [[nodiscard]] std::string region_of(std::string_view state) const;
};

// "Emissions of units by state and region": for each unit and each fuel of
// its plant the mercury emitted through the modelled particulate and SO2
// controls (never more than the mercury burned), then the national fuel tons
// and kg. Each unit-month without burn, or with burn and no mercury, so far
// in the unit's year, writes one error-log line.
void units_by_state_and_region(const database::Tables& tables, const StatesFile& states, const ReportContext& context,
                               database::ErrorLog& errorlog);

// "National Unit summary report": one line per unit with its cogeneration
// mark, plant, plant code, status, kg of mercury emitted (by the bin
// estimate) and state code among the first 54 items of the state list.
void national_unit_summary(Estimator& estimator, const database::Options& options,
                           const std::vector<std::string>& state_items, const ReportContext& context,
                           database::ErrorLog& errorlog);

// "Mercury loading at units": for each unit and each fuel of its plant the kg
// of mercury in the fuel burned, before any control, with the unit's model
// categories, then the national, non-cogeneration and cogeneration totals.
void mercury_loading(const database::Tables& tables, const database::Options& options, const ReportContext& context,
                     database::ErrorLog& errorlog);

}  // namespace estimate

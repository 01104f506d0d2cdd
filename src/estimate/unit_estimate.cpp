/*
 * Estimates one unit's mercury for one fuel code: the bin lookup supplies a factor and species
 * fractions, and the monthly sum applies them to the coal burned. The Estimator carries the last
 * bin and fractions from call to call, so lookups depend on their order.
 */
#include "estimate/unit_estimate.h"

#include <cstddef>

namespace estimate {

std::optional<int> Estimator::plant_of(int unit) const {
    int p = tables_.idunit(unit).plantno;
    // Callers use the one index in both tables, so it has to fit both.
    if (!tables_.plant.in_bounds(p) || !tables_.idplant.in_bounds(p)) return std::nullopt;
    return p;
}

Categories Estimator::categories_of(int unit) const {
    const database::unitcrec& u = tables_.unitc(unit);
    return Categories{u.boiler, u.so2, u.pm};
}

int Estimator::plant_fuel(int plant, int slot) const {
    return tables_.plant(plant).fuelno[static_cast<std::size_t>(slot)];
}

bool Estimator::plant_has_fuel(int plant) const {
    for (int j = 1; j <= database::kPlantFuelSlots; ++j)
        if (plant_fuel(plant, j) > 0) return true;
    return false;
}

FuelEstimate Estimator::lookup(int unit, int fuel_code, const Categories& c, const factors::ConfigurationIndex* rows) {
    factors::UnitBin found = factors::unitbinfactor(tables_.binindex, tables_.emfactor, options_, 0, fuel_code,
                                                    c.boiler, c.so2, c.pm, unit, rows);
    // Must run before the estimate is filled, since bin and fractions are read from the kept
    // values while the factor comes from this lookup.
    factors::keep_lookup(found, bin_, state_.unitspeciation);
    FuelEstimate e;
    e.bin = bin_;
    e.factor = found.factor;
    e.fractions = state_.unitspeciation;
    return e;
}

FuelEstimate Estimator::fuel(int unit, int fuel_code, const Categories& c, MeasuredTons* measured,
                             const factors::ConfigurationIndex* rows) {
    FuelEstimate e = lookup(unit, fuel_code, c, rows);
    // The unit's months lie side by side after its month 0; the unit's
    // bounds are checked once here.
    const database::unitcoalrec* months = &tables_.unitcoal(unit, 0);
    for (std::size_t s = 1; s <= 4; ++s)
        for (std::size_t m = 1; m <= static_cast<std::size_t>(database::kMonths); ++m) {
            const database::unitcoalrec& month = months[m];
            if (month.fuel[s] != fuel_code) continue;
            float t = month.burn[s];
            float x = month.conc[s];
            if (measured != nullptr) (x == 0 ? measured->without_hg : measured->with_hg) += t;
            e.tons += t;
            // For example 1000 tons at 0.1 ppm hold 0.09072 kg; a factor of 0.5 lets 0.04536 kg of
            // it be emitted.
            e.kg_in += kKgPerTonPpm * t * x;
            e.kg += e.factor * (kKgPerTonPpm * t * x);
        }
    return e;
}

}  // namespace estimate

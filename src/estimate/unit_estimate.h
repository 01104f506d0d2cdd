#pragma once
// The estimate of one unit and fuel, the arithmetic that every emissions
// report shares: the mercury in the fuel burned month by month (kg =
// 0.0009072 x dry short tons x ppm by weight) times the emission modification
// factor of the unit fuel's bin, split by the bin's species fractions.

#include <array>
#include <optional>

#include "database/tables.h"
#include "factors/bins.h"

namespace estimate {

// kg of mercury in one short ton of fuel at 1 ppm by weight.
inline constexpr double kKgPerTonPpm = 0.0009072;
// Short tons in one kg.
inline constexpr double kTonsPerKg = 0.0011023;

struct FuelEstimate {
    int bin = 0;
    double factor = 0;  // as estimates use it: capped at 1 while the option says so
    double tons = 0;    // fuel burned, dry short tons
    double kg = 0;      // mercury emitted
    factors::Speciation fractions;
    // The estimates that model the controls instead of looking a bin up
    // carry the species they modelled month by month, the mercury in the
    // fuel burned and the amount of their total-factor path; they have no bin.
    bool has_bin = true;
    std::optional<std::array<double, 3>> modelled;  // particulate, oxidized, elemental kg
    double kg_in = 0;
    double total_path = 0;
    [[nodiscard]] double part() const { return modelled ? (*modelled)[0] : fractions.part * kg; }
    [[nodiscard]] double oxid() const { return modelled ? (*modelled)[1] : fractions.oxid * kg; }
    [[nodiscard]] double elem() const { return modelled ? (*modelled)[2] : fractions.elem * kg; }
};

// The tons burned in unit-months whose mercury is not 0 and in those whose
// mercury is 0, kept in single precision. Each unit-month's burn goes into
// the sum on its own (never a unit fuel's subtotal first), which decides the
// seventh digit of a national total.
struct MeasuredTons {
    float with_hg = 0;
    float without_hg = 0;
};

// The model categories a lookup uses; the selected-area report may put its
// own particulate and SO2 category in place of the unit's.
struct Categories {
    int boiler = 0;
    int so2 = 0;
    int pm = 0;
};

// Runs the bin lookup and the monthly sum for a run of reports over the
// database. It keeps what the system keeps between lookups: the fractions of
// the bin last looked up (in the factor state) and the bin last given, which
// a lookup that gives none leaves in force.
class Estimator {
public:
    Estimator(database::Tables& tables, factors::FactorState& state, factors::LookupOptions options)
        : tables_(tables), state_(state), options_(options) {}

    // The plant index of unit u, or none when it lies outside the plant
    // table (a damaged unit record, which the reports skip).
    [[nodiscard]] std::optional<int> plant_of(int unit) const;
    [[nodiscard]] Categories categories_of(int unit) const;

    // The fuel code of plant slot j (1 to 10).
    [[nodiscard]] int plant_fuel(int plant, int slot) const;
    // True when some slot of the plant holds a code above 0.
    [[nodiscard]] bool plant_has_fuel(int plant) const;

    // The bin and factor of the unit's fuel alone, without the monthly sum.
    // A report that looks up many unit fuels may hand over an index of the
    // bin table's configuration rows as they stand.
    [[nodiscard]] FuelEstimate lookup(int unit, int fuel_code, const Categories& categories,
                                      const factors::ConfigurationIndex* rows = nullptr);
    // Looks the bin up for the unit's fuel and sums the unit's months 1 to
    // 12, fuel slots 1 to 4, whose fuel is that code; slot by slot, months
    // ascending within a slot. Adds each month's burn to `measured` when given.
    [[nodiscard]] FuelEstimate fuel(int unit, int fuel_code, const Categories& categories,
                                    MeasuredTons* measured = nullptr,
                                    const factors::ConfigurationIndex* rows = nullptr);
    [[nodiscard]] FuelEstimate fuel(int unit, int fuel_code) { return fuel(unit, fuel_code, categories_of(unit)); }

    [[nodiscard]] database::Tables& tables() { return tables_; }
    [[nodiscard]] const database::Tables& tables() const { return tables_; }

private:
    database::Tables& tables_;
    factors::FactorState& state_;
    factors::LookupOptions options_;
    int bin_ = 0;
};

}  // namespace estimate

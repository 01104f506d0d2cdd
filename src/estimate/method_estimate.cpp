/*
 * Estimates the mercury that one unit emits from one fuel, month by month. The mercury in the fuel
 * is split into three species by the chosen method, sent through the particulate stage, then
 * through the SO2 stage, and added to the year's estimate. Beside the species runs a single total
 * that only the devices' total factors reduce. Method 0 takes its emission from that total, since
 * its species stay zero.
 */
#include "estimate/method_estimate.h"

#include <cstddef>

#include "factors/control_models.h"
#include "factors/fuel_tables.h"

namespace estimate {

namespace {

// A category outside the factor tables reads as an all-zero row.
const database::emfactorrec& row_or_zero(const database::emfactorrec* row) {
    // Static, so that the reference handed back stays valid after the return.
    static const database::emfactorrec zero{};
    return row ? *row : zero;
}

// Method 1 reads the fuel-and-boiler table at the second fuel number; 1, 2
// and the numbers above 11 read the bituminous row 3.
int method1_fuel_number(int fuel_code) {
    // The code is the first fuel number times 100 plus the second: 305 reads row 5, while 302 and
    // 312 both read row 3.
    int f = fuel_code % 100;
    return (f == 1 || f == 2 || f > 11) ? 3 : f;
}

// Methods 2 and 3: the split of the second fuel number, averaged with the
// first one's unless that is 0 or 2.
template <class Split>
factors::FuelSplit blended_split(int fuel_code, Split split) {
    factors::FuelSplit s = split(fuel_code % 100);
    int first = fuel_code / 100;
    if (first != 0 && first != 2) {
        factors::FuelSplit s1 = split(first);
        s.part = (s.part + s1.part) / 2;
        s.elem = (s.elem + s1.elem) / 2;
        // The oxidized share is the remainder, so the averaged shares add up to 1. If the two
        // splits have particulate 0.2 and 0.4 and elemental 0.4 and 0.2, both averages are 0.3 and
        // oxidized becomes 0.4.
        s.oxid = 1 - s.part - s.elem;
    }
    return s;
}

struct Month {
    double part = 0, oxid = 0, elem = 0;  // p1, p2, p3
    double total = 0;                     // q

    [[nodiscard]] double sum() const { return part + oxid + elem; }
    void scale(double f) {
        part *= f;
        oxid *= f;
        elem *= f;
    }
    // One control stage: each species by its factor, the total path by the
    // total factor, and the species never above what entered the stage.
    void pass(const factors::SpeciesFactors& f, double total_factor, double cap) {
        part *= f.part;
        oxid *= f.oxid;
        elem *= f.elem;
        total *= total_factor;
        double s = sum();
        // Scaling all three by the same factor keeps their proportions: 6, 3 and 3 under a cap of
        // 10 become 5, 2.5 and 2.5. The total path is not capped.
        if (s > 0 && s > cap) scale(cap / s);
    }
};

}  // namespace

FuelEstimate method_fuel(const database::Tables& t, const database::Options& o, int unit, int fuel_code,
                         const Categories& c) {
    const database::emfactorrec& boiler_row = row_or_zero(t.emfactor.find(c.boiler, 0));
    const database::emfactorrec& fuel_row = row_or_zero(t.emfactorf.find(method1_fuel_number(fuel_code), c.boiler));
    const factors::PmControl pm = factors::pmcontrolmodel(t.emfactor, c.boiler, c.so2, c.pm);
    const factors::So2Control so2 = factors::so2controlmodel(t.emfactor, c.boiler, c.so2, c.pm);
    double pm_total = pm.factors.total;
    // Only the total factor is corrected, not the species factors. It therefore changes kg under
    // method 0 alone; under method 1 it shows just in total_path.
    if (o.fuelcorrect == 1) pm_total = factors::fuelremoval(pm.device1, pm.device2, pm.device3, pm_total, fuel_code);

    FuelEstimate e;
    e.has_bin = false;
    std::array<double, 3> species{0, 0, 0};
    for (std::size_t s = 1; s <= 4; ++s)
        for (int m = 1; m <= database::kMonths; ++m) {
            const database::unitcoalrec& month = t.unitcoal(unit, m);
            // Compared anew for each month, so a fuel that moves to another slot during the year
            // is still gathered whole.
            if (month.fuel[s] != fuel_code) continue;
            float tons = month.burn[s];
            e.tons += tons;
            double hin = kKgPerTonPpm * tons * month.conc[s];
            // Applied before kg_in is added up and before the split, so the first stage's cap
            // includes it too.
            if (o.ventcorrect == 1) hin *= boiler_row.eftotal;
            e.kg_in += hin;

            Month x;
            // Leaves x.total alone: methods 2, 3 and 5 keep it at 0, and their total_path is 0 as
            // well.
            auto split = [&](double part, double oxid, double elem) {
                x.part = hin * part;
                x.oxid = hin * oxid;
                x.elem = hin * elem;
            };
            switch (o.calcmethod) {
                case 0: x.total = hin; break;
                case 1:
                    split(fuel_row.efpart, fuel_row.efoxid, fuel_row.efelem);
                    x.total = hin * fuel_row.eftotal;
                    break;
                case 2: {
                    factors::FuelSplit f = blended_split(fuel_code, factors::fuelspeciation);
                    split(f.part, f.oxid, f.elem);
                    break;
                }
                case 3: {
                    factors::FuelSplit f =
                        blended_split(fuel_code, [&](int n) { return factors::fuelboilerspeciation(n, c.boiler); });
                    split(f.part, f.oxid, f.elem);
                    break;
                }
                case 5: split(boiler_row.efpart, boiler_row.efoxid, boiler_row.efelem); break;
                default: break;
            }
            x.pass(pm.factors, pm_total, hin);
            // Must follow the particulate stage: x.sum() is evaluated before the call changes x,
            // so the cap is what that stage let through, not hin.
            x.pass(so2.factors, so2.factors.total, x.sum());
            e.kg += o.calcmethod == 0 ? x.total : x.sum();
            species[0] += x.part;
            species[1] += x.oxid;
            species[2] += x.elem;
            e.total_path += x.total;
        }
    e.modelled = species;
    return e;
}

}  // namespace estimate

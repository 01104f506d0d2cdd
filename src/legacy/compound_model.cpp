/*
 * Multiplies one unit's coal burn by up to three factors, and reports the further factor products
 * for all three fuels.
 */
#include "legacy/compound_model.h"

namespace legacy {

CompoundEmission compoundemis(const CompoundModel& model, int row, int c) {
    const compunitrec u = model.compunit.in_bounds(row) ? model.compunit(row) : compunitrec{};
    const auto F = [&](int set) -> double {
        if (!model.compfactor.in_bounds(set) || c < 0 || c > compound_model_compounds) return 0;
        return model.compfactor(set).value[static_cast<std::size_t>(c)];
    };
    CompoundEmission e;
    if (u.coalburn > 0) {
        const double f1 = F(u.coalrow1);
        // A coalburn of 1000 and a first factor of 2 give 1000 x 0.0000908 x 2 = 0.1816.
        e.coal = u.coalburn * (0.0001 * 908) / 1000 * f1;
        e.coalfactor = f1;
    }
    double oil2 = 1, oil3 = 1, gas2 = 1, gas3 = 1;
    if (!(u.oilburn > 0)) {
        oil2 = F(u.oilrow2);
        oil3 = F(u.oilrow3);
    }
    if (!(u.gasburn > 0)) {
        gas2 = F(u.gasrow2);
        gas3 = F(u.gasrow3);
    }
    // Applied even without coal: the emission stays 0, but coalfactor becomes this product instead
    // of 1.
    const double coal23 = F(u.coalrow2) * F(u.coalrow3);
    e.coal *= coal23;
    e.oil *= oil2 * oil3;
    e.gas *= gas2 * gas3;
    e.coalfactor *= coal23;
    e.oilfactor = oil2 * oil3;
    e.gasfactor = gas2 * gas3;
    return e;
}

void estimatemissing(int) {}

}  // namespace legacy

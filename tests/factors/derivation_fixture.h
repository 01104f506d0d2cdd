#pragma once
// Eleven test runs for the factor derivation: five boiler tests (one without
// exit mercury), four particulate-control tests (one of category 0) and two
// SO2-control tests (one without inlet mercury).

#include <gtest/gtest.h>

#include "bin_fixture.h"

namespace factors::fixtures {

using testsupport::Species;

struct Coal {
    float sulfur, ash, mercury, chlorine;  // a boiler test keeps ash, mercury, chlorine in its inlet fields
};

inline void add_boiler_test(database::Tables& t, int category, int fuel, Species out, float hgcoal, float burnrate,
                            float gasrate, Coal coal) {
    database::testrec& r =
        testsupport::UnitDatabase(t).run(1, "BOILER", "1", {coal.ash, coal.mercury, coal.chlorine}, out);
    r.unittype = static_cast<database::Byte>(category);
    r.fuelnumber = static_cast<database::Integer>(fuel);
    r.hgcoal = hgcoal;
    r.burnrate = burnrate;
    r.gasrate = gasrate;
    r.sulfur = coal.sulfur;
}

inline void add_control_test(database::Tables& t, int type, int category, Species in, Species out, float o2in = 6,
                             float o2out = 6) {
    testsupport::UnitDatabase(t).run(type, "CONTROL", "1", in, out, o2in, o2out).unittype =
        static_cast<database::Byte>(category);
}

inline database::Tables derivation_fixture() {
    database::Tables t;
    t.idfuel(3).name = "BITUMINOUS";
    t.idfuel(4).name = "SUBBITUMINOUS";
    // Mercury in 0.1 ppm x 100000 kg/hr = 10 g/hr; out 10 ug x gas rate / 1e6.
    add_boiler_test(t, 1, 3, {1, 3, 6}, 0.1f, 100000, 1000000, {2, 10, 0.1f, 600});    // total 1
    add_boiler_test(t, 1, 3, {2, 2, 6}, 0.1f, 100000, 500000, {0.5f, 5, 0.05f, 500});  // total 0.5
    add_boiler_test(t, 1, 4, {3, 1, 6}, 0, 100000, 1000000, {1, 8, 0.02f, 100});       // no mercury in: total 1
    add_boiler_test(t, 2, 62, {0, 5, 5}, 0.1f, 100000, 200000, {1, 8, 0.02f, 100});    // coal gas, total 0.2
    add_boiler_test(t, 1, 3, {0, 0, 0}, 0.1f, 100000, 1000000, {1, 8, 0.02f, 100});    // no exit mercury
    add_control_test(t, 3, 1, {2, 4, 4}, {1, 1, 1});
    add_control_test(t, 3, 1, {0, 4, 4}, {0.5f, 2, 1}, 3, 6);  // no inlet particulate; O2 correction 1.2
    add_control_test(t, 3, 1, {1, 1, 2}, {0.5f, 0.5f, 0.5f});
    add_control_test(t, 3, 0, {1, 1, 1}, {1, 1, 1});  // category 0 enters no cell
    add_control_test(t, 2, 4, {1, 1, 1}, {1, 0.5f, 0.5f});
    add_control_test(t, 2, 4, {0, 0, 0}, {1, 1, 1});  // no inlet mercury
    return t;
}

// The eight numbers of an emfactorrec cell after its name.
struct Expected {
    float ntests, part, oxid, elem, total, sdpart, sdoxid, sdelem;
};

inline void expect_cell(const database::emfactorrec& r, const Expected& e) {
    EXPECT_EQ(r.ntests, e.ntests);
    EXPECT_NEAR(r.efpart, e.part, 1e-5);
    EXPECT_NEAR(r.efoxid, e.oxid, 1e-5);
    EXPECT_NEAR(r.efelem, e.elem, 1e-5);
    EXPECT_NEAR(r.eftotal, e.total, 1e-5);
    EXPECT_NEAR(r.sdpart, e.sdpart, 1e-5);
    EXPECT_NEAR(r.sdoxid, e.sdoxid, 1e-5);
    EXPECT_NEAR(r.sdelem, e.sdelem, 1e-5);
}

}  // namespace factors::fixtures

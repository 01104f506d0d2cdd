#pragma once
// A small bin table with test runs for the bin listings: bin 7 fed by one
// boiler test (coal to stack) and two particulate-control tests (across the
// control, one with a non-detect outlet), bin 9 by one SO2-control test, the
// series bin 12 by a last-control row, and bin 14 by a run without inlet
// mercury, so that it has no usable run.

#include "database/tables.h"
#include "support/unit_database.h"

namespace factors::fixtures {

inline database::Tables bin_fixture() {
    database::Tables t;
    t.emfactor(1, 0).efname = "DRY BOTTOM/LNB";
    t.emfactor(1, 2).efname = "ESP-CS";
    t.emfactor(4, 1).efname = "NONE";
    t.unitc(5).boiler = 1;
    t.unitc(5).pm = 1;
    t.unitc(5).so2 = 4;

    testsupport::UnitDatabase db(t);
    db.translation(1, "PLANT A UNIT 1", 7, 0, 203, 5)
        .translation(2, "PLANT B UNIT 2", 7, 1, 203, 5)
        .translation(3, "PLANT C 3", 9, 1, 204, 5)
        .translation(4, "PLANT D 4", 12, 2, 203, 5)
        .translation(5, "PLANT E", 14, 1, 205, 5);

    // Coal to stack: 0.1 ppm x 200000 kg/hr = 20 g/hr in, 2e6 DSCM/hr x 8 ug = 16 g/hr out.
    db.run(1, "PLANT A UNIT 1", "1", {5, 0.1f, 300}, {0.8f, 3.2f, 4.0f});
    t.test(1).hgcoal = 0.1f;
    t.test(1).burnrate = 200000;
    t.test(1).gasrate = 2000000;
    // Across the control with O2 6 in and 9 out: 15 / 12 x 4.84 / 10 = 0.605.
    db.run(3, "PLANT B UNIT 2", "1", {2, 4, 4}, {0.24f, 2.0f, 2.6f}, 6, 9);
    // The outlet particulate was a non-detect, stored as half its limit of 0.2.
    db.run(3, "PLANT B UNIT 2", "2", {1, 5, 4}, {0.1f, 2.9f, 3.0f});
    db.run(2, "PLANT C 3", "1", {0, 5, 5}, {0, 1, 1.5f});
    db.run(3, "PLANT D 4", "1", {2, 3, 5}, {0, 1, 2});
    db.run(1, "PLANT D 4", "1", {5, 0.1f, 300}, {1, 1, 1});  // a boiler test on a series row gives nothing
    db.run(3, "PLANT E", "1", {0, 0, 0}, {1, 1, 1});

    db.bin(7, 0.5f, {0.3f, 0.3f, 0.4f});
    db.bin(9, 0.9f, {0.3f, 0.3f, 0.4f});
    db.bin(12, 0.35f, {0.2f, 0.2f, 0.6f});  // the combined factor of the series
    db.bin(14, 0.42f, {0.1f, 0.2f, 0.7f});
    db.bin(45, 1, {1, 1, 1});
    return t;
}

}  // namespace factors::fixtures

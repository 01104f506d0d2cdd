#pragma once
// Test runs at five sites with the translation rows and tested units behind
// them, for the matching sets of the evaluation window. The tested units are
// 11 (CONV/PC with SCR, particulate 2, SO2 5), 12 (CONV/PC, 15, 10), 13
// (CYCLONE, 4, 3) and 14 (CONV/PC, 8, 1). Site D has two translation rows,
// of which the last (bin 0, unit 14) counts; site E names a unit outside the
// unit table; site X has no row. With fuel numbers 3 and 5 in the fuel boxes
// and CONV/PC, the sets are bins 7 (site A), 0 (site D) and 12 (site B).
//
// Header-only, like unit_database.h.

#include <utility>

#include "database/tables.h"
#include "support/unit_database.h"

namespace testsupport {

inline void add_tested_sites(database::Tables& t) {
    auto unit = [&](int u, int boiler, int pm, int so2) {
        t.unitc(u).boiler = static_cast<database::Integer>(boiler);
        t.unitc(u).pm = static_cast<database::Integer>(pm);
        t.unitc(u).so2 = static_cast<database::Integer>(so2);
    };
    unit(11, 19, 2, 5);
    unit(12, 1, 15, 10);
    unit(13, 7, 4, 3);
    unit(14, 1, 8, 1);
    UnitDatabase db(t);
    db.translation(1, "SITE A", 7, 1, 3, 11)
        .translation(2, "SITE B", 12, 1, 5, 12)
        .translation(3, "SITE C", 3, 1, 3, 13)
        .translation(4, "SITE D", 5, 1, 3, 12)
        .translation(5, "SITE D", 0, 1, 3, 14)
        .translation(6, "SITE E", 9, 1, 3, 3000);
    const Species hg{1, 1, 1};
    const std::pair<const char*, int> runs[] = {
        {"SITE A", 3}, {"SITE A", 3},  // one set for two runs of a bin
        {"SITE C", 3},                 // a cyclone
        {"SITE B", 5}, {"SITE X", 3},  // no translation row: bin 90
        {"SITE D", 3},                 // bin 0, a real bin
        {"SITE B", 1},                 // fuel 1 as stored; no fuel box compares with 1
        {"SITE E", 3},
    };
    t.set_test_count(0);
    for (auto [site, fuel] : runs) db.run(1, site, "1", hg, hg).fuelnumber = static_cast<database::Integer>(fuel);
}

}  // namespace testsupport

#pragma once
// The small test-run fixture of the factor report tests: boiler tests of
// boiler/NOx category 1 whose material-balance ratios are exactly 0.5, 1.5,
// 2 and 0.25, one without coal mercury, and particulate-control tests of
// category 1: one O2-corrected, one with an inlet species of 0 and one with
// an outlet O2 of 21 percent.

#include <memory>
#include <string_view>

#include "database/tables.h"
#include "support/unit_database.h"

namespace reportstest {

using testsupport::Species;

inline database::emfactorrec factor_entry(std::string_view name, Species f, float total, float ntests, Species sd) {
    database::emfactorrec e;
    e.efname = name;
    e.efpart = f.part;
    e.efoxid = f.oxid;
    e.efelem = f.elem;
    e.eftotal = total;
    e.ntests = ntests;
    e.sdpart = sd.part;
    e.sdoxid = sd.oxid;
    e.sdelem = sd.elem;
    return e;
}

// Every category of the three groups named ("BOILER 7", "SO2 3", "PM 12"),
// with no factors.
inline void name_categories(database::Tables& t) {
    for (int c = 1; c <= database::kCategories; ++c) {
        t.emfactor(c, 0).efname = "BOILER " + std::to_string(c);
        t.emfactor(c, 1).efname = "SO2 " + std::to_string(c);
        t.emfactor(c, 2).efname = "PM " + std::to_string(c);
    }
}

// A boiler test of category 1 burning 0.125 ppm coal at 8000 kg/hr (1 g/hr
// of mercury) into 100000 DSCM/hr of flue gas.
inline database::testrec& boiler_test(testsupport::UnitDatabase& db, std::string_view site, std::string_view run,
                                      Species out) {
    database::testrec& r = db.run(1, site, run, {0, 0, 0}, out);
    r.hgcoal = 0.125f;
    r.burnrate = 8000;
    r.gasrate = 100000;
    r.fuelnumber = 3;
    r.hgmethod = 2;
    return r;
}

inline std::unique_ptr<database::Tables> eight_runs() {
    auto t = testsupport::erased_tables();
    name_categories(*t);
    t->idfuel(3).name = "BITUMINOUS";
    t->emfactor(1, 0) = factor_entry("PC-WALL/NOX", {0.02f, 0.3f, 0.68f}, 0.95f, 4, {0.01f, 0.1f, 0.2f});
    t->emfactor(1, 2) = factor_entry("ESP-CS", {0.4f, 0.6f, 0.9f}, 0.7f, 1, {0.05f, 0.15f, 0.25f});
    testsupport::UnitDatabase db(*t);
    boiler_test(db, "SITE A", "1", {0.5f, 1.5f, 3});                 // ratio 0.5
    boiler_test(db, "SITE A", "2", {1.5f, 4.5f, 9});                 // ratio 1.5
    boiler_test(db, "SITE B", "1", {2, 6, 12});                      // ratio 2
    boiler_test(db, "SITE B", "2", {0.25f, 0.75f, 1.5f});            // ratio 0.25
    boiler_test(db, "SITE C", "1", {1, 1, 1}).hgcoal = 0;            // no coal mercury
    db.run(3, "SITE D", "1", {1, 2, 4}, {0.5f, 1, 1}, 7, 9);         // flow ratio 14/12
    db.run(3, "SITE D", "2", {1, 0, 4}, {0.5f, 1, 1});               // no oxidized inlet
    db.run(3, "SITE E", "1", {1, 2, 4}, {0.5f, 0.5f, 0.5f}, 6, 21);  // outlet O2 of 21
    return t;
}

}  // namespace reportstest

#pragma once
// A small bin table with test runs for the bin listings: bin 7 fed by one
// boiler test (coal to stack) and two particulate-control tests (across the
// control, one with a non-detect outlet), bin 9 by one SO2-control test, the
// series bin 12 by a last-control row, and bin 14 by a run without inlet
// mercury, so that it has no usable run.

#include <string>
#include <string_view>

#include "database/report_buffer.h"
#include "database/tables.h"

namespace factors::testing {

struct Species {
    float part, oxid, elem;
};

inline void add_run(database::Tables& t, int type, std::string_view site, std::string_view runid, Species in,
                    Species out, float o2in = 6, float o2out = 6) {
    int k = t.test_count() + 1;
    database::testrec& r = t.test(k);
    r.testtype = static_cast<database::Byte>(type);
    r.unittype = 1;
    r.testsite = site;
    r.runid = runid;
    r.hgpartin = in.part;
    r.hgoxin = in.oxid;
    r.hgelemin = in.elem;
    r.hgpartout = out.part;
    r.hgoxout = out.oxid;
    r.hgelemout = out.elem;
    r.o2in = o2in;
    r.o2out = o2out;
    t.set_test_count(k);
}

inline void add_translation(database::Tables& t, int row, std::string_view name, int bin, int line, int fuel) {
    database::binindexrec& r = t.binindex(row);
    r.testname = name;
    r.testcode = static_cast<database::Integer>(bin);
    r.testunit = 5;
    r.testline = static_cast<database::Byte>(line);
    r.testfuel = static_cast<database::Integer>(fuel);
}

inline void set_bin(database::Tables& t, int bin, float efactor, Species s) {
    database::binindexrec& r = t.binindex(bin);
    r.efactor = efactor;
    r.specpart = s.part;
    r.specoxid = s.oxid;
    r.specelem = s.elem;
}

inline database::Tables bin_fixture() {
    database::Tables t;
    t.emfactor(1, 0).efname = "DRY BOTTOM/LNB";
    t.emfactor(1, 2).efname = "ESP-CS";
    t.emfactor(4, 1).efname = "NONE";
    t.unitc(5).boiler = 1;
    t.unitc(5).pm = 1;
    t.unitc(5).so2 = 4;

    add_translation(t, 1, "PLANT A UNIT 1", 7, 0, 203);
    add_translation(t, 2, "PLANT B UNIT 2", 7, 1, 203);
    add_translation(t, 3, "PLANT C 3", 9, 1, 204);
    add_translation(t, 4, "PLANT D 4", 12, 2, 203);
    add_translation(t, 5, "PLANT E", 14, 1, 205);

    // Coal to stack: 0.1 ppm x 200000 kg/hr = 20 g/hr in, 2e6 DSCM/hr x 8 ug = 16 g/hr out.
    add_run(t, 1, "PLANT A UNIT 1", "1", {5, 0.1f, 300}, {0.8f, 3.2f, 4.0f});
    t.test(1).hgcoal = 0.1f;
    t.test(1).burnrate = 200000;
    t.test(1).gasrate = 2000000;
    // Across the control with O2 6 in and 9 out: 15 / 12 x 4.84 / 10 = 0.605.
    add_run(t, 3, "PLANT B UNIT 2", "1", {2, 4, 4}, {0.24f, 2.0f, 2.6f}, 6, 9);
    // The outlet particulate was a non-detect, stored as half its limit of 0.2.
    add_run(t, 3, "PLANT B UNIT 2", "2", {1, 5, 4}, {0.1f, 2.9f, 3.0f});
    add_run(t, 2, "PLANT C 3", "1", {0, 5, 5}, {0, 1, 1.5f});
    add_run(t, 3, "PLANT D 4", "1", {2, 3, 5}, {0, 1, 2});
    add_run(t, 1, "PLANT D 4", "1", {5, 0.1f, 300}, {1, 1, 1});  // a boiler test on a series row gives nothing
    add_run(t, 3, "PLANT E", "1", {0, 0, 0}, {1, 1, 1});

    set_bin(t, 7, 0.5f, {0.3f, 0.3f, 0.4f});
    set_bin(t, 9, 0.9f, {0.3f, 0.3f, 0.4f});
    set_bin(t, 12, 0.35f, {0.2f, 0.2f, 0.6f});  // the combined factor of the series
    set_bin(t, 14, 0.42f, {0.1f, 0.2f, 0.7f});
    set_bin(t, 45, 1, {1, 1, 1});
    return t;
}

// Lines 1 to the line count, one per text line.
inline std::string report_text(const database::ReportBuffer& report) {
    std::string out;
    for (int i = 1; i <= report.linecount; ++i) out += report.reportlines[static_cast<std::size_t>(i)] + "\n";
    return out;
}

}  // namespace factors::testing

#pragma once
// The fixture builder of the tests: tables of a small unit database, written
// record by record in the form the imports leave them, so that a test shows
// in a few lines the plants, units, analyses, fuel burns and test runs it
// needs. Every suite that works on the unit tables builds them here.
//
//     auto t = testsupport::erased_tables();
//     testsupport::UnitDatabase(*t).plant(1, "PLANT A", "P1").unit(1, 1, 1, "1").burn(1, 3, 1, 203, 100);
//
// Header-only, so that a test binary links nothing more than the database
// library it already uses.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "database/tables.h"
#include "database/working_files.h"

namespace testsupport {

// Tables as "Erase all data" leaves them, with the fuel names preset as the
// start-up load does, so the code registry can register into every table.
// (A default-constructed Tables holds NUL names instead.)
[[nodiscard]] inline std::unique_ptr<database::Tables> erased_tables() {
    auto t = std::make_unique<database::Tables>();
    database::cmderase(*t);
    database::preset_idfuel(*t);
    return t;
}

// Particulate, oxidized and elemental mercury of a test run's inlet or outlet.
struct Species {
    float part, oxid, elem;
};

// Writes records into tables it is handed; each call returns the builder, or
// the record written where a test goes on to set further fields.
class UnitDatabase {
public:
    explicit UnitDatabase(database::Tables& tables) : t_(tables) {}

    // Fuel name n.
    UnitDatabase& fuel(int n, std::string_view name) {
        t_.idfuel(n).name = name;
        return *this;
    }

    // Plant p with its name and plant code (left as it was when none is
    // given); the plant count rises to p.
    UnitDatabase& plant(int p, std::string_view name, std::string_view pfcode = {}) {
        t_.plant(p).name = name;
        if (!pfcode.empty()) t_.idplant(p).pfcode = pfcode;
        t_.set_plant_count(std::max(t_.plant_count(), p));
        return *this;
    }

    // Unit u with unit id `id` in place `place` (1 to 35) of plant p; the
    // unit count rises to u. The unit's characteristics stay as they were.
    UnitDatabase& unit(int u, int p, int place, std::string_view id) {
        t_.idplant(p).units[static_cast<std::size_t>(place)] = static_cast<database::Integer>(u);
        t_.idunit(u).plantno = static_cast<database::Integer>(p);
        t_.idunit(u).unitname = id;
        t_.set_unit_count(std::max(t_.unit_count(), u));
        return *this;
    }

    // One more fuel mercury analysis of plant p, month and fuel code.
    UnitDatabase& analysis(int p, int month, int fuel, float mercury) {
        const int r = t_.meas_count() + 1;
        database::measrec& row = t_.meas(r);
        row.plantno = static_cast<database::Integer>(p);
        row.month = static_cast<database::Integer>(month);
        row.fuel = static_cast<database::Integer>(fuel);
        row.mercury = mercury;
        t_.set_meas_count(r);
        return *this;
    }

    // Unit u burns `tons` of fuel code `fuel` in fuel slot `slot` (1 to 4) of
    // a month.
    UnitDatabase& burn(int u, int month, int slot, int fuel, float tons) {
        database::unitcoalrec& m = t_.unitcoal(u, month);
        m.fuel[static_cast<std::size_t>(slot)] = static_cast<database::Integer>(fuel);
        m.burn[static_cast<std::size_t>(slot)] = tons;
        return *this;
    }

    // One more emission test run of a type (1 boiler, 2 SO2 control,
    // 3 particulate control) on a unit of type 1, with its site, run id,
    // inlet and outlet mercury and O2; the run count rises by one.
    database::testrec& run(int type, std::string_view site, std::string_view runid, Species in, Species out,
                           float o2in = 6, float o2out = 6) {
        const int k = t_.test_count() + 1;
        database::testrec& r = t_.test(k);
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
        t_.set_test_count(k);
        return r;
    }

    // Translation row `row`: the runs of the test site `name` feed `bin`
    // through a test line (0 coal to stack, 1 across a control, 2 last
    // control of a series); the tested unit and its fuel describe the row.
    UnitDatabase& translation(int row, std::string_view name, int bin, int line, int fuel, int tested_unit) {
        database::binindexrec& r = t_.binindex(row);
        r.testname = name;
        r.testcode = static_cast<database::Integer>(bin);
        r.testunit = static_cast<database::Integer>(tested_unit);
        r.testline = static_cast<database::Byte>(line);
        r.testfuel = static_cast<database::Integer>(fuel);
        return *this;
    }

    // The stored factor and species fractions of a bin.
    UnitDatabase& bin(int bin, float efactor, Species fractions) {
        database::binindexrec& r = t_.binindex(bin);
        r.efactor = efactor;
        r.specpart = fractions.part;
        r.specoxid = fractions.oxid;
        r.specelem = fractions.elem;
        return *this;
    }

private:
    database::Tables& t_;
};

}  // namespace testsupport

#pragma once
// A small unit database for the emissions reports, and the golden-text
// comparison of whole report buffers.
//
// Plants (state, plant code, fuels):
//   1 NORTH RIVER  OH  "10002"    203, 204   cogeneration by its number
//   2 LAKESIDE     PA  "12345-A"  203        not: the code holds "-"
//   3 AESHI POWER  TX  "AESHI12"  205        cogeneration by its name
//   4 HILLTOP      blank "10001"  none       not: 10001 is not above 10001
// Units:
//   1 plant 1, fuel 203 in bin 5 (factor .4), burn and mercury all year
//   2 plant 1, fuels 203 (bin 5) and 204 in bin 7, whose stored factor 1.3
//     is used as 1
//   3 plant 2, fuel 203 in a configuration no row lists: bin 90
//   4 plant 2, fuel 203 with SO2 category 1 and particulate 15: unity bin 45
//   5 plant 3, fuel 205 in bin 12; January and February burn without mercury
//   6 plant 4, no fuel at its plant: "did not burn"
//   7 plant 3, burned only fuel 203, which its plant does not list
// Test runs 1 and 2 at "SITE A" translate into bin 5 (factors .4 and .5), so
// a bin listing of bin 5 stores .45; bin 7 has no runs.
// The unit-type census (fixture_census) and the control factors of the
// methods without bins (fixture_control_factors) are added by the tests that
// use them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/tables.h"
#include "database/working_files.h"
#include "support/unit_database.h"

namespace estimatetest {

using database::Integer;

// The state list as start-up fills it from "OH 5", "PA 3", "TX 6", "AK 10".
inline std::vector<std::string> fixture_states() { return {"OH   (  5)", "PA   (  3)", "TX   (  6)", "AK   ( 10)"}; }

inline void set_burn(database::Tables& t, int unit, int month, int slot, int fuel, float tons, float ppm,
                     int count = 3) {
    database::unitcoalrec& c = t.unitcoal(unit, month);
    auto s = static_cast<std::size_t>(slot);
    c.fuel[s] = static_cast<Integer>(fuel);
    c.burn[s] = tons;
    c.conc[s] = ppm;
    c.count[s] = static_cast<Integer>(count);
}

inline void set_configuration(database::Tables& t, int row, int bin, int fuel, int boiler, int pm, int so2) {
    database::binindexrec& r = t.binindex(row);
    r.unitcode = static_cast<database::Byte>(bin);
    r.unitfuel = static_cast<Integer>(fuel);
    r.unitboiler = static_cast<database::Byte>(boiler);
    r.unitpm = static_cast<database::Byte>(pm);
    r.unitso2 = static_cast<database::Byte>(so2);
}

inline void set_unit(database::Tables& t, int u, int plant, int place, const char* id, int boiler, int pm, int so2) {
    testsupport::UnitDatabase(t).unit(u, plant, place, id);
    database::unitcrec& c = t.unitc(u);
    c.plantno = static_cast<Integer>(plant);
    c.ownerno = 1;
    c.operatorno = 1;
    c.boilerid = id;
    c.boiler = static_cast<database::Byte>(boiler);
    c.pm = static_cast<database::Byte>(pm);
    c.so2 = static_cast<database::Byte>(so2);
    c.boilerspec = 1;
    c.pmspec = 1;
    c.scrubspec = 1;
    c.noxspec = 1;
}

inline void set_plant(database::Tables& t, int p, const char* name, const char* state, const char* pfcode,
                      std::initializer_list<int> fuels) {
    testsupport::UnitDatabase(t).plant(p, name, pfcode);
    database::plantrec& r = t.plant(p);
    r.index = static_cast<Integer>(p);
    r.state = state;
    r.street1 = std::string("1 ") + name + " ROAD";
    r.street2 = "";
    r.street3 = "RIVERTON";
    r.street5 = "44000";
    r.street6 = "555-0100";
    r.mail1 = "P.O. BOX 9";
    r.mail2 = "";
    r.mail3 = "RIVERTON";
    r.mail4 = "OH";
    r.mail5 = "44001";
    r.mail6 = "";
    r.latitude = "41.5";
    r.longitude = "-81.7";
    int j = 1;
    for (int f : fuels) r.fuelno[static_cast<std::size_t>(j++)] = static_cast<Integer>(f);
    t.idplant(p).name = std::string(name).substr(0, 20);
}

inline std::unique_ptr<database::Tables> fixture_tables() {
    std::unique_ptr<database::Tables> t = testsupport::erased_tables();
    testsupport::UnitDatabase db(*t);
    db.fuel(2, "NONE").fuel(3, "BITUMINOUS").fuel(4, "SUBBITUMINOUS").fuel(5, "LIGNITE");

    set_plant(*t, 1, "NORTH RIVER", "OH", "10002", {203, 204});
    set_plant(*t, 2, "LAKESIDE", "PA", "12345-A", {203});
    set_plant(*t, 3, "AESHI POWER", "TX", "AESHI12", {205});
    set_plant(*t, 4, "HILLTOP", "", "10001", {});

    set_unit(*t, 1, 1, 1, "1", 1, 1, 11);
    set_unit(*t, 2, 1, 2, "2", 1, 1, 11);
    set_unit(*t, 3, 2, 1, "3A", 2, 4, 11);
    set_unit(*t, 4, 2, 2, "4", 1, 15, 1);
    set_unit(*t, 5, 3, 1, "GT1", 1, 1, 11);
    set_unit(*t, 6, 4, 1, "9", 1, 1, 11);
    set_unit(*t, 7, 3, 2, "GT2", 1, 1, 11);
    t->unitc(2).subbituminous = 1;
    t->unitc(2).bituminous = 1;
    t->unitc(2).otherfuel = 2;

    for (int m = 1; m <= 12; ++m) {
        set_burn(*t, 1, m, 1, 203, 10000, 0.1f);
        set_burn(*t, 2, m, 1, 203, 4000, 0.08f);
        set_burn(*t, 3, m, 1, 203, 2500, 0.12f);
        set_burn(*t, 4, m, 1, 203, 1000, 0.1f);
        set_burn(*t, 7, m, 1, 203, 500, 0.1f);
    }
    for (int m = 1; m <= 6; ++m) set_burn(*t, 2, m, 2, 204, 3000, 0.06f, m == 3 ? -1 : 2);
    set_burn(*t, 2, 8, 0, 0, 12, 0);  // slot 0: listed by the unit specifications only
    for (int m = 1; m <= 12; ++m) set_burn(*t, 5, m, 1, 205, 8000, m <= 2 ? 0.0f : 0.15f);

    set_configuration(*t, 1, 5, 203, 1, 1, 11);
    set_configuration(*t, 2, 7, 204, 1, 1, 11);
    set_configuration(*t, 3, 12, 205, 1, 1, 11);
    db.bin(5, 0.4f, {0.1f, 0.3f, 0.6f}).bin(7, 1.3f, {0.2f, 0.2f, 0.6f}).bin(12, 0.8f, {0.05f, 0.45f, 0.5f});
    db.bin(90, 0, {0.25f, 0.25f, 0.5f});

    // The test runs of bin 5, across a particulate control.
    db.translation(10, "SITE A", 5, 1, 203, 1);
    db.run(3, "SITE A", "1", {10, 10, 10}, {2, 4, 6});
    db.run(3, "SITE A", "2", {10, 10, 10}, {4, 4, 7});

    t->emfactor(1, 0).efname = "PC/NOX";
    t->emfactor(11, 1).efname = "NONE";
    t->emfactor(1, 2).efname = "ESP-CS";
    t->boilers(1) = "DRY BOTTOM";
    t->pms(1) = "ESP COLD SIDE";
    t->scrubs(1) = "NONE";
    t->noxs(1) = "LOW NOX BURNER";
    for (auto* list : {&t->boilers, &t->pms, &t->scrubs}) (*list)(0) = "1";
    t->noxs(0) = "1";

    t->set_owner_count(1);
    t->owner(1).name = "NORTH RIVER POWER CO";
    t->owner(1).operatorname = "NR OPERATING";
    t->owner(1).info1 = "OH";
    t->owner(1).info2 = "100 MAIN STREET";
    t->owner(1).info3 = "COLUMBUS";
    t->owner(1).info4 = "43215";
    t->owner(1).info5 = "555-0199";
    t->set_operator_count(1);
    t->operator_(1).name = "NR OPERATING";
    t->operator_(1).street1 = "100 MAIN STREET";
    t->operator_(1).street3 = "COLUMBUS";
    t->operator_(1).street4 = "OH";
    t->operator_(1).mail1 = "P.O. BOX 1";
    for (auto* field : {&t->operator_(1).street5, &t->operator_(1).mail5}) *field = "";
    for (auto* field : {&t->operator_(1).street6, &t->operator_(1).mail6}) *field = "";
    t->operator_(1).street2 = "";
    t->operator_(1).mail2 = "";
    t->operator_(1).mail3 = "";
    t->operator_(1).mail4 = "";

    // Analyses of plant 1, one a non-detect; plant 2's are not listed.
    t->set_meas_count(3);
    auto analysis = [&](int r, int plant, int month, int fuel, float hg, int nd) {
        database::measrec& a = t->meas(r);
        a.plantno = static_cast<Integer>(plant);
        a.year = 1999;
        a.month = static_cast<Integer>(month);
        a.fuel = static_cast<Integer>(fuel);
        a.mercury = hg;
        a.ndflag = static_cast<database::Byte>(nd);
    };
    analysis(1, 1, 1, 203, 0.1f, 0);
    analysis(2, 2, 2, 203, 0.12f, 0);
    analysis(3, 1, 4, 204, 0.03f, 1);
    t->plant(1).mercury[1][1] = 0.1f;
    t->plant(1).mercury[0][1] = 0.1f;
    t->plant(1).mercury[4][2] = 0.03f;
    t->plant(1).mercury[0][2] = 0.03f;
    return t;
}

// Census cells, fuel slot 1 holding 203, slot 2 204, slot 3 205:
//   (1; 1, 1, 11) 2 units, 95 kg   matches configuration row 1: bin 5
//   (1; 2, 4, 11) 1 unit, 30 kg    matches no row: unlisted, fills row 4
//   (1; 1, 0, 11) 5 units          particulate category 0: never listed
//   (2; 1, 1, 11) 1 unit, 10.8 kg  row 2: bin 7, whose 1.3 is used as 1
//   (3; 1, 1, 11) 1 unit, 142 kg   row 3: bin 12
inline void fixture_census(database::Tables& t) {
    t.bincount(1, 0, 0, 0, 0) = 203;
    t.bincount(2, 0, 0, 0, 0) = 204;
    t.bincount(3, 0, 0, 0, 0) = 205;
    t.bincount(1, 1, 1, 11, 0) = 2;
    t.binmercury(1, 1, 1, 11) = 95;
    t.bincount(1, 2, 4, 11, 0) = 1;
    t.binmercury(1, 2, 4, 11) = 30;
    t.bincount(1, 1, 0, 11, 0) = 5;
    t.binmercury(1, 1, 0, 11) = 60;
    t.bincount(2, 1, 1, 11, 0) = 1;
    t.binmercury(2, 1, 1, 11) = 10.8f;
    t.bincount(3, 1, 1, 11, 0) = 1;
    t.binmercury(3, 1, 1, 11) = 142;
    t.binindex(5).Code = "B05";
    t.binindex(7).Code = "B07";
    t.binindex(12).Code = "B12";
    t.emfactor(2, 0).efname = "CYCLONE/NONE";
    t.emfactor(4, 2).efname = "ESP-HS";
}

inline void set_factors(database::emfactorrec& r, float part, float oxid, float elem, float total) {
    r.efpart = part;
    r.efoxid = oxid;
    r.efelem = elem;
    r.eftotal = total;
}

// The factors that the methods without bins model with. Units on particulate
// 1 beside SO2 11 have a unity particulate stage and SO2 row 11; unit 3A's
// particulate row 4 and unit 4's SO2 row 1 (whose factors above 1 trip the
// stage cap).
inline void fixture_control_factors(database::Tables& t) {
    set_factors(t.emfactor(1, 0), 0.2f, 0.5f, 0.3f, 0.9f);
    set_factors(t.emfactor(2, 0), 0.1f, 0.6f, 0.3f, 0.8f);
    set_factors(t.emfactor(11, 1), 0.5f, 0.4f, 0.9f, 0.6f);
    set_factors(t.emfactor(1, 1), 0.9f, 1.5f, 1.2f, 0.8f);
    set_factors(t.emfactor(4, 2), 0.05f, 0.9f, 1.0f, 0.7f);
    set_factors(t.emfactorf(3, 1), 0.3f, 0.4f, 0.3f, 0.5f);
    set_factors(t.emfactorf(4, 1), 0.2f, 0.5f, 0.3f, 0.6f);
    set_factors(t.emfactorf(5, 1), 0.1f, 0.6f, 0.3f, 0.4f);
    set_factors(t.emfactorf(7, 1), 0.15f, 0.15f, 0.7f, 0.35f);
    set_factors(t.emfactorf(3, 2), 0.25f, 0.5f, 0.25f, 0.45f);
}

}  // namespace estimatetest

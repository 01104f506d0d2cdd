#pragma once
// The unit database: every table with its fixed bounds and the records it
// holds. A record keeps its fields in the order of its working file; the disk
// layout itself lives in record_layouts.h and never depends on these structs.
// At program start every number is 0, every text field holds NULs and every
// name list holds empty texts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/bounded_table.h"
#include "database/tracked_table.h"
#include "platform/fixed_text.h"

namespace database {

using Integer = std::int16_t;  // 16-bit signed
using Byte = std::uint8_t;     // 8-bit unsigned
using Single = float;          // 32-bit IEEE single
template <std::size_t N>
using Text = platform::FixedText<N>;

// The bounds of the unit database: the last element of each table. Element 0
// of a table holds its count or is left unused, so these are also the most
// records a table holds. Code that loops over a table or checks an index
// names the bound here (or asks the table through in_bounds or find).
inline constexpr int kFuels = 100;        // fuel names
inline constexpr int kPlantCodes = 1500;  // plant identification
inline constexpr int kUnits = 2000;       // units (characteristics, identification, fuel use)
inline constexpr int kPlants = 500;
inline constexpr int kOwners = 500;
inline constexpr int kOperators = 500;
inline constexpr int kAnalyses = 55000;      // fuel mercury analyses
inline constexpr int kSuppliers = 2000;      // coal suppliers
inline constexpr int kBinRows = 300;         // bins, translation and unit-configuration rows
inline constexpr int kTranslationRows = 81;  // the rows 1 to 81 that assign tested sites to bins
inline constexpr int kTestRuns = 500;
inline constexpr int kCategories = 30;      // emfactor categories of each group
inline constexpr int kFuelNumbers = 11;     // fuel numbers of the fuel-class factors
inline constexpr int kCoalClasses = 20;     // coal-property classes of emfactorfs
inline constexpr int kReportedNames = 300;  // reported boiler, particulate and SO2 control names
inline constexpr int kReportedNoxNames = 400;
inline constexpr int kUnitPlaces = 35;      // units of one plant, idplantrec::units(1 to 35)
inline constexpr int kPlantFuelSlots = 10;  // plantrec::fuelno(1 to 10)
inline constexpr int kMonths = 12;
// The unit-type census: fuel slots (the reports list slots 1 to 25) by
// boiler/NOx, particulate and SO2 category.
inline constexpr int kCensusFuelSlots = 50;
inline constexpr int kCensusListedFuelSlots = 25;
inline constexpr int kCensusBoilers = 25;
inline constexpr int kCensusPms = 17;
inline constexpr int kCensusSo2s = 12;

// Fuel names, indexed by fuel number.
struct idfuelrec {
    Byte fuelindex = 0;  // the element's own index; never read
    Text<35> name;
    friend bool operator==(const idfuelrec&, const idfuelrec&) = default;
};

// Plant identification; units(k), k = 1 to 35, is the unit number of the
// plant's k-th unit (0 = none); units(0) is not used.
struct idplantrec {
    Text<20> pfcode;
    Text<20> name;
    std::array<Integer, kUnitPlaces + 1> units{};
    friend bool operator==(const idplantrec&, const idplantrec&) = default;
};

// Unit identification.
struct idunitrec {
    Integer plantno = 0;
    Text<15> unitname;
    friend bool operator==(const idunitrec&, const idunitrec&) = default;
};

// Unit characteristics; element 0's boilerid holds the unit count as text.
struct unitcrec {
    Integer ownerno = 0;
    Integer operatorno = 0;
    Integer plantno = 0;
    Integer otherfuel = 0;
    Byte lignite = 0;
    Byte bituminous = 0;
    Byte subbituminous = 0;
    Byte anthracite = 0;
    Byte plantpos = 0;
    Text<25> boilerid;
    Single mw = 0;
    Single spare1 = 0;
    Single spare2 = 0;
    Byte boilerspec = 0;
    Byte pmspec = 0;
    Byte scrubspec = 0;
    Byte noxspec = 0;
    Byte boiler = 0;  // row of emfactor group 0
    Byte pm = 0;      // row of emfactor group 2
    Byte so2 = 0;     // row of emfactor group 1
    Byte spare3 = 0;
    Text<35> description;
    friend bool operator==(const unitcrec&, const unitcrec&) = default;
};

// Plants; element 0's index holds the plant count. mercury[m][j] is the mean
// mercury of fuel slot j in month m (m = 0 the mean of the non-zero months);
// fuelno[j], j = 1 to 10, the fuel code of slot j.
struct plantrec {
    Integer index = 0;
    Text<50> name;
    Text<25> street1;
    Text<15> street2;
    Text<5> state;
    Text<25> street3;
    Text<20> street5;
    Integer spare1 = 0;
    Text<12> street6;
    Text<4> spare2;
    Text<25> mail1;
    Text<15> mail2;
    Text<25> mail3;
    Text<2> mail4;
    Text<20> mail5;
    Text<12> mail6;
    Text<10> latitude;
    Text<10> longitude;
    std::array<std::array<Single, kPlantFuelSlots + 1>, kMonths + 1> mercury{};  // [month 0..12][slot 0..10]
    std::array<Integer, kPlantFuelSlots + 1> fuelno{};
    friend bool operator==(const plantrec&, const plantrec&) = default;
};

// Owners; element 0's name holds the owner count as text.
struct ownerrec {
    Integer index = 0;
    Text<35> name;
    Text<25> operatorname;
    Text<12> info1;
    Text<25> info2;
    Text<12> info3;
    Text<20> info4;
    Text<12> info5;
    friend bool operator==(const ownerrec&, const ownerrec&) = default;
};

// Operators; element 0's name holds the operator count as text.
struct operatorrec {
    Text<25> name;
    Text<25> street1;
    Text<15> street2;
    Text<25> street3;
    Text<5> street4;
    Text<20> street5;
    Integer spare1 = 0;
    Text<12> street6;
    Text<4> spare2;
    Text<25> mail1;
    Text<15> mail2;
    Text<25> mail3;
    Text<5> mail4;
    Text<20> mail5;
    Text<12> mail6;
    friend bool operator==(const operatorrec&, const operatorrec&) = default;
};

// Quarterly fuel mercury analyses; element 0's mercury holds the row count.
struct measrec {
    Integer plantno = 0;
    Integer year = 0;
    Integer month = 0;
    Integer fuel = 0;
    Single col14 = 0;
    Single col16 = 0;
    Single mercury = 0;
    Single spare1 = 0;
    Single col19 = 0;
    Byte ndflag = 0;
    std::array<Byte, 2> unused{};  // two bytes never written by the program
    Byte ndflag19 = 0;
    friend bool operator==(const measrec&, const measrec&) = default;
};

// Monthly fuel use of one unit in one month, fuel slots 0 to 4 (1 to 4 used).
// lastunit is meaningful only in element (1, 0).
struct unitcoalrec {
    Integer lastunit = 0;
    std::array<Integer, 5> fuel{};
    std::array<Single, 5> conc{};
    std::array<Single, 5> burn{};
    std::array<Integer, 5> count{};
    friend bool operator==(const unitcoalrec&, const unitcoalrec&) = default;
};

// Coal suppliers; element 0's ash holds the supplier count.
struct coalsupplyrec {
    Text<20> name1;
    Text<20> name2;
    Text<20> name3;
    Integer fueltype = 0;
    Single sulfur = 0;
    Single btu = 0;
    Single ash = 0;
    Single mercury = 0;
    Single chlorine = 0;
    friend bool operator==(const coalsupplyrec&, const coalsupplyrec&) = default;
};

// One element of the bin table serves three uses that share the index:
// bin (efactor, spec*, Code), translation row (test*) and
// unit-configuration row (unit*). Each use touches only its own fields.
struct binindexrec {
    Single efactor = 0;
    Single specpart = 0;
    Single specoxid = 0;
    Single specelem = 0;
    Text<20> testname;
    Integer testunit = 0;
    Integer testcode = 0;
    Byte testline = 0;  // 0 coal to stack, 1 across a control, 2 last control of a series
    Integer testfuel = 0;
    std::array<Byte, 4> spare1{};
    Byte spare2 = 0;
    Text<3> Code;
    Byte unitcode = 0;
    Integer unitfuel = 0;
    Byte unitboiler = 0;
    Byte unitpm = 0;
    Byte unitso2 = 0;
    friend bool operator==(const binindexrec&, const binindexrec&) = default;
};

// Emission test runs; element 0's hgpartin holds the run count.
struct testrec {
    Byte testtype = 0;  // 1 boiler, 2 SO2 control, 3 particulate control
    Byte unittype = 0;
    Text<20> testsite;
    Text<4> runid;
    Single burnrate = 0;
    Single col5 = 0;
    Single sulfur = 0;
    Single hgcoal = 0;
    Single o2in = 0;
    Single gasrate = 0;
    Single col12 = 0;
    Single col13 = 0;
    Single o2out = 0;
    Single hgpartin = 0;
    Single hgoxin = 0;
    Single hgelemin = 0;
    Single hgpartout = 0;
    Single hgoxout = 0;
    Single hgelemout = 0;
    Integer hgmethod = 0;
    Integer fuelnumber = 0;
    friend bool operator==(const testrec&, const testrec&) = default;
};

// Records of emfactor, emfactorf and emfactorfs.
struct emfactorrec {
    Text<25> efname;
    Single efpart = 0;
    Single efoxid = 0;
    Single efelem = 0;
    Single eftotal = 0;
    Single ntests = 0;
    Single sdpart = 0;
    Single sdoxid = 0;
    Single sdelem = 0;
    friend bool operator==(const emfactorrec&, const emfactorrec&) = default;
};

// Method-2 speciation rows (1 to 51 used).
struct partfactors1rec {
    Byte boilerkey = 0;   // boiler type 0 to 4; 5 = every boiler type
    Byte noxkey = 0;      // NOx index 0 to 5; 6 = every NOx index
    Byte controlkey = 0;  // control class 0, 4 or 5
    Byte fuelkey = 0;
    Single specpart = 0;
    Single specoxid = 0;
    Single specelem = 0;
    friend bool operator==(const partfactors1rec&, const partfactors1rec&) = default;
};

// Method-2 control devices (rows 1 to 13 used).
struct partfactors2rec {
    Text<12> devname;
    Single effpart = 0;
    Single effoxid = 0;
    Single effelem = 0;
    friend bool operator==(const partfactors2rec&, const partfactors2rec&) = default;
};

// A list of names as the plants report them; element 0 holds the count as text.
template <int Upper>
using NameList = BoundedTable<std::string, Upper>;

// Takes the leading whole number of a count text: blanks skipped, an optional
// sign, then digits; 0 when the text starts with none (NULs included).
[[nodiscard]] long leading_number(std::string_view text);

// Every table of the unit database. The counts kept in element 0 are read and
// written through the accessors below: a reader gets a value clamped to the
// table's bounds (0 to the last element), so a loop up to a count never leaves
// its table; a writer stores the count in the form the working files keep.
struct Tables {
    BoundedTable<idfuelrec, kFuels> idfuel;
    BoundedTable<idplantrec, kPlantCodes> idplant;
    BoundedTable<idunitrec, kUnits> idunit;
    BoundedTable<unitcrec, kUnits> unitc;
    BoundedTable<plantrec, kPlants> plant;
    BoundedTable<ownerrec, kOwners> owner;
    BoundedTable<operatorrec, kOperators> operator_;
    BoundedTable<measrec, kAnalyses> meas;
    BoundedTable<unitcoalrec, kUnits, kMonths> unitcoal;  // (unit, month)
    BoundedTable<coalsupplyrec, kSuppliers> coalsupply;
    BoundedTable<binindexrec, kBinRows> binindex;
    BoundedTable<testrec, kTestRuns> test;
    BoundedTable<emfactorrec, kCategories, 2> emfactor;                // (category, group)
    BoundedTable<emfactorrec, kFuelNumbers, kCategories> emfactorf;    // (fuel number, boiler/NOx category)
    BoundedTable<emfactorrec, kFuelNumbers, kCoalClasses> emfactorfs;  // (fuel number, coal-property class)
    NameList<kReportedNames> boilers;
    NameList<kReportedNames> pms;
    NameList<kReportedNames> scrubs;
    NameList<kReportedNoxNames> noxs;
    // The census tables, which the census clears and fills on every run.
    // (fuel slot, boiler, particulate, SO2, plane)
    TrackedTable<Integer, kCensusFuelSlots, kCensusBoilers, kCensusPms, kCensusSo2s, 4> bincount;
    // (fuel slot, boiler, particulate, SO2)
    TrackedTable<Single, kCensusFuelSlots, kCensusBoilers, kCensusPms, kCensusSo2s> binmercury;
    BoundedTable<partfactors1rec, 55> partfactors1;
    BoundedTable<partfactors2rec, 14> partfactors2;

    // plant(0).index; idplant shares it.
    [[nodiscard]] int plant_count() const;
    void set_plant_count(int n);
    // The leading number of unitc(0).boilerid; idunit shares it.
    [[nodiscard]] int unit_count() const;
    void set_unit_count(int n);  // stored as text with one leading blank
    // The leading number of owner(0).name / operator_(0).name.
    [[nodiscard]] int owner_count() const;
    void set_owner_count(int n);
    [[nodiscard]] int operator_count() const;
    void set_operator_count(int n);
    // The whole part of meas(0).mercury / coalsupply(0).ash / test(0).hgpartin.
    [[nodiscard]] int meas_count() const;
    void set_meas_count(int n);
    [[nodiscard]] int coalsupply_count() const;
    void set_coalsupply_count(int n);
    [[nodiscard]] int test_count() const;
    void set_test_count(int n);
    // unitcoal(1, 0).lastunit: the highest unit number with fuel use rows.
    [[nodiscard]] int lastunit() const;
    void set_lastunit(int n);
};

// The walk over a plant's units: calls f(k, u) for each place k (1 to 35) of
// plant p, in place order, that holds a unit number u within the unit tables
// (1 to kUnits). A place without a unit (0) or with a number outside the
// tables is passed over; a plant outside the plant tables has no units.
template <class F>
void for_each_unit(const Tables& t, int p, F&& f) {
    const idplantrec* plant = t.idplant.find(p);
    if (plant == nullptr) return;
    for (int k = 1; k <= kUnitPlaces; ++k) {
        const int u = plant->units[static_cast<std::size_t>(k)];
        if (u > 0 && u <= kUnits) f(k, u);
    }
}

// The same walk over every plant 1 to kPlants: calls f(p, u) for each unit u
// of each plant p, plants in order, each plant's units in place order.
template <class F>
void for_each_plant_unit(const Tables& t, F&& f) {
    for (int p = 1; p <= kPlants; ++p) for_each_unit(t, p, [&](int, int u) { f(p, u); });
}

// The count of a name list: the leading number of element 0, clamped to the
// list's bounds.
template <int Upper>
[[nodiscard]] int name_count(const NameList<Upper>& list) {
    long n = leading_number(list(0));
    return n < 0 ? 0 : n > Upper ? Upper : static_cast<int>(n);
}
// Stores the count as text without a leading blank, as the load leaves it.
template <int Upper>
void set_name_count(NameList<Upper>& list, int n) {
    list(0) = std::to_string(n);
}

}  // namespace database

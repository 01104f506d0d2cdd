#pragma once
// Method 2: the emission modification factor of a fuel in a configuration
// from two halves, the split of the furnace mercury into particulate,
// oxidized and elemental mercury (the speciation rows) and the share of each
// species that the configuration's control devices capture (the device
// rows). Both halves meet in the method-2 table, column 2: slots 0 to 3 the
// fuel slots' fractions, slot 4 the controls' captures; species 1
// particulate, 2 oxidized, 3 elemental.

#include <optional>
#include <string_view>

#include "database/bounded_table.h"
#include "database/report_buffer.h"
#include "database/tables.h"

namespace factors {

// (column 0 to 3, slot 0 to 4, species 0 to 3); an empty cell is 0.
using Method2Table = database::BoundedTable<double, 3, 4, 3>;
using Partfactors1Table = decltype(database::Tables::partfactors1);
using Partfactors2Table = decltype(database::Tables::partfactors2);

inline constexpr int kControlSlot = 4;

// Where the method-2 routines write their explanation lines: appended only
// while reportflag holds, though the lines taken back for the fuel "NONE"
// are taken back either way.
struct Method2Report {
    database::ReportBuffer& report;
    bool reportflag = false;
};

// The name of device 1 to 13 ("ESP CS" to "Sorb/ESP"); none for any other.
[[nodiscard]] std::optional<std::string_view> devicename(int device);

// The first and second device of a configuration, 0 for none.
struct Method2Devices {
    int first = 0;
    int second = 0;
    friend bool operator==(const Method2Devices&, const Method2Devices&) = default;
};
[[nodiscard]] Method2Devices method2_devices(int fuel, int scrubnumber, int pmnumber);

// Writes the combined capture of each species by the configuration's
// devices into table(2, 4, 1 to 3): the first device's fractions, then the
// second device's share of what the first lets pass. For fuel 2 ("NONE")
// the cells stay 0 and the last two report lines are taken back (linecount
// never below 0). b1 and b2 are not read.
void method2control(Method2Report out, const Partfactors2Table& partfactors2, int fuel, int b1, int b2, int scrubnumber,
                    int pmnumber, Method2Table& table);

// Folds the fuel number in place (1, 6, 7, 10, 12 to 3; 9, 11 to 8), picks
// the first speciation row 1 to 51 by the ordered search over boiler type b1,
// NOx index b2, control class and fuel (row 32 when none fits), and writes
// its fractions into table(2, j, 1 to 3). Gives the row. For fuel 2 the
// table is left and the last three report lines are taken back (linecount
// never below 0). A slot j outside 0 to 3 receives nothing.
int method2speciation(Method2Report out, const Partfactors1Table& partfactors1, int& fuel, int b1, int b2,
                      int scrubnumber, int pmnumber, Method2Table& table, int j);

// 1 - the sum over the species of the capture times the fraction of slot j;
// 1 for a slot outside 0 to 3.
[[nodiscard]] double method2_emf(const Method2Table& table, int j);

// The method-2 fuel number of a fuel code: 102 gives 1, 202 gives 2, other
// codes below 300 the code modulo 100, 403 gives 13, 304 14, 407 15, 307 16,
// 308 17, 704 18, 608 19; any other code gives fuel back.
[[nodiscard]] int method2_fuel_number(int fuelno, int fuel);

struct Method2Factor {
    int fuel = 0;    // the method-2 fuel number, as the speciation folded it
    double cef = 0;  // the fraction of the fuel's mercury emitted; 0 for "NONE"
    friend bool operator==(const Method2Factor&, const Method2Factor&) = default;
};

// The method-2 factor of a unit fuel: b1 the boiler type and b2 the NOx index
// of the unit's boiler/NOx category, pmnumber and scrubnumber its model
// categories, fuelno the plant fuel slot's code, fuel the caller's previous
// fuel number (kept for a code the table does not list). Writes no lines.
[[nodiscard]] Method2Factor method2v(const database::Tables& tables, int b1, int b2, int pmnumber, int scrubnumber,
                                     int fuelno, int fuel);

}  // namespace factors

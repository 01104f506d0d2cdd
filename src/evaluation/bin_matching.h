#pragma once
// Bin matching for configurations that no unit-configuration row of the bin
// table lists: coarser control codes for a second lookup (collapse), an
// exact search of the unit-configuration rows (manualscan), the scored
// closest rows of the built-in bin configuration table (scanbins), whether a
// test run of exactly the evaluated configuration stands behind a bin
// (checkbinnumbermatch), and the fuel number under which test runs are
// compared (fuelto). None shows a message or changes the database.

#include <array>
#include <vector>

#include "database/tables.h"
#include "evaluation/bin_table.h"

namespace evaluation {

// One of the closest rows of a fuel slot; an empty entry is all 0.
struct BinMatch {
    int bin = 0;
    float desirability = 0;
    int row = 0;  // its row in the bin configuration table
    friend bool operator==(const BinMatch&, const BinMatch&) = default;
};

// The five closest rows of each slot 0 to 4 (the calculation uses slot
// i + 1 for fuel box i), ranks 1 to 5; rank 0 is not used. slot names the
// slot that the next scanbins call fills.
struct BinMatches {
    int slot = 0;
    std::array<std::array<BinMatch, 6>, 5> ranks{};

    void clear() { *this = BinMatches{}; }
};

struct CoarseCodes {
    int so2 = 0;
    int pm = 0;
    friend bool operator==(const CoarseCodes&, const CoarseCodes&) = default;
};

// SO2 6 to 1, 4 to 3, 0 to 3, 7 to 2, 8 to 3; particulate 0 to 15, 3 to 2,
// 16 to 15, 7 to 1, 12 to 1, 14 to 1, 13 to 2, 10 to 8, 9 to 1, 5 to 2;
// each code is mapped once, others stay.
[[nodiscard]] CoarseCodes collapse(int s1, int p1);

// The fuel number of a fuel-list position (from 1) as the test runs store
// it: 1, 6, 7, 10 and 12 give 3, 9 and 11 give 8, the rest stay.
[[nodiscard]] int fuelto(int fuellong);

// The closest bin of a configuration: fuel number (fuel-box position + 1),
// boiler type, NOx index, SO2 and particulate category. The codes are first
// normalised onto those of the table; no particulate and no SO2 control
// gives bin 0 and leaves binmatches alone. Otherwise every row is scored by
// the product of five weights (its desirability, 1 for a full match, held in
// single precision), the first row of the highest score gives the bin, and
// the five best rows, ties in table order, fill ranks 1 to 5 of the slot
// binmatches.slot names (nothing is recorded for a slot outside 0 to 4).
// Only rows 1 to 55 take part.
[[nodiscard]] int scanbins(const BinTable& bintable, BinMatches& binmatches, int fueli, int bn1i, int bn2i, int scrubi,
                           int pmi);

// True when scanbins takes the SO2 and particulate categories for no
// control at all (and answers bin 0 without scoring).
[[nodiscard]] bool scan_finds_no_control(int scrubi, int pmi);

// The bin of the first unit-configuration row 1 to 300 whose fuel code,
// boiler type, NOx index, particulate and SO2 category equal those given;
// 90 when none does. A row's boiler/NOx category is decoded by boilertype and
// noxtype, a category they do not map keeping the previous row's values.
[[nodiscard]] int manualscan(const database::Tables& tables, int fuelcode, int bn1, int bn2, int unitpm, int unitso2);

// The evaluated configuration as the window's boxes give it: the fuel box's
// list index and the positions of the four evaluation boxes.
struct EvaluatedConfiguration {
    int fuel_index = -1;
    int boiler_type = 0;
    int pm = 0;
    int so2 = 0;
    int nox = 0;
    friend bool operator==(const EvaluatedConfiguration&, const EvaluatedConfiguration&) = default;
};

// A test run as the matching reads it: the bin it feeds and the
// configuration of its tested unit.
struct TestedRun {
    int bin = 0;   // the code of its translation row; 90 without one
    int fuel = 0;  // its fuel number as stored
    int boiler_type = 0;
    int nox = 0;
    int pm = 0;
    int so2 = 0;
};

// The test runs 1 to the run count in table order. A run's bin is the code
// of the last translation row 1 to 81 whose test name (trailing blanks
// removed) equals its site exactly; its tested unit's boiler/NOx category is
// decoded as in manualscan, held from run to run. A run whose translation
// row names a unit outside the unit table is passed over.
[[nodiscard]] std::vector<TestedRun> tested_runs(const database::Tables& tables);

// True when a test run of exactly the configuration and fuel is translated
// into the bin (tested_runs; a run's fuel counts 1 and 6 as 3). Fuel "NONE"
// gives false without a look at the runs.
[[nodiscard]] bool checkbinnumbermatch(const database::Tables& tables, const EvaluatedConfiguration& configuration,
                                       int binnumbertoMatch);

}  // namespace evaluation

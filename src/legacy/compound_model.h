#pragma once
// The compound emission model: the coal, oil and gas emission of one
// compound at one unit, from the unit's fuel data and factor sets that hold
// one value per compound. Nothing fills the unit rows or the factor sets,
// so every emission is 0 until something does.

#include <array>

#include "database/bounded_table.h"
#include "database/tables.h"

namespace legacy {

using database::Integer;
using database::Single;

struct compunitrec {
    Integer recno = 0;  // the unit's record in the record editor's data-set file
    Single coalburn = 0;
    Integer devindex = 0;  // entry of the unit's control device in the device list
    Integer pmcode = 0;
    Integer scrubcode = 0;
    Single coalheat = 0;
    Single oilheat = 0;
    Single oilburn = 0;
    Single gasburn = 0;
    Single gasheat = 0;
    Integer coalrow1 = 0, oilrow1 = 0, gasrow1 = 0;
    Integer coalrow2 = 0, oilrow2 = 0, gasrow2 = 0;
    Integer coalrow3 = 0, oilrow3 = 0, gasrow3 = 0;
};

inline constexpr int compound_model_compounds = 150;  // factor values of compounds 0 to 150

struct compfactorrec {
    std::string setname = std::string(20, ' ');
    Integer spare1 = 0;
    std::array<Single, compound_model_compounds + 1> value{};
};

struct CompoundModel {
    database::BoundedTable<compunitrec, 4> compunit;
    database::BoundedTable<compfactorrec, 100> compfactor;
};

// What compoundemis gives: the three emissions and the product of the
// factors it applied to each fuel.
struct CompoundEmission {
    double coal = 0;
    double oil = 0;
    double gas = 0;
    double coalfactor = 1;
    double oilfactor = 1;
    double gasfactor = 1;
};

// For a unit burning coal: coal = coalburn x 0.0000908 x F(coalrow1) x
// F(coalrow2) x F(coalrow3), with F(set) the value of compound c in factor
// set `set`; coalfactor is the product of the factors applied. Oil and gas
// emissions are always 0; a fuel that is burned has the further factors 1,
// one that is not has the product of its second and third sets. A unit row
// outside the five rows reads as an empty unit, and a factor of a set or a
// compound outside the tables as 0.
[[nodiscard]] CompoundEmission compoundemis(const CompoundModel& model, int row, int c);

// The step that estimates missing combustion gas data for one compound; it
// does nothing.
void estimatemissing(int k);

}  // namespace legacy

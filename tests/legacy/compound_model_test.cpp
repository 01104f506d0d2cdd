#include "legacy/compound_model.h"

#include <gtest/gtest.h>

namespace {

TEST(Compoundemis, CoalTakesThreeFactorSetsOilAndGasStayZero) {
    legacy::CompoundModel model;
    // Factor sets 1 to 4 give compound 7 the values 1, 2, 0.5 and 4.
    const float values[] = {1, 2, 0.5f, 4};
    for (int set = 1; set <= 4; ++set) model.compfactor(set).value[7] = values[set - 1];
    struct Row {
        int line;
        legacy::compunitrec unit;
        int c;
        double coal, coalfactor, oilfactor, gasfactor;
    };
    using U = legacy::compunitrec;
    const Row rows[] = {
        {__LINE__, U{.coalburn = 1000, .coalrow1 = 1, .coalrow2 = 1, .coalrow3 = 1}, 7, 0.0908, 1, 0, 0},
        {__LINE__, U{.coalburn = 1000, .coalrow1 = 2, .coalrow2 = 3, .coalrow3 = 4}, 7, 0.0908 * 4, 4, 0, 0},
        // A burn of 0 gives no coal emission, but the second and third factors still multiply.
        {__LINE__, U{.coalburn = 0, .coalrow1 = 2, .coalrow2 = 2, .coalrow3 = 4}, 7, 0, 8, 0, 0},
        // Burned oil and gas keep their further factors at 1; unburned ones take sets 2 and 3.
        {__LINE__, U{.oilburn = 5, .gasburn = 0, .oilrow2 = 2, .gasrow2 = 2, .gasrow3 = 4}, 7, 0, 0, 1, 8},
        {__LINE__, U{.oilburn = 0, .gasburn = 3, .oilrow2 = 2, .oilrow3 = 2}, 7, 0, 0, 4, 1},
        // A compound or set outside the tables reads as a factor of 0.
        {__LINE__, U{.coalburn = 1000, .coalrow1 = 1, .coalrow2 = 1, .coalrow3 = 1}, 151, 0, 0, 0, 0},
        {__LINE__, U{.coalburn = 1000, .coalrow1 = 101, .coalrow2 = 1, .coalrow3 = 1}, 7, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        model.compunit(2) = row.unit;
        const legacy::CompoundEmission e = legacy::compoundemis(model, 2, row.c);
        EXPECT_NEAR(e.coal, row.coal, 1e-6);
        EXPECT_EQ(e.oil, 0);
        EXPECT_EQ(e.gas, 0);
        EXPECT_DOUBLE_EQ(e.coalfactor, row.coalfactor);
        EXPECT_DOUBLE_EQ(e.oilfactor, row.oilfactor);
        EXPECT_DOUBLE_EQ(e.gasfactor, row.gasfactor);
    }
}

TEST(Compoundemis, ARowBeyondTheFiveUnitsIsAnEmptyUnit) {
    legacy::CompoundModel model;
    model.compfactor(0).value[1] = 3;
    const legacy::CompoundEmission e = legacy::compoundemis(model, 9, 1);
    EXPECT_EQ(e.coal, 0);
    EXPECT_DOUBLE_EQ(e.coalfactor, 9);  // sets 0 and 0 of an empty unit
}

}  // namespace

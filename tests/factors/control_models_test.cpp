/*
 * Checks how a pair of SO2 and particulate control codes is turned into mercury factors, the code
 * actually modeled and explanatory notes. Both tests read one synthetic factor table whose cells
 * reveal which row and group were used. The particulate model either reads a row, multiplies the
 * rows of a composite, or returns unity when the SO2 side already covers the device; the SO2 model
 * maps certain pairs to another row or to unity.
 */
#include "factors/control_models.h"

#include <gtest/gtest.h>

namespace factors {
namespace {

// Particulate rows i carry i, 2i, 3i and i + 0.5, so that a product of rows
// differs from any sum; SO2 rows carry 10i, 20i, 30i, 40i; boiler/NOx row 16
// (the coal gas process) its own values. Row 0 of every group stays empty.
EmfactorTable fixture() {
    // The values are small and exactly representable as float, as are their products, so the tests
    // can compare factors with plain equality.
    EmfactorTable t;
    for (int i = 1; i <= 30; ++i) {
        auto f = static_cast<float>(i);
        t(i, kPmGroup) = {{}, f, 2 * f, 3 * f, f + 0.5f, 1, 0, 0, 0};
        t(i, kSo2Group) = {{}, 10 * f, 20 * f, 30 * f, 40 * f, 1, 0, 0, 0};
    }
    // Particulate row 16 holds 16, 32, 48, 16.5, so a coal gas lookup in the wrong group would
    // show at once.
    t(16, kBoilerGroup) = {{}, 0.5f, 0.25f, 0.125f, 0.75f, 1, 0, 0, 0};
    return t;
}

// Rule order matters where a pair fits two rules: SO2 5 with particulate 3 gives unity under code
// 15, yet particulate 3 with SO2 0 gives the product of rows 6 and 5. A composite multiplies each
// of the four factors separately, so the last one is 6.5 * 5.5 = 35.75.
TEST(ControlModels, ParticulateModelTakesTheFirstRuleThatHolds) {
    const EmfactorTable emfactor = fixture();
    const SpeciesFactors unity{1, 1, 1, 1};
    struct Row {
        int line;
        int so2;
        int pm;
        SpeciesFactors factors;
        // A composite keeps its own number here, while d1 to d3 name the table rows multiplied,
        // with 0 for an unused slot. For a single device, d1 equals the code.
        int code;
        int d1, d2, d3;
        const char* note;
        const char* note2;
    };
    const Row rows[] = {
        {__LINE__, 5, 2, unity, 15, 15, 0, 0, "The baghouse recovery is included with the SDA.", ""},
        // the SDA pair comes before the MECH/BAGHOUSE composite
        {__LINE__, 5, 3, unity, 15, 15, 0, 0, "The mech/baghouse recovery is included with the SDA.", ""},
        {__LINE__,
         0,
         3,
         {30, 120, 270, 35.75f},
         3,
         6,
         5,
         0,
         "The MECH/BAGHOUSE is a composite of MECH and BAGHOUSE.",
         ""},
        {__LINE__,
         1,
         10,
         {48, 192, 432, 55.25f},
         10,
         6,
         8,
         0,
         "The MECH/PARTSCRUB is a composite of MECH and PARTSCRUB.",
         ""},
        {__LINE__, 6, 2, unity, 15, 15, 0, 0, "The baghouse recovery is included with the SDA.",
         "The baghouse dryscrub is modeled as a SDA."},
        {__LINE__, 10, 1, unity, 15, 15, 0, 0, "The ESP recovery is included with SorbESP.", ""},
        {__LINE__, 11, 1, unity, 15, 15, 0, 0, "The ESP recovery is included with the SDAESP.", ""},
        {__LINE__, 5, 1, unity, 15, 15, 0, 0, "The ESP recovery is included with the SDAESP.", ""},
        {__LINE__, 4, 15, unity, 15, 15, 0, 0, "No emission control: the factors are unity.", ""},
        {__LINE__,
         0,
         7,
         {6, 24, 54, 9.75f},
         7,
         6,
         1,
         0,
         "The MECH/ESP-CS is a series MECH and ESP-CS (factor X factor).",
         ""},
        // coal gas reads boiler/NOx row 16, whatever the SO2 category
        {__LINE__,
         1,
         16,
         {0.5f, 0.25f, 0.125f, 0.75f},
         16,
         16,
         0,
         0,
         "Emission modification factors for coal gas process.",
         ""},
        {__LINE__,
         0,
         11,
         {120, 960, 3240, 160.875f},
         11,
         5,
         4,
         6,
         "The MECH/BAGHOUSE/ESP-HS is a composite of each of the three.",
         ""},
        {__LINE__,
         0,
         12,
         {4, 16, 36, 6.75f},
         12,
         4,
         1,
         0,
         "The ESP-HS/ESP-CS is a composite of ESP-CS and ESP-HS.",
         ""},
        {__LINE__,
         0,
         13,
         {20, 80, 180, 24.75f},
         13,
         4,
         5,
         0,
         "The ESP-HS/BAGHOUSE is a composite of BAGHOUSE and ESP-HS.",
         ""},
        {__LINE__,
         0,
         14,
         {1, 4, 9, 2.25f},
         14,
         1,
         1,
         0,
         "The ESP-CS/ESP-CS is a series ESP-CS and ESP-CS (factor X factor).",
         ""},
        {__LINE__,
         0,
         9,
         {8, 32, 72, 12.75f},
         9,
         8,
         1,
         0,
         "The Particle scrub/ESP-CS is a series particle scrubber and ESP-CS (factor X factor).",
         ""},
        {__LINE__, 5, 4, {4, 8, 12, 4.5f}, 4, 4, 0, 0, "", ""},  // a single device
        {__LINE__, 0, 0, {0, 0, 0, 0}, 0, 0, 0, 0, "", ""},      // row 0 is never filled
        {__LINE__, 0, 40, {0, 0, 0, 0}, 40, 40, 0, 0, "", ""},   // no row beyond 30
    };
    // Every row passes the same second argument, 7, so this table shows nothing about how the
    // result depends on it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // Codes without a filled row give zero factors, not unity: 40 comes back as code 40 with
        // all zeros and no note.
        PmControl m = pmcontrolmodel(emfactor, 7, row.so2, row.pm);
        EXPECT_EQ(m.factors, row.factors);
        EXPECT_EQ(m.code, row.code);
        EXPECT_EQ(m.device1, row.d1);
        EXPECT_EQ(m.device2, row.d2);
        EXPECT_EQ(m.device3, row.d3);
        EXPECT_EQ(m.note, row.note);
        EXPECT_EQ(m.note2, row.note2);
    }
}

// A pair rule goes before the plain renaming of a code: 7 with particulate 8 becomes unity code 3,
// while 7 with particulate 1 becomes code 1. For 5 with 1 this model reads row 11 (110 = 10 * 11)
// and the particulate model returns unity, so the combined device is counted on one side; for 1
// with 10 the roles are reversed.
TEST(ControlModels, So2ModelMapsPairsAndUnityCodes) {
    const EmfactorTable emfactor = fixture();
    const SpeciesFactors unity{1, 1, 1, 1};
    // SO2 row 3 of the fixture holds 30, 60, 90, 120, so factors of 1 under code 3 cannot have
    // been read from the table.
    const char* unity_note = "SO2 control modeled with Hg factor of unity.";
    struct Row {
        int line;
        int so2;
        int pm;
        SpeciesFactors factors;
        int code;
        const char* note;
        // Holds the remapping message, separate from the unity message in note; a pair such as 1
        // with 8 sets both, and 9 with 1 sets only note.
        const char* note2;
    };
    const Row rows[] = {
        {__LINE__, 5, 1, {110, 220, 330, 440}, 11, "", "SDA with ESP-CS is modeled as SDAESP"},
        {__LINE__, 1, 10, unity, 3, unity_note, "WETSCRUB with MECH/PARTSCRUB is modeled as MECH/PARTSCRUB"},
        {__LINE__, 1, 8, unity, 3, unity_note, "WETSCRUB with PARTSCRUB is modeled as PARTSCRUB"},
        {__LINE__, 7, 8, unity, 3, unity_note, "WETSCRUB/COMP COAL with PARTSCRUB is modeled as PARTSCRUB"},
        {__LINE__, 6, 2, {50, 100, 150, 200}, 5, "", "DRYSCRUB with BAGHOUSE is modeled as SDA"},
        {__LINE__, 10, 1, {120, 240, 360, 480}, 12, "", "SORB INJ with ESP-CS is modeled as SORBESP"},
        {__LINE__, 7, 1, {10, 20, 30, 40}, 1, "", "WET SCRUB/COMP COAL is modeled as a WET SCRUB"},
        {__LINE__, 1, 1, {10, 20, 30, 40}, 1, "", ""},
        {__LINE__, 9, 1, unity, 3, unity_note, ""},
        {__LINE__, 4, 2, unity, 3, unity_note, ""},
        {__LINE__, 5, 2, {50, 100, 150, 200}, 5, "", ""},
        {__LINE__, 0, 1, {0, 0, 0, 0}, 0, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // Code 0 is not treated as unity: it yields the zeros of the unfilled row 0 and no note.
        So2Control m = so2controlmodel(emfactor, 3, row.so2, row.pm);
        EXPECT_EQ(m.factors, row.factors);
        EXPECT_EQ(m.code, row.code);
        EXPECT_EQ(m.note, row.note);
        EXPECT_EQ(m.note2, row.note2);
    }
}

}  // namespace
}  // namespace factors

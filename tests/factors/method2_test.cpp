/*
 * Checks the second estimation method for mercury step by step and then end to end. A fuel code
 * becomes a fuel number, a row search turns that number into mercury shares and may fold it into a
 * broader fuel, and the SO2 and particulate categories select up to two devices whose captures
 * reduce the emission. The pieces meet in method2v, which returns the folded fuel and the fraction
 * still emitted. The speciation and control steps exchange results through a Method2Table indexed
 * by slot and species, and can also write to a report buffer. Tests build their tables in memory,
 * so a case depends only on the rows it sets.
 */
#include "factors/method2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/report_text.h"

namespace factors {
namespace {

// Device d captures d/100 of particulate, d/200 of oxidized and d/400 of
// elemental mercury, so every device leaves its own trace in the captures.
database::Tables device_tables() {
    database::Tables t;
    // Thirteen is the highest device number the rules return. The 4:2:1 ratio between species
    // keeps a swapped species visible: device 8 gives 0.08, 0.04 and 0.02.
    for (int d = 1; d <= 13; ++d) {
        t.partfactors2(d).devname = "DEVICE";
        t.partfactors2(d).effpart = static_cast<float>(d) / 100;
        t.partfactors2(d).effoxid = static_cast<float>(d) / 200;
        t.partfactors2(d).effelem = static_cast<float>(d) / 400;
    }
    return t;
}

// Overwrites the four search keys and three shares of one row. The shares are stored as given,
// without a check that they add up to 1, and the keys are narrowed to a byte, so they must fit
// one.
void set_speciation_row(database::Tables& t, int row, int boiler, int nox, int control, int fuel, float part,
                        float oxid, float elem) {
    database::partfactors1rec& r = t.partfactors1(row);
    r.boilerkey = static_cast<database::Byte>(boiler);
    r.noxkey = static_cast<database::Byte>(nox);
    r.controlkey = static_cast<database::Byte>(control);
    r.fuelkey = static_cast<database::Byte>(fuel);
    r.specpart = part;
    r.specoxid = oxid;
    r.specelem = elem;
}

// A pair holds the device chosen with regard to SO2 control first and a separate particulate
// device second, with 0 for none. SO2 category 1 with particulate category 1 is one combined
// device, {6, 0}, while category 1 with 6 has no combined entry and becomes {1, 8}. Fuel matters
// too: categories 0 and 1 give device 1 for fuel 3 but device 3 for fuel 5.
TEST(Method2Devices, EachRuleOfTheDeviceTable) {
    struct Row {
        int line, fuel, so2, pm;
        Method2Devices devices;
    } rows[] = {
        {__LINE__, 3, 5, 1, {11, 0}},  {__LINE__, 3, 5, 4, {7, 0}},  // the SDA rule comes before every particulate rule
        {__LINE__, 3, 4, 4, {2, 0}},   {__LINE__, 3, 4, 3, {2, 0}},
        {__LINE__, 3, 4, 6, {0, 8}},  // SO2 category 4 with another particulate control
        {__LINE__, 3, 10, 7, {11, 0}}, {__LINE__, 3, 11, 2, {13, 0}},
        {__LINE__, 3, 9, 0, {13, 0}},  {__LINE__, 3, 1, 1, {6, 0}},
        {__LINE__, 3, 6, 4, {10, 0}},  {__LINE__, 3, 1, 13, {12, 0}},
        {__LINE__, 3, 6, 10, {4, 0}},  {__LINE__, 3, 1, 6, {1, 8}},
        {__LINE__, 3, 6, 15, {1, 0}},  // wet scrubber alone
        {__LINE__, 5, 0, 1, {0, 3}},   // lignite behind a cold ESP
        {__LINE__, 3, 0, 1, {0, 1}},   {__LINE__, 3, 2, 5, {0, 9}},
        {__LINE__, 3, 12, 11, {0, 5}}, {__LINE__, 3, 0, 15, {0, 0}},
        {__LINE__, 3, 0, 16, {0, 0}},  {__LINE__, 3, 0, 20, {0, 0}},
    };
    for (const Row& r : rows) {
        // The stored source line names the failing row, since the assertion itself sits in the
        // shared loop.
        SCOPED_TRACE(r.line);
        EXPECT_EQ(method2_devices(r.fuel, r.so2, r.pm), r.devices);
    }
}

// With captures a and b in sequence the total is a + b x (1 - a), because the second device sees
// only what is left. For particulate, devices 1 and 8 give 0.01 + 0.08 x 0.99 = 0.0892, not 0.09.
TEST(Method2Control, CapturesCombineTheSecondDeviceOnWhatTheFirstLetsPass) {
    database::Tables t = device_tables();
    struct Row {
        int line, so2, pm;
        double part, oxid, elem;
    } rows[] = {
        {__LINE__, 5, 1, 0.11, 0.055, 0.0275},                                               // device 11 alone
        {__LINE__, 1, 6, 0.01 + 0.08 * 0.99, 0.005 + 0.04 * 0.995, 0.0025 + 0.02 * 0.9975},  // 1 then 8
        {__LINE__, 0, 6, 0.08, 0.04, 0.02},  // the particulate device alone
        {__LINE__, 0, 15, 0, 0, 0},          // no device
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        // A new table for each row keeps a capture of the previous row from passing as the result
        // of this one, which matters most where 0 is expected.
        Method2Table table;
        database::ReportBuffer report;
        method2control({report, false}, t.partfactors2, 3, 0, 0, r.so2, r.pm, table);
        EXPECT_NEAR(table(2, 4, 1), r.part, 1e-6);
        EXPECT_NEAR(table(2, 4, 2), r.oxid, 1e-6);
        EXPECT_NEAR(table(2, 4, 3), r.elem, 1e-6);
        // With the flag off the captures are still computed, but no report line is added.
        EXPECT_EQ(report.linecount, 0);
    }
}

// The combined lines print what passes, not what is captured. Oxidized mercury passes device 1 at
// 0.995 and device 8 at 0.96, giving 0.9552; elemental gives 0.9975 x 0.98 = 0.97755, printed as
// 0.9776.
TEST(Method2Control, ReportLinesOfTwoDevicesAndOfNone) {
    database::Tables t = device_tables();
    t.partfactors2(1).effpart = 1;  // all particulate mercury removed prints 100 and a point
    Method2Table table;
    database::ReportBuffer report;
    method2control({report, true}, t.partfactors2, 3, 0, 0, 1, 6, table);
    EXPECT_EQ(report.to_text(),
              testsupport::report_text(
                  "", testsupport::lines_of("Second method of estimation of control effectiveness.\n"
                                            " control effectiveness by mercury species:\n"
                                            " The Control Device is ESP CS\n"
                                            "   particulate    100.%\n"
                                            "   oxidized       0.5%\n"
                                            "   elemental      0.25%\n"
                                            " The Particulate Control Device is Mechanical\n"
                                            "   particulate    8.%\n"
                                            "   oxidized       4.%\n"
                                            "   elemental      2.%\n"
                                            " The Combined emission modification factor (outlet/inlet) is\n"
                                            "   particulate    0.\n"
                                            "   oxidized       0.9552\n"
                                            "   elemental      0.9776\n")));

    // Without a device the title and the capture headings drop out too, leaving only the combined
    // factors. The table still holds the captures of the call above, so factors of 1 also show
    // that old captures do not carry over.
    database::ReportBuffer none;
    method2control({none, true}, t.partfactors2, 3, 0, 0, 0, 16, table);
    EXPECT_EQ(none.to_text(),
              testsupport::report_text(
                  "", testsupport::lines_of(" The Combined emission modification factor (outlet/inlet) is\n"
                                            "   particulate    1.\n"
                                            "   oxidized       1.\n"
                                            "   elemental      1.\n")));
}

// For fuel 2 the control step removes two report lines, here 3 - 2 = 1, and sets the captures to
// 0. Both happen whether or not reporting is on, and a buffer with fewer than two lines stops at
// 0.
TEST(Method2Control, FuelNoneTakesBackTwoLinesAndNeverBelowTheStart) {
    database::Tables t = device_tables();
    for (bool flag : {true, false}) {
        Method2Table table;
        // A nonzero start value is needed to show that the capture is actually cleared.
        table(2, 4, 1) = 0.7;
        database::ReportBuffer report;
        for (const char* line : {"a", "b", "c"}) report.addline(std::string_view(line));
        method2control({report, flag}, t.partfactors2, 2, 0, 0, 1, 6, table);
        EXPECT_EQ(report.linecount, 1);
        EXPECT_EQ(table(2, 4, 1), 0);

        database::ReportBuffer empty;
        method2control({empty, flag}, t.partfactors2, 2, 0, 0, 1, 6, table);
        EXPECT_EQ(empty.linecount, 0);
    }
}

// Numbers outside 1 to 13 give an empty optional rather than an empty string, so callers must test
// the result before using it.
TEST(DeviceName, NamesDevicesOneToThirteenOnly) {
    EXPECT_EQ(devicename(1), "ESP CS");
    EXPECT_EQ(devicename(10), "ESPHS /Wetscrub");
    EXPECT_EQ(devicename(13), "Sorb/ESP");
    EXPECT_EQ(devicename(0), std::nullopt);
    EXPECT_EQ(devicename(14), std::nullopt);
}

// The search runs through numbered steps from specific to general, and within a step the lowest
// row wins. The SO2 and particulate categories are first reduced to one control class: SO2 5 gives
// class 5, particulate 4 gives class 4. Fuel 4 with boiler 3 and NOx 1 reaches row 9 although that
// row's keys are 5 and 3, so the last step does not ask for equal keys.
TEST(Method2Speciation, OrderedSearchSteps) {
    database::Tables t;
    // Rows are numbered so that a step's answer names itself.
    set_speciation_row(t, 3, 0, 0, 5, 3, 0.3f, 0.3f, 0.4f);   // step 1 for (0, 0, class 5, Bit)
    set_speciation_row(t, 4, 0, 0, 0, 3, 0.4f, 0.3f, 0.3f);   // step 2: another control key
    set_speciation_row(t, 5, 5, 0, 0, 3, 0.5f, 0.3f, 0.2f);   // boiler key 5 never wins over steps 1 and 2
    set_speciation_row(t, 6, 1, 6, 0, 8, 0.6f, 0.2f, 0.2f);   // step 3, cyclone only
    set_speciation_row(t, 7, 2, 6, 0, 8, 0.7f, 0.2f, 0.1f);   // a stoker skips step 3
    set_speciation_row(t, 8, 5, 6, 4, 8, 0.8f, 0.1f, 0.1f);   // step 4
    set_speciation_row(t, 9, 5, 3, 0, 4, 0.9f, 0.1f, 0.0f);   // step 7
    set_speciation_row(t, 10, 5, 3, 0, 4, 0.1f, 0.1f, 0.8f);  // a later row of the same step loses
    // Row 32 is the answer when no step finds a row. It is returned by number, so its contents
    // must be present even though its fuel key matches none of the searched fuels.
    set_speciation_row(t, 32, 0, 0, 0, 0, 0.2f, 0.2f, 0.6f);
    set_speciation_row(t, 1, 0, 0, 0, 14, 0.1f, 0.2f, 0.7f);   // the first row is searched
    set_speciation_row(t, 50, 5, 3, 0, 19, 0.3f, 0.6f, 0.1f);  // another fuel
    set_speciation_row(t, 51, 5, 3, 0, 5, 0.4f, 0.5f, 0.1f);   // the last row is searched
    struct Row {
        int line, fuel, boiler, nox, so2, pm, folded, row;
    } rows[] = {
        {__LINE__, 12, 0, 0, 5, 0, 3, 3},  // Tires search as Bit; class 5
        {__LINE__, 1, 0, 0, 0, 0, 3, 4},
        {__LINE__, 3, 0, 0, 10, 4, 3, 3},  // SO2 10 wins over particulate 4
        {__LINE__, 9, 1, 2, 0, 0, 8, 6},
        {__LINE__, 11, 2, 2, 0, 4, 8, 8},  // no step 3 for a stoker; step 4 with class 4
        {__LINE__, 8, 2, 2, 0, 0, 8, 32},  // class 0: step 4 finds nothing either
        {__LINE__, 4, 3, 1, 0, 0, 4, 9},
        {__LINE__, 13, 0, 0, 0, 0, 13, 32},  // no row fits
        {__LINE__, 14, 0, 0, 0, 0, 14, 1},
        {__LINE__, 5, 3, 1, 0, 0, 5, 51},  // only row 51 fits, at step 7
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        Method2Table table;
        database::ReportBuffer report;
        // The search changes its fuel argument through a reference, so it gets a copy and the
        // folded number is checked afterwards.
        int fuel = r.fuel;
        EXPECT_EQ(method2speciation({report, false}, t.partfactors1, fuel, r.boiler, r.nox, r.so2, r.pm, table, 1),
                  r.row);
        EXPECT_EQ(fuel, r.folded);
        // The shares land in the slot given as the last argument, here 1. The table holds doubles
        // and the rows floats, hence the cast before comparing.
        EXPECT_FLOAT_EQ(static_cast<float>(table(2, 1, 1)), t.partfactors1(r.row).specpart);
        EXPECT_FLOAT_EQ(static_cast<float>(table(2, 1, 3)), t.partfactors1(r.row).specelem);
        EXPECT_EQ(report.linecount, 0);
    }
}

// No row fits fuel 4 here, so the report shows bin 32 and its shares as percentages, 0.25 becoming
// 25.
TEST(Method2Speciation, ReportLinesAndFuelNone) {
    database::Tables t;
    set_speciation_row(t, 32, 0, 0, 0, 0, 0.5f, 0.25f, 0.25f);
    Method2Table table;
    database::ReportBuffer report;
    int fuel = 4;
    EXPECT_EQ(method2speciation({report, true}, t.partfactors1, fuel, 0, 0, 0, 0, table, 0), 32);
    EXPECT_EQ(report.to_text(),
              testsupport::report_text(
                  "", testsupport::lines_of("Second method of estimation of control effectiveness.\n"
                                            "  mercury speciation by furnace and fuel\n"
                                            "  speciation bin:  32\n"
                                            "  The estimated partitioning of the mercury for this fuel is\n"
                                            "    particulate    50.%\n"
                                            "    oxidized       25.%\n"
                                            "    elemental      25.%\n")));

    // Fuel 2 takes back three lines here, 4 - 3 = 1, one more than the control step does. Unlike
    // that step, it leaves the values already in the table alone.
    fuel = 2;
    table(2, 0, 1) = 0.9;
    for (bool flag : {true, false}) {
        database::ReportBuffer r;
        for (const char* line : {"a", "b", "c", "d"}) r.addline(std::string_view(line));
        (void)method2speciation({r, flag}, t.partfactors1, fuel, 0, 0, 0, 0, table, 0);
        EXPECT_EQ(r.linecount, 1);
        EXPECT_EQ(table(2, 0, 1), 0.9);
        EXPECT_EQ(fuel, 2);
    }
    // A slot outside the fuel slots receives nothing and nothing fails.
    fuel = 4;
    // Slot 4 is where the control step keeps its captures. The search still returns its row, but
    // must not write shares over them.
    EXPECT_EQ(method2speciation({report, false}, t.partfactors1, fuel, 0, 0, 0, 0, table, 4), 32);
    EXPECT_EQ(table(2, 4, 1), 0);
}

// Codes below 300 give their remainder by 100, except 102, which gives 1 and not 2, the number for
// no fuel. From 300 up only listed codes count: 1010 does not become 10 but keeps the caller's 9.
// Folding then sends 1, 6, 7, 10 and 12 to 3, and 9 and 11 to 8.
TEST(Method2FuelNumber, EveryListedCodeAndTheCodesLeftAlone) {
    // The number from the code, and the number method2v gives back once the
    // speciation search has folded it.
    struct Row {
        int line, code, previous, fuel, folded;
    } rows[] = {
        {__LINE__, 102, 7, 1, 3},   {__LINE__, 202, 7, 2, 2},   {__LINE__, 203, 7, 3, 3},   {__LINE__, 204, 7, 4, 4},
        {__LINE__, 205, 7, 5, 5},   {__LINE__, 206, 7, 6, 3},   {__LINE__, 207, 0, 7, 3},   {__LINE__, 208, 0, 8, 8},
        {__LINE__, 209, 0, 9, 8},   {__LINE__, 210, 0, 10, 3},  {__LINE__, 211, 0, 11, 8},  {__LINE__, 212, 0, 12, 3},
        {__LINE__, 213, 0, 13, 13}, {__LINE__, 403, 0, 13, 13}, {__LINE__, 304, 0, 14, 14}, {__LINE__, 407, 0, 15, 15},
        {__LINE__, 307, 0, 16, 16}, {__LINE__, 308, 0, 17, 17}, {__LINE__, 704, 0, 18, 18}, {__LINE__, 608, 0, 19, 19},
        {__LINE__, 103, 0, 3, 3},  // below 300: the code modulo 100
        {__LINE__, 505, 6, 6, 3},  // not listed: the caller's number stays, then folds
        {__LINE__, 300, 2, 2, 2},   {__LINE__, 1010, 9, 9, 8},
    };
    // Unfilled tables are enough, because folding depends on the fuel number alone and not on a
    // matching row.
    const database::Tables t;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(method2_fuel_number(r.code, r.previous), r.fuel);
        EXPECT_EQ(method2v(t, 0, 0, 1, 0, r.code, r.previous).fuel, r.folded);
    }
}

// The factor is 1 minus the sum of share x capture over the three species. For device 1 that is
// 0.2 x 0.9 + 0.5 x 0.4 + 0.3 x 0.1 = 0.41, so 0.59 is emitted. Fuel 2 is a special case with
// factor 0, while a real fuel without a device gives 1.
TEST(Method2V, FactorOfAUnitFuel) {
    database::Tables t = device_tables();
    // Speciation 0.2, 0.5, 0.3 for every fuel searched through step 7.
    for (int fuel : {3, 4, 5, 8, 13, 14}) set_speciation_row(t, fuel, 5, 3, 0, fuel, 0.2f, 0.5f, 0.3f);
    t.partfactors2(1).effpart = 0.9f;
    t.partfactors2(1).effoxid = 0.4f;
    t.partfactors2(1).effelem = 0.1f;
    struct Row {
        int line, code, previous, pm, so2, fuel;
        double cef;
    } rows[] = {
        {__LINE__, 203, 0, 7, 0, 3, 1 - (0.18 + 0.2 + 0.03)},  // device 1: 0.59
        {__LINE__, 102, 0, 7, 0, 3, 0.59},                     // 1 before the search, 3 after
        {__LINE__, 202, 0, 7, 0, 2, 0},                        // "NONE"
        {__LINE__, 505, 2, 7, 0, 2, 0},                        // a 2 left from an earlier call
        {__LINE__, 505, 4, 7, 0, 4, 0.59},
        {__LINE__, 213, 0, 15, 0, 13, 1},  // no device: all mercury emitted
        {__LINE__, 403, 0, 15, 0, 13, 1},
        {__LINE__, 205, 0, 1, 0, 5, 1 - (0.2 * 0.03f + 0.5 * 0.015f + 0.3 * 0.0075f)},  // lignite ESP
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        // The particulate category comes before the SO2 category here, the reverse of
        // method2_devices and method2control. Both are plain integers, so a swap would compile.
        Method2Factor f = method2v(t, 0, 0, r.pm, r.so2, r.code, r.previous);
        EXPECT_EQ(f.fuel, r.fuel);
        EXPECT_NEAR(f.cef, r.cef, 1e-6);
    }
}

TEST(Method2V, MissingMethod2FilesGiveNoCapture) {
    // Tables that no method-2 file filled: no device captures anything.
    database::Tables t;
    // With zero captures nothing is subtracted from 1 whatever the shares are, so the comparison
    // can be exact.
    EXPECT_EQ(method2v(t, 0, 0, 1, 1, 203, 0), (Method2Factor{3, 1}));
}

}  // namespace
}  // namespace factors

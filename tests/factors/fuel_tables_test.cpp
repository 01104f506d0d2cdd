#include "factors/fuel_tables.h"

#include <gtest/gtest.h>

namespace factors {
namespace {

TEST(FuelTables, SpeciationByFuelAndBoiler) {
    struct Row {
        int line;
        int fuel;
        int boiler;  // -1: ask fuelspeciation, else fuelboilerspeciation
        double part;
        double elem;
    };
    const Row rows[] = {
        {__LINE__, 2, -1, 0.469, 0.334},  {__LINE__, 12, -1, 0.469, 0.334},  // unlisted fuels take the general row
        {__LINE__, -4, -1, 0.469, 0.334}, {__LINE__, 14, -1, 0.0013, 0.927},
        {__LINE__, 8, -1, 0.618, 0.15},   {__LINE__, 9, -1, 0.1895, 0.587},
        {__LINE__, 5, -1, 0.281, 0.566},  {__LINE__, 11, -1, 0.992, 0.005},
        {__LINE__, 3, 23, 0.938, 0.033},  {__LINE__, 1, 2, 0.941, 0.028},
        {__LINE__, 3, 4, 0.618, 0.15},    // category without a row of its own
        {__LINE__, 4, 1, 0.1895, 0.587},  // the category plays no part for fuel 4
        {__LINE__, 6, 1, 0.618, 0.15},    // nor for fuel 6, though it shares fuel 3's row
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        FuelSplit s = row.boiler < 0 ? fuelspeciation(row.fuel) : fuelboilerspeciation(row.fuel, row.boiler);
        EXPECT_DOUBLE_EQ(s.part, row.part);
        EXPECT_DOUBLE_EQ(s.elem, row.elem);
        EXPECT_DOUBLE_EQ(s.oxid, 1 - row.part - row.elem);
    }
}

TEST(FuelTables, RemovalByFirstDeviceAndFuel) {
    constexpr double kUnchanged = 0.777;
    struct Row {
        int line;
        int device1;
        int device2;
        int fuelcode;
        double expected;
    };
    const Row rows[] = {
        {__LINE__, 2, 0, 809, 0.00207},     {__LINE__, 2, 0, 803, kUnchanged},  // first part 8 keeps the factor
        {__LINE__, 2, 0, 203, 0.344},       {__LINE__, 1, 0, 702, 0.4545},
        {__LINE__, 1, 0, 202, 0.594},       {__LINE__, 1, 0, 204, 0.864},
        {__LINE__, 1, 0, 305, 0.8385},      {__LINE__, 1, 0, 207, kUnchanged},
        {__LINE__, 8, 0, 206, 0.8358},      {__LINE__, 8, 0, 204, 1.0835},  // a factor above 1 is given as it is
        {__LINE__, 8, 0, 405, 0.672},       {__LINE__, 8, 0, 207, kUnchanged},
        {__LINE__, 15, 2, 809, kUnchanged},  // only device 1 decides
        {__LINE__, 5, 1, 202, kUnchanged},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_DOUBLE_EQ(fuelremoval(row.device1, row.device2, 0, kUnchanged, row.fuelcode), row.expected);
    }
}

}  // namespace
}  // namespace factors

#pragma once
// Fixed tables of the calculation methods that do not use bins: the split of
// the boiler-exit mercury by fuel (and, for two bituminous fuels, by boiler),
// and the fuel-dependent total factor of a particulate control.

namespace factors {

// Particulate, oxidized and elemental fractions; the oxidized fraction is
// always 1 minus the other two.
struct FuelSplit {
    double part = 0;
    double oxid = 0;
    double elem = 0;
};

// The split by fuel number. Every fuel number the table does not list
// (0, 2, 12, 13, 15 and above, negative) takes the general row 0.469 / 0.334.
[[nodiscard]] FuelSplit fuelspeciation(int fuelnumber);

// As fuelspeciation, except that fuel numbers 1 and 3 take their split from
// the boiler/NOx category; for every other fuel the category plays no part.
[[nodiscard]] FuelSplit fuelboilerspeciation(int fuelnumber, int boiler);

// The total factor of a particulate control corrected for the fuel. Only the
// first device decides (devices 2 and 3 are accepted for the callers' sake);
// a device or fuel without a rule gives the total factor back unchanged.
[[nodiscard]] double fuelremoval(int device1, int device2, int device3, double total, int fuelcode);

}  // namespace factors

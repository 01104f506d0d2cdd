/*
 * Looks up fixed mercury splits by fuel and boiler, and a total factor by control device and fuel
 * code. The boiler lookup falls back on the fuel lookup for fuels it does not refine. The removal
 * lookup first breaks a code into two fuel numbers and returns the given total where no rule
 * applies.
 */
#include "factors/fuel_tables.h"

namespace factors {

namespace {

FuelSplit split(double part, double elem) { return FuelSplit{part, 1 - part - elem, elem}; }

// Splits a fuel code into its two fuel numbers, the first rounded down.
struct CodeParts {
    int first;
    int second;
};
// Keeps first * 100 + second equal to the code with second in 0 to 99: 704 gives 7 and 4, -150
// gives -2 and 50.
CodeParts parts_of(int code) {
    int first = code / 100;
    int second = code % 100;
    if (second < 0) {  // round down, not toward zero, for a negative code
        second += 100;
        first -= 1;
    }
    return {first, second};
}

}  // namespace

FuelSplit fuelspeciation(int fuelnumber) {
    switch (fuelnumber) {
        case 1:
        case 3:
        case 6:
        case 8: return split(0.618, 0.15);
        case 4:
        case 9: return split(0.1895, 0.587);
        case 5: return split(0.281, 0.566);
        case 7:
        case 10:
        case 11: return split(0.992, 0.005);
        case 14: return split(0.0013, 0.927);
        default: return split(0.469, 0.334);
    }
}

FuelSplit fuelboilerspeciation(int fuelnumber, int boiler) {
    if (fuelnumber != 1 && fuelnumber != 3) return fuelspeciation(fuelnumber);
    switch (boiler) {
        case 1: return split(0.52, 0.146);
        case 2: return split(0.941, 0.028);
        case 3: return split(0.402, 0.386);
        case 5: return split(0.888, 0.081);
        case 7: return split(0.672, 0.083);
        case 22:
        case 23: return split(0.938, 0.033);
        // The same row that fuelspeciation gives for fuels 1 and 3.
        default: return split(0.618, 0.15);
    }
}

double fuelremoval(int device1, int /*device2*/, int /*device3*/, double total, int fuelcode) {
    auto [first, second] = parts_of(fuelcode);
    switch (device1) {
        case 2:
            // The second number is tested first, so 809 gives 0.00207 while 803 gives the total
            // back.
            if (second == 8 || second == 9) return 0.00207;
            if (first == 8 || first == 9) return total;
            return 0.344;
        case 1:
            // Must stand before the general rule for second number 2, which would give 702 the
            // factor 0.594.
            if (second == 2 && first == 7) return 0.4545;
            if (second == 2 || second == 3 || second == 6) return 0.594;
            if (second == 4) return 0.864;
            if (second == 5) return 0.8385;
            return total;
        case 8:
            if (second == 2 || second == 3 || second == 6) return 0.8358;
            if (second == 4) return 1.0835;
            if (second == 5) return 0.672;
            return total;
        default: return total;
    }
}

}  // namespace factors

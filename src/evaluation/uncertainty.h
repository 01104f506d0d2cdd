#pragma once
// The uncertainty sections of the long evaluation report, which only the
// report run of the calculation writes: the heading and introduction
// (section 6.0 and 6.1), the mean, high and low factor of each fuel's
// evaluated bin with the emission rates that follow (6.2), and the Monte
// Carlo range of the factor over the five bins closest to the evaluated
// configuration (6.3).

#include <array>
#include <string_view>

#include "factors/bins.h"
#include "factors/monte_carlo.h"

namespace evaluation {

struct EvaluationContext;

// Per fuel slot 0 to 3: 0 the mercury in the fuel (the amount its cell
// shows), 1 to 3 the mean, high and low factor of its evaluated bin; row 4
// the totals of section 6.2 (1 to 3 the summed emission rates, 4 the summed
// mercury in the fuels). The table lives for one report run.
using RangeTable = std::array<std::array<double, 5>, 5>;

// The bin-method limits of the bin just listed, from the mean and standard
// deviation of the runs the listing found (mean +/- t x sd x ((n + 1) / n)^0.5,
// the upper limit at most 1, the lower at least 0), stored in binlimits 1 to 3
// and given back. The unity bin gives 1 for all three. A bin whose listing
// found no run, or whose runs are the last control of a series, has no spread
// to go on: all three are emf, the factor the evaluation used. While the
// factor is limited to 1 (truncate), so are all three.
factors::MonteCarloRange bin_method_limits(factors::FactorState& state, int bin, double emf, bool truncate);

// Whether a fuel text is listed in the long report (its fuel tables, the
// uncertainty sections and method 2): every text but one that begins with
// the capitals "NONE".
[[nodiscard]] bool listed_fuel(std::string_view text);

// The weight of a closest bin by its desirability d: 2 x d above 0.8, d
// above 0.3 and d / 2 below that, rank 1 half as much again. The bounds are
// compared in single precision, as d is held, so 0.8 itself weighs 0.8 and
// 0.3 weighs 0.15.
[[nodiscard]] float selection_weight(float desirability, int rank);

// Sections 6.0 to 6.3: refreshes the bins' test-run samples and series
// links, writes the introduction and the bin-method table from rangetable
// (filling its row 4), then scans the closest bins of every fuel slot for the
// evaluated configuration (binmatches ends up holding all four), seeds the
// random numbers once and simulates each slot's factor over its five bins.
// A configuration without any control takes the unity bin alone, whose
// factor is 1 in every draw.
void uncertainty(EvaluationContext& c, RangeTable& rangetable);

}  // namespace evaluation

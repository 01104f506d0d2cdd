#pragma once
// Monte Carlo ranges of an emission modification factor: 2000 draws, each a
// test-run factor of a bin with a normal deviate of spread added, give a
// mean and the 90% range between the 100th smallest and the 100th largest
// draw. The uniforms come from the host's generator; the caller seeds it
// once per report or calculation run (host.randomize()), so the calls of one
// run never start the same stream again, and a test seeds it.

#include <array>
#include <span>

#include "database/bounded_table.h"
#include "factors/bins.h"
#include "platform/host.h"

namespace factors {

inline constexpr int kDraws = 2000;

// The 41 normal deviates z(0) to z(40): z(20) = 0, z(20 + k) the k-th field
// of five characters of a fixed text of deviates at the cumulative
// probabilities 0.525 to 0.975 and 2.3 for the tail, z(20 - k) = -z(20 + k).
using ZTable = std::array<double, 41>;
[[nodiscard]] ZTable ztable();

// The closest bins of each fuel slot: (slot 0 to 3, candidate 0 to 5,
// column 0 the bin, 1 its probability); candidate 0 is not used.
using SelectionTable = database::BoundedTable<float, 3, 5, 1>;

struct MonteCarloRange {
    double mean = 0;
    double high = 0;
    double low = 0;
    friend bool operator==(const MonteCarloRange&, const MonteCarloRange&) = default;
};

// One draw of unitdistribution, taking its uniforms in this order: the
// candidate (the first of 1 to 4 whose cumulative probability reaches the
// uniform, else 5), the sample index and the deviate index, then for a bin
// with a series link the link's sample index and deviate index. A draw is
// sample x (1 + sd x z) cut to 0 to 1, times the link's draw. A bin with no
// sample draws its first sample column; a bin outside the store draws 0.
[[nodiscard]] double distribution_draw(const EfSamples& efsamples, const SelectionTable& candidates, int slot,
                                       double sd, const ZTable& z, platform::Host& host);

// The mean of 2000 draws of the slot, the 1901st (high) and the 100th (low)
// of them in ascending order. A slot outside 0 to 3 draws from no bin and
// gives 0 for all three.
[[nodiscard]] MonteCarloRange unitdistribution(const EfSamples& efsamples, const SelectionTable& candidates, int slot,
                                               double sd, platform::Host& host);

// 2000 draws, each a run factor chosen with equal chance plus sd x z (an
// absolute spread), cut to 0 to 1. The mean, and as upper and lower the high
// and low thresholds of the search for the tails as they stand after the
// last draw (the 100th or 101st largest and smallest draws, 0 and 1 when
// there were fewer than 101 draws). No factors give 0 for all three.
[[nodiscard]] MonteCarloRange bindistribution(std::span<const double> samples, double sd, platform::Host& host);

}  // namespace factors

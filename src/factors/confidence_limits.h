#pragma once
// Confidence limits of a bin's emission modification factor from the runs
// that its listing found: method 1 from the runs' mean and standard
// deviation with Student's t, method 3 a Monte Carlo range drawn around the
// single runs.

#include <optional>
#include <string_view>

#include "database/report_buffer.h"
#include "factors/bins.h"
#include "factors/monte_carlo.h"
#include "platform/host.h"

namespace factors {

// The two-sided 90% value of Student's t for 1 to 21 degrees of freedom;
// every other number, fractional and negative ones included, gets 1.711.
[[nodiscard]] double tvalue90(double df);

// Method 1: mean +/- sd x t x ((n + 1) / n)^0.5, t for n - 1 degrees of
// freedom, the upper limit lowered to 1 and the lower one raised to 0. The
// limits are the mean itself for n not above 0.
[[nodiscard]] MonteCarloRange confidence_range(double n, double mean, double sd);

// The estimate after a bin listing, from the listing's binstats, run
// factors and summary kind, and the bin's stored factor: appends the method
// 1 and method 3 lines under the title (a default title when it is empty),
// stores the method-1 mean, upper and lower limit in binlimits elements 1 to
// 3 and gives the method-3 range. A series bin ("last control") and a
// listing without runs get no estimate: one " " line for the latter, nothing
// for the former, and no range.
std::optional<MonteCarloRange> binconfidence(database::ReportBuffer& report, FactorState& state, float efactor,
                                             std::string_view title, platform::Host& host);

}  // namespace factors

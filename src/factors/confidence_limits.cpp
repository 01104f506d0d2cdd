/*
 * Turns the runs found by a bin listing into a printed confidence estimate by two methods. The
 * listing must have run first: the count, mean and deviation come from its binstats and the Monte
 * Carlo draw from its run factors, both held in the shared FactorState. binconfidence prints the
 * Student's t range and stores it in binlimits, then hands the Monte Carlo range back as its
 * result.
 */
#include "factors/confidence_limits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "database/number_formats.h"
#include "platform/format.h"

namespace factors {

namespace {

// One-sided 0.95 quantiles of Student's t for 1 to 21 degrees of freedom.
constexpr std::array<double, 21> kT90{6.314, 2.920, 2.353, 2.132, 2.015, 1.943, 1.895, 1.860, 1.833, 1.812, 1.796,
                                      1.782, 1.771, 1.761, 1.753, 1.746, 1.740, 1.734, 1.729, 1.725, 1.721};
// The table's value for 24 degrees of freedom.
constexpr double kTOther = 1.711;

void add(database::ReportBuffer& report, std::string_view line) { report.addline(line); }

}  // namespace

double tvalue90(double df) {
    // Element df - 1 holds the value, so 1 degree of freedom reads element 0. The floor test keeps
    // the cast from cutting a fractional df down to a whole one.
    if (df >= 1 && df <= 21 && df == std::floor(df)) return kT90[static_cast<std::size_t>(df) - 1];
    return kTOther;
}

MonteCarloRange confidence_range(double n, double mean, double sd) {
    if (n <= 0) return {mean, mean, mean};
    // With n 4, mean 0.6 and sd 0.2, t for 3 degrees of freedom is 2.353 and w is 1.118 x 0.2 x
    // 2.353 = 0.526. The limits are then 1.126, lowered to 1, and 0.074.
    const double w = std::sqrt((n + 1) / n) * sd * tvalue90(n - 1);
    return {mean, std::min(mean + w, 1.0), std::max(mean - w, 0.0)};
}

std::optional<MonteCarloRange> binconfidence(database::ReportBuffer& report, FactorState& state, float efactor,
                                             std::string_view title, platform::Host& host) {
    if (state.listed.last_control) return std::nullopt;
    add(report, " ");
    const double n = state.binstats[0];
    const double mean = state.binstats[1];
    const double sd = state.binstats[2];
    // The blank line is already out here, and binlimits keep what they held before.
    if (n <= 0) return std::nullopt;
    const double t = tvalue90(n - 1);
    add(report,
        title.empty() ? "========Confidence Estimates for the Emission Modification Factor==============" : title);
    add(report, " ");
    add(report, "Confidence method 1 is obtained by assuming a normal distribution about the mean.");
    add(report,
        "To estimate the variability of the emission modification factor, estimate=mean +/- sigma*t*{(n+1)/n}^.5");
    add(report, "The standard deviation (sigma) is " + platform::format(sd, "0.####"));
    add(report, "There are " + platform::format(n, "##") + " measurements of the emission modification factor (n).");
    add(report, "The t-value for this degree of freedom at 90% confidence is " + platform::format(t, "0.0000"));
    const MonteCarloRange one = confidence_range(n, mean, sd);
    add(report, "The average (mean) is" + database::fmtvalue(state.binstats[1]) + ".  The 90% confidence range is " +
                    platform::format(one.high, "0.0000") + " to " + platform::format(one.low, "0.0000"));
    state.binlimits[1] = static_cast<float>(one.mean);
    state.binlimits[2] = static_cast<float>(one.high);
    state.binlimits[3] = static_cast<float>(one.low);

    // The spread about a single run is 30% of the stored factor, at most 0.1: a factor of 0.2
    // gives 0.06, and from about 0.333 on the cap holds.
    const double sdmc = std::min(0.3 * efactor, 0.1);
    const MonteCarloRange three = bindistribution(state.listed.factors, sdmc, host);
    add(report, " ");
    add(report, "Confidence method 3 is obtained by randomly selecting points from the bin,");
    add(report, "and then adding random variability about that point, from an assumed normal dist.");
    add(report, "The method of discrete bin distributions with an individual sd of " + database::fmtvalue(sdmc));
    add(report, "The average is" + database::fmtvalue(three.mean) + ".  The 90% confidence range is " +
                    platform::format(three.high, "0.0000") + " to " + platform::format(three.low, "0.0000"));
    return three;
}

}  // namespace factors

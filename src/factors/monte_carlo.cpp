#include "factors/monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/strings.h"

namespace factors {

namespace {

// Twenty fields of five characters and one trailing blank.
constexpr std::string_view kDeviates =
    ".07  .13  .19  .26  .32  .39  .455 .53  .6   .68  .76  .84  .94  1.04 1.15 1.28 1.44 1.65 1.96 2.3   ";

double cut(double x) { return std::clamp(x, 0.0, 1.0); }

// The index an uniform picks among n entries numbered from 0, kept inside
// the table even for a count that data pushed out of its range.
int pick(double count, float uniform, int last) {
    int i = static_cast<int>(std::floor(count * static_cast<double>(uniform)));
    return std::clamp(i, 0, last);
}

// The 100 largest and the 100 smallest draws, each kept in a heap whose top
// is the value a new draw has to pass.
class Tails {
public:
    void add(double x) {
        keep(high_, x, std::greater<>());
        keep(low_, x, std::less<>());
    }
    // The 100th largest and the 100th smallest draw (the smallest or largest
    // of all when there were fewer).
    [[nodiscard]] double high() const { return high_.empty() ? 0 : high_.front(); }
    [[nodiscard]] double low() const { return low_.empty() ? 0 : low_.front(); }

private:
    static constexpr std::size_t kSize = 100;
    // A heap on `before` has at its top the value that every other value
    // stands before; a draw that stands before the top cannot enter.
    template <class Before>
    static void keep(std::vector<double>& heap, double x, Before before) {
        if (heap.size() < kSize) {
            heap.push_back(x);
            std::push_heap(heap.begin(), heap.end(), before);
        } else if (before(x, heap.front())) {
            std::pop_heap(heap.begin(), heap.end(), before);
            heap.back() = x;
            std::push_heap(heap.begin(), heap.end(), before);
        }
    }

    std::vector<double> high_;
    std::vector<double> low_;
};

// The tails as the bin confidence routine tracks them: a full buffer is
// scanned only when a draw passes its threshold, and after a replacement the
// threshold keeps the value replaced, so it may lag behind the buffer's true
// extreme; the routine reports the thresholds themselves.
class LaggingTails {
public:
    void add(double x) {
        if (high_.size() < kSize) {
            high_.push_back(x);
        } else if (x > high_threshold_) {
            auto smallest = std::min_element(high_.begin(), high_.end());
            high_threshold_ = *smallest;
            if (x > high_threshold_) *smallest = x;
        }
        if (low_.size() < kSize) {
            low_.push_back(x);
        } else if (x < low_threshold_) {
            auto largest = std::max_element(low_.begin(), low_.end());
            low_threshold_ = *largest;
            if (x < low_threshold_) *largest = x;
        }
    }
    [[nodiscard]] double high_threshold() const { return high_threshold_; }
    [[nodiscard]] double low_threshold() const { return low_threshold_; }

private:
    static constexpr std::size_t kSize = 100;
    std::vector<double> high_ = std::vector<double>();
    std::vector<double> low_ = std::vector<double>();
    double high_threshold_ = 0;
    double low_threshold_ = 1;
};

// A draw from one bin: a sample picked by one uniform, a deviate by the next.
double bin_draw(const EfSamples& efsamples, int bin, double sd, const ZTable& z, platform::Host& host) {
    const float u_sample = host.rnd();
    const float u_deviate = host.rnd();
    if (!EfSamples::in_bounds(bin, 0)) return 0;
    const int i = pick(efsamples(bin, 0), u_sample, 19) + 1;
    const double d = z[static_cast<std::size_t>(pick(41, u_deviate, 40))];
    return cut(static_cast<double>(efsamples(bin, i)) * (1 + sd * d));
}

int as_bin(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

ZTable ztable() {
    ZTable z{};
    for (int k = 1; k <= 20; ++k) {
        double v = platform::val(kDeviates.substr(static_cast<std::size_t>(5 * k - 5), 5));
        z[static_cast<std::size_t>(20 + k)] = v;
        z[static_cast<std::size_t>(20 - k)] = -v;
    }
    return z;
}

double distribution_draw(const EfSamples& efsamples, const SelectionTable& candidates, int slot, double sd,
                         const ZTable& z, platform::Host& host) {
    const bool in_table = SelectionTable::in_bounds(slot, 0, 0);
    const float u = host.rnd();
    // One more than the number of cumulative probabilities that u exceeds.
    int j = 1;
    double cumulative = 0;
    for (int k = 1; k <= 4; ++k) {
        if (in_table) cumulative += candidates(slot, k, 1);
        if (u > cumulative) ++j;
    }
    const int bin = in_table ? as_bin(candidates(slot, j, 0)) : -1;
    double x = bin_draw(efsamples, bin, sd, z, host);
    const int link = EfSamples::in_bounds(bin, 21) ? as_bin(efsamples(bin, 21)) : 0;
    if (link > 0) x *= bin_draw(efsamples, link, sd, z, host);
    return x;
}

MonteCarloRange unitdistribution(const EfSamples& efsamples, const SelectionTable& candidates, int slot, double sd,
                                 platform::Host& host) {
    const ZTable z = ztable();
    double sum = 0;
    Tails tails;
    for (int n = 0; n < kDraws; ++n) {
        double x = distribution_draw(efsamples, candidates, slot, sd, z, host);
        sum += x;
        tails.add(x);
    }
    return {sum / kDraws, tails.high(), tails.low()};
}

MonteCarloRange bindistribution(std::span<const double> samples, double sd, platform::Host& host) {
    if (samples.empty()) return {};
    const ZTable z = ztable();
    const auto n = static_cast<int>(samples.size());
    double sum = 0;
    LaggingTails tails;
    for (int draw = 0; draw < kDraws; ++draw) {
        const float u_sample = host.rnd();
        const float u_deviate = host.rnd();
        const double sample = samples[static_cast<std::size_t>(pick(n, u_sample, n - 1))];
        const double x = cut(sample + sd * z[static_cast<std::size_t>(pick(41, u_deviate, 40))]);
        sum += x;
        tails.add(x);
    }
    return {sum / kDraws, tails.high_threshold(), tails.low_threshold()};
}

}  // namespace factors

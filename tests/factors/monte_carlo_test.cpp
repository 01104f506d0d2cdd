#include "factors/monte_carlo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/scripted_host.h"

namespace factors {
namespace {

// A host whose generator is seeded from its fixed clock.
struct SeededHost : platform::ScriptedHost {
    explicit SeededHost(int second = 9) {
        clock.second = second;
        randomize();
    }
};

void set_samples(EfSamples& s, int bin, std::vector<float> values) {
    s(bin, 0) = static_cast<float>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) s(bin, static_cast<int>(i) + 1) = values[i];
}

void set_candidate(SelectionTable& c, int slot, int rank, int bin, float probability) {
    c(slot, rank, 0) = static_cast<float>(bin);
    c(slot, rank, 1) = probability;
}

TEST(ZTable, FortyOneDeviatesSymmetricAboutZero) {
    const ZTable z = ztable();
    EXPECT_DOUBLE_EQ(z[0], -2.3);
    EXPECT_DOUBLE_EQ(z[19], -0.07);
    EXPECT_DOUBLE_EQ(z[20], 0);
    EXPECT_DOUBLE_EQ(z[21], 0.07);
    EXPECT_DOUBLE_EQ(z[27], 0.455);
    EXPECT_DOUBLE_EQ(z[39], 1.96);
    EXPECT_DOUBLE_EQ(z[40], 2.3);
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(z[static_cast<std::size_t>(20 - k)], -z[static_cast<std::size_t>(20 + k)]);
    EXPECT_NEAR(std::accumulate(z.begin(), z.end(), 0.0), 0, 1e-12);
    EXPECT_TRUE(std::is_sorted(z.begin(), z.end()));
}

// Five candidate bins with spread samples, one of them a series bin.
struct Candidates {
    EfSamples samples;
    SelectionTable table;
    Candidates() {
        set_samples(samples, 3, {0.2f, 0.5f, 0.9f, 0.35f});
        set_samples(samples, 7, {0.6f, 0.65f});
        set_samples(samples, 10, {0.8f, 0.95f, 0.7f});
        set_samples(samples, 1, {0.4f, 0.5f});
        samples(10, 21) = 1;
        set_samples(samples, 20, {0.1f});
        set_candidate(table, 2, 1, 3, 0.4f);
        set_candidate(table, 2, 2, 7, 0.2f);
        set_candidate(table, 2, 3, 10, 0.2f);
        set_candidate(table, 2, 4, 20, 0.1f);
        set_candidate(table, 2, 5, 44, 0.1f);  // never sampled: draws 0
    }
};

TEST(UnitDistribution, HighAndLowAreThe1901stAnd100thOfTheDraws) {
    Candidates c;
    SeededHost draws_host;
    std::vector<double> draws;
    const ZTable z = ztable();
    for (int n = 0; n < kDraws; ++n) draws.push_back(distribution_draw(c.samples, c.table, 2, 0.1, z, draws_host));
    std::sort(draws.begin(), draws.end());

    SeededHost host;
    const MonteCarloRange r = unitdistribution(c.samples, c.table, 2, 0.1, host);
    EXPECT_EQ(r.high, draws[1900]);
    EXPECT_EQ(r.low, draws[99]);
    EXPECT_NEAR(r.mean, std::accumulate(draws.begin(), draws.end(), 0.0) / kDraws, 1e-12);
    EXPECT_LT(r.low, r.mean);
    EXPECT_LT(r.mean, r.high);
    for (double x : draws) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 1);
    }

    // The same seed gives the same range; another seed another one.
    SeededHost again;
    EXPECT_EQ(unitdistribution(c.samples, c.table, 2, 0.1, again), r);
    SeededHost other(10);
    EXPECT_NE(unitdistribution(c.samples, c.table, 2, 0.1, other), r);
}

TEST(UnitDistribution, CallsOfOneRunContinueTheStreamTheRunSeeded) {
    Candidates c;
    SeededHost host;
    const MonteCarloRange first = unitdistribution(c.samples, c.table, 2, 0.1, host);
    const MonteCarloRange second = unitdistribution(c.samples, c.table, 2, 0.1, host);
    EXPECT_NE(first, second);
    // Only the run's own seeding touched the generator.
    EXPECT_EQ(host.calls, std::vector<std::string>{"randomize"});
}

TEST(UnitDistribution, EqualSamplesWithoutSpreadGiveTheirValue) {
    EfSamples s;
    set_samples(s, 5, {0.4f, 0.4f, 0.4f});
    SelectionTable c;
    set_candidate(c, 0, 1, 5, 1);
    SeededHost host;
    const MonteCarloRange r = unitdistribution(s, c, 0, 0, host);
    EXPECT_NEAR(r.mean, 0.4f, 1e-9);
    EXPECT_EQ(r.high, 0.4f);
    EXPECT_EQ(r.low, 0.4f);
}

// The uniforms of one draw, in order: candidate, sample, deviate, then the
// link's sample and deviate.
struct FixedUniforms : platform::ScriptedHost {
    std::vector<float> values;
    std::size_t next = 0;
    float rnd() override { return values[next++ % values.size()]; }
};

TEST(DistributionDraw, TakesItsUniformsInOrderAndMultipliesBySeriesLink) {
    EfSamples s;
    set_samples(s, 12, {0.5f, 0.8f});
    set_samples(s, 7, {0.3f, 0.6f});
    s(12, 21) = 7;
    set_samples(s, 9, {0.95f});
    SelectionTable c;
    set_candidate(c, 1, 1, 9, 0.5f);
    set_candidate(c, 1, 2, 12, 0.5f);
    const ZTable z = ztable();
    FixedUniforms host;
    // Candidate 2 (bin 12), its sample 2 with z(20) = 0, then the link's
    // sample 1 with z(40) = 2.3: 0.8 x 0.3 x 1.23.
    host.values = {0.75f, 0.5f, 0.5f, 0.0f, 0.999f};
    EXPECT_NEAR(distribution_draw(s, c, 1, 0.1, z, host), 0.8f * (0.3f * 1.23), 1e-7);
    EXPECT_EQ(host.next, 5u);
    // Candidate 1, sample 0.95 with z(39) = 1.96 is 1.1362, cut to 1; no link.
    host.values = {0.25f, 0.0f, 39.5f / 41};
    host.next = 0;
    EXPECT_EQ(distribution_draw(s, c, 1, 0.1, z, host), 1);
    EXPECT_EQ(host.next, 3u);
}

TEST(DistributionDraw, CandidatesWithoutProbabilityAndBinsWithoutSamples) {
    EfSamples s;
    set_samples(s, 4, {0.5f});
    s(6, 1) = 0.7f;  // a sample left in a bin whose count is 0
    SelectionTable c;
    set_candidate(c, 3, 1, 4, 0);
    set_candidate(c, 3, 5, 6, 0);
    const ZTable z = ztable();
    FixedUniforms host;
    host.values = {0.001f, 0.5f, 0.5f};  // above 0: candidate 5
    EXPECT_FLOAT_EQ(static_cast<float>(distribution_draw(s, c, 3, 0.1, z, host)), 0.7f);
    host.values = {0.0f, 0.5f, 0.5f};  // exactly 0 reaches candidate 1
    host.next = 0;
    EXPECT_FLOAT_EQ(static_cast<float>(distribution_draw(s, c, 3, 0.1, z, host)), 0.5f);
    // A bin outside the store and a slot outside the table draw 0.
    set_candidate(c, 3, 1, 77, 1);
    host.next = 0;
    EXPECT_EQ(distribution_draw(s, c, 3, 0.1, z, host), 0);
    EXPECT_EQ(unitdistribution(s, c, 4, 0.1, host), (MonteCarloRange{0, 0, 0}));
}

TEST(BinDistribution, OneRunWithoutSpreadAndSpreadStaysInRange) {
    SeededHost host;
    const std::vector<double> one{0.4};
    const MonteCarloRange r = bindistribution(one, 0, host);
    EXPECT_NEAR(r.mean, 0.4, 1e-12);
    EXPECT_EQ(r.high, 0.4);
    EXPECT_EQ(r.low, 0.4);

    const std::vector<double> runs{0.05, 0.5, 0.97};
    const MonteCarloRange spread = bindistribution(runs, 0.1, host);
    EXPECT_GE(spread.low, 0);
    EXPECT_LE(spread.high, 1);
    EXPECT_LT(spread.low, spread.mean);
    EXPECT_LT(spread.mean, spread.high);

    EXPECT_EQ(bindistribution({}, 0.1, host).mean, 0);
}

TEST(BinDistribution, ReportsTheThresholdsAsTheyLagBehindTheirBuffers) {
    // Samples picked by the first uniform of a draw: 0 gives 0.1, 0.25 gives
    // 0.2, 0.5 gives 0.25 and 0.75 gives 0.3; without spread the deviate does
    // not count.
    const std::vector<double> runs{0.1, 0.2, 0.25, 0.3};
    FixedUniforms host;
    auto draw = [&](float u, int times) {
        for (int k = 0; k < times; ++k) host.values.insert(host.values.end(), {u, 0.5f});
    };
    draw(0.75f, 99);
    draw(0.25f, 1);  // the high buffer's smallest value
    draw(0.5f, 1);   // replaces it; the threshold keeps the 0.2 it replaced
    draw(0.0f, 1899);
    const MonteCarloRange r = bindistribution(runs, 0, host);
    EXPECT_EQ(r.high, 0.2);  // the 101st largest draw, not the 100th (0.25)
    EXPECT_EQ(r.low, 0.1);
    EXPECT_NEAR(r.mean, (99 * 0.3 + 0.2 + 0.25 + 1899 * 0.1) / 2000, 1e-12);
}

}  // namespace
}  // namespace factors

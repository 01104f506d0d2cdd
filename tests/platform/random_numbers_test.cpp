/*
 * Checks the number generator's fixed starting sequence and that its seed alone decides what
 * follows.
 */
#include "platform/random_numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomNumbers, StartsWithTheLegacySequence) {
    platform::RandomNumbers r;
    const float expected[] = {0.7055475f, 0.533424f, 0.5795186f, 0.2895625f, 0.301948f};
    // No randomize call comes first: the sequence belongs to a newly made generator.
    for (float e : expected) EXPECT_FLOAT_EQ(r.rnd(), e);
}

TEST(RandomNumbers, TheSameSeedGivesTheSameSequence) {
    platform::RandomNumbers a;
    platform::RandomNumbers b;
    a.randomize(50709.0);
    b.randomize(50709.0);
    EXPECT_EQ(a.state(), b.state());
    for (int i = 0; i < 100; ++i) {
        float x = a.rnd();
        EXPECT_EQ(x, b.rnd());
        EXPECT_GE(x, 0.0f);
        EXPECT_LT(x, 1.0f);
    }
    platform::RandomNumbers c;
    c.randomize(50710.0);
    // The states differ in any case after a's 100 draws, unlike the comparison of a and b.
    EXPECT_NE(c.state(), a.state());
}

}  // namespace

#include "factors/fuel_correlation.h"

#include <gtest/gtest.h>

namespace factors {
namespace {

struct Share {
    float part, oxid, elem;
};

// Tested entries of fuels 1, 3 and 4 and a few untested ones that carry
// fractions the first step must clear.
EmfactorfTable fixture() {
    EmfactorfTable t;
    auto set = [&](int f, int i, float n, Share s) {
        t(f, i).ntests = n;
        t(f, i).efpart = s.part;
        t(f, i).efoxid = s.oxid;
        t(f, i).efelem = s.elem;
    };
    set(3, 1, 2.5f, {0.2f, 0.3f, 0.5f});  // 2.5 tests weigh 2 (halves to even)
    set(4, 1, 1, {0.6f, 0.2f, 0.2f});
    set(4, 5, 1, {0.1f, 0.1f, 0.8f});
    set(1, 7, 3, {0.4f, 0.4f, 0.2f});    // fuel 1 counts for its category only
    set(5, 2, 0, {0, 0.9f, 0.1f});       // empty although oxid and elem are set
    set(6, 3, 0, {0.5f, 0.25f, 0.25f});  // untested: cleared, then filled
    set(5, 24, 0, {0.7f, 0.2f, 0.1f});   // beyond category 23: left alone
    return t;
}

TEST(SetFuelCorrelation, FillsEmptyEntriesFromTheChosenSource) {
    const Share overall{0.275f, 0.225f, 0.5f};
    const Share category1{1.0f / 3, 0.8f / 3, 0.4f};
    struct Row {
        int line;
        int missingmode;
        int f, i;
        Share expected;
    };
    const Row rows[] = {
        {__LINE__, 0, 5, 1, category1},
        {__LINE__, 0, 5, 7, {0.4f, 0.4f, 0.2f}},
        {__LINE__, 0, 5, 2, overall},  // category 2 has no tests anywhere
        {__LINE__, 0, 6, 3, overall},
        {__LINE__, 0, 3, 1, {0.2f, 0.3f, 0.5f}},  // a tested entry stays
        {__LINE__, 0, 1, 2, {0, 0, 0}},           // fuel numbers 1 and 2 are never filled
        {__LINE__, 0, 2, 1, {0, 0, 0}},
        {__LINE__, 0, 5, 24, {0.7f, 0.2f, 0.1f}},
        {__LINE__, 1, 4, 2, {0.35f, 0.15f, 0.5f}},
        {__LINE__, 1, 5, 1, overall},             // fuel 5 has no tests
        {__LINE__, 2, 4, 3, {0.6f, 0.2f, 0.2f}},  // class of categories 1, 3, 10
        {__LINE__, 2, 4, 6, {0.1f, 0.1f, 0.8f}},  // class of categories 5, 6, 21, 22
        {__LINE__, 2, 3, 3, {0.2f, 0.3f, 0.5f}},  // each fuel number from its own classes
        {__LINE__, 2, 3, 6, overall},
        {__LINE__, 3, 5, 1, overall},  // no first source: only the overall average
        {__LINE__, 3, 4, 3, overall},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EmfactorfTable t = fixture();
        SETFUELCORRELATION(t, row.missingmode);
        EXPECT_NEAR(t(row.f, row.i).efpart, row.expected.part, 1e-6);
        EXPECT_NEAR(t(row.f, row.i).efoxid, row.expected.oxid, 1e-6);
        EXPECT_NEAR(t(row.f, row.i).efelem, row.expected.elem, 1e-6);
        EXPECT_EQ(t(6, 3).ntests, 0);  // a filled entry still shows no tests
    }
}

TEST(SetFuelCorrelation, NoTestsAtAllLeavesEveryEntryEmpty) {
    EmfactorfTable t;
    t(5, 2).efoxid = 0.9f;
    SETFUELCORRELATION(t, 0);
    EXPECT_EQ(t(5, 2).efpart, 0);
    EXPECT_EQ(t(5, 2).efoxid, 0);
}

TEST(Corr25d, SizeCorrectionText) {
    struct Row {
        int line;
        float mw;
        const char* text;
    };
    const Row rows[] = {
        {__LINE__, 0, "NO MWT"},  {__LINE__, 50, "0.999"},  {__LINE__, -5, "0.999"}, {__LINE__, 100, ".999"},
        {__LINE__, 120, ".6594"}, {__LINE__, 150, ".15"},   {__LINE__, 300, ".075"}, {__LINE__, 449, ".0005"},
        {__LINE__, 450, "0.000"}, {__LINE__, 500, "0.000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(CORR25D(row.mw), row.text);
    }
}

}  // namespace
}  // namespace factors

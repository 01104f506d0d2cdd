#include "evaluation/bin_matching.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using evaluation::BinMatch;
using evaluation::BinMatches;

struct Built {
    evaluation::BinTable table;
    Built() { evaluation::fill_bintable(table); }
};

// Ranks 1 to 5 of a slot as "(bin, desirability, row)".
std::string ranks(const BinMatches& m, int slot) {
    std::string out;
    for (int k = 1; k <= 5; ++k) {
        const BinMatch& e = m.ranks[slot][k];
        char text[64];
        std::snprintf(text, sizeof text, "(%d, %.9g, %d)", e.bin, static_cast<double>(e.desirability), e.row);
        out += text;
    }
    return out;
}

// Single-precision desirabilities as the products are rounded.
std::string f(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(static_cast<float>(v)));
    return text;
}

TEST(Scanbins, ReproducesTheWorkedExamples) {
    Built b;
    BinMatches m;
    m.slot = 1;
    EXPECT_EQ(evaluation::scanbins(b.table, m, 3, 0, 0, 3, 1), 1);
    EXPECT_EQ(ranks(m, 1),
              "(1, 1, 2)(1, " + f(0.9) + ", 3)(2, " + f(0.63) + ", 4)(3, " + f(0.6) + ", 5)(13, " + f(0.5) + ", 18)");
    // NOx index 4: three rows tie at 0.6 and stand in table order.
    m.slot = 2;
    EXPECT_EQ(evaluation::scanbins(b.table, m, 3, 0, 4, 3, 1), 1);
    EXPECT_EQ(ranks(m, 2), "(1, " + f(0.6) + ", 2)(1, " + f(0.6) + ", 3)(3, " + f(0.6) + ", 5)(2, " + f(0.42) +
                               ", 4)(13, " + f(0.3) + ", 18)");
    m.slot = 3;
    EXPECT_EQ(evaluation::scanbins(b.table, m, 4, 0, 0, 3, 1), 13);
    EXPECT_EQ(m.ranks[3][1], (BinMatch{13, 1.0f, 18}));
    // The other slots are untouched.
    EXPECT_EQ(m.ranks[0][1], BinMatch{});
    EXPECT_EQ(m.ranks[4][1], BinMatch{});
}

TEST(Scanbins, NormalisesTheControlCodesBeforeScoring) {
    Built b;
    struct Row {
        int line, fuel, boiler, nox, so2, pm;
        int bin;
        bool recorded;
    };
    const Row rows[] = {
        // No SO2 and no particulate control: bin 0, nothing recorded.
        {__LINE__, 3, 0, 0, 0, 0, 0, false},
        {__LINE__, 3, 0, 0, 2, 15, 0, false},
        {__LINE__, 3, 0, 0, 4, 16, 0, false},
        {__LINE__, 3, 0, 0, 7, 0, 0, false},
        {__LINE__, 3, 0, 0, 3, 15, 0, false},
        // SO2 1 or 6 with no particulate control is scored as SO2 3 with particulate 8.
        {__LINE__, 3, 0, 0, 1, 0, 5, true},
        {__LINE__, 3, 0, 0, 6, 16, 5, true},
        {__LINE__, 3, 0, 0, 1, 8, 5, true},
        // Particulate 3, 11, 13 as 2 (bin 7), 7, 9, 12, 14 as 1 (bin 1), 10 as 8 (bin 5).
        {__LINE__, 3, 0, 0, 3, 13, 7, true},
        {__LINE__, 3, 0, 0, 3, 12, 1, true},
        {__LINE__, 3, 0, 0, 3, 10, 5, true},
        // Fuels 1, 6, 10, 12 as 3.
        {__LINE__, 10, 0, 0, 3, 2, 7, true},
        // Particulate 1 with SO2 5 becomes 15 with SO2 10: bin 17 (row 24 is fuel 14, row 25 fuel 4).
        {__LINE__, 4, 0, 0, 5, 1, 17, true},
        // Particulate 2 with SO2 5 becomes 15: bin 18.
        {__LINE__, 4, 0, 0, 5, 2, 18, true},
        // NOx pairs 1 and 4, 2 and 5 match fully: bin 9 for CONV/PC NONOX/SCR with a spray dryer.
        {__LINE__, 3, 0, 4, 5, 15, 9, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        BinMatches m;
        m.slot = 4;
        m.ranks[4][1] = BinMatch{99, 0.5f, 7};
        int fuel = row.fuel, boiler = row.boiler, nox = row.nox, so2 = row.so2, pm = row.pm;
        EXPECT_EQ(evaluation::scanbins(b.table, m, fuel, boiler, nox, so2, pm), row.bin);
        if (row.recorded) {
            EXPECT_EQ(m.ranks[4][1].bin, row.bin);
            EXPECT_GE(m.ranks[4][1].desirability, m.ranks[4][2].desirability);
        } else {
            EXPECT_EQ(m.ranks[4][1], (BinMatch{99, 0.5f, 7}));
        }
    }
}

TEST(Scanbins, AFuelFourConfigurationScoresRowsOfFuelFiveByItsParticulateCategory) {
    // Bin 21 is row 31, fuel 5, CONV/PC NOX, particulate 1, SO2 3.
    evaluation::BinTable one;
    evaluation::fixb(one, " 21  5  0  0  1  3");
    struct Row {
        int line, pm;
        double weight;
    };
    const Row rows[] = {
        {__LINE__, 1, 0.3}, {__LINE__, 2, 0.2 * 0.01}, {__LINE__, 5, 0.2 * 0.01}, {__LINE__, 4, 0.7 * 0.01}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        BinMatches m;
        EXPECT_EQ(evaluation::scanbins(one, m, 4, 0, 0, 3, row.pm), 21);
        EXPECT_FLOAT_EQ(m.ranks[0][1].desirability, static_cast<float>(row.weight));
    }
}

TEST(Collapse, MapsEachCodeOnce) {
    struct Row {
        int line, s1, p1, s2, p2;
    };
    const Row rows[] = {
        {__LINE__, 6, 0, 1, 15}, {__LINE__, 4, 3, 3, 2},     {__LINE__, 0, 16, 3, 15}, {__LINE__, 7, 7, 2, 1},
        {__LINE__, 8, 12, 3, 1}, {__LINE__, 1, 14, 1, 1},    {__LINE__, 2, 13, 2, 2},  {__LINE__, 5, 10, 5, 8},
        {__LINE__, 9, 9, 9, 1},  {__LINE__, 11, 5, 11, 2},  // 5 becomes 2, and 2 is not mapped again
        {__LINE__, 3, 8, 3, 8},  {__LINE__, 10, 20, 10, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(evaluation::collapse(row.s1, row.p1), (evaluation::CoarseCodes{row.s2, row.p2}));
    }
}

TEST(Fuelto, FoldsTheSingleFuelsThatTestsStoreUnderOthers) {
    const int expected[19] = {0, 3, 2, 3, 4, 5, 3, 3, 8, 8, 3, 8, 3, 13, 14, 15, 16, 17, 18};
    for (int position = 0; position <= 18; ++position) EXPECT_EQ(evaluation::fuelto(position), expected[position]);
}

struct TablesFixture {
    std::unique_ptr<database::Tables> t = std::make_unique<database::Tables>();
};

TEST(Manualscan, FindsTheFirstMatchingRowAndHoldsUnmappedCategories) {
    TablesFixture f;
    auto row = [&](int i, int bin, int fuel, int boiler, int pm, int so2) {
        database::binindexrec& r = f.t->binindex(i);
        r.unitcode = static_cast<database::Byte>(bin);
        r.unitfuel = static_cast<database::Integer>(fuel);
        r.unitboiler = static_cast<database::Byte>(boiler);
        r.unitpm = static_cast<database::Byte>(pm);
        r.unitso2 = static_cast<database::Byte>(so2);
    };
    row(1, 11, 203, 7, 4, 3);   // CYCLONE NOX
    row(2, 12, 203, 15, 4, 3);  // 15 is unmapped: CYCLONE NOX held from row 1
    row(3, 13, 203, 7, 4, 3);
    row(4, 14, 203, 1, 4, 3);  // CONV/PC NOX
    EXPECT_EQ(evaluation::manualscan(*f.t, 203, 1, 0, 4, 3), 11);
    EXPECT_EQ(evaluation::manualscan(*f.t, 203, 0, 0, 4, 3), 14);
    EXPECT_EQ(evaluation::manualscan(*f.t, 203, 0, 0, 4, 1), 90);
    // Codes are compared as passed: particulate 16 is not 15.
    row(5, 15, 102, 1, 16, 3);
    EXPECT_EQ(evaluation::manualscan(*f.t, 102, 0, 0, 15, 3), 90);
    EXPECT_EQ(evaluation::manualscan(*f.t, 102, 0, 0, 16, 3), 15);
}

// Four test runs: sites A, B, C and D. A is translated into bin 5 by two
// rows (the last, bin 6, counts); B into bin 5; C stored under fuel 7; D's
// translation row names a unit outside the unit table.
struct FourTests : TablesFixture {
    FourTests() {
        database::Tables& t = *this->t;
        t.set_test_count(4);
        const char* sites[] = {"A", "B", "C", "D"};
        const int fuels[] = {1, 4, 7, 3};
        for (int k = 0; k < 4; ++k) {
            t.test(k + 1).testsite = sites[k];
            t.test(k + 1).fuelnumber = static_cast<database::Integer>(fuels[k]);
        }
        auto translation = [&](int i, const char* site, int bin, int unit) {
            t.binindex(i).testname = site;
            t.binindex(i).testcode = static_cast<database::Integer>(bin);
            t.binindex(i).testunit = static_cast<database::Integer>(unit);
        };
        translation(1, "A", 5, 1);
        translation(2, "B", 5, 2);
        translation(3, "A", 6, 1);
        translation(4, "C", 7, 1);
        translation(5, "D", 8, 3000);
        // Unit 1: CONV/PC NOX, particulate 4, SO2 3; unit 2 the same with category 3 (NONOX).
        t.unitc(1).boiler = 1;
        t.unitc(1).pm = 4;
        t.unitc(1).so2 = 3;
        t.unitc(2).boiler = 3;
        t.unitc(2).pm = 4;
        t.unitc(2).so2 = 3;
    }
};

TEST(Checkbinnumbermatch, FindsATestOfExactlyTheConfigurationInTheBin) {
    FourTests f;
    using evaluation::EvaluatedConfiguration;
    struct Row {
        int line;
        EvaluatedConfiguration configuration;
        int bin;
        bool match;
    };
    const Row rows[] = {
        // Fuel position 0 is fuel number 1, folded to 3: test A (fuel 1 as 3) in bin 6.
        {__LINE__, {0, 0, 4, 3, 0}, 6, true},
        {__LINE__, {0, 0, 4, 3, 0}, 5, false},  // A's first translation row does not count
        {__LINE__, {2, 0, 4, 3, 0}, 6, true},   // fuel number 3 itself
        {__LINE__, {3, 0, 4, 3, 3}, 5, true},   // B: fuel 4, NONOX
        {__LINE__, {3, 0, 4, 3, 0}, 5, false},  // B is NONOX, not NOX
        {__LINE__, {6, 0, 4, 3, 0}, 7, false},  // C's fuel 7 stays 7; position 6 folds to 3
        {__LINE__, {1, 0, 4, 3, 0}, 6, false},  // "NONE"
        {__LINE__, {2, 0, 5, 3, 0}, 6, false},  // another particulate control
        {__LINE__, {2, 0, 4, 3, 0}, 8, false},  // D is passed over
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(evaluation::checkbinnumbermatch(*f.t, row.configuration, row.bin), row.match);
    }
}

}  // namespace

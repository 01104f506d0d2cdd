#include "factors/bins.h"

#include <gtest/gtest.h>

#include <random>

namespace factors {
namespace {

struct Fixture {
    BinindexTable binindex;
    EmfactorTable emfactor;

    Fixture() {
        auto set_bin = [&](int b, float efactor, Speciation s) {
            binindex(b).efactor = efactor;
            binindex(b).specpart = s.part;
            binindex(b).specoxid = s.oxid;
            binindex(b).specelem = s.elem;
        };
        set_bin(3, 0.3f, {0.03f, 0.3f, 0.67f});
        set_bin(7, 0.64f, {0.02f, 0.58f, 0.4f});
        set_bin(8, 0.5f, {0.1f, 0.1f, 0.8f});
        set_bin(41, 0.41f, {0.41f, 0.29f, 0.3f});
        set_bin(42, 0.42f, {0.42f, 0.28f, 0.3f});
        set_bin(44, 1.3f, {0.44f, 0.26f, 0.3f});  // a stored factor above 1
        set_bin(45, 0.7f, {0.2f, 0.2f, 0.2f});    // rewritten by every unity lookup
        set_bin(90, 0.9f, {0.2f, 0.3f, 0.5f});
        set_bin(0, 0.11f, {0.5f, 0.25f, 0.25f});
        auto set_row = [&](int r, int bin, int fuel, int boiler, int pm, int so2) {
            binindex(r).unitcode = static_cast<database::Byte>(bin);
            binindex(r).unitfuel = static_cast<database::Integer>(fuel);
            binindex(r).unitboiler = static_cast<database::Byte>(boiler);
            binindex(r).unitpm = static_cast<database::Byte>(pm);
            binindex(r).unitso2 = static_cast<database::Byte>(so2);
        };
        set_row(5, 7, 203, 1, 1, 0);
        set_row(9, 8, 203, 1, 1, 0);  // the same configuration again: row 5 decides
        set_row(10, 44, 204, 1, 5, 0);
        set_row(11, 7, 212, 12, 1, 4);
        // Every other row is all zero with unitcode 0, and is matched like any other.
        emfactor(1, kBoilerGroup) = {{}, 0.2f, 0.3f, 0.5f, 1, 1, 0, 0, 0};
        emfactor(2, kBoilerGroup) = {{}, 0.6f, 0.6f, 0.6f, 1, 1, 0, 0, 0};
        emfactor(4, kPmGroup) = {{}, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0, 0, 0};
    }
};

TEST(UnitBinFactor, BinMethodCases) {
    struct Row {
        int line;
        int unit;
        int fuel, boiler, so2, pm;
        bool truncate;
        double hgin;
        int bin;
        double factor;
        double hgout;
        Speciation speciation;
    };
    const Speciation bin7{0.02f, 0.58f, 0.4f};
    const Row rows[] = {
        // fixed units come before the unity bin and the search
        {__LINE__, 961, 203, 1, 2, 15, true, 10, 44, 1, 10, {0.44f, 0.26f, 0.3f}},
        {__LINE__, 203, 999, 0, 0, 0, true, 10, 42, 0.42f, 4.2f, {0.42f, 0.28f, 0.3f}},
        {__LINE__, 676, 203, 1, 0, 1, true, 10, 41, 0.41f, 4.1f, {0.41f, 0.29f, 0.3f}},
        {__LINE__, 999, 0, 0, 0, 0, true, 10, 41, 0.41f, 4.1f, {0.41f, 0.29f, 0.3f}},
        {__LINE__, 67, 212, 12, 4, 1, true, 10, 3, 0.3f, 3.0f, {0.03f, 0.3f, 0.67f}},
        {__LINE__, 67, 203, 1, 0, 1, true, 10, 7, 0.64f, 6.4f, bin7},  // unit 67 with another fuel is searched
        // the unity bin
        {__LINE__, 12, 203, 1, 3, 16, true, 10, 45, 1, 10, {1, 1, 1}},
        {__LINE__, 12, 203, 1, 1, 15, true, 10, 45, 1, 10, {1, 1, 1}},
        // the first matching configuration row
        {__LINE__, 12, 203, 1, 0, 1, true, 10, 7, 0.64f, 6.4f, bin7},
        {__LINE__, 0, 203, 1, 0, 1, true, 0, 7, 0.64f, 0, bin7},  // mercury in 0 still gives the bin's factor
        {__LINE__, 0, 0, 0, 0, 0, true, 10, 0, 0.11f, 1.1f, {0.5f, 0.25f, 0.25f}},  // all-zero rows match too
        // the cap at 1; the stored factor stays 1.3
        {__LINE__, 12, 204, 1, 0, 5, true, 10, 44, 1, 10, {0.44f, 0.26f, 0.3f}},
        {__LINE__, 12, 204, 1, 0, 5, false, 10, 44, 1.3f, 13.0f, {0.44f, 0.26f, 0.3f}},
        // no row: bin 90, factor 1, bin 90's stored fractions
        {__LINE__, 12, 305, 1, 0, 1, true, 10, 90, 1, 10, {0.2f, 0.3f, 0.5f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Fixture f;
        UnitBin r = unitbinfactor(f.binindex, f.emfactor, {100, row.truncate}, row.hgin, row.fuel, row.boiler, row.so2,
                                  row.pm, row.unit);
        ASSERT_TRUE(r.bin.has_value());
        EXPECT_EQ(*r.bin, row.bin);
        EXPECT_DOUBLE_EQ(r.factor, static_cast<float>(row.factor));
        EXPECT_NEAR(r.hgout, row.hgout, 1e-6);
        ASSERT_TRUE(r.speciation.has_value());
        EXPECT_EQ(*r.speciation, row.speciation);
        EXPECT_FLOAT_EQ(f.binindex(44).efactor, 1.3f);
        const database::binindexrec& unity = f.binindex(45);
        if (row.bin == 45) {
            EXPECT_EQ(unity.efactor, 1);
            EXPECT_EQ(unity.specpart, 1);
            EXPECT_EQ(unity.specoxid, 1);
            EXPECT_EQ(unity.specelem, 1);
        } else {
            EXPECT_FLOAT_EQ(unity.efactor, 0.7f);
        }
    }
}

TEST(UnitBinFactor, OtherMethodsModelTheControls) {
    struct Row {
        int line;
        int boiler, so2, pm;
        double hgin;
        double factor;
        double hgout;
        std::optional<Speciation> speciation;
    };
    const Row rows[] = {
        // particulate 15 and SO2 4 are both unity but no unity pair: the boiler split alone
        {__LINE__, 1, 4, 15, 10, 1, 10, Speciation{0.2f, 0.3f, 0.5f}},
        {__LINE__, 1, 4, 4, 10, 0.5, 5, Speciation{0.1f, 0.15f, 0.25f}},
        // shares above 1 in all: the mercury out is capped at the mercury in
        {__LINE__, 2, 4, 15, 10, 1, 10, Speciation{0.6f, 0.6f, 0.6f}},
        // mercury in 0: factor 0, fractions left as they were
        {__LINE__, 1, 4, 4, 0, 0, 0, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Fixture f;
        UnitBin r = unitbinfactor(f.binindex, f.emfactor, {2, true}, row.hgin, 203, row.boiler, row.so2, row.pm, 12);
        EXPECT_FALSE(r.bin.has_value());
        EXPECT_NEAR(r.factor, row.factor, 1e-6);
        EXPECT_NEAR(r.hgout, row.hgout, 1e-5);
        ASSERT_EQ(r.speciation.has_value(), row.speciation.has_value());
        if (row.speciation) {
            EXPECT_NEAR(r.speciation->part, row.speciation->part, 1e-6);
            EXPECT_NEAR(r.speciation->oxid, row.speciation->oxid, 1e-6);
            EXPECT_NEAR(r.speciation->elem, row.speciation->elem, 1e-6);
        }
    }
    // The unity pair holds under every method.
    Fixture f;
    UnitBin r = unitbinfactor(f.binindex, f.emfactor, {2, true}, 10, 203, 1, 2, 16, 12);
    EXPECT_EQ(r.bin, 45);
    EXPECT_EQ(r.factor, 1);
}

TEST(UnitBinFactor, KeepLookupChangesOnlyWhatTheLookupGives) {
    Fixture f;
    int bin = 7;
    Speciation kept{0.1f, 0.2f, 0.7f};
    keep_lookup(unitbinfactor(f.binindex, f.emfactor, {2, true}, 0, 203, 1, 4, 4, 12), bin, kept);
    EXPECT_EQ(bin, 7);
    EXPECT_EQ(kept, (Speciation{0.1f, 0.2f, 0.7f}));
    keep_lookup(unitbinfactor(f.binindex, f.emfactor, {100, true}, 1, 305, 1, 0, 1, 12), bin, kept);
    EXPECT_EQ(bin, 90);
    EXPECT_EQ(kept, (Speciation{0.2f, 0.3f, 0.5f}));
}

// The index answers every configuration as the pass over the rows does: the
// first of repeated rows, rows left all zero, and values that no row can
// hold. The rows are drawn from few values, so that most repeat.
TEST(ConfigurationIndex, AnswersAsThePassOverTheRows) {
    std::mt19937 random(27);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 20; ++round) {
        BinindexTable binindex;
        for (int r = 1; r <= database::kBinRows; ++r) {
            if (pick(4) == 0) continue;  // left all zero
            binindex(r).unitcode = static_cast<database::Byte>(pick(91));
            binindex(r).unitfuel = static_cast<database::Integer>(pick(2) == 0 ? 200 + pick(6) : pick(70000) - 35000);
            binindex(r).unitboiler = static_cast<database::Byte>(pick(2) == 0 ? pick(4) : pick(256));
            binindex(r).unitpm = static_cast<database::Byte>(pick(4));
            binindex(r).unitso2 = static_cast<database::Byte>(pick(4));
        }
        const ConfigurationIndex index(binindex);
        for (int q = 0; q < 2000; ++q) {
            const database::binindexrec& row = binindex(1 + pick(database::kBinRows));
            int fuel = row.unitfuel, boiler = row.unitboiler, so2 = row.unitso2, pm = row.unitpm;
            switch (pick(6)) {
                case 0: fuel = 200 + pick(6); break;
                case 1: fuel += 65536 * (pick(2) == 0 ? 1 : -1); break;  // the same low 16 bits
                case 2: boiler += pick(2) == 0 ? 256 : -256; break;
                case 3: pm = pick(2) == 0 ? -1 : pick(5); break;
                case 4: so2 = pick(300); break;
                default: break;
            }
            ASSERT_EQ(index.row(fuel, boiler, so2, pm), configuration_row(binindex, fuel, boiler, so2, pm))
                << fuel << " " << boiler << " " << so2 << " " << pm;
        }
    }
}

TEST(BinConfiguration, BoilerTypeAndNoxIndex) {
    struct Row {
        int line;
        int code;
        int index_in;
        int boiler;
        int nox;
    };
    const Row rows[] = {
        {__LINE__, 1, 9, 0, 0},  {__LINE__, 13, 9, 0, 1}, {__LINE__, 19, 9, 0, 1},
        {__LINE__, 20, 9, 0, 2}, {__LINE__, 23, 9, 0, 2}, {__LINE__, 24, 9, 0, 2},
        {__LINE__, 25, 9, 0, 9}, {__LINE__, 40, 4, 0, 1},  // above 22: CONV/PC; an unlisted NOx code folds 4
        {__LINE__, 7, 9, 1, 0},  {__LINE__, 10, 9, 1, 3}, {__LINE__, 11, 9, 1, 2},
        {__LINE__, 21, 9, 1, 1}, {__LINE__, 4, 9, 2, 3},  {__LINE__, 5, 9, 2, 0},
        {__LINE__, 16, 9, 2, 0}, {__LINE__, 17, 9, 2, 2}, {__LINE__, 18, 9, 2, 2},
        {__LINE__, 2, 9, 3, 2},  {__LINE__, 6, 9, 3, 3},  {__LINE__, 14, 9, 3, 0},
        {__LINE__, 22, 4, 4, 1}, {__LINE__, 22, 5, 4, 2}, {__LINE__, 22, 3, 4, 3},
        {__LINE__, 15, 9, 9, 2},  // 15 is in no boiler set
        {__LINE__, 0, 7, 7, 7},  {__LINE__, -3, 5, 5, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(boilertype(row.code, row.index_in), row.boiler);
        EXPECT_EQ(noxtype(row.code, row.index_in), row.nox);
    }
}

}  // namespace
}  // namespace factors

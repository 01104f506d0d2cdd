#include "evaluation/control_sets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/tested_sites.h"
#include "support/unit_database.h"

namespace {

using evaluation::MatchSets;

// The rows in use as "bin:boiler type/particulate/SO2/NOx", one per row,
// each followed by a blank; rows out of use show as "-" where a later row
// is in use.
std::string rows_text(const MatchSets& m) {
    std::string out;
    for (int p = 1; p <= m.count(); ++p) {
        const evaluation::MatchSet& r = m.rows[p];
        out += r.used ? std::to_string(r.bin) + ":" + std::to_string(r.boiler_type) + "/" + std::to_string(r.pm) + "/" +
                            std::to_string(r.so2) + "/" + std::to_string(r.nox) + " "
                      : "- ";
    }
    return out;
}

struct TestedSites {
    std::unique_ptr<database::Tables> t = testsupport::erased_tables();
    TestedSites() { testsupport::add_tested_sites(*t); }
};

// Fuel boxes at fuel numbers 3, "NONE", 18 and 5 (list indexes 2, 1, 17, 4).
constexpr std::array<int, 4> four_fuels{2, 1, 17, 4};

TEST(Matchsets, OneSetPerBinInFuelAndRunOrder) {
    TestedSites s;
    struct Row {
        int line;
        std::array<int, 4> fuels;
        int boiler_type;
        std::string sets;
    };
    const Row rows[] = {
        {__LINE__, four_fuels, 0, "7:0/2/5/1 0:0/8/1/0 12:0/15/10/0 "},
        {__LINE__, {4, 1, 1, 2}, 0, "12:0/15/10/0 7:0/2/5/1 0:0/8/1/0 "},  // the fuel boxes' order rules
        {__LINE__, four_fuels, 1, "3:1/4/3/0 "},
        {__LINE__, four_fuels, 3, ""},
        {__LINE__, {0, 1, 1, 1}, 0, "7:0/2/5/1 0:0/8/1/0 "},  // position 0 (fuel 1) compares as fuel 3
        {__LINE__, {1, -1, 1, 1}, 0, ""},                     // "NONE" and a box with nothing selected
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        MatchSets m;
        m.position = 2;
        evaluation::collect_matchsets(*s.t, row.fuels, row.boiler_type, m);
        EXPECT_EQ(rows_text(m), row.sets);
        EXPECT_EQ(m.position, 2);
    }
}

TEST(Matchsets, ACollectionEmptiesTheRowsOfAnEarlierOneBeyondItsOwn) {
    TestedSites s;
    MatchSets m;
    evaluation::collect_matchsets(*s.t, four_fuels, 0, m);
    ASSERT_EQ(m.count(), 3);
    evaluation::collect_matchsets(*s.t, {2, 1, 1, 1}, 0, m);
    EXPECT_EQ(rows_text(m), "7:0/2/5/1 0:0/8/1/0 ");
    EXPECT_EQ(m.rows[3], evaluation::MatchSet{});
}

TEST(Matchsets, ThirtyRowsAtMostTheLastNewBinTakingRowThirty) {
    std::unique_ptr<database::Tables> t = testsupport::erased_tables();
    t->unitc(12).boiler = 1;
    t->unitc(13).boiler = 1;
    t->unitc(13).pm = 4;
    testsupport::UnitDatabase db(*t);
    const testsupport::Species hg{1, 1, 1};
    for (int k = 1; k <= 33; ++k) {
        std::string site = "S" + std::to_string(k);
        // The 32nd run feeds bin 29 again, which row 29 already holds; the
        // 33rd feeds bin 31 again, whose row 30 is the row being replaced,
        // so it is not held and the run's unit takes row 30.
        int bin = k == 32 ? 29 : k == 33 ? 31 : k;
        db.translation(k, site, bin, 1, 3, k >= 32 ? 13 : 12);
        db.run(1, site, "1", hg, hg).fuelnumber = 3;
    }
    MatchSets m;
    evaluation::collect_matchsets(*t, {2, 1, 1, 1}, 0, m);
    ASSERT_EQ(m.count(), 30);
    EXPECT_EQ(m.rows[29], (evaluation::MatchSet{true, 29, 0, 0, 0, 0}));
    EXPECT_EQ(m.rows[30], (evaluation::MatchSet{true, 31, 0, 4, 0, 0}));
}

TEST(Suggestions, TheTableOfEachBoilerType) {
    evaluation::Suggestions s;
    evaluation::build_suggestions(s);
    using evaluation::Suggestion;
    struct Row {
        int line;
        Suggestion others;  // CONV/PC, CYCLONE and STOKER
        Suggestion fbc;
    };
    const Row rows[] = {
        {__LINE__, {2, 1, 1}, {2, 2, 1}}, {__LINE__, {2, 5, 1}, {2, 5, 1}}, {__LINE__, {1, 10, 1}, {1, 10, 1}},
        {__LINE__, {2, 1, 2}, {2, 2, 2}}, {__LINE__, {2, 5, 2}, {2, 5, 2}}, {__LINE__, {1, 10, 2}, {1, 10, 2}},
        {__LINE__, {2, 1, 0}, {2, 2, 0}}, {__LINE__, {2, 5, 0}, {2, 5, 0}}, {__LINE__, {1, 10, 0}, {1, 10, 0}},
        {__LINE__, {1, 1, 1}, {1, 2, 1}}, {__LINE__, {1, 1, 2}, {1, 2, 2}}, {__LINE__, {1, 1, 0}, {1, 2, 0}},
    };
    for (int i = 1; i <= 12; ++i) {
        const Row& row = rows[i - 1];
        SCOPED_TRACE(row.line);
        for (int b = 0; b < 3; ++b) EXPECT_EQ(s.table[i][b], row.others);
        EXPECT_EQ(s.table[i][3], row.fbc);
    }
    EXPECT_EQ(evaluation::suggestion_count(0), 12);
    EXPECT_EQ(evaluation::suggestion_count(3), 9);
    EXPECT_EQ(evaluation::suggestion_count(4), 0);  // COAL GAS
    EXPECT_EQ(evaluation::suggestion_count(-1), 0);
}

}  // namespace

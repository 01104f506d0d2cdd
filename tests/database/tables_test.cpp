#include "database/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using database::Tables;

TEST(BoundedTable, BoundsAreInclusiveAndOutsideIsDetected) {
    auto t = std::make_unique<Tables>();
    EXPECT_TRUE(t->plant.in_bounds(0));
    EXPECT_TRUE(t->plant.in_bounds(500));
    EXPECT_FALSE(t->plant.in_bounds(501));
    EXPECT_FALSE(t->plant.in_bounds(-1));
    EXPECT_TRUE(t->unitcoal.in_bounds(2000, 12));
    EXPECT_FALSE(t->unitcoal.in_bounds(2000, 13));
    EXPECT_TRUE(t->bincount.in_bounds(50, 25, 17, 12, 4));
    EXPECT_FALSE(t->bincount.in_bounds(50, 25, 18, 12, 4));
    EXPECT_THROW((void)t->plant(501), std::out_of_range);
    EXPECT_THROW((void)t->emfactor(1, 3), std::out_of_range);
    // Elements of a multi-dimensional table are distinct.
    t->emfactorf(11, 30).eftotal = 2;
    t->emfactorf(0, 1).eftotal = 3;
    EXPECT_EQ(t->emfactorf(11, 30).eftotal, 2);
    EXPECT_EQ(t->emfactorf(0, 1).eftotal, 3);
    EXPECT_EQ(t->emfactorf(0, 0).eftotal, 0);
}

TEST(BoundedTable, FindGivesNothingOutsideTheBounds) {
    auto t = std::make_unique<Tables>();
    t->plant(500).index = 7;
    ASSERT_NE(t->plant.find(500), nullptr);
    EXPECT_EQ(t->plant.find(500)->index, 7);
    EXPECT_EQ(t->plant.find(501), nullptr);
    EXPECT_EQ(t->plant.find(-1), nullptr);
    const Tables& c = *t;
    EXPECT_EQ(c.unitcoal.find(2000, 12), &c.unitcoal(2000, 12));
    EXPECT_EQ(c.unitcoal.find(2000, 13), nullptr);
    EXPECT_EQ(c.unitcoal.find(2001, 0), nullptr);
}

// The walk takes every place of a plant in order and passes over empty
// places, numbers outside the unit tables and plants outside the tables.
TEST(Tables, TheWalkOverAPlantsUnits) {
    auto t = std::make_unique<Tables>();
    auto& units = t->idplant(3).units;
    units[1] = 4;
    units[2] = 0;
    units[3] = -2;
    units[20] = 2001;
    units[34] = 2000;
    units[35] = 9;
    t->idplant(500).units[1] = 12;
    t->idplant(501).units[1] = 13;  // an identification past the plant table
    std::vector<std::pair<int, int>> seen;
    database::for_each_unit(*t, 3, [&](int k, int u) { seen.emplace_back(k, u); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 4}, {34, 2000}, {35, 9}}));
    seen.clear();
    database::for_each_unit(*t, 1600, [&](int k, int u) { seen.emplace_back(k, u); });
    EXPECT_TRUE(seen.empty());
    database::for_each_plant_unit(*t, [&](int p, int u) { seen.emplace_back(p, u); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 4}, {3, 2000}, {3, 9}, {500, 12}}));
}

TEST(Tables, StartStateIsZeroAndNul) {
    auto t = std::make_unique<Tables>();
    EXPECT_EQ(t->idfuel(7).name.str(), std::string(35, '\0'));
    EXPECT_FALSE(t->idfuel(7).name.empty());  // NUL is not an empty name
    EXPECT_EQ(t->plant(3).mercury[12][10], 0.0f);
    EXPECT_EQ(t->boilers(0), "");
    EXPECT_EQ(t->unit_count(), 0);
    EXPECT_EQ(t->meas_count(), 0);
}

// A plain record whose start value is not all zero bytes.
struct Marked {
    int count = 0;
    float factor = 2.5f;
    friend bool operator==(const Marked&, const Marked&) = default;
};

// A table of plain records takes storage that comes zero-filled; a record
// whose start value is not all zero bytes is still set to it, when the
// table is made and when it is reset.
TEST(BoundedTable, EveryElementStartsAndResetsAtItsStartValue) {
    auto marked = std::make_unique<database::BoundedTable<Marked, 99, 9>>();
    auto meas = std::make_unique<database::BoundedTable<database::measrec, 999>>();
    auto at_start = [&] {
        return std::ranges::all_of(marked->elements(), [](const Marked& m) { return m == Marked{}; }) &&
               std::ranges::all_of(meas->elements(),
                                   [](const database::measrec& m) { return m == database::measrec{}; });
    };
    EXPECT_TRUE(at_start());
    (*marked)(99, 9).factor = 1;
    (*meas)(999).year = 1999;
    EXPECT_FALSE(at_start());
    marked->reset();
    meas->reset();
    EXPECT_TRUE(at_start());
}

TEST(Tables, CountsReadTheLeadingNumberAndStayInBounds) {
    struct Row {
        int line;
        std::string text;
        int expected;
    };
    const Row rows[] = {
        {__LINE__, " 17", 17},
        {__LINE__, "17", 17},
        {__LINE__, "17abc", 17},
        {__LINE__, "abc", 0},
        {__LINE__, std::string(3, '\0'), 0},
        {__LINE__, "-4", 0},        // a negative count reads as no entries
        {__LINE__, " 2500", 2000},  // never beyond the table
    };
    auto t = std::make_unique<Tables>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        t->unitc(0).boilerid = row.text;
        EXPECT_EQ(t->unit_count(), row.expected);
    }
}

TEST(Tables, CountsAreStoredInTheirFileForm) {
    auto t = std::make_unique<Tables>();
    t->set_unit_count(17);
    EXPECT_EQ(t->unitc(0).boilerid.str(), " 17" + std::string(22, ' '));
    t->set_owner_count(3);
    EXPECT_EQ(t->owner(0).name.str().substr(0, 3), " 3 ");
    EXPECT_EQ(t->owner_count(), 3);
    t->set_meas_count(36000);
    EXPECT_EQ(t->meas(0).mercury, 36000.0f);
    t->meas(0).mercury = 12.75f;  // the whole part bounds the rows
    EXPECT_EQ(t->meas_count(), 12);
    t->test(0).hgpartin = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(t->test_count(), 0);
    t->coalsupply(0).ash = 1e9f;
    EXPECT_EQ(t->coalsupply_count(), 2000);
    t->set_plant_count(600);
    EXPECT_EQ(t->plant_count(), 500);
    t->set_lastunit(2);
    EXPECT_EQ(t->unitcoal(1, 0).lastunit, 2);
    set_name_count(t->noxs, 12);
    EXPECT_EQ(t->noxs(0), "12");
    EXPECT_EQ(name_count(t->noxs), 12);
}

}  // namespace

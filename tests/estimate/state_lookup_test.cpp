#include "estimate/state_lookup.h"

#include <gtest/gtest.h>

namespace estimate {
namespace {

const std::vector<std::string> kItems = {"OH   (  5)", "PA   (  3)", "TX   (  6)", "AK   ( 10)", "N", "XX"};

TEST(StateTable, FindsTheLastCodeThatHoldsTheState) {
    StateTable table(kItems, 54);
    struct Row {
        int line;
        std::string state;
        std::optional<int> position;
    } rows[] = {
        {__LINE__, "PA", 2},
        {__LINE__, "PA   ", 2},                          // trailing blanks removed
        {__LINE__, "A", 4},                              // the last code holding the letter: AK
        {__LINE__, "", 6},                               // blank: the last non-empty code
        {__LINE__, "OHX", std::nullopt},                 // three characters match no code
        {__LINE__, "pa", std::nullopt},                  // case-sensitive
        {__LINE__, std::string(5, '\0'), std::nullopt},  // a state never written
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(table.find(r.state), r.position);
    }
}

TEST(StateTable, PositionsPastTheListReadAsEmptyOrTwoBlanks) {
    StateTable plain(kItems, 54);
    EXPECT_EQ(plain.count(), 54);
    EXPECT_EQ(plain.code(54), "");
    EXPECT_EQ(plain.region_text(54), "");
    StateTable padded(kItems, 55, true);
    EXPECT_EQ(padded.code(5), "N ");
    EXPECT_EQ(padded.code(55), "  ");
    // A plant without a state takes position 55, beyond the list.
    EXPECT_EQ(padded.find(""), 55);
}

TEST(StateTable, RegionsFromCharactersSevenToNine) {
    StateTable table(kItems, 54);
    EXPECT_EQ(table.region_text(1), "  5");
    EXPECT_EQ(table.region(4), 10);
    EXPECT_EQ(table.region(5), 0);  // "N": three characters or fewer hold no region
    EXPECT_EQ(listed_region(10), 10);
    for (double r : {0.0, 11.0, 15.0, -1.0, 2.5, 16.0}) EXPECT_EQ(listed_region(r), std::nullopt) << r;
}

}  // namespace
}  // namespace estimate

/*
 * Checks the listing of inlet speciation and removal for each run of a bin. A species shows its
 * share of the inlet mercury and the percentage removed, 100 x (1 - outlet / inlet), with the
 * outlet first scaled by (21 - O2 in) / (21 - O2 out). Percentages are rounded to whole numbers,
 * and a zero prints as a bare percent sign. The tables go in as const, so the report is the only
 * result.
 */
#include "factors/bin_removal.h"

#include <gtest/gtest.h>

#include "bin_fixture.h"
#include "support/report_text.h"

namespace factors {
namespace {

using fixtures::bin_fixture;
using testsupport::lines_of;
using testsupport::report_text;

constexpr const char* kHeading =
    "                           speciation % and % removal                   emission controls\n"
    "   plant           run     %P(%rem)    %O(%rem)    %E(%rem)       boiler,  PM, SOx,  and  fuel\n";

// The whole buffer of a report that lists one bin and closes with the end
// marker, so that the page index covers the listing.
std::string removal(const database::Tables& t, int bin) {
    database::ReportBuffer report;
    report.start_untitled();
    binremoval(report, t, bin);
    report.addline("#");
    return report.to_text();
}

// Run 1 of PLANT B has an oxygen ratio of 15 / 12 = 1.25, so its oxidized outlet of 2.0 counts as
// 2.5 against 4 in: 37.5% removed, shown as 38%.
TEST(BinRemoval, ListsControlRunsAndLeavesCoalToStackOut) {
    const database::Tables t = bin_fixture();
    EXPECT_EQ(
        removal(t, 7),
        report_text(
            "06",
            lines_of(
                std::string("\n   Emission control device type  7\n") + kHeading +
                " PLANT B UNIT 2     1      20%(85%)    40%(38%)    40%(19%)       DRY BOTTOM/LNB  ESP-CS  NONE  Bit\n"
                " PLANT B UNIT 2     2      10%(90%)    50%(42%)    40%(25%)       DRY BOTTOM/LNB  ESP-CS  NONE  "
                "Bit\n")));
}

TEST(BinRemoval, LastControlRowsTakeBoilerTestsToo) {
    // The boiler test's inlet fields hold the coal's ash, mercury and
    // chlorine; a last-control row reads them as species all the same.
    const database::Tables t = bin_fixture();
    // The boiler test's inlet sums to 305.1, so 0.1 is a share of 0.03% and prints bare. Its
    // outlet of 1 gives 1 - 10 = -900%: negative removals are not cut off at zero.
    EXPECT_EQ(
        removal(t, 12),
        report_text(
            "06",
            lines_of(
                std::string("\n   Emission control device type  12\n") + kHeading +
                " PLANT D 4          1      20%(100%)   30%(67%)    50%(60%)       DRY BOTTOM/LNB  ESP-CS  NONE  Bit\n"
                " PLANT D 4          1      2%(80%)     %(-900%)    98%(100%)      DRY BOTTOM/LNB  ESP-CS  NONE  "
                "Bit\n")));
}

TEST(BinRemoval, UnityBinListsOneFixedLine) {
    EXPECT_EQ(removal(bin_fixture(), 45),
              report_text("05", lines_of(std::string("\n   Emission control device type  45\n") + kHeading +
                                         " no specified controls                                                       "
                                         "                       Part.     Oxid.    Element.\n")));
}

TEST(BinRemoval, SharesRemovalsAndLeftOutRuns) {
    database::Tables t;
    testsupport::UnitDatabase(t).translation(1, "SITE", 3, 1, 203, 5);
    testsupport::UnitDatabase(t).run(3, "SITE", "1", {2, 1, 1}, {0.1f, 0.5f, 1});
    testsupport::UnitDatabase(t).run(3, "SITE", "2", {2, 1, 1}, {0.1f, 0.5f, 1}, 3, 6);  // ratios times 18 / 15
    testsupport::UnitDatabase(t).run(3, "SITE", "3", {2, 1, 1}, {0, 0, 0});              // no outlet mercury
    // 21 - 21 would make the correction's divisor zero, so this run must get no line.
    testsupport::UnitDatabase(t).run(3, "SITE", "4", {2, 1, 1}, {0.1f, 0.5f, 1}, 6,
                                     21);                                       // outlet O2 of 21: no correction
    testsupport::UnitDatabase(t).run(3, "SITE", "5", {0, 1, 1}, {0, 0.5f, 1});  // no inlet particulate
    std::string text = removal(t, 3);
    // The leading newline ties the match to the start of a line. Elemental has 1 in and 1 out,
    // hence the bare (%).
    EXPECT_NE(text.find("\n SITE               1      50%(95%)    25%(50%)    25%(%)"), std::string::npos);
    EXPECT_NE(text.find("\n SITE               2      50%(94%)    25%(40%)    25%(-20%)"), std::string::npos);
    EXPECT_EQ(text.find("\n SITE               3"), std::string::npos);
    EXPECT_EQ(text.find("\n SITE               4"), std::string::npos);
    // Zero inlet particulate leaves its share bare, but its removal reads 100%.
    EXPECT_NE(text.find("\n SITE               5      %(100%)     50%(50%)    50%(%)"), std::string::npos);
}

}  // namespace
}  // namespace factors

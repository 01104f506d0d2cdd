#include "reports/emission_factor_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary_fixture.h"
#include "support/report_text.h"

namespace reports {
namespace {

using testsupport::lines_of;

// `count` lines of the report from the n-th (1-based) line equal to
// `first` on; none when there are fewer.
std::vector<std::string> lines_from(const database::ReportBuffer& report, const std::string& first, int count,
                                    int n = 1) {
    for (int k = 1; k <= report.linecount; ++k) {
        if (report.line(k) != first || --n > 0) continue;
        std::vector<std::string> out;
        for (int j = k; j < k + count && j <= report.linecount; ++j) out.emplace_back(report.line(j));
        return out;
    }
    return {};
}

std::vector<std::string> fuel_titles(const database::ReportBuffer& report) {
    std::vector<std::string> out;
    for (int k = 1; k <= report.linecount; ++k)
        if (report.line(k).starts_with(" Summary data for fuel type")) out.emplace_back(report.line(k));
    return out;
}

struct Summary : testing::Test {
    std::unique_ptr<database::Tables> t = reportstest::fuel_class_tables();
    database::ReportBuffer report;
};

TEST_F(Summary, ABoilerBlockListsItsTestedFuelsWithTotalsThatAddUpToOne) {
    cmdefsummary(report, *t);
    EXPECT_EQ(report.line(0)[0], '2');
    // Stored directly as a title line, so its trailing blank stays.
    EXPECT_EQ(report.line(1), "  Estimate of Emission Modification Factors for Units and Fuel Type ");
    EXPECT_EQ(report.line(2), "");
    // (2 x .1 + .2) / 2.4, (2 x .3 + .2) / 2.4 and (2 x .5 + .2) / 2.4, with the
    // count of 3; the fuel name cut at 20 characters.
    EXPECT_EQ(lines_from(report, " Summary data for boiler type PC-WALL/NOX/SNCR/SCR-ALL", 15),
              lines_of(
                  R"( Summary data for boiler type PC-WALL/NOX/SNCR/SCR-ALL
                        _______Partition factors__    ___standard deviation___
 fuel type              Hg part.  Hg ox.   Hg elem.   Hg part.  Hg ox.   Hg elem.
 COAL GAS PROCESS
 BITUMINOUS             .1        .3        .5        .01       .02       .03       2
 SUBBITUMINOUS
 LIGNITE FROM THE NOR   .2        .2        .2        .         .         .         1






__________________________________________________________________________________________
 TOTALS                 .16667    .33333    .5                                      3
)"));
    // A category without tested fuels: labels only, and TOTALS alone.
    EXPECT_EQ(lines_from(report, " Summary data for boiler type BOILER 2", 15).back(), " TOTALS");
}

TEST_F(Summary, LongLabelsAreCutInPartOneAndWholeInPartsTwoAndThree) {
    cmdefsummary(report, *t);
    // Ten fuel numbers in each part: 0, 3 to 11; 1 and 2 never appear.
    const std::vector<std::string> titles = fuel_titles(report);
    ASSERT_EQ(titles.size(), 30u);
    EXPECT_EQ(titles[0], " Summary data for fuel type COAL GAS PROCESS");
    EXPECT_EQ(titles[1], " Summary data for fuel type BITUMINOUS");
    EXPECT_EQ(titles[3], " Summary data for fuel type LIGNITE FROM THE NOR");
    EXPECT_EQ(titles[13], " Summary data for fuel type LIGNITE FROM THE NORTHERN FIELDS");
    EXPECT_EQ(titles[23], " Summary data for fuel type LIGNITE FROM THE NORTHERN FIELDS");
    // PART 1 by fuel: the whole category name, overwritten by the factors
    // from position 25 on; PART 3: the name cut at 20 characters.
    EXPECT_EQ(lines_from(report, titles[3], 4).back(),
              " PC-WALL/NOX/SNCR/SCR-AL.2        .2        .2        .         .         .         1");
    EXPECT_EQ(lines_from(report, titles[23], 4, 2).back(),
              " PC-WALL/NOX/SNCR/SCR   .2        .2        .2        .         .         .         1");
}

TEST_F(Summary, PartThreePrintsEveryStoredEntryAndCountsTheTestedOnes) {
    cmdefsummary(report, *t);
    // The subbituminous entry of category 2 has factors but no tests: PART 1
    // shows its label alone, PART 3 its factors without a count.
    EXPECT_EQ(lines_from(report, " Summary data for fuel type SUBBITUMINOUS", 5).back(), " BOILER 2");
    EXPECT_EQ(lines_from(report, " Summary data for fuel type SUBBITUMINOUS", 5, 3).back(),
              " BOILER 2               .5        .5        .5        .1        .1        .1");
    EXPECT_EQ(lines_from(report, " Summary data for fuel type BITUMINOUS", 28, 3).back(),
              " TOTALS                                                                             2");
}

TEST_F(Summary, TheDataPointSummariesOfTheThreeParts) {
    cmdefsummary(report, *t);
    const std::string rule90(90, '_');
    // PART 1: by boiler/NOx category, the TOTALS counts of the boiler blocks.
    std::vector<std::string> part1 = lines_from(report, "Summary of number of data points", 26);
    EXPECT_EQ(part1[1], " PC-WALL/NOX/SNCR/SCR-ALL              3");
    EXPECT_EQ(part1[2], " BOILER 2");
    EXPECT_EQ(part1[24], rule90);
    EXPECT_EQ(part1[25], " Total                                 3");
    // PART 2: "High sulfur" plus "Low sulfur" of each fuel, whatever the other
    // classes hold; underlined with 33 underscores.
    EXPECT_EQ(lines_from(report, "Summary of number of data points", 13, 2), lines_of(
                                                                                 R"(Summary of number of data points
 COAL GAS PROCESS
 BITUMINOUS                            7
 SUBBITUMINOUS
 LIGNITE FROM THE NORTHERN FIELDS






_________________________________
 Total                                 7
)"));
    // PART 3: the counts of every entry of each fuel.
    std::vector<std::string> part3 = lines_from(report, "Summary of number of data points", 13, 3);
    EXPECT_EQ(part3[2], " BITUMINOUS                            2");
    EXPECT_EQ(part3[4], " LIGNITE FROM THE NORTHERN FIELDS      1");
    EXPECT_EQ(part3[11], rule90);
    EXPECT_EQ(part3[12], " Total                                 3");
    EXPECT_EQ(report.line(0).size(), static_cast<std::size_t>(report.page_count() + 1));
}

TEST_F(Summary, TotalsOfTestedRowsWhoseFactorsAreAllZeroAreBlank) {
    t->emfactorf(3, 4) = reportstest::factor_entry("", {0, 0, 0}, 0, 5, {0, 0, 0});
    cmdefsummary(report, *t);
    EXPECT_EQ(lines_from(report, " Summary data for boiler type BOILER 4", 15).back(),
              " TOTALS                                                                             5");
}

}  // namespace
}  // namespace reports

/*
 * Checks which sections, headings, factors and tallies printtestdata and printtotaltestdata write
 * for a kind and a code. A test builds tables in memory, opens a ReportBuffer with start_untitled,
 * calls one or both printers and then compares selected lines or the whole text. Both printers
 * append to the buffer they are given, so the order of the calls is the order of the expected
 * lines. BalanceTallies goes to printtestdata alone and outlives the call, which lets the tests
 * see what a balance section adds to it and what it leaves as it was.
 */
#include "reports/test_data_sections.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "factor_fixture.h"
#include "support/report_text.h"

namespace reports {
namespace {

// The file is read as binary, so line ends are compared byte for byte. A file that cannot be
// opened gives an empty string and not an error, which then shows up as a mismatch with the report
// text.
std::string fixture_text(const std::string& name) {
    std::ifstream in(std::string(QUENTAR_FIXTURES) + "/reports/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of the report that name a pass or a modelling: the section
// titles and the lines that say how the category is modelled.
std::vector<std::string> outline(const database::ReportBuffer& report) {
    std::vector<std::string> out;
    for (int k = 1; k <= report.linecount; ++k) {
        const std::string line(report.line(k));
        // The search for "composite unit" is case-sensitive and finds the lines that introduce a
        // pass, such as "PM 3 is a composite unit." The closing summary spells the words in
        // capitals, so it needs the test for "THIS UNIT" of its own.
        if (line.starts_with(" Test data for") || line.starts_with("The unit is") ||
            line.find("composite unit") != std::string::npos || line.starts_with("THIS UNIT"))
            out.push_back(line);
    }
    return out;
}

// Covers the mapping from kind and code to the categories whose tests are listed, one row for each
// case. The outline keeps the lines in report order, so a row fails on a wrong device, a missing
// pass and on two passes in the wrong order.
TEST(Printtestdata, EachKindAndCodeListsTheModelledCategoriesInTheirPasses) {
    auto t = reportstest::eight_runs();
    // The line member holds the source line of the row, which the trace prints on a failure, as
    // many rows differ only in their code.
    struct Row {
        int line;
        int kind, code;
        std::vector<std::string> outline;
    };
    // A category modelled by itself has just its section title. One modelled as a single other
    // category has the "specified" and "modeled" lines before the title, as SO2 7 does with SO2 1.
    // A composite has in addition a line before each pass and a closing summary with the number of
    // sets. Its "modeled as" line names the device of the first pass alone: PM 11 says PM 5,
    // though PM 4 and PM 6 follow. When a mapping changes, the "modeled as" line and the first
    // title must change together.
    const Row rows[] = {
        {__LINE__, 2, 1, {" Test data for particulate control  ESP-CS"}},
        {__LINE__,
         2,
         3,
         {"The unit is specified as PM 3", "The unit is modeled as PM 6",
          "PM 3 is a composite unit. The first unit is presented now.", " Test data for particulate control  PM 6",
          "PM 3 is a composite unit. The second unit is presented now.", " Test data for particulate control  PM 5",
          "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS."}},
        {__LINE__,
         2,
         7,
         {"The unit is specified as PM 7", "The unit is modeled as PM 6",
          "PM 7 is a composite unit. The first unit is presented now.", " Test data for particulate control  PM 6",
          "PM 7 is a composite unit. The second unit is presented now.", " Test data for particulate control  ESP-CS",
          "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS."}},
        {__LINE__,
         2,
         9,
         {"The unit is specified as PM 9", "The unit is modeled as PM 8",
          "PM 9 is a composite unit. The first unit is presented now.", " Test data for particulate control  PM 8",
          "PM 9 is a composite unit. The second unit is presented now.", " Test data for particulate control  ESP-CS",
          "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS."}},
        {__LINE__,
         2,
         10,
         {"The unit is specified as PM 10", "The unit is modeled as PM 6",
          "PM 10 is a composite unit. The first unit is presented now.", " Test data for particulate control  PM 6",
          "PM 10 is a composite unit. The second unit is presented now.", " Test data for particulate control  PM 8",
          "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS."}},
        {__LINE__,
         2,
         11,
         {"The unit is specified as PM 11", "The unit is modeled as PM 5",
          "PM 11 is a composite unit. The first unit is presented now.", " Test data for particulate control  PM 5",
          "PM 11 is a composite unit. The second unit is presented now.", " Test data for particulate control  PM 4",
          "PM 11 is a composite unit. The third unit is presented now.", " Test data for particulate control  PM 6",
          "THIS UNIT IS A COMPOSITE UNIT OF THREE SETS OF EMISSION MODIFICATION FACTORS."}},
        {__LINE__,
         2,
         12,
         {"The unit is specified as PM 12", "The unit is modeled as PM 4",
          "PM 12 is a composite unit. The first unit is presented now.", " Test data for particulate control  PM 4",
          "PM 12 is a composite unit. The second unit is presented now.", " Test data for particulate control  ESP-CS",
          "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS."}},
        {__LINE__,
         2,
         13,
         {"The unit is specified as PM 13", "The unit is modeled as PM 4",
          "PM 13 is a composite unit. The first unit is presented now.", " Test data for particulate control  PM 4",
          "PM 13 is a composite unit. The second unit is presented now.", " Test data for particulate control  PM 5",
          "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS."}},
        {__LINE__,
         2,
         14,  // two passes over the same device
         {"The unit is specified as PM 14", "The unit is modeled as ESP-CS",
          "PM 14 is a composite unit. The first unit is presented now.", " Test data for particulate control  ESP-CS",
          "PM 14 is a composite unit. The second unit is presented now.", " Test data for particulate control  ESP-CS",
          "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS."}},
        {__LINE__, 2, 16, {" Test data for mercury balance in the boiler  BOILER 21"}},  // the coal gas process
        {__LINE__, 2, 20, {" Test data for particulate control  PM 20"}},
        {__LINE__, 1, 1, {" Test data for SO2 control  SO2 1"}},
        {__LINE__,
         1,
         7,
         {"The unit is specified as SO2 7", "The unit is modeled as SO2 1", " Test data for SO2 control  SO2 1"}},
        {__LINE__,
         1,
         2,
         {"The unit is specified as SO2 2", "The unit is modeled as SO2 3", " Test data for SO2 control  SO2 3"}},
        {__LINE__, 1, 3, {" Test data for SO2 control  SO2 3"}},
        {__LINE__,
         1,
         4,
         {"The unit is specified as SO2 4", "The unit is modeled as SO2 3", " Test data for SO2 control  SO2 3"}},
        {__LINE__,
         1,
         8,
         {"The unit is specified as SO2 8", "The unit is modeled as SO2 3", " Test data for SO2 control  SO2 3"}},
        {__LINE__,
         1,
         9,
         {"The unit is specified as SO2 9", "The unit is modeled as SO2 3", " Test data for SO2 control  SO2 3"}},
        {__LINE__, 1, 5, {" Test data for SO2 control  SO2 5"}},
        {__LINE__, 0, 7, {" Test data for boiler type BOILER 7"}},
        {__LINE__, 3, 7, {" Test data for mercury balance in the boiler  BOILER 7"}},
        {__LINE__, 4, 7, {" Test data for mercury balance in the boilers."}},
        {__LINE__, 5, 1, {}},
    };
    // Each row gets its own buffer and tallies, so nothing that one kind writes can reach the
    // outline of the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        database::ReportBuffer report;
        report.start_untitled();
        BalanceTallies tallies;
        printtestdata(report, {*t, 0}, tallies, row.kind, row.code);
        EXPECT_EQ(outline(report), row.outline);
        // The separator of 61 equals signs comes first for every kind in the table, also for kind
        // 5, which lists nothing.
        EXPECT_EQ(report.line(1), std::string(61, '='));
        // Every modelled-as block opens with its own line.
        if (!row.outline.empty() && row.outline[0].starts_with("The unit is specified")) {
            EXPECT_EQ(report.line(2), "This unit is modeled as another type of unit.");
        }
        // An empty outline alone would also pass if kind 5 wrote lines that outline() drops; the
        // line count shows that the separator is all there is.
        if (row.kind == 5) {
            EXPECT_EQ(report.linecount, 1);
        }
    }
}

// Follows PM 3, whose passes are PM 6 and then PM 5, into both summaries: printtestdata writes the
// one by species and printtotaltestdata the one for total mercury. The factors multiply column by
// column: .5 x .5 = .25 for particulate, 1 x .5 = .5 for oxidised, 1 x .8 = .8 for elemental
// mercury, and .9 x .4 = .36 for the total.
TEST(Printtestdata, TheCompositeSummaryListsEachDeviceAndTheModelledFactors) {
    auto t = reportstest::eight_runs();
    // The two entries are stored in the order 5, 6, but the summary must list MECH first, since it
    // follows the order of the passes and not that of the table.
    t->emfactor(5, 2) = reportstest::factor_entry("BAGHOUSE", {0.5f, 0.5f, 0.8f}, 0.4f, 2, {0, 0, 0});
    t->emfactor(6, 2) = reportstest::factor_entry("MECH", {0.5f, 1, 1}, 0.9f, 2, {0, 0, 0});
    database::ReportBuffer report;
    report.start_untitled();
    BalanceTallies tallies;
    printtestdata(report, {*t, 0}, tallies, 2, 3);
    printtotaltestdata(report, {*t, 0}, 2, 3);
    std::vector<std::string> summaries;
    // Keeps the summary lines and drops the test sections around them. The underscore prefix is
    // long enough to match the 71-character rules of the summary but not the shorter underline of
    // a test section.
    for (int k = 1; k <= report.linecount; ++k) {
        const std::string line(report.line(k));
        if (line.starts_with("THIS UNIT") || line.starts_with(" The composite") || line.starts_with("emission type") ||
            line.starts_with("____________________________________________________") || line.starts_with(" MECH") ||
            line.starts_with(" BAGHOUSE") || line.starts_with(" PM 3"))
            summaries.push_back(line);
    }
    const std::string rule(71, '_');
    // Numbers have no leading zero and keep their point when whole, so 1 is expected as "1." and
    // 0.5 as ".5".
    EXPECT_EQ(summaries,
              (std::vector<std::string>{
                  "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS.",
                  " The composite emission modification factor is the product of the two individual factors.",
                  "emission type                           EF part.  EF oxid.  EF element.",
                  rule,
                  " MECH                                  .5        1.        1.",
                  " BAGHOUSE                              .5        .5        .8",
                  rule,
                  " PM 3                                  .25       .5        .8",
                  "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS.",
                  " The composite emission modification factor is the product of the two individual factors.",
                  "emission type                           EF total",
                  rule,
                  " MECH                                  .9",
                  " BAGHOUSE                              .4",
                  rule,
                  " PM 3                                  .36",
              }));
}

// The sections of the eight-run fixture, whole: boiler speciation with a
// test without coal mercury, a category without tests, the balance with
// ratios of 0.5, 1.5, 2 and 0.25, the particulate control with an O2
// correction, an inlet species of 0 and an outlet O2 of 21, both by total
// mercury, and the balance of all boiler tests.
TEST(Printtestdata, SectionsOfTheEightRunFixture) {
    auto t = reportstest::eight_runs();
    database::ReportBuffer report;
    report.start_untitled();
    BalanceTallies tallies;
    const TestData data{*t, 0};
    // The fixture file holds these sections in exactly this order, so moving, adding or dropping a
    // call means a new fixture file.
    printtestdata(report, data, tallies, 0, 1);
    printtestdata(report, data, tallies, 0, 2);
    printtestdata(report, data, tallies, 3, 1);
    printtestdata(report, data, tallies, 2, 1);
    printtotaltestdata(report, data, 0, 1);
    printtotaltestdata(report, data, 2, 1);
    printtestdata(report, data, tallies, 4, 0);
    // The "#" closes the page, so the text compared includes the page index and the page end.
    report.addline("#");
    EXPECT_EQ(report.to_text(), fixture_text("test_data_sections.txt"));

    // 0.5 and 1.5 count in the section and in mbcount only.
    EXPECT_EQ(tallies.mbcount, 4);
    EXPECT_DOUBLE_EQ(tallies.mbsum, 4.25);
    EXPECT_EQ(tallies.mbhighcount, 1);
    EXPECT_DOUBLE_EQ(tallies.mbhighsum, 2);
    EXPECT_EQ(tallies.mblowcount, 1);
    EXPECT_DOUBLE_EQ(tallies.mblowsum, 0.25);
}

// Without mercury in the coal there is nothing to divide by and no ratio is formed. The section
// must then skip its average, and the tallies must keep what earlier sections put there.
TEST(Printtestdata, ACategoryWithoutRatiosWritesNoAverageAndLeavesTheTalliesAlone) {
    auto t = reportstest::eight_runs();
    for (int k = 1; k <= 5; ++k) t->test(k).hgcoal = 0;
    database::ReportBuffer report;
    report.start_untitled();
    BalanceTallies tallies;
    // The starting count of 3 tells "left alone" from "set to 0", which a fresh tally could not.
    tallies.mbcount = 3;
    printtestdata(report, {*t, 0}, tallies, 3, 1);
    // An average would stand between the underline and the closing blank line, so finding the two
    // next to each other shows that none was written.
    EXPECT_EQ(report.line(report.linecount - 1), "_________________________________________");
    EXPECT_EQ(report.line(report.linecount), "");
    EXPECT_EQ(tallies.mbcount, 3);
    EXPECT_EQ(tallies.mbsum, 0);
}

// The added run has an inlet sum of 7 and an outlet sum of 10. With O2 values of 7 and 9 the
// correction is (21 - 7) / (21 - 9) = 1.16667, and 10 / 7 x 1.16667 = 1.66667, which is 4 x
// .41667.
TEST(Printtestdata, GeometricMeansAreWordedAndTakenAsSuch) {
    auto t = reportstest::eight_runs();
    // A second stored test of factor 4 x .41667 next to .41667: geometric
    // mean 2 x .41667 = .83333.
    testsupport::UnitDatabase(*t).run(3, "SITE F", "1", {1, 2, 4}, {2, 4, 4}, 7, 9);
    database::ReportBuffer report;
    report.start_untitled();
    BalanceTallies tallies;
    // The 1 in the second member of TestData asks for geometric means; the other tests pass 0 and
    // get plain averages.
    printtestdata(report, {*t, 1}, tallies, 2, 1);
    std::vector<std::string> labels;
    for (int k = 1; k <= report.linecount; ++k) {
        const std::string line(report.line(k));
        if (line.starts_with(" geometric") || line.starts_with(" standard")) labels.push_back(line);
    }
    // An assertion that stops the test, because the lines below index into labels. The total
    // factor adds a mean but no line starting with "standard", which makes three labels and not
    // four.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_TRUE(labels[0].starts_with(" geometric mean factors for unit control emission modification factor"));
    EXPECT_TRUE(labels[1].starts_with(" standard deviations (ln normal)"));
    EXPECT_EQ(labels[2], " geometric mean total Hg emission modification factor      .83333");
}

// Stores 120 tests in one category, so a list with a fixed size of ninety would lose rows or write
// past its end. Each test halves all three species, so every factor and the average are .5.
TEST(Printtestdata, EveryQualifyingTestOfACategoryIsStoredBeyondNinety) {
    auto t = testsupport::erased_tables();
    reportstest::name_categories(*t);
    testsupport::UnitDatabase db(*t);
    for (int k = 1; k <= 120; ++k) db.run(3, "SITE", std::to_string(k), {1, 1, 1}, {0.5f, 0.5f, 0.5f});
    database::ReportBuffer report;
    report.start_untitled();
    BalanceTallies tallies;
    printtestdata(report, {*t, 0}, tallies, 2, 1);
    // The rows under the heading of the total factors, up to the underline.
    int heading = 1;
    // Stops at the last line when the heading is absent; no row is then counted and the check for
    // 120 fails.
    while (heading < report.linecount &&
           report.line(heading) != " test      run     Total Mercury Emission Modification Factor")
        ++heading;
    int rows = 0;
    while (report.line(heading + rows + 1).starts_with(" SITE")) ++rows;
    EXPECT_EQ(rows, 120);
    // The last row carries run 120, so the rows are in the order in which the tests were stored
    // and the final one is not a repeat.
    EXPECT_EQ(report.line(heading + 120), " SITE      120                         .5");
    EXPECT_EQ(report.line(report.linecount - 1), " average total Hg emission modification factor      .5");
}

// These combinations have no section of total factors. Kind 2 is among them only with code 16, the
// coal gas process, which printtestdata lists as a boiler balance.
TEST(Printtotaltestdata, TheBalanceKindsAndCoalGasWriteOnlyTheSeparator) {
    auto t = reportstest::eight_runs();
    // The first pair is spelled out to fix the element type; the braces after it could not be
    // deduced by themselves.
    for (auto [kind, code] : {std::pair{3, 1}, {4, 1}, {2, 16}, {5, 1}}) {
        SCOPED_TRACE(kind * 100 + code);
        database::ReportBuffer report;
        report.start_untitled();
        printtotaltestdata(report, {*t, 0}, kind, code);
        EXPECT_EQ(report.to_text(), testsupport::report_text("", {std::string(61, '=')}));
    }
}

// A geometric mean over a removal of 0 would be 0 whatever the other tests show, and its logarithm
// does not exist. A test that removes nothing therefore enters with 1e-11, next to the .5 removed
// in the second test.
TEST(Printtotaltestdata, AFactorOfOneOrMoreCountsAsAlmostNothingRemoved) {
    auto t = testsupport::erased_tables();
    reportstest::name_categories(*t);
    testsupport::UnitDatabase db(*t);
    db.run(3, "SITE", "1", {1, 1, 1}, {1, 1, 1});  // factor 1: 1e-11 removed
    db.run(3, "SITE", "2", {1, 1, 1}, {0.5f, 0.5f, 0.5f});
    database::ReportBuffer report;
    report.start_untitled();
    printtotaltestdata(report, {*t, 0}, 2, 1);
    // The comparison sits inside the loop, so without this flag the test would pass when the line
    // is not written at all.
    bool found = false;
    for (int k = 1; k <= report.linecount; ++k)
        if (report.line(k).starts_with("The geometric mean of the control effectiveness")) {
            // sqrt(1e-11 x 0.5) = 2.236e-6, which "#.#####" shows as the point alone.
            EXPECT_EQ(report.line(k), "The geometric mean of the control effectiveness is (0-1) :.");
            found = true;
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace reports

#include "estimate/national_report.h"

#include <gtest/gtest.h>

#include "estimate/report_run.h"
#include "platform/strings.h"
#include "support/golden.h"

namespace estimate {
namespace {

using testsupport::expect_golden;
using estimatetest::ReportRun;

TEST(NationalReport, WholeBufferWithItsMessageBoxesAndErrorLog) {
    ReportRun run;
    NationalTotals s = national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    expect_golden(run.report.to_text(), "national.txt", "estimate");
    // One box for the one line in bin 90, before the line is written.
    EXPECT_EQ(run.message_texts(), std::vector<std::string>{"binnumber not identified for unit number  3"});
    // Unit GT1 burned without mercury in January and February only.
    const std::string head = std::string("GT1") + std::string(13, ' ') + "AESHI POWER" + std::string(41, ' ');
    EXPECT_EQ(run.logged(), (std::vector<std::string>{head + "   has no Hg for burn data for month  1",
                                                              head + "   has no Hg for burn data for month  2"}));
    EXPECT_EQ(s.cogen_units, 4);
    EXPECT_EQ(s.other_units, 3);
    EXPECT_EQ(run.progress.calls, (std::vector<std::string>{"caption National Mercury Emissions ", "done"}));
    EXPECT_EQ(run.options.reportvariant, database::ReportVariant::full);
}

// The fields of the report line that starts with the text.
std::vector<std::string> fields_of_line(const std::string& text, const std::string& start) {
    std::size_t at = text.find("\n" + start) + 1;
    return estimatetest::tab_fields(std::string_view(text).substr(at, text.find('\n', at) - at));
}

TEST(NationalReport, BinNinetyTakesItsOwnFractionsNotThePreviousLookups) {
    ReportRun run;
    // Unit 3A's fuel follows unit 2's bin-7 fuel (.2, .2, .6); its split is
    // bin 90's (.25, .25, .5).
    (void)national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    std::vector<std::string> f = fields_of_line(run.report.to_text(), "3A");
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(f[5], " 90 ");
    double kg = platform::val(f[3]);
    EXPECT_NEAR(platform::val(f[6]) / kg, 0.25, 1e-3);
    EXPECT_NEAR(platform::val(f[8]) / kg, 0.5, 1e-3);
}

TEST(NationalReport, UnitWithPlantOutsideThePlantTableIsLeftOutAndLogged) {
    ReportRun run;
    run.tables->idunit(7).plantno = 600;
    (void)national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    ASSERT_FALSE(run.errorlog.lines().empty());
    EXPECT_EQ(run.errorlog.lines()[0], "unit  7 is left out: its plant index 600 lies outside the plant table");
}

TEST(NationalReport, WithoutUnitsOnlyTitlesOptionsHeadingAndZeroTotals) {
    ReportRun run;
    run.tables->set_unit_count(0);
    (void)national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    expect_golden(run.report.to_text(), "national_empty.txt", "estimate");
}

}  // namespace
}  // namespace estimate

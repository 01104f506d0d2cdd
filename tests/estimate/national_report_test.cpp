#include "estimate/national_report.h"

#include <gtest/gtest.h>

#include "estimate/report_run.h"
#include "platform/strings.h"
#include "support/golden.h"

namespace estimate {
namespace {

using estimatetest::ReportRun;
using testsupport::expect_golden;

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

// Two units: the first burns 9,000,000 tons with mercury in January and
// without in February; the second 0.4 tons with and 0.4 tons without
// mercury in every month. Each 0.4 added to 9,000,000 in single precision
// is lost, while a unit fuel's subtotal of 4.8 first would make 9000005.
TEST(NationalReport, CoalWithAndWithoutMercuryAddsEachUnitMonthToTheNationalSum) {
    for (database::ReportVariant variant : {database::ReportVariant::full, database::ReportVariant::unit_speciated}) {
        SCOPED_TRACE(static_cast<int>(variant));
        ReportRun run;
        database::Tables& t = *run.tables;
        t.set_unit_count(2);
        for (int m = 1; m <= 12; ++m) {
            t.unitcoal(1, m) = database::unitcoalrec{};
            t.unitcoal(2, m) = database::unitcoalrec{};
            estimatetest::set_burn(t, 2, m, 1, 203, 0.4f, 0.1f);
            estimatetest::set_burn(t, 2, m, 2, 203, 0.4f, 0);
        }
        estimatetest::set_burn(t, 1, 1, 1, 203, 9000000, 0.1f);
        estimatetest::set_burn(t, 1, 2, 1, 203, 9000000, 0);
        run.options.reportvariant = variant;
        NationalTotals s = national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
        EXPECT_EQ(s.measured.with_hg, 9000000.0f);
        EXPECT_EQ(s.measured.without_hg, 9000000.0f);
        if (variant == database::ReportVariant::full) {
            expect_golden(run.report.to_text(), "national_coal_with_mercury.txt", "estimate");
        } else {
            const std::string text = run.report.to_text();
            EXPECT_NE(text.find("\ntotal coal with mercury measurement  9000000\n"), std::string::npos);
            EXPECT_NE(text.find("\ntotal coal with no mercury measurement  9000000\n"), std::string::npos);
        }
    }
}

TEST(NationalReport, WithoutUnitsOnlyTitlesOptionsHeadingAndZeroTotals) {
    ReportRun run;
    run.tables->set_unit_count(0);
    (void)national_report(run.estimator, run.options, run.context(), run.errorlog, run.plantemissions);
    expect_golden(run.report.to_text(), "national_empty.txt", "estimate");
}

}  // namespace
}  // namespace estimate

/*
 * Checks the report text that a mouse press on a bin label leaves behind. The label's caption
 * picks the bin, its colour picks between the exact-match and the closest-match sentence, and the
 * button picks between the test runs and the removal percentages. The first three tests go through
 * Explained::press, which sets up the label, puts older text in the report buffer and returns what
 * explain_bin made of it. The last test calls explain_bin directly, because press expects a true
 * result and an ignored button has to give false.
 */
#include "evaluation/bin_explanation.h"

#include <gtest/gtest.h>

#include "factors/bin_fixture.h"
#include "platform/input.h"
#include "support/report_text.h"

namespace {

using platform::vbLeftButton;
using platform::vbRightButton;
using testsupport::lines_of;
using testsupport::report_text;

constexpr platform::Colour kOrange = 0xC0E0FF;  // the scored matching's colour

// The bin fixture's tables, and a bin label on a window that was never shown.
struct Explained {
    database::Tables tables = factors::fixtures::bin_fixture();
    factors::FactorState state;
    evaluation::Form1_form form;
    database::ReportBuffer report;

    // The report after a press on a label with that caption and colour; the
    // buffer held a titled report before, which the explanation replaces.
    std::string press(const std::string& caption, platform::Colour back, int button) {
        // Both label properties are set anew on each press, so one Explained can serve several
        // presses. What an earlier press changed in the tables stays, however.
        platform::Label& label = form.Label14[1];
        label.caption = caption;
        label.back_colour = back;
        // The older text goes in first so that an explanation that merely appended to the buffer
        // would show up in the returned string.
        report.start_titled(3);
        report.addline("an earlier report");
        // This expectation does not end the function when it fails: the text is still returned and
        // compared by the caller.
        EXPECT_TRUE(evaluation::explain_bin(report, tables, state, label, button));
        return report.to_text();
    }
};

// Expected for a label in vbButtonFace, while kOrange calls for the sentence after it. The leading
// blanks count, since reports are compared character for character.
constexpr const char* kExact = "   This bin assignment is based upon previous manual evaluation of configurations.";
constexpr const char* kClosest =
    "   This bin is not an exact match with previous assignments, but is the closest match";

TEST(ExplainBin, NoFuelAndNoBinListNothing) {
    struct Row {
        int line;
        const char* caption;
        platform::Colour back;
        int button;
        std::string expected;
    };
    // The second character of the first argument goes with the number of lines, counted up from
    // '0'. Three lines give "03" here, five give "05" below, and the eleven lines of the test run
    // listing give "0;", because ';' stands eleven places after '0' in ASCII. A change in the
    // number of expected lines therefore needs a change in this argument too.
    const std::string no_fuel = report_text("03", {"", " You have not identified a fuel for evaluation.",
                                                   " Please identify a fuel, amount burned, and mercury content."});
    const char* none = "No automatic identification of applicable bin configuration for this fuel in this unit.";
    // The two "NA" rows swap colour and button together and still expect the same text. The two
    // rows for 90 differ in the leading blank of the caption, which must not matter.
    const Row rows[] = {
        {__LINE__, "NA", kOrange, vbLeftButton, no_fuel},
        {__LINE__, "NA", platform::vbButtonFace, vbRightButton, no_fuel},
        {__LINE__, " 90", platform::vbButtonFace, vbLeftButton,
         report_text("05", {"", "This display presents the bin that is assigned for the fuel.", kExact, "", none})},
        {__LINE__, "90", kOrange, vbRightButton,
         report_text("05", {"", "This display presents the bin that is assigned for the fuel.", kClosest, "", none})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // A new fixture for each row, because a press can write to the tables and would otherwise
        // affect the rows after it.
        Explained e;
        EXPECT_EQ(e.press(row.caption, row.back, row.button), row.expected);
    }
}

TEST(ExplainBin, LeftButtonListsTheBinsTestRunsAndRightButtonItsRemovals) {
    Explained e;
    EXPECT_EQ(e.press(" 9", platform::vbButtonFace, vbLeftButton),
              report_text("0;", lines_of(std::string("\n"
                                                     "This display presents the bin that is assigned for the fuel.\n") +
                                         kExact +
                                         "\n"
                                         "\n"
                                         "\n"
                                         "   Emission control device type  9\n"
                                         "                           emission modification factor                 "
                                         "emission controls           speciated mercury fractions\n"
                                         "   plant              run  (outlet/inlet)  test         boiler               "
                                         "PM       SOx   fuel    Part.     Oxid.    Element.\n"
                                         " PLANT C 3               1   .25       across control   DRY BOTTOM/LNB  "
                                         "ESP-CS  NONE  Subbit       .         .4        .6\n"
                                         "______________________________________________________\n"
                                         " Average EMF                 .25                                             "
                                         "                      .         .4        .6\n")));
    // The listing stored the bin's factor recomputed from its run.
    EXPECT_FLOAT_EQ(e.tables.binindex(9).efactor, 0.25f);

    // The removals agree with the listing above. With a factor of .25, the oxidized share .4 at
    // the outlet is .1 of the inlet total; against 50% at the inlet that is a removal of 80%. The
    // elemental share .6 gives .15, a removal of 70%.
    EXPECT_EQ(
        e.press(" 9", kOrange, vbRightButton),
        report_text(
            "09",
            lines_of(std::string("\n"
                                 "This display presents the bin that is assigned for the fuel.\n") +
                     kClosest +
                     "\n"
                     "\n"
                     "\n"
                     "   Emission control device type  9\n"
                     "                           speciation % and % removal                   emission controls\n"
                     "   plant           run     %P(%rem)    %O(%rem)    %E(%rem)       boiler,  PM, SOx,  and  fuel\n"
                     " PLANT C 3          1      %(100%)     50%(80%)    50%(70%)       DRY BOTTOM/LNB  ESP-CS  NONE  "
                     "Subbit\n")));
}

// A caption of blanks is read as bin 0 and not as "NA". The report then ends after its column
// headings, eight lines in all, with no run below them.
TEST(ExplainBin, TheDesignCaptionStandsForBinZero) {
    Explained e;
    EXPECT_EQ(
        e.press("   ", kOrange, vbRightButton),
        report_text(
            "08",
            lines_of(
                std::string("\n"
                            "This display presents the bin that is assigned for the fuel.\n") +
                kClosest +
                "\n"
                "\n"
                "\n"
                "   Emission control device type  0\n"
                "                           speciation % and % removal                   emission controls\n"
                "   plant           run     %P(%rem)    %O(%rem)    %E(%rem)       boiler,  PM, SOx,  and  fuel\n")));
}

TEST(ExplainBin, OtherButtonsLeaveTheReportAlone) {
    Explained e;
    // The caption names a bin that can be explained, so only the button can be the reason for the
    // false result.
    e.form.Label14[0].caption = " 9";
    e.report.start_titled(1);
    e.report.addline("title");
    e.report.addline("#");
    const std::string before = e.report.to_text();
    // Both buttons together form a mask that equals neither single button, so it has to be ignored
    // as well.
    for (int button : {platform::vbMiddleButton, 0, vbLeftButton | vbRightButton}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(evaluation::explain_bin(e.report, e.tables, e.state, e.form.Label14[0], button));
        EXPECT_EQ(e.report.to_text(), before);
    }
}

}  // namespace

#include "evaluation/executive_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation/uncertainty.h"
#include "evaluation_fixture.h"
#include "support/report_text.h"

namespace {

// The window open on unit 1 with the proposed system CONV/PC, NOX/SCR,
// FABRIC FILTER and WET FGD, one fuel of 100 kg/yr in the fuel whose
// evaluated emissions of 40 split 10, 20 and 10, and a report whose body
// runs to line 90 behind the block kept free up to line 70.
struct Summary : programtest::EvaluationStart {
    evaluation::Form1_form& f = p.Form1;
    evaluation::EmissionTable table{};

    Summary() {
        p.selection.selunit = 1;
        p.frmplants.cmdunitwindow.click();
        f.Label12.caption = "N";
        f.Combo3[0].set_list_index(0);
        f.Combo3[3].set_list_index(1);
        f.Combo3[1].set_list_index(20);
        f.Combo3[2].set_list_index(11);
        for (int i = 0; i < 4; ++i) {
            f.Combo2[i].set_list_index(i == 0 ? 0 : 1);
            f.Text2[i].set_text(i == 0 ? "765.5" : "");
            f.Text1[i].set_text(i == 0 ? "12" : "");
            f.Label3[4 * i].caption = i == 0 ? "100" : "";
        }
        f.Label12.caption = "Y";
        table[1][0] = {40, 10, 20, 10};
        table[1][2] = {0, 0, 0, 0};
        p.report.start_with_title_block(2);
        p.report.set_line(1, "TITLE");
        p.report.linecount = 90;
        p.report.set_line(90, "(last line of the report)");
        p.report.pagemark(90);
        p.evaluation.summary_block = 70;
        p.options.reportflag = 1;
    }

    void run() { evaluation::executive_summary(p.evaluation_context, table); }
};

TEST(ExecutiveSummary, OneFuelWithItsAirEmissionsAndTheContentsFromLineFour) {
    Summary s;
    s.run();
    const char* summary = R"(EXECUTIVE SUMMARY       07-04-1999
___________________________________________________________________
The following proposed system was evaluated.
   Furnace/boiler type:  CONV/PC
   Furnace/boiler NOx control:  NOX/SCR
   Furnace/boiler particulate control:  FABRIC FILTER
   Furnace/boiler sulfur control:  WET FGD

The following coal data were used in the evaluation.

 Type of fuel                 dry tons/month      Mercury conc (ppmw)
 BITUMINOUS                  765.5               12

The total mercury in the fuels is 100. kg/yr.

Summary of Air Emissions from the Evaluated Unit.
                                    Hg air emissions
                                      (kg/yr)
 Particulate bound Hg                10.
 Oxidized Hg                         20.
 Elemental Hg                        10.
                                    ___________
 Total Hg                            40.
System Percent Control          60.
___________________________________________________________________


@NEW PAGE

  Report TABLE OF CONTENTS
___________________________________________________________________
 EXECUTIVE SUMMARY....................... (above)
 1.0 UNIT CHARACTERIZATION DATA PROVIDED BY THE PLANT
 2.0 THE COAL BURN DATA INPUT FOR CHARACTERIZATION
 3.0 EVALUATION OF CURRENT FURNACE/BOILER MERCURY CONTROLS
    3.1 Fuel 1
       3.1.1 Summary of fuel 1 current control performance
       3.1.2 Emission control device background bin information
       3.1.3 Confidence limit discussion for control device performance
    3.2 Fuel 2 ...if used.  Similar to fuel 1.
 4.0  EVALUATION OF PROPOSED (Future) FURNACE/BOILER MERCURY CONTROLS
    4.1 Fuel 1
       4.1.1 Summary of fuel 1 future control performance
       4.1.2 Summary of fuel 1 control evaluation
       4.1.3 Emission control device background bin information
       4.1.4 Confidence limit discussion for control device performance
    4.2 fuel 2 ...if used.  Similar to fuel 1.
 5.0 SUMMARY OF THE ESTIMATED EFFECTIVENESS OF THE CONTROLS
    5.1. Speciated comparison of current and proposed controls for fuel 1
    5.2. Speciated comparison of current and proposed controls for fuel 2
    5.3. Speciated comparison of current and proposed controls for fuel 3
    5.4. Speciated comparison of current and proposed controls for fuel 4
    5.5. All Fuel Speciated comparison
 6.0  EVALUATION OF UNCERTAINTY IN THE ESTIMATED EFFECTIVENESS OF THE CONTROLS
    6.1 Introductory Discussion
    6.2 Bin method estimate of confidence limits
    6.3 Bin method confidence limits with bin selection uncertainty
    6.4 Alternative method of estimating emission modification factors (method 2)
      6.4.1 Fuel 1
         a. Estimate of fraction removed for each species
         b. Estimate of speciation for fuel and Furnace/boiler
         c. Combined factors a+b for control effectiveness
         d. Confidence limits for method 2 emission modification factors
      6.4.2 Fuel 2....if used.  Similar to fuel 1.
 7.0 IDENTIFICATION OF EXISTING UNITS WITH SIMILAR CONTROLS
)";
    std::vector<std::string> lines{"TITLE", "", ""};
    for (const std::string& line : testsupport::lines_of(summary)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u + evaluation::summary_lines(1));
    lines.resize(89);
    lines.push_back("(last line of the report)");
    // The page index stays as the report closed it: the summary's page break
    // lies in pages already closed.
    EXPECT_EQ(s.p.report.to_text(), testsupport::report_text("2LLL4", lines));
    EXPECT_EQ(s.p.report.linecount, 90);
    EXPECT_EQ(s.table[1][4], (std::array<double, 4>{0, 10, 20, 10}));
}

// Without mercury in the fuels the total shows the point alone and the
// percent control row has no number; lb/yr names its unit.
TEST(ExecutiveSummary, NoMercuryInTheFuels) {
    Summary s;
    s.f.Label3[0].caption = ".";
    s.p.evaluation.unitfactor = 2.2046f;
    s.run();
    EXPECT_EQ(s.p.report.line(17), "The total mercury in the fuels is . lb/yr.");
    EXPECT_EQ(s.p.report.line(21), "                                      (lb/yr)");
    EXPECT_EQ(s.p.report.line(27), "System Percent Control");
}

// The summary goes only into a block kept free for it and only in the
// report run; otherwise the buffer stays as it was.
TEST(ExecutiveSummary, WritesNothingOutsideAKeptBlockOrTheReportRun) {
    struct Row {
        int line;
        int reportflag;
        int block;
        int fuels;  // fuel boxes listed
    } rows[] = {
        {__LINE__, 0, 70, 1},
        {__LINE__, 1, 0, 1},   // a report run of the calculation alone
        {__LINE__, 1, 70, 4},  // four fuels need lines 4 to 71
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Summary s;
        for (int i = 1; i < row.fuels; ++i) s.f.Combo2[i].set_list_index(0);
        s.p.options.reportflag = static_cast<std::int16_t>(row.reportflag);
        s.p.evaluation.summary_block = row.block;
        const std::string before = s.p.report.to_text();
        s.run();
        EXPECT_EQ(s.p.report.to_text(), before);
    }
}

// The fuel rows of the summary, of section 2.0 and of the uncertainty
// sections leave out only a text that begins with the four capitals "NONE".
TEST(ExecutiveSummary, OnlyATextBeginningWithNoneInCapitalsIsLeftOut) {
    struct Row {
        const char* text;
        bool listed;
    } rows[] = {{"NONE", false}, {"NONE OF THESE", false}, {"None", true}, {" NONE", true},
                {"", true},      {"BITUMINOUS", true}};
    for (const Row& row : rows) EXPECT_EQ(evaluation::listed_fuel(row.text), row.listed) << '"' << row.text << '"';
    Summary s;
    EXPECT_EQ(evaluation::listed_fuel_rows(s.f), 1);
}

}  // namespace

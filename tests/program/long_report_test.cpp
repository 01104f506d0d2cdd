#include "evaluation/long_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "evaluation/calculation.h"
#include "evaluation/executive_summary.h"
#include "evaluation_fixture.h"
#include "platform/dialogs.h"
#include "platform/text_input.h"
#include "support/report_text.h"

namespace {

using programtest::EvaluationStart;

// Fuel-box positions.
constexpr int fuel1 = 0;
constexpr int none = 1;
constexpr int subbit_bit = 13;

// The window open on unit 1 of LAKESIDE, its records filled in, with a
// stand-in calculation that marks where the calculation's sections go and
// notes the report flag it ran with.
struct LongReport : EvaluationStart {
    evaluation::Form1_form& f = p.Form1;
    evaluation::EvaluationContext& c = p.evaluation_context;
    std::vector<int> flags;

    LongReport() {
        database::Tables& t = p.tables;
        database::unitcrec& u = t.unitc(1);
        u.ownerno = 1;
        u.operatorno = 1;
        u.otherfuel = 9;
        u.bituminous = 1;
        u.anthracite = 1;
        u.boilerspec = 1;
        u.pmspec = 1;
        u.noxspec = 1;
        u.scrubspec = 1;
        u.pm = 20;
        u.so2 = 11;
        t.unitc(2).so2 = 11;
        // Every field written gets a text of its own, so the golden text shows
        // their order; the two that the report leaves out say so.
        database::ownerrec& o = t.owner(1);
        o.name = "LAKE POWER CO";
        o.operatorname = "LAKE OPERATING";
        o.info1 = "OI1";
        o.info2 = "OI2";
        o.info3 = "OI3";
        o.info4 = "OI4";
        o.info5 = "OI5";
        database::operatorrec& op = t.operator_(1);
        op.name = "LAKE OPERATING";
        op.street1 = "OS1";
        op.street2 = "NOT WRITTEN";
        op.street3 = "OS3";
        op.street4 = "OS4";
        op.street5 = "OS5";
        op.street6 = "OS6";
        op.mail1 = "OM1";
        op.mail2 = "OM2";
        op.mail3 = "OM3";
        op.mail4 = "OM4";
        op.mail5 = "OM5";
        op.mail6 = "OM6";
        database::plantrec& pl = t.plant(2);
        pl.street1 = "PS1";
        pl.street2 = "PS2";
        pl.street3 = "PS3";
        pl.state = "AL";
        pl.street5 = "PS5";
        pl.street6 = "PS6";
        pl.mail1 = "PM1";
        pl.mail2 = "NOT WRITTEN";
        pl.mail3 = "PM3";
        pl.mail4 = "P4";
        pl.mail5 = "PM5";
        pl.mail6 = "PM6";
        t.idplant(2).pfcode = "4021";
        t.boilers(1) = "WALL";
        t.pms(1) = "ESP";
        t.noxs(1) = "LNB";
        t.scrubs(1) = "WET";

        p.selection.selunit = 1;
        p.frmplants.cmdunitwindow.click();
        p.evaluation.calculation = [this](evaluation::EvaluationContext& ctx) {
            flags.push_back(ctx.options.reportflag);
            ctx.report.addline("(the calculation's sections)");
        };
        fuels({fuel1, none, subbit_bit, none}, {" 1234.5", "", "20", ""}, {".0512", "", ".1", ""});
        f.Combo3[1].set_list_index(20);  // FABRIC FILTER
        f.Combo3[2].set_list_index(11);  // WET FGD
        flags.clear();
    }

    void fuels(std::array<int, 4> positions, std::array<const char*, 4> tons, std::array<const char*, 4> ppm) {
        f.Label12.caption = "N";
        for (int i = 0; i < 4; ++i) {
            f.Combo2[i].set_list_index(positions[static_cast<std::size_t>(i)]);
            f.Text2[i].set_text(tons[static_cast<std::size_t>(i)]);
            f.Text1[i].set_text(ppm[static_cast<std::size_t>(i)]);
        }
        f.Label12.caption = "Y";
    }
};

// The title, the empty second title line and the block kept free for the
// executive summary up to line `last`, then the lines of `body`.
std::vector<std::string> reserved_then(int last, std::string_view body) {
    std::vector<std::string> lines{"An Evaluation of a Control Alternative for an Electric Utility Furnace"};
    lines.resize(static_cast<std::size_t>(last));
    for (std::string& line : testsupport::lines_of(body)) lines.push_back(line);
    return lines;
}

constexpr const char* unit_section = R"(@NEW PAGE
1.0 UNIT CHARACTERIZATION DATA PROVIDED BY THE PLANT
   This section presents data provided by the plant,
together with how the data were used to model the plant.

 The unit owner data____________________________
LAKE POWER CO
LAKE OPERATING
OI1
OI4
OI2
OI3
OI5

 The unit operator data_________________________
LAKE OPERATING
____street address______________________
OS1
OS3
OS4
OS5
OS6

____mailing address______________________
OM1
OM2
OM3
OM4
OM5
OM6

 The unit plant location data___________________
LAKESIDE
pf code 4021
____street address______________________
PS1
PS2
PS3
AL
PS5
PS6

____mailing address______________________
PM1
PM3
P4
PM5
PM6

 The unit characteristics_______________________
Supplemental fuel: SUBBITUMINOUS
Bituminous coal burned.
Anthracite coal burned.

__Unit Characteristics Specified by the Plant
 Boiler type: WALL
 Particulate control: ESP
 NOx control: LNB
 SO2 control: WET

__Unit Characteristics for Modeling
Boiler/NOx type: PC WALL NOX
Particulate control: FABRIC FILTER
SO2 control: WET FGD
)";

// An existing unit: section 1.0 from the unit's records, section 2.0 with
// the fuels that are not "NONE" as typed, the calculation's sections, and
// section 7.0 counting the units with the evaluated controls (unit 1
// itself among them). The main window has picked another unit meanwhile;
// the report is still the window's own.
TEST(LongReport, AnExistingUnitWithItsRecordsFuelsAndSimilarUnits) {
    LongReport r;
    r.p.selection.selunit = 2;
    r.p.printer.orientation = platform::vbPRORLandscape;
    r.f.cmdreport.click();
    const std::string body = std::string(unit_section) + R"(@NEW PAGE
2.0 THE COAL BURN DATA INPUT FOR CHARACTERIZATION
   This section presents the fuel types, amounts, and mercury content
that are the basis of the emission estimation procedures.  These data
may differ from the reported data in the base year of 1999.

 Type of fuel                 dry tons/month      Mercury conc (ppmw)
 BITUMINOUS                   1234.5             .0512
 Subbit/Bit                  20                  .1

(the calculation's sections)
@NEW PAGE
7.0 IDENTIFICATION OF EXISTING UNITS WITH SIMILAR CONTROLS
   The purpose of this section is to identify existing units or previous units
that have controls that are similar to the emission control set that is under
evaluation.

For the scrubber control of WET FGD, there are 2 units that have similar controls.
For the particulate control of FABRIC FILTER, there are 1 units that have similar controls.
For both the scrubber control and the particulate control together, there are 1 units
that have similar controls.

)";
    EXPECT_EQ(r.p.report.to_text(), testsupport::report_text("2LL=LL8;:", reserved_then(70, body)));
    EXPECT_EQ(r.flags, std::vector<int>{1});
    EXPECT_EQ(r.p.options.reportflag, 0);
    EXPECT_EQ(r.p.printer.orientation, platform::vbPRORPortrait);
    EXPECT_TRUE(r.p.frmDisplay.visible());
    EXPECT_EQ(r.p.frmDisplay.caption, "Long Form Report of the Evaluation of Controls....");
}

// A report stopped by bad data leaves the later recalculations ordinary
// ones, with the gate open.
TEST(LongReport, AReportStoppedByAnErrorEndsItsReportRun) {
    LongReport r;
    r.p.evaluation.calculation = [](evaluation::EvaluationContext&) { throw std::out_of_range("bin 301"); };
    EXPECT_THROW(r.f.cmdreport.click(), std::out_of_range);
    EXPECT_EQ(r.p.options.reportflag, 0);
    EXPECT_EQ(r.p.evaluation.summary_block, 0);
    EXPECT_EQ(r.f.Label12.caption, "Y");
}

// A new unit goes from the kept block straight to section 2.0; with every
// fuel "NONE" that section has its headings only; a count of no units
// prints no number in the first two sentences of section 7.0 and 0 in the
// third.
TEST(LongReport, ANewUnitWithoutFuelsOrSimilarUnits) {
    LongReport r;
    r.p.frmplants.cmdnewunit.click();
    r.fuels({none, none, none, none}, {"5", "", "", ""}, {"1", "", "", ""});
    r.f.Combo3[1].set_list_index(19);  // no unit has particulate category 19
    r.f.cmdreport.click();
    const char* body = R"(@NEW PAGE
2.0 THE COAL BURN DATA INPUT FOR CHARACTERIZATION
   This section presents the fuel types, amounts, and mercury content
that are the basis of the emission estimation procedures.  These data
may differ from the reported data in the base year of 1999.

 Type of fuel                 dry tons/month      Mercury conc (ppmw)

(the calculation's sections)
@NEW PAGE
7.0 IDENTIFICATION OF EXISTING UNITS WITH SIMILAR CONTROLS
   The purpose of this section is to identify existing units or previous units
that have controls that are similar to the emission control set that is under
evaluation.

For the scrubber control of WET FGD, there are 2 units that have similar controls.
For the particulate control of , there are  units that have similar controls.
For both the scrubber control and the particulate control together, there are 0 units
that have similar controls.

)";
    EXPECT_EQ(r.p.report.to_text(), testsupport::report_text("2LL=9:", reserved_then(70, body)));
}

// With the real calculation, the executive summary of four fuels takes
// lines 4 to 71 and section 1.0 still opens with its page break behind it;
// with three fuels the summary ends on line 70 and the block with it.
TEST(LongReport, TheSummaryOfFourFuelsLeavesSectionOneWhole) {
    struct Row {
        int line;
        std::array<int, 4> fuels;
        int last;  // the summary's last line
    } rows[] = {
        {__LINE__, {fuel1, subbit_bit, fuel1, subbit_bit}, 71},
        {__LINE__, {fuel1, subbit_bit, fuel1, none}, 70},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        LongReport r;
        r.p.evaluation.calculation = evaluation::compute;
        r.p.evaluation.warnstate = 2;
        r.fuels(row.fuels, {"100", "200", "300", "400"}, {".1", ".2", ".3", ".4"});
        r.f.cmdreport.click();
        const database::ReportBuffer& b = r.p.report;
        EXPECT_EQ(b.line(1), "An Evaluation of a Control Alternative for an Electric Utility Furnace");
        EXPECT_EQ(b.line(4), "EXECUTIVE SUMMARY       07-04-1999");
        EXPECT_EQ(b.line(row.last), " 7.0 IDENTIFICATION OF EXISTING UNITS WITH SIMILAR CONTROLS");
        EXPECT_EQ(b.line(std::max(row.last, 70) + 1), "@NEW PAGE");
        EXPECT_EQ(b.line(std::max(row.last, 70) + 2), "1.0 UNIT CHARACTERIZATION DATA PROVIDED BY THE PLANT");
        // The first three screen pages hold the title block and the summary.
        EXPECT_EQ(b.line(0).substr(0, 4), row.last == 71 ? "2LL>" : "2LL=");
        EXPECT_EQ(b.line(b.linecount - 1), "that have similar controls.");
        EXPECT_EQ(r.f.Label12.caption, "Y");
    }
}

// The terms and definitions: each line of the file (CR LF, a lone CR and
// a lone LF all end a line) through the buffer's directives: "Tab(20)" puts
// its text in column 20, "@NEW PAGE" closes a page, "#" closes the pages so
// far and is not stored; trailing blanks go. The file's name is found in
// any case.
TEST(TermsAndDefinitions, TheFileThroughTheReportDirectives) {
    LongReport r;
    r.dir.write("Definitions.txt", "EMF\r\nTab(20)outlet over inlet   \r@NEW PAGE\r\n#\nBin\r\n");
    r.f.Command3.click();
    EXPECT_EQ(
        r.p.report.to_text(),
        testsupport::report_text("232", {"  A Listing of Important Terms and Their Definitions", "", "EMF",
                                         std::string(19, ' ') + "outlet over inlet", "@NEW PAGE", "Bin", "@NEW PAGE"}));
    EXPECT_TRUE(r.p.frmDisplay.visible());
    EXPECT_EQ(r.p.frmDisplay.caption, "Terms and Definitions........");
}

// Without the file the viewer says so under the title.
TEST(TermsAndDefinitions, AMissingFileGivesOneLineThatSaysSo) {
    LongReport r;
    r.f.Command3.click();
    EXPECT_EQ(r.p.report.to_text(),
              testsupport::report_text("22", {"  A Listing of Important Terms and Their Definitions", "",
                                              "The terms and definitions (definitions.txt) cannot be read in the "
                                              "program folder " +
                                                  r.dir.folder() + ".",
                                              "@NEW PAGE"}));
}

// The build ships the file with the program, in pages of its own.
TEST(TermsAndDefinitions, TheProgramFolderHoldsThem) {
    std::optional<std::string> text = platform::read_text_file(QUENTAR_PROGRAM_FOLDER "definitions.txt");
    ASSERT_TRUE(text);
    database::ReportBuffer report;
    report.start_with_title_block(2);
    const int lines = evaluation::add_definitions(report, *text);
    EXPECT_EQ(report.linecount, 2 + lines);
    EXPECT_GE(report.page_count(), 5);
    for (int k = 3; k <= report.linecount; ++k) EXPECT_LE(report.line(k).size(), 80u) << report.line(k);
}

}  // namespace

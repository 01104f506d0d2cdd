/*
 * Clicks the report items that are hidden from ordinary users and checks the headings they write,
 * the progress labels and the message boxes. The report variant is shared state in the options: an
 * item may change it while it runs, but it must be back at full afterwards, also when the run
 * fails. Other tests take away a file or block the log to see that a failed report gives one
 * message.
 */
#include "program/maintainer_reports.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "program/startup.h"
#include "program_folder.h"

namespace {

struct Started : programtest::SmallStart {
    Started() { program::Main(p); }
};

TEST(MaintainerReports, EachItemWritesItsReportAndLeavesTheVariantFull) {
    Started s;
    ui::frmplants_form& w = s.p.frmplants;
    struct Item {
        // A reference, so that the click reaches the item in the window itself. The table must not
        // outlive the Started it was built from.
        platform::MenuItem& item;
        int line;
        const char* text;
    };
    const Item items[] = {
        {w.cmdnatsummary, 3, "            Summary of National Mercury Emissions"},
        {w.cmdunitspecreport, 1, "     NATIONAL EMISSIONS OF MERCURY"},
        {w.cmdus, 1, "     NATIONAL EMISSIONS OF MERCURY"},
        {w.cmdcontrols, 2, "NATIONAL EMISSIONS OF MERCURY"},
        {w.cmdnatunitrept, 2, "NATIONAL EMISSIONS OF MERCURY"},
        {w.cmdmercuryloading, 2, "NATIONAL MERCURY LOADING BY UNITS"},
    };
    for (const Item& i : items) {
        SCOPED_TRACE(i.item.caption);
        EXPECT_FALSE(i.item.visible);  // a maintainer item
        // Several items share the same heading text. A fresh report before each click keeps a line
        // left by the item before from satisfying the check.
        s.p.report.start_untitled();
        i.item.click();
        EXPECT_EQ(s.p.report.line(i.line), i.text);
        EXPECT_EQ(s.p.options.reportvariant, database::ReportVariant::full);
        EXPECT_FALSE(w.Label19.visible);
    }
    EXPECT_TRUE(s.run.host.message_boxes.empty());
}

TEST(MaintainerReports, SummaryByBinSaysWhatItPrepares) {
    Started s;
    s.p.frmplants.cmdnatsummary.click();
    EXPECT_EQ(s.p.frmplants.Label19.caption, "calculating unit type data ");
    EXPECT_EQ(s.p.frmplants.Label9.caption, "Preparing text for display ");
}

TEST(MaintainerReports, SummaryUnderAnotherMethodIsTheNationalReportsSummary) {
    Started s;
    // Start-up leaves method 100, the bin method. Any check of the other summary has to change it
    // before the click.
    s.p.options.calcmethod = 5;
    s.p.frmplants.cmdnatsummary.click();
    EXPECT_EQ(s.p.report.line(1), "     NATIONAL EMISSIONS OF MERCURY");
    EXPECT_EQ(s.p.report.line(4), "Emission particualate correlation by boiler type");
    EXPECT_EQ(s.p.report.line(5), "The boiler exit vent is not corrected with measured vent concentrations.");
    EXPECT_EQ(s.p.report.line(7).find("Unit"), std::string_view::npos);  // no heading, no unit lines
    EXPECT_FALSE(s.p.frmplants.Label19.visible);
    EXPECT_EQ(s.p.options.reportvariant, database::ReportVariant::full);
}

TEST(MaintainerReports, UnitSpeciatedRunWhoseLogFailsLeavesTheVariantFull) {
    Started s;
    // Writing a file below errorlog.txt makes a folder of that name, so the log cannot be opened
    // as a file.
    s.dir.write("errorlog.txt/keep", "x");  // a folder where the log would be
    s.p.tables.set_unit_count(1);
    s.p.tables.idunit(1).plantno = 1;
    // Unit 1 of plant 1 burns 100 but has no mercury value, which gives the run something to log
    // and so brings it to the blocked file.
    s.p.tables.unitcoal(1, 1).burn[1] = 100;  // burn without mercury
    s.p.frmplants.cmdunitspecreport.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
    // prompt begins with these words.
    EXPECT_EQ(s.run.host.message_boxes[0].prompt.rfind("The error log ", 0), 0u);
    EXPECT_EQ(s.p.options.reportvariant, database::ReportVariant::full);
}

TEST(MaintainerReports, UnreadableStatesFileGivesAMessageAndNoReport) {
    Started s;
    s.p.frmplants.cmdmercuryloading.click();
    // The file can go only after start-up, which would end the program without it. The click
    // before has also left a report whose heading can be checked at the end.
    std::filesystem::remove(s.dir.path() / "states.prn");
    s.p.frmplants.cmdcontrols.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt.rfind("states.prn could not be read in " + s.p.statesdir, 0), 0u);
    EXPECT_NE(s.run.host.message_boxes[0].prompt.find("is not written."), std::string::npos);
    EXPECT_EQ(s.p.report.line(2), "NATIONAL MERCURY LOADING BY UNITS");  // the report before stays
}

}  // namespace

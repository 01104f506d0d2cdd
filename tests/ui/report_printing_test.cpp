/*
 * Prints reports built in a ViewerRig and checks where lines fall, how titles and page numbers
 * head the pages and what page breaks do. The first tests call print_report directly; the later
 * ones click the viewer's buttons and read what reached the scripted host. The printer settings
 * live in the rig and carry over between printouts, so the order of prints within a test matters.
 */
#include "ui/report_printing.h"

#include <gtest/gtest.h>

#include "viewer_rig.h"

namespace {

using uitest::numbered_lines;
using uitest::ViewerRig;
using uitest::write_report;

// Each printed page as "portrait" or "landscape" and its lines, a line as
// "y: text" (y in whole twips, from the sixth column).
std::string printed(const platform::PrintDocument& doc) {
    std::string out;
    for (const platform::PrintedPage& page : doc.pages) {
        out += page.orientation == platform::vbPRORLandscape ? "landscape\n" : "portrait\n";
        for (const platform::DisplayItem& item : page.drawing.items) {
            // std::get throws when an item is not text, so a page holding another kind fails the
            // test.
            const auto& t = std::get<platform::TextItem>(item);
            EXPECT_EQ(t.x, 4.0 * 5 * 24) << t.text;  // five Courier New 8 characters
            // The cast cuts the fraction: 7% of 15840 is 1108.8 and shows as 1108.
            out += std::to_string(static_cast<int>(t.y)) + ": " + t.text + "\n";
        }
    }
    return out;
}

TEST(PrintReport, ContinuousPagesStartAt7PercentWithNumberedHeadsAndBreakPast90Percent) {
    ViewerRig v;
    write_report(v.report, {"National report", "kg per year"}, numbered_lines(150));
    platform::PrintDocument doc = ui::print_report(v.report, v.printer);

    double line = platform::text_height(v.printer.font);
    // A portrait page is 15840 twips high, so lines start at 1108.8 and none starts below 14256.
    // At about 181 twips a line that makes 73 lines a page, two of them titles, and the 150 lines
    // take three pages.
    double top = 0.07 * 15840;
    double bottom = 0.9 * 15840;
    ASSERT_GE(doc.pages.size(), 2u);
    int body = 0;
    for (std::size_t k = 0; k < doc.pages.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const auto& items = doc.pages[k].drawing.items;
        const auto& head = std::get<platform::TextItem>(items[0]);
        EXPECT_EQ(head.y, top);
        EXPECT_EQ(head.text, "National report          page " + std::to_string(k + 1));
        EXPECT_EQ(std::get<platform::TextItem>(items[1]).text, "kg per year");
        const auto& last = std::get<platform::TextItem>(items.back());
        // The last line started at or above 90%; the next would have been below.
        EXPECT_LE(last.y, bottom);
        // The last page may end anywhere, so only the pages before it must be full.
        if (k + 1 < doc.pages.size()) {
            EXPECT_GT(last.y + line, bottom);
        }
        body += static_cast<int>(items.size()) - 2;
    }
    EXPECT_EQ(body, 150);
}

TEST(PrintReport, PageBreakLinesStartPortraitOrLandscapePagesThatLastIntoTheNextPrintout) {
    ViewerRig v;
    // A landscape page is 12240 twips high; 7% of that is 856.8, hence its first line at 856.
    write_report(v.report, {"T"}, {"one", "@NEW PAGEL", "@NEW PAGE", "two", "@NEW PAGEL"});
    EXPECT_EQ(printed(ui::print_report(v.report, v.printer)),
              "portrait\n1108: T          page 1\n1289: one\n"
              "landscape\n856: T          page 2\n"  // the title lines alone between two breaks
              "portrait\n1108: T          page 3\n1289: two\n"
              "landscape\n856: T          page 4\n");  // a break as the last line
    EXPECT_EQ(v.printer.orientation, platform::vbPRORLandscape);

    // This report has no break line, so its landscape page can come only from the orientation the
    // last printout left in the printer.
    write_report(v.report, {"Next"}, {"x"});
    EXPECT_EQ(printed(ui::print_report(v.report, v.printer)), "landscape\n856: Next          page 1\n1037: x\n");
}

TEST(PrintReport, BodyControlCharactersPrintAsBlanksAndDirectivesAreLeftOut) {
    ViewerRig v;
    v.report.start_with_title_block(1);
    v.report.set_line(1, "Title\twith tab");
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and c is one.
    for (std::string_view line : {"a\tb\x01"
                                  "c",
                                  "!TABS:\x01\x14", "#", "  #"})
        v.report.set_line(++v.report.linecount, std::string(line));
    v.report.pagemark(v.report.linecount);
    // The lines left out take no height: the last line prints at 1470, straight after the one at
    // 1289. Its # is not in the first column, so it is printed.
    EXPECT_EQ(printed(ui::print_report(v.report, v.printer)),
              "portrait\n1108: Title\twith tab          page 1\n1289: a b c\n1470:   #\n");
}

TEST(PrintReport, AReportWithoutTitlesCarriesNoPageNumber) {
    ViewerRig v;
    // The page number is appended to the first title line; with no title the body starts at the
    // top margin.
    write_report(v.report, {}, {"just a line"});
    EXPECT_EQ(printed(ui::print_report(v.report, v.printer)), "portrait\n1108: just a line\n");
}

TEST(FrmDisplayPrint, PrintsThroughTheHostWithTheCopiesAndSaysWhenThePrinterFails) {
    ViewerRig v;
    write_report(v.report, {"T"}, {"a"});
    v.show();
    v.printer.copies = 2;
    v.w.Command4.click();
    ASSERT_EQ(v.host.printed.size(), 1u);
    EXPECT_EQ(v.host.printed[0].copies, 2);
    EXPECT_EQ(v.host.printed[0].pages.size(), 1u);
    EXPECT_TRUE(v.host.message_boxes.empty());

    v.host.print_answers.push_back(platform::PrintError{"the printer is offline"});
    v.w.Command4.click();
    ASSERT_EQ(v.host.message_boxes.size(), 1u);
    EXPECT_EQ(v.host.message_boxes[0].prompt, "The report could not be printed: the printer is offline.");
    EXPECT_TRUE(v.w.visible());

    v.host.print_answers.push_back(platform::PrintError{"cancelled", true});  // in the host's print dialog
    // The true in the queued error marks a cancel, which brings no message, so the count stays at
    // one.
    v.w.Command4.click();
    EXPECT_EQ(v.host.message_boxes.size(), 1u);
}

TEST(FrmDisplayPrintSetup, TheDialogsChangeThePrinterAndACancelChangesNothing) {
    ViewerRig v;
    write_report(v.report, {"T"}, {"a"});
    v.show();
    v.host.font_answers.push_back(platform::Font{"Times New Roman", 10, true, true, true});
    v.host.printer_setup_answers.push_back(platform::PrinterSettings{platform::vbPRORLandscape, 3});
    v.w.Command7.click();
    EXPECT_EQ(v.printer.font, (platform::Font{"Times New Roman", 10, true, true}));  // name, size, bold, italic only
    EXPECT_EQ(v.printer.orientation, platform::vbPRORLandscape);
    EXPECT_EQ(v.printer.copies, 3);

    v.w.Command7.click();  // both dialogs cancelled
    EXPECT_EQ(v.printer.font.name, "Times New Roman");
    EXPECT_EQ(v.printer.copies, 3);
    // The second pair shows that each dialog opens with the settings chosen before.
    EXPECT_EQ(v.host.calls_text(),
              "choose_font \"Courier New\" 8\nprinter_setup orientation 1 copies 1\n"
              "choose_font \"Times New Roman\" 10\nprinter_setup orientation 2 copies 3\n");

    // The settings outlast the viewer.
    v.w.Command1.click();
    EXPECT_EQ(v.printer.copies, 3);
}

}  // namespace

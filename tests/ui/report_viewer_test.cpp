/*
 * Runs the report viewer window on a scripted host and checks what it draws, which page it is on
 * and what it leaves in the report buffer. A test writes a report into the rig's buffer, shows the
 * window, then clicks buttons or raises keys. The window draws from that same buffer, so a report
 * written later appears at the next show. For comparison, drawn_text turns the drawing into plain
 * lines with the search hits in brackets.
 */
#include "ui/report_viewer.h"

#include <gtest/gtest.h>

#include "support/report_text.h"
#include "viewer_rig.h"

namespace {

using uitest::drawn_text;
using uitest::numbered_lines;
using uitest::ViewerRig;
using uitest::write_report;

// Six pages of 29 body lines under one title line; "needle" on pages 2 and 5.
struct SixPages : ViewerRig {
    SixPages() {
        std::vector<std::string> body = numbered_lines(6 * 29);
        // Body index 29 + 3 = 32 is the fourth body line of page 2, and 4 * 29 + 7 = 123 is the
        // eighth of page 5.
        body[29 + 3] = "a needle on page 2";
        body[4 * 29 + 7] = "a NEEDLE on page 5";
        write_report(report, {"Needle report"}, body);
        show();
        w.Text1.set_text("needle");
        // Three pages on from page 1 is page 4, which lies between the two hits, so a search has
        // something to find in either direction.
        for (int i = 0; i < 3; ++i) w.Command3.click();
    }
};

TEST(FrmDisplay, LoadShowsPageOneWithItsTitlesAndThePageText) {
    ViewerRig v;
    write_report(v.report, {"National report", "kg per year"}, {"Alabama  12.5", "Ohio\t3"});
    v.show();
    EXPECT_TRUE(v.w.visible());
    EXPECT_EQ(v.w.caption, "Data Display");
    EXPECT_EQ(v.w.viewpage, 1);
    EXPECT_EQ(v.w.Label1.caption, "page 1 of 1 pages.");
    EXPECT_EQ(v.w.Text1.text(), "Text here");
    // From the third column in the window's colours; the tab drawn as a blank.
    EXPECT_EQ(v.w.drawing().to_text(),
              "text 216,0 \"National report\" Courier New 9 &H80000008\n"
              "text 216,204 \"kg per year\" Courier New 9 &H80000008\n"
              "text 216,408 \"Alabama  12.5\" Courier New 9 &H80000008\n"
              "text 216,612 \"Ohio 3\" Courier New 9 &H80000008\n");
}

TEST(FrmDisplay, EveryButtonRedrawsTheOnlyPageOfAOnePageReport) {
    ViewerRig v;
    write_report(v.report, {"T"}, {"only line"});
    v.show();
    // Command2 and Command3 page back and forward, Command8 and Command9 search back and forward.
    // The starting search text is not in this report, so the searches end on the first or the last
    // page, here the same one.
    for (platform::CommandButton* b : {&v.w.Command2, &v.w.Command3, &v.w.Command8, &v.w.Command9}) {
        SCOPED_TRACE(b->caption);
        b->click();
        EXPECT_EQ(v.w.viewpage, 1);
        EXPECT_EQ(drawn_text(v.w), "T\nonly line\n");
        EXPECT_EQ(v.w.Label1.caption, "page 1 of 1 pages.");
    }
}

TEST(FrmDisplay, PagingStopsAtTheFirstAndTheLastPage) {
    ViewerRig v;
    write_report(v.report, {"T"}, numbered_lines(60));  // pages of 29, 29 and 2
    v.show();
    v.w.Command2.click();
    EXPECT_EQ(v.w.viewpage, 1);
    for (int i = 0; i < 4; ++i) v.w.Command3.click();
    EXPECT_EQ(v.w.viewpage, 3);
    EXPECT_EQ(drawn_text(v.w), "T\nline 59\nline 60\n");
    EXPECT_EQ(v.w.Label1.caption, "page 3 of 3 pages.");
}

TEST(FrmDisplay, SearchGoesToTheNearestPageHoldingTheTextEitherWay) {
    SixPages back;
    ASSERT_EQ(back.w.viewpage, 4);
    back.w.Command8.click();
    EXPECT_EQ(back.w.viewpage, 2);
    EXPECT_NE(drawn_text(back.w).find("a [needle] on page 2"), std::string::npos);
    back.w.Command8.click();  // nothing before page 2
    // A search without a hit does not stay where it was: backwards it ends on the first page,
    // forwards on the last.
    EXPECT_EQ(back.w.viewpage, 1);

    SixPages forth;
    forth.w.Command9.click();
    EXPECT_EQ(forth.w.viewpage, 5);
    // Found in capitals, marked in the line's own case.
    EXPECT_NE(drawn_text(forth.w).find("a [NEEDLE] on page 5"), std::string::npos);
    forth.w.Command9.click();  // nothing after page 5
    EXPECT_EQ(forth.w.viewpage, 6);
}

TEST(FrmDisplay, AnOccurrenceOnThePageDrawnIsNeverAHit) {
    SixPages v;
    v.w.Command9.click();
    ASSERT_EQ(v.w.viewpage, 5);
    v.w.Text1.set_text("on page 5");
    // Page 5 holds the text but is the page drawn, so the search covers pages 4 to 1, finds
    // nothing and ends on page 1.
    v.w.Command8.click();
    EXPECT_EQ(v.w.viewpage, 1);
    v.w.Command9.click();  // from page 1
    EXPECT_EQ(v.w.viewpage, 5);
    v.w.Command9.click();
    EXPECT_EQ(v.w.viewpage, 6);
}

TEST(FrmDisplay, MarksEveryOccurrenceInBodyLinesButNoneInTitles) {
    ViewerRig v;
    write_report(v.report, {"Hg and HG in the title"}, {"hghgHg x hg", "no match", "Hg"});
    v.show();
    v.w.Text1.set_text("hg");
    // There is no page before page 1, so this click only redraws, now with the new search text.
    // "hghgHg" gives three marks side by side, because the next match is looked for where the last
    // one ended.
    v.w.Command2.click();
    EXPECT_EQ(drawn_text(v.w), "Hg and HG in the title\n[hg][hg][Hg] x [hg]\nno match\n[Hg]\n");
    // A marked run is bold in dark red; the rest of the line is not.
    const auto& items = v.w.drawing().items;
    // Item 0 is the title, items 1 to 3 are the three adjacent marks and item 4 is the plain " x
    // ". std::get throws if an item is not text.
    const auto& mark = std::get<platform::TextItem>(items[1]);
    EXPECT_EQ(mark.colour, platform::rgb(192, 0, 0));
    EXPECT_TRUE(mark.font.bold);
    const auto& rest = std::get<platform::TextItem>(items[4]);
    ASSERT_EQ(rest.text, " x ");
    EXPECT_EQ(rest.colour, platform::vbWindowText);
    EXPECT_FALSE(rest.font.bold);
}

TEST(FrmDisplay, TheStartingSearchTextIsMarkedOnLoadAndAnEmptyOneMarksNothing) {
    ViewerRig v;
    write_report(v.report, {}, {"type TEXT HERE", "text"});
    v.show();
    // Text1 starts as "Text here", which matches in any case, so the hit is marked without a
    // click.
    EXPECT_EQ(drawn_text(v.w), "type [TEXT HERE]\ntext\n");
    v.w.Text1.set_text("");
    v.w.Command2.click();
    EXPECT_EQ(drawn_text(v.w), "type TEXT HERE\ntext\n");
}

TEST(FrmDisplay, PageBreakLinesTakeTheirPlaceButAreNotDrawn) {
    ViewerRig v;
    write_report(v.report, {"T"}, {"one", "@NEW PAGE", "two", "three", "@NEW PAGEL", "four"});
    v.show();
    EXPECT_EQ(v.report.page_count(), 3);
    EXPECT_EQ(drawn_text(v.w), "T\none\n");
    v.w.Command3.click();
    EXPECT_EQ(drawn_text(v.w), "T\ntwo\nthree\n");
    // The search examines the stored lines, page-break lines included.
    v.w.Command2.click();
    // The click above returned to page 1, because a search from page 2 would skip page 2 itself.
    v.w.Text1.set_text("@new pagel");
    v.w.Command9.click();
    // The "@NEW PAGEL" line counts with page 2, which it closes. A miss would have ended on page
    // 3.
    EXPECT_EQ(v.w.viewpage, 2);
}

TEST(FrmDisplay, PageKeysTurnThePageWhateverHasTheFocusButNotWithShiftCtrlOrAlt) {
    ViewerRig v;
    write_report(v.report, {"T"}, numbered_lines(60));
    v.show();
    ASSERT_TRUE(v.w.key_preview);
    struct Row {
        int line, key, shift, page;
    };
    // The rows run in order on one window, and page is where it stands after the key. From page 2,
    // PageDown with Shift or Ctrl must not reach page 3, and PageUp with Alt must not return to
    // page 1.
    const Row rows[] = {
        {__LINE__, platform::vbKeyPageDown, 0, 2},
        {__LINE__, platform::vbKeyPageDown, platform::vbShiftMask, 2},
        {__LINE__, platform::vbKeyPageDown, platform::vbCtrlMask, 2},
        {__LINE__, platform::vbKeyPageUp, platform::vbAltMask, 2},
        {__LINE__, platform::vbKeyPageUp, 0, 1},
        {__LINE__, platform::vbKeyDown, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        // The handler gets a copy that it could change; in Visual Basic, setting the key code to 0
        // keeps the key from the control.
        int key = r.key;
        platform::raise(v.w.KeyDown, key, r.shift);
        EXPECT_EQ(v.w.viewpage, r.page);
        EXPECT_EQ(key, r.key);  // the key goes on to the control
    }
}

TEST(FrmDisplay, ExitEmptiesTheBufferAndTheCloseBoxKeepsIt) {
    ViewerRig exit;
    write_report(exit.report, {"T"}, {"a", "b"});
    exit.show();
    exit.w.Command1.click();
    EXPECT_FALSE(exit.w.loaded());
    // Every line empty, the page index included; the line count stays 3.
    EXPECT_EQ(exit.report.to_text(), testsupport::report_text("", {"", "", ""}));

    ViewerRig close;
    write_report(close.report, {"T"}, {"a", "b"});
    close.show();
    std::string before = close.report.to_text();
    EXPECT_TRUE(close.w.unload(platform::vbFormControlMenu));
    EXPECT_EQ(close.report.to_text(), before);
    // Shown again, it loads afresh on page 1.
    close.show();
    EXPECT_EQ(drawn_text(close.w), "T\na\nb\n");
}

TEST(FrmDisplay, AReportWrittenWhileTheViewerIsOpenIsTheOneDrawn) {
    ViewerRig v;
    write_report(v.report, {"First"}, numbered_lines(100));  // four pages
    v.show();
    v.w.Command3.click();
    v.w.Command3.click();
    v.w.caption = "Evaluation report";

    int fronts = v.w.front_requests();
    write_report(v.report, {"Second"}, numbered_lines(90));  // four pages, the third drawn
    v.show();
    EXPECT_EQ(v.w.front_requests(), fronts + 1);
    EXPECT_EQ(v.w.viewpage, 3);
    EXPECT_EQ(drawn_text(v.w).substr(0, 15), "Second\nline 59\n");
    EXPECT_EQ(v.w.caption, "Evaluation report");

    write_report(v.report, {"Third"}, numbered_lines(40));  // two pages: the last one
    v.show();
    EXPECT_EQ(v.w.viewpage, 2);
    EXPECT_EQ(drawn_text(v.w).substr(0, 14), "Third\nline 30\n");
    EXPECT_EQ(v.w.Label1.caption, "page 2 of 2 pages.");
}

TEST(FrmDisplay, AReportWithoutBodyShowsItsTitlesAlone) {
    ViewerRig v;
    write_report(v.report, {"Nothing found"}, {});
    v.show();
    EXPECT_EQ(drawn_text(v.w), "Nothing found\n");
    // The page count is 0 here, yet viewpage must stay 1; going to a last page numbered 0 would
    // break that.
    for (platform::CommandButton* b : {&v.w.Command3, &v.w.Command9, &v.w.Command8}) b->click();
    EXPECT_EQ(v.w.viewpage, 1);
    EXPECT_EQ(v.w.Label1.caption, "page 1 of 0 pages.");
}

TEST(Cleantabs, EveryControlCharacterBecomesOneBlank) {
    std::string all;
    // Codes 0 to 31 give 32 blanks and code 32 is a blank already, hence 33; codes 33 to 39 stay
    // as they are.
    for (int c = 0; c < 40; ++c) all += static_cast<char>(c);
    EXPECT_EQ(ui::cleantabs(all), std::string(33, ' ') + "!\"#$%&'");
    // Byte E9 is negative where char is signed, so a plain signed comparison with a blank would
    // wrongly replace it.
    EXPECT_EQ(ui::cleantabs("\x7f\xe9"), "\x7f\xe9");
}

}  // namespace

#include "database/report_buffer.h"

#include <gtest/gtest.h>

#include "platform/strings.h"

#include <string>
#include <string_view>

namespace {

using database::PageLines;
using database::ReportBuffer;

// A report of `titles` title lines and `body` body lines, closed by the end marker.
ReportBuffer report(int titles, int body) {
    ReportBuffer b;
    b.start_titled(titles);
    for (int i = 1; i <= titles; ++i) b.addline("title " + std::to_string(i));
    for (int i = 1; i <= body; ++i) b.addline("line " + std::to_string(i));
    b.addline("#");
    return b;
}

TEST(ReportBuffer, EndMarkerClosesThePageIndex) {
    struct Row {
        int line;
        int titles;
        int body;
        std::string_view index;
    };
    const Row rows[] = {
        {__LINE__, 3, 65, "3KK;"},                           // 27, 27 and 11 lines
        {__LINE__, 2, 28, "2L"},                             // exactly one full page: no empty short page
        {__LINE__, 2, 56, "2LL"},  {__LINE__, 0, 10, "0:"},  // no title lines: the index starts as "0"
        {__LINE__, 0, 31, "0N1"},  {__LINE__, 3, 27, "3K"}, {__LINE__, 3, 28, "3K1"},
        {__LINE__, 3, 0, "3"},     {__LINE__, 0, 0, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ReportBuffer b = report(row.titles, row.body);
        EXPECT_EQ(b.line(0), row.index);
        EXPECT_EQ(b.linecount, row.titles + row.body);
    }
}

TEST(ReportBuffer, PagelinesGivesTheLinesOfAPage) {
    ReportBuffer b;
    b.set_line(0, "3KK;");
    EXPECT_EQ(b.title_lines(), 3);
    EXPECT_EQ(b.page_count(), 3);
    EXPECT_EQ(b.pagelines(1), (PageLines{4, 30}));
    EXPECT_EQ(b.pagelines(2), (PageLines{31, 57}));
    EXPECT_EQ(b.pagelines(3), (PageLines{58, 68}));
    EXPECT_FALSE(b.pagelines(0));
    EXPECT_FALSE(b.pagelines(4));
    EXPECT_FALSE(ReportBuffer{}.pagelines(1));
    EXPECT_EQ(ReportBuffer{}.page_count(), 0);
}

TEST(ReportBuffer, PageBreakLineEndsAScreenPage) {
    ReportBuffer b;
    b.start_titled(3);
    for (int i = 1; i <= 3; ++i) b.addline("title");
    for (int i = 1; i <= 40; ++i) b.addline("line");
    std::string page_break = "@NEW PAGEL  Tab(5)x  ";
    b.addline(page_break);
    EXPECT_EQ(b.line(0), "3K>");                     // 27 and 14: the break line closes page 2
    EXPECT_EQ(b.line(44), "@NEW PAGEL  Tab(5)x  ");  // stored unchanged, blanks and all
    EXPECT_EQ(page_break, "@NEW PAGEL  Tab(5)x  ");
    b.addline("next");
    b.addline("#");
    EXPECT_EQ(b.line(0), "3K>1");
    EXPECT_EQ(b.pagelines(2), (PageLines{31, 44}));
    EXPECT_EQ(b.pagelines(3), (PageLines{45, 45}));
    b.pagemark(b.linecount);  // a second mark with no new line adds nothing
    EXPECT_EQ(b.line(0), "3K>1");
}

TEST(ReportBuffer, AddlineExpandsTheFirstColumnDirective) {
    struct Row {
        int line;
        std::string_view input;
        std::string_view stored;
    };
    const Row rows[] = {
        {__LINE__, "abc Tab(12)xyz", "abc        xyz"},  // x lands in column 12
        {__LINE__, "Tab(5)x", "    x"},
        {__LINE__, "a Tab(3)b Tab(9)c", "a b Tab(9)c"},  // only the first directive
        {__LINE__, "ab Tab(123)x", "ab Tab(123)x"},      // three digits: left as text
        {__LINE__, "ab Tab(5x", "ab Tab(5x"},            // no closing bracket
        {__LINE__, "ab Tab()x", "ab Tab()x"},
        {__LINE__, "ab tab(5)x", "ab tab(5)x"},    // case counts
        {__LINE__, "abcdef Tab(3)x", "abcdef x"},  // column behind the text: no blanks
        {__LINE__, "ab Tab(zz)x", "ab x"},         // digits that are no number
        {__LINE__, "text Tab(20)", "text"},        // trailing blanks removed
        {__LINE__, "text   ", "text"},
        {__LINE__, "\ttext\t", "\ttext\t"},  // tabs stay
        {__LINE__, "  #", "  #"},            // not the end marker
        {__LINE__, "   ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ReportBuffer b;
        std::string text(row.input);
        b.addline(text);
        EXPECT_EQ(b.linecount, 1);
        EXPECT_EQ(b.line(1), row.stored);
        // The caller's variable keeps the expanded text, trailing blanks and all.
        EXPECT_EQ(platform::rtrim(text), row.stored);
    }
}

TEST(ReportBuffer, HoldsEveryLineOfALongReport) {
    ReportBuffer b = report(0, 10000);
    EXPECT_EQ(b.line(7500), "line 7500");
    EXPECT_EQ(b.line(10000), "line 10000");
    EXPECT_EQ(b.page_count(), 334);
    EXPECT_EQ(b.pagelines(334), (PageLines{9991, 10000}));
}

TEST(ReportBuffer, WritersMayStoreLinesAndTakeThemBack) {
    ReportBuffer b;
    b.addline("old report");
    b.start_with_title_block(2);
    EXPECT_EQ(b.line(1), "");
    EXPECT_EQ(b.linecount, 2);
    b.set_line(1, "TITLE");  // stored directly; line 2 stays empty
    b.addline("one");
    b.addline("two");
    b.addline("three");
    b.linecount -= 2;  // take back two lines
    b.addline("TWO");
    b.addline("#");
    EXPECT_EQ(b.to_text(), "22\nTITLE\n\none\nTWO\n");
    b.erase();  // the viewer's Exit: lines go, the count stays
    EXPECT_EQ(b.line(0), "");
    EXPECT_EQ(b.line(3), "");
    EXPECT_EQ(b.linecount, 4);
}

TEST(ReportBuffer, ReportWithoutTitlesMayLeaveLineOneEmpty) {
    ReportBuffer b;
    b.addline("old report");
    b.start_after_empty_line();
    b.addline("first text");
    b.addline("#");
    EXPECT_EQ(b.to_text(), "02\n\nfirst text\n");
}

// Thirty or more title lines leave no room on a screen page: each page then
// holds one line instead of the mark looping or writing empty pages.
TEST(ReportBuffer, TitleBlockOfAFullPageStillPages) {
    ReportBuffer b = report(30, 3);
    EXPECT_EQ(b.line(0), "N111");
    EXPECT_EQ(b.pagelines(3), (PageLines{33, 33}));
}

// A writer's plain lines hold field texts: none is read as a directive or
// the end marker. A trimmed line is stored as given, over a longer one.
TEST(ReportBuffer, PlainLinesAreStoredWithoutReadingTheirText) {
    ReportBuffer b;
    b.start_untitled();
    b.add_plain_line("Tab(5)x @NEW PAGE \t   ");
    b.add_trimmed_line("#");
    b.add_trimmed_line("a longer third line");
    b.linecount = 2;
    b.add_trimmed_line("3rd");
    EXPECT_EQ(b.to_text(), "\nTab(5)x @NEW PAGE \t\n#\n3rd\n");
    b.linecount = -1;
    b.add_trimmed_line("lost");
    EXPECT_EQ(b.line(0), "");
    EXPECT_EQ(b.linecount, 0);
}

// The lines share one block of storage, which grows as it fills: a line
// copied from the buffer itself is read before the storage moves, and a
// line stored again over a shorter one leaves its neighbours whole.
TEST(ReportBuffer, ALineCopiedFromTheBufferItselfSurvivesItsGrowth) {
    ReportBuffer b;
    b.start_untitled();
    const std::string long_line(3000, 'x');
    b.addline(long_line);
    b.addline("second");
    for (int i = 0; i < 6; ++i) b.addline(b.line(1));  // past the first storage
    b.set_line(2, std::string(b.line(1)));
    EXPECT_EQ(b.line(8), long_line);
    EXPECT_EQ(b.line(2), long_line);
    EXPECT_EQ(b.line(1), long_line);
    EXPECT_EQ(b.line(3), long_line);
    EXPECT_EQ(b.linecount, 8);
}

TEST(ReportBuffer, NeverOverwritesTheIndexFromBelowLineOne) {
    ReportBuffer b;
    b.start_titled(1);
    b.linecount = -1;
    b.addline("lost");
    EXPECT_EQ(b.line(0), "1");
    EXPECT_EQ(b.linecount, 0);
}

}  // namespace

#include "database/column_line.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using database::ColumnLine;

TEST(ColumnLine, PutOverwritesAndCutsButNeverChangesTheWidth) {
    struct Row {
        int line;
        int column;
        std::string_view text;
        std::string_view expected;
    };
    const Row rows[] = {
        {__LINE__, 1, "ab", "abABC..|.."},      // the line's first column is 1
        {__LINE__, 3, "XYZ", "..XYZ..|.."},     // overwrites the marks in place
        {__LINE__, 9, "12345", "..ABC..|12"},   // cut at the width
        {__LINE__, 10, "12345", "..ABC..|.1"},  // the last column
        {__LINE__, 11, "12345", "..ABC..|.."},  // past the width: nothing
        {__LINE__, 0, "12345", "..ABC..|.."},   // below column 1: nothing
        {__LINE__, 3, "", "..ABC..|.."},        // an empty text changes nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ColumnLine line(10);
        line.put(1, "..ABC..|..").put(row.column, row.text);
        EXPECT_EQ(line.text(), row.expected);
    }
}

// A tab and a text or fixed field written as one are written as the two
// puts write them, at every column, cut at the width or left out past it.
TEST(ColumnLine, TabAndTextAsOneWriteAsTwoPuts) {
    const platform::FixedText<4> field("ab c");
    for (int column = -1; column <= 12; ++column) {
        SCOPED_TRACE(column);
        for (std::string_view text : {"", "x", "xyz", "abcdefghijk"}) {
            ColumnLine one(10);
            ColumnLine two(10);
            one.put(1, "..ABC..|..").put_after_tab(column, text);
            two.put(1, "..ABC..|..").put(column, "\t").put(column + 1, text);
            EXPECT_EQ(one.text(), two.text()) << text;
        }
        ColumnLine one(10);
        ColumnLine two(10);
        one.put(1, "..ABC..|..").put_after_tab(column, field);
        two.put(1, "..ABC..|..").put(column, "\t").put(column + 1, field);
        EXPECT_EQ(one.text(), two.text());
    }
}

TEST(ColumnLine, StartsBlankAndIsAppendedWithoutTrailingBlanks) {
    EXPECT_EQ(ColumnLine(4).text(), "    ");
    EXPECT_EQ(ColumnLine(0).text(), "");
    EXPECT_EQ(ColumnLine(-3).text(), "");
    database::ReportBuffer report;
    report.start_untitled();
    ColumnLine line(20);
    add(report, line.put(2, "site").put(9, "run"));
    EXPECT_EQ(report.line(1), " site   run");
    EXPECT_EQ(line.text().size(), 20u);  // the line itself keeps its blanks
}

}  // namespace

/*
 * Checks how a number is made to fit a result label. A caption that is too wide is rewritten from
 * the value, first with fewer decimals and then in exponent form, and fit_result tells whether it
 * changed the caption. The width comes from the characters and the font size.
 */
#include "evaluation/result_cell.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"

namespace {

TEST(ResultCell, ATextThatDoesNotFitLosesDecimalsThenTakesTheExponentForm) {
    platform::Form form("Form1");
    struct Row {
        int line;
        int width;
        std::string whole;
        double value;
        std::string shown;
    };
    const Row rows[] = {
        {__LINE__, 855, "1501.0017", 1501.0017, "1501.0017"},    // nine characters fit
        {__LINE__, 855, "-1501.0017", -1501.0017, "-1501.002"},  // the sign would be cut
        {__LINE__, 855, "123456.1234", 123456.1234, "123456.12"},
        {__LINE__, 855, "-123456.1234", -123456.1234, "-123456.1"},
        {__LINE__, 855, "10000000000.0000", 1e10, "1.00E+10"},
        {__LINE__, 855, "-12345678901.0000", -12345678901.0, "-1.23E+10"},
        {__LINE__, 1575, "-12345678.1234", -12345678.1234, "-12345678.1234"},  // the wide total cell
        {__LINE__, 855, "too large", 0, "too large"},
    };
    // In the narrow cell nine digits and a point's worth of text is the limit: -1501.0017 has ten
    // characters and drops to "-1501.002", while 1e10 is too wide even without decimals.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // A result cell of the evaluation window: a border, the window's 8.25-point font.
        platform::Label cell(form, "Label3");
        cell.width = row.width;
        cell.border_style = 1;
        cell.caption = row.whole;
        EXPECT_EQ(evaluation::fit_result(cell, row.value), row.shown != row.whole);
        EXPECT_EQ(cell.caption, row.shown);
        EXPECT_TRUE(evaluation::fits(cell));
    }
}

TEST(ResultCell, WidthsFollowTheFontSize) {
    platform::Font font;
    // Widths are in twips, 20 to the point: 0.556 × 8.25 × 20 = 91.74, rounded to 92.
    EXPECT_EQ(evaluation::text_width("0", font), 92);  // 556 thousandths of 8.25 points
    font.size = 16.5;
    EXPECT_EQ(evaluation::text_width("-1.5%", font), 862);
}

}  // namespace

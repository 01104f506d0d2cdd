/*
 * Checks the date and time texts of report headings, the short month names and the conversion of
 * day serial numbers to dates. Texts put the month before the day and fill each part to two
 * digits.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(DateTime, HeadingTexts) {
    DateTime t{1999, 7, 4, 14, 5, 9};
    EXPECT_EQ(date_text(t), "07-04-1999");
    EXPECT_EQ(time_text(t), "14:05:09");
    EXPECT_EQ(date_text(DateTime{2001, 12, 31, 0, 0, 0}), "12-31-2001");
    EXPECT_EQ(time_text(DateTime{2001, 12, 31, 0, 0, 0}), "00:00:00");
    EXPECT_EQ(time_text(DateTime{2001, 12, 31, 23, 59, 59}), "23:59:59");
}

TEST(DateTime, MonthNames) {
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(month_abbreviation(m), names[m - 1]);
        // The burn check names month m by the date of serial 30 x m.
        DateTime d = date_from_serial(30 * m);
        EXPECT_EQ(d.year, 1900);
        EXPECT_EQ(d.month, m);
    }
    // Months outside 1 to 12 give an empty text instead of reading past the names.
    EXPECT_EQ(month_abbreviation(0), "");
    EXPECT_EQ(month_abbreviation(13), "");
}

TEST(DateTime, SerialNumbers) {
    struct Row {
        int line;
        int serial;
        int year, month, day;
    };
    // Serial 0 is 30 December 1899, and negative numbers count back from it. January 1 of 1900 is
    // therefore 2, February 1 is 33, and 60 is February 28.
    const Row rows[] = {
        {__LINE__, 0, 1899, 12, 30},   {__LINE__, 30, 1900, 1, 29},
        {__LINE__, 60, 1900, 2, 28},  // 1900 has no 29th of February
        {__LINE__, 61, 1900, 3, 1},    {__LINE__, 360, 1900, 12, 25},
        {__LINE__, 36526, 2000, 1, 1}, {__LINE__, -1, 1899, 12, 29},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        DateTime d = date_from_serial(row.serial);
        EXPECT_EQ(d.year, row.year);
        EXPECT_EQ(d.month, row.month);
        EXPECT_EQ(d.day, row.day);
    }
}

}  // namespace

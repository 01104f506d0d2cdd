/*
 * Checks which format pattern a mass in kg gets, with values on and just above both limits, and
 * how whole numbers turn into text.
 */
#include "estimate/report_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace estimate {
namespace {

TEST(ReportNumbers, KgPatternByMagnitude) {
    struct Row {
        int line;
        double kg;
        std::string pattern;
    } rows[] = {
        {__LINE__, 1.0001, "######.##"},   {__LINE__, 1, "######.####"},  // exactly 1 is not above 1
        {__LINE__, 0.0101, "######.####"}, {__LINE__, 0.01, "#.##e+00"},  // nor 0.01 above 0.01
        {__LINE__, 0, "#.##e+00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(kg_pattern(r.kg), r.pattern);
    }
    // The first character is the sign's place: blank for 7, a minus for -7.
    EXPECT_EQ(number_text(7), " 7");
    EXPECT_EQ(number_text(-7), "-7");
}

}  // namespace
}  // namespace estimate

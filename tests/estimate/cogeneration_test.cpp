#include "estimate/cogeneration.h"

#include <gtest/gtest.h>

namespace estimate {
namespace {

TEST(Cogeneration, PlantCodesByBothRules) {
    struct Row {
        int line;
        std::string pfcode;
        bool national;  // the national report's rule
        bool by_dash;   // the mercury loading report's rule
    } rows[] = {
        {__LINE__, "12345-A", false, false},   // a dash decides before the number
        {__LINE__, "10002", true, true},
        {__LINE__, "10001", false, true},      // must be above 10001
        {__LINE__, "  10002", true, true},     // leading blanks skipped
        {__LINE__, "10002   ", true, true},    // trailing blanks
        {__LINE__, "1 0002", true, true},      // blanks inside are skipped
        {__LINE__, "10002X", true, true},      // the number ends where it cannot go on
        {__LINE__, "AESHI12", true, true},
        {__LINE__, "55AESHI", true, true},     // AESHI anywhere
        {__LINE__, "AESHI-1", false, false},
        {__LINE__, "", false, true},
        {__LINE__, "                    ", false, true},  // an all-blank stored code
        {__LINE__, std::string(20, '\0'), false, true},  // a code never written
        {__LINE__, "3456", false, true},
        {__LINE__, "0000000000000010002", true, true},  // more digits than a quick read takes
        {__LINE__, "aeshi", false, true},      // compared case-sensitively
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(is_cogeneration(r.pfcode), r.national);
        EXPECT_EQ(is_cogeneration_by_dash(r.pfcode), r.by_dash);
    }
}

}  // namespace
}  // namespace estimate

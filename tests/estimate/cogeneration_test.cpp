#include "estimate/cogeneration.h"

#include <gtest/gtest.h>

namespace estimate {
namespace {

TEST(Cogeneration, PlantCodes) {
    struct Row {
        int line;
        std::string pfcode;
        bool cogeneration;
    } rows[] = {
        {__LINE__, "12345-A", false},  // a dash decides before the number
        {__LINE__, "10002", true},
        {__LINE__, "10001", false},    // must be above 10001
        {__LINE__, "  10002", true},   // leading blanks skipped
        {__LINE__, "10002   ", true},  // trailing blanks
        {__LINE__, "1 0002", true},    // blanks inside are skipped
        {__LINE__, "10002X", true},    // the number ends where it cannot go on
        {__LINE__, "AESHI12", true},
        {__LINE__, "55AESHI", true},  // AESHI anywhere
        {__LINE__, "AESHI-1", false},
        {__LINE__, "", false},
        {__LINE__, "                    ", false},  // an all-blank stored code
        {__LINE__, std::string(20, '\0'), false},   // a code never written
        {__LINE__, "3456", false},
        {__LINE__, "0000000000000010002", true},  // more digits than a quick read takes
        {__LINE__, "aeshi", false},               // compared case-sensitively
        // a long field after the digits: blanks of every kind, and a code
        // that goes on after many of them
        {__LINE__, "10002" + std::string(19, ' ') + "\t  \n ", true},
        {__LINE__, "3456" + std::string(16, ' ') + "AESHI", true},
        {__LINE__, "3456" + std::string(8, ' ') + "-1", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(is_cogeneration(r.pfcode), r.cogeneration);
    }
}

}  // namespace
}  // namespace estimate

#pragma once
// Golden report text kept in a file: the whole buffer is compared with
// tests/fixtures/<folder>/<name>, line by line so that a failure names the
// first line that differs. With QUENTAR_UPDATE_GOLDEN set in the environment
// the file is written instead, to be read over and committed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace testsupport {

inline void expect_golden(const std::string& actual, std::string_view name, std::string_view folder) {
    const std::string path = std::string(QUENTAR_FIXTURES) + "/" + std::string(folder) + "/" + std::string(name);
    if (std::getenv("QUENTAR_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path;
    std::stringstream expected;
    expected << in.rdbuf();
    std::istringstream a(actual), e(expected.str());
    std::string la, le;
    for (int line = 0;; ++line) {
        const bool more_a = static_cast<bool>(std::getline(a, la));
        const bool more_e = static_cast<bool>(std::getline(e, le));
        if (!more_a && !more_e) break;
        ASSERT_EQ(more_a, more_e) << name << ": lengths differ at line " << line;
        ASSERT_EQ(la, le) << name << ": line " << line;
    }
}

}  // namespace testsupport

/*
 * Checks that appending a line keeps what the file held, creates a missing file and ends each line
 * with CR LF.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

TEST(AppendLine, AddsOneLineEachCall) {
    testsupport::TempDir dir;
    dir.write("errorlog.txt", "earlier\r\n");
    EXPECT_EQ(platform::append_line(dir.path() / "errorlog.txt", "unit 7 has no plant"), std::nullopt);
    // An empty text still adds a line, a bare CR LF, hence the doubled ending below.
    EXPECT_EQ(platform::append_line(dir.path() / "errorlog.txt", ""), std::nullopt);
    EXPECT_EQ(dir.read("errorlog.txt"), "earlier\r\nunit 7 has no plant\r\n\r\n");

    EXPECT_EQ(platform::append_line(dir.path() / "new.log", "first"), std::nullopt);
    EXPECT_EQ(dir.read("new.log"), "first\r\n");
}

TEST(AppendLine, ReportsAFileThatCannotBeOpened) {
    testsupport::TempDir dir;
    // The missing folder is not created, and the message names the file without its folder.
    platform::IoStatus status = platform::append_line(dir.path() / "missing" / "errorlog.txt", "x");
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->message(), "errorlog.txt: cannot be written: No such file or directory");
}

}  // namespace

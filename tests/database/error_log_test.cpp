/*
 * Checks that ErrorLog gets its lines into errorlog.txt through batches, an explicit flush and its
 * destructor, and that a target it cannot write to is recorded as a failure. Lines end in CRLF in
 * the file, and Kept decides which of them lines() still holds.
 */
#include "database/error_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

using database::ErrorLog;

// Enough lines for several batches, in both ways of keeping them: the file
// receives every line once, in order, after what it held.
TEST(ErrorLog, WritesEveryLineOnceAcrossBatches) {
    for (ErrorLog::Kept kept : {ErrorLog::Kept::all, ErrorLog::Kept::unwritten}) {
        testsupport::TempDir dir;
        dir.write("errorlog.txt", "earlier\r\n");
        std::string want = "earlier\r\n";
        {
            ErrorLog log(dir.folder(), kept);
            for (int n = 1; n <= 5000; ++n) {
                const std::string number = std::to_string(n);
                if (n % 2)
                    log.errorlog("line " + number + " of a long import");
                else
                    log.errorlog({"line ", number, " of a long import"});
                want += "line " + number + " of a long import\r\n";
            }
            if (kept == ErrorLog::Kept::all) {
                ASSERT_EQ(log.lines().size(), 5000u);
                EXPECT_EQ(log.lines()[4999], "line 5000 of a long import");
            }
            log.flush();
            EXPECT_EQ(dir.read("errorlog.txt"), want);
            log.errorlog("after the flush");
            want += "after the flush\r\n";
            // In this mode lines() holds just what is still to be written, so after the flush only
            // the new line is left.
            if (kept == ErrorLog::Kept::unwritten) {
                EXPECT_EQ(log.lines().size(), 1u);
            }
        }
        // The log's block has ended, so its destructor has written the line added after the flush.
        EXPECT_EQ(dir.read("errorlog.txt"), want);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "errorlog.txt.tmp"));
    }
}

TEST(ErrorLog, AFifoInPlaceOfTheLogIsAFailureNotAWait) {
    testsupport::TempDir dir;
    // Opening a FIFO normally blocks until its other end is opened, which nothing here does, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo((dir.path() / "errorlog.txt").c_str(), 0644), 0);
    ErrorLog log(dir.folder());
    log.errorlog("a line");
    log.flush();
    ASSERT_TRUE(log.failure().has_value());
    EXPECT_EQ(log.failure()->file, "errorlog.txt");
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace

#pragma once
// The error log: a text file, errorlog.txt in the program folder, to which the
// data import appends one line per problem it finds in the data. One object
// serves one command: it keeps the file open while it lives and writes the
// lines in batches, so that logging a line costs about as much as copying it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_error.h"
#include "platform/log.h"

namespace database {

class ErrorLog {
public:
    // The log errorlog.txt in `programdir`. Nothing is opened until a line
    // is written.
    explicit ErrorLog(std::string_view programdir);
    // Writes what is still held back.
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // Adds one line and keeps a copy. The line reaches the file at the next
    // flush, at the latest when the object ends.
    void errorlog(std::string_view line);
    // Writes the lines held back. A failed write is kept in `failure()`; its
    // lines stay in `lines()` and later lines are still tried.
    void flush();

    [[nodiscard]] const std::filesystem::path& path() const { return file_.path(); }
    // Every line appended through this object, in order.
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    // The first write that failed, if any (known after a flush).
    [[nodiscard]] const platform::IoStatus& failure() const { return failure_; }

private:
    platform::AppendFile file_;
    std::string pending_;
    std::vector<std::string> lines_;
    platform::IoStatus failure_;
};

}  // namespace database

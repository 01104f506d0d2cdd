#pragma once
// The error log: a text file, errorlog.txt in the program folder, to which the
// data import appends one line per problem it finds in the data.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_error.h"

namespace database {

class ErrorLog {
public:
    // The log errorlog.txt in `programdir`.
    explicit ErrorLog(std::string_view programdir);

    // Appends one line to the file and keeps a copy. A failed write is kept
    // in `failure()`; the line stays in `lines()` and later lines are still tried.
    void errorlog(std::string_view line);

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // Every line appended through this object, in order.
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    // The first write that failed, if any.
    [[nodiscard]] const platform::IoStatus& failure() const { return failure_; }

private:
    std::filesystem::path path_;
    std::vector<std::string> lines_;
    platform::IoStatus failure_;
};

}  // namespace database

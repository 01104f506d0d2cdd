#pragma once
// Appending to a text log such as the error log: each call adds to the end
// of the file and leaves what is there untouched.

#include <filesystem>
#include <string_view>

#include "platform/io_error.h"

namespace platform {

// Opens the file for appending (creating it when missing), adds the line and
// CR LF in a single write, and closes it. The error names the file.
[[nodiscard]] IoStatus append_line(const std::filesystem::path& path, std::string_view line);

// A log file kept open for appending while it lives: opened (created when
// missing) at the first append, closed with the object. Only a regular file
// is written; anything else (a folder, a FIFO, a device) is refused without
// blocking. A failed open is tried again at the next append.
class AppendFile {
public:
    explicit AppendFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Writes all the bytes at the end of the file. The error names the file.
    [[nodiscard]] IoStatus append(std::string_view bytes);
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace platform

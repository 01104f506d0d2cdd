#pragma once
// Appending to a text log such as the error log: each call adds one line
// and leaves the lines already there untouched.

#include <filesystem>
#include <string_view>

#include "platform/io_error.h"

namespace platform {

// Opens the file for appending (creating it when missing), adds the line and
// CR LF in a single write, and closes it. The error names the file.
[[nodiscard]] IoStatus append_line(const std::filesystem::path& path, std::string_view line);

}  // namespace platform

#pragma once
// The error a file operation returns: which file and why, ready for a message.

#include <optional>
#include <string>

namespace platform {

struct IoError {
    std::string file;    // the file's name as the user knows it
    std::string reason;  // what went wrong, in plain words

    [[nodiscard]] std::string message() const { return file + ": " + reason; }
};

// No value means success.
using IoStatus = std::optional<IoError>;

}  // namespace platform

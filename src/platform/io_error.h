#pragma once
// The error a file operation returns: which file and why, ready for a message.

#include <string>

#include "platform/status.h"

namespace platform {

struct IoError {
    std::string file;    // the file's name as the user knows it
    std::string reason;  // what went wrong, in plain words

    [[nodiscard]] std::string message() const { return file + ": " + reason; }
};

// Empty means success.
using IoStatus = Status<IoError>;

}  // namespace platform

#pragma once
// The error a file operation returns: which file and why, ready for a message.

#include <string>

#include "platform/status.h"

namespace platform {

struct IoError {
    std::string file;    // the file's name as the user knows it
    std::string reason;  // what went wrong, in plain words
    // True when a save failed only in flushing: the file holds its new
    // contents, which a power loss may still undo.
    bool replaced = false;

    [[nodiscard]] std::string message() const { return file + ": " + reason; }
};

// Empty means success.
using IoStatus = Status<IoError>;

}  // namespace platform

#pragma once
// Writing a whole buffer to an open file descriptor, going on after partial
// writes and interrupted calls.

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace platform {

// Returns 0 when every byte was written, else the errno of the failing call.
[[nodiscard]] inline int write_all(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace platform

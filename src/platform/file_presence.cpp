#include "platform/file_presence.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool name_is_free(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

int create_empty_file(const std::filesystem::path& path) {
    // O_EXCL refuses any name that is taken, a link to nothing included.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    return ::close(fd) == 0 ? 0 : errno;
}

}  // namespace platform

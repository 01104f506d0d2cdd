/*
 * Adds bytes to the end of a log through a descriptor that is opened at the first append and
 * reused until the object goes. For a single line, append_line makes such an object on the spot,
 * so the file is opened and closed again each time. A failure comes back as a value with the
 * file's name, without its folder, and a reason; success is an empty value.
 */
#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/write_all.h"

namespace platform {

namespace {

IoError write_error(const std::filesystem::path& path, int err) {
    return IoError{path.filename().string(), std::string("cannot be written: ") + std::strerror(err)};
}

// Opens the log for appending; a FIFO without a reader fails at once
// instead of blocking, and any file that is not regular is refused.
int open_for_append(const std::filesystem::path& path, IoStatus& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = write_error(path, errno);
        return -1;
    }
    // The open descriptor is examined, not the path, so the file tested is the one written even
    // when the name is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = IoError{path.filename().string(), "cannot be written: it is not a regular file"};
        return -1;
    }
    return fd;
}

}  // namespace

IoStatus append_line(const std::filesystem::path& path, std::string_view line) {
    AppendFile file(path);
    std::string bytes(line);
    bytes += "\r\n";
    return file.append(bytes);
}

AppendFile::~AppendFile() {
    if (fd_ >= 0) ::close(fd_);
}

IoStatus AppendFile::append(std::string_view bytes) {
    if (fd_ < 0) {
        IoStatus error;
        fd_ = open_for_append(path_, error);
        if (fd_ < 0) return error;
    }
    if (int err = write_all(fd_, bytes.data(), bytes.size()); err != 0) return write_error(path_, err);
    return std::nullopt;
}

}  // namespace platform

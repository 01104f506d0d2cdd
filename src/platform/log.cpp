#include "platform/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/write_all.h"

namespace platform {

IoStatus append_line(const std::filesystem::path& path, std::string_view line) {
    auto error = [&](int err) { return IoError{path.filename().string(), std::string("cannot be written: ") + std::strerror(err)}; };
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return error(errno);
    std::string bytes(line);
    bytes += "\r\n";
    if (int err = write_all(fd, bytes.data(), bytes.size()); err != 0) {
        ::close(fd);
        return error(err);
    }
    if (::close(fd) != 0) return error(errno);
    return std::nullopt;
}

}  // namespace platform

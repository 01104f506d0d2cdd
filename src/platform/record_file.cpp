#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/file_system.h"

namespace platform {

namespace {

// Why the file cannot be opened. A link to nothing has its name in the
// folder, so "No such file or directory" would mislead.
std::string open_failure(const std::filesystem::path& path, int err) {
    struct stat st {};
    if (err == ENOENT && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return "is a link to a file that is not there";
    return std::string("cannot be opened: ") + std::strerror(err);
}

// Reads the whole regular file into `out` (a string or a byte vector).
template <class Bytes>
IoStatus read_regular(const std::filesystem::path& path, Bytes& out, std::size_t limit) {
    auto error = [&](std::string reason) { return IoError{path.string(), std::move(reason)}; };
    // Opened without blocking, so that a FIFO with no writer cannot hold the
    // program; it is refused below like every other file that is not regular.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return error(open_failure(path, errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return error(std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return error("is not a regular file");
    const std::string too_large = "is larger than " + std::to_string(limit >> 20) + " MB";
    if (static_cast<std::uintmax_t>(st.st_size) > limit) return error(too_large);
    // One sized read: the working files are read whole at start-up, and
    // copying them about would cost more than decoding them. The file may
    // have grown since its size was taken, so reading goes on to its end.
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == out.size()) {
            if (out.size() > limit) return error(too_large);
            out.resize(std::min(limit + 1, std::max<std::size_t>(out.size() * 2, 4096)));
        }
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return error(std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    if (got > limit) return error(too_large);
    return std::nullopt;
}

}  // namespace

IoStatus read_regular_file(const std::filesystem::path& path, std::string& bytes, std::size_t limit) {
    return read_regular(path, bytes, limit);
}

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (read_regular(path, bytes, max_file_bytes)) return std::nullopt;
    return bytes;
}

RecordFile RecordFile::load(const std::filesystem::path& path, std::size_t record_length) {
    auto bytes = read_file_bytes(path);
    if (!bytes) return RecordFile({}, record_length, false);
    return RecordFile(std::move(*bytes), record_length, true);
}

IoStatus RecordFile::read(const std::filesystem::path& path, std::size_t record_length, RecordFile& out) {
    std::vector<std::uint8_t> bytes;
    if (IoStatus error = read_regular(path, bytes, max_file_bytes)) return error;
    out = RecordFile(std::move(bytes), record_length, true);
    return std::nullopt;
}

std::span<std::uint8_t> RecordBuilder::record(std::size_t r) {
    std::size_t start = (r - 1) * length_;
    if (bytes_.size() < start + length_) bytes_.resize(start + length_, 0);
    return std::span<std::uint8_t>(bytes_.data() + start, length_);
}

IoStatus atomic_save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return replace_file(local_files(), path, bytes);
}

IoStatus atomic_save(const std::filesystem::path& path, std::string_view text) {
    return replace_file(local_files(), path,
                        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace platform

#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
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

// Reads the whole regular file through `sink`: sink.room(n, kept) gives
// storage for the first n bytes with the first `kept` of them as they were,
// and sink.done(n) sets the size read.
template <class Sink>
IoStatus read_regular(const std::filesystem::path& path, Sink& sink, std::size_t limit) {
    auto error = [&](std::string reason) { return IoError{path.string(), std::move(reason)}; };
    auto too_large = [&] { return error("is larger than " + std::to_string(limit >> 20) + " MB"); };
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
    if (static_cast<std::uintmax_t>(st.st_size) > limit) return too_large();
    auto read_some = [&](char* to, std::size_t n) -> ssize_t {
        for (;;) {
            ssize_t got = ::read(fd, to, n);
            if (got >= 0 || errno != EINTR) return got;
        }
    };
    auto read_error = [&] { return error(std::string("cannot be read: ") + std::strerror(errno)); };
    // One sized read: the working files are read whole at start-up, and
    // copying them about would cost more than decoding them.
    std::size_t capacity = static_cast<std::size_t>(st.st_size);
    char* data = sink.room(capacity, 0);
    std::size_t got = 0;
    while (got < capacity) {
        ssize_t n = read_some(data + got, capacity - got);
        if (n < 0) return read_error();
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // The file may have grown since its size was taken: a small read on the
    // stack finds its end without growing the storage when it has not.
    while (got == capacity) {
        char probe[512];
        ssize_t n = read_some(probe, sizeof probe);
        if (n < 0) return read_error();
        if (n == 0) break;
        if (got + static_cast<std::size_t>(n) > limit) return too_large();
        capacity = std::min(limit + 1, std::max<std::size_t>(capacity * 2, got + sizeof probe + 4096));
        data = sink.room(capacity, got);
        std::memcpy(data + got, probe, static_cast<std::size_t>(n));
        got += static_cast<std::size_t>(n);
        while (got < capacity) {
            ssize_t more = read_some(data + got, capacity - got);
            if (more < 0) return read_error();
            if (more == 0) break;
            got += static_cast<std::size_t>(more);
        }
        if (got > limit) return too_large();
    }
    sink.done(got);
    return std::nullopt;
}

// Storage in a string or a byte vector, which zero-fill what they grow by.
template <class Bytes>
struct ResizedSink {
    Bytes& out;
    char* room(std::size_t n, std::size_t /*kept*/) {
        out.resize(n);
        return reinterpret_cast<char*>(out.data());
    }
    void done(std::size_t n) { out.resize(n); }
};

struct BufferSink {
    ReadBuffer& out;
    char* room(std::size_t n, std::size_t kept) { return reinterpret_cast<char*>(out.room(n, kept)); }
    void done(std::size_t n) { out.set_size(n); }
};

template <class Bytes>
IoStatus read_resized(const std::filesystem::path& path, Bytes& out, std::size_t limit) {
    ResizedSink<Bytes> sink{out};
    IoStatus status = read_regular(path, sink, limit);
    if (status) out.clear();
    return status;
}

}  // namespace

std::uint8_t* ReadBuffer::room(std::size_t n, std::size_t kept) {
    if (n > capacity_) {
        auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(n);
        if (kept > 0) std::memcpy(grown.get(), data_.get(), std::min(kept, capacity_));
        data_ = std::move(grown);
        capacity_ = n;
    }
    return data_.get();
}

IoStatus read_regular_file(const std::filesystem::path& path, std::string& bytes, std::size_t limit) {
    return read_resized(path, bytes, limit);
}

IoStatus read_regular_file(const std::filesystem::path& path, ReadBuffer& bytes, std::size_t limit) {
    bytes.set_size(0);
    BufferSink sink{bytes};
    IoStatus status = read_regular(path, sink, limit);
    if (status) bytes.set_size(0);
    return status;
}

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (read_resized(path, bytes, max_file_bytes)) return std::nullopt;
    return bytes;
}

RecordFile RecordFile::load(const std::filesystem::path& path, std::size_t record_length) {
    auto bytes = read_file_bytes(path);
    if (!bytes) return RecordFile({}, record_length, false);
    return RecordFile(std::move(*bytes), record_length, true);
}

IoStatus RecordFile::read(const std::filesystem::path& path, std::size_t record_length, RecordFile& out) {
    std::vector<std::uint8_t> bytes;
    if (IoStatus error = read_resized(path, bytes, max_file_bytes)) return error;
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

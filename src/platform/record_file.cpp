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
std::string open_failure(const char* path, int err) {
    struct stat st {};
    if (err == ENOENT && ::lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) return "is a link to a file that is not there";
    return std::string("cannot be opened: ") + std::strerror(err);
}

// A file opened for one whole read: refused unless it is a regular file of
// at most `limit` bytes. It is opened without blocking, so that a FIFO with
// no writer cannot hold the program; it is refused like every other file
// that is not regular.
class RegularFile {
public:
    RegularFile(const char* path, std::size_t limit) : path_(path), limit_(limit) {}
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    [[nodiscard]] IoStatus open() {
        fd_ = ::open(path_, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return error(open_failure(path_, errno));
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return read_error();
        if (!S_ISREG(st.st_mode)) return error("is not a regular file");
        if (static_cast<std::uintmax_t>(st.st_size) > limit_) return too_large();
        size_ = static_cast<std::size_t>(st.st_size);
        return std::nullopt;
    }
    // The size the file had when it was opened.
    [[nodiscard]] std::size_t size() const { return size_; }

    // Fills `to` from the file until it is full or the file ends; `got` is
    // the count read.
    [[nodiscard]] IoStatus fill(char* to, std::size_t n, std::size_t& got) {
        got = 0;
        while (got < n) {
            ssize_t more = read_some(to + got, n - got);
            if (more < 0) return read_error();
            if (more == 0) break;
            got += static_cast<std::size_t>(more);
        }
        return std::nullopt;
    }

    // Reads the rest of the file through `sink`, `before` bytes of it having
    // been read elsewhere: sink.room(n, kept) gives storage for the first n
    // bytes of the rest with the first `kept` of them as they were, and
    // sink.done(n) sets the size read.
    template <class Sink>
    [[nodiscard]] IoStatus read_rest(Sink& sink, std::size_t before) {
        // One sized read: the working files are read whole at start-up, and
        // copying them about would cost more than decoding them.
        std::size_t capacity = size_ > before ? size_ - before : 0;
        char* data = sink.room(capacity, 0);
        std::size_t got = 0;
        if (IoStatus failed = fill(data, capacity, got)) return failed;
        // The file may have grown since its size was taken: a small read on
        // the stack finds its end without growing the storage when it has not.
        while (got == capacity) {
            char probe[512];
            ssize_t n = read_some(probe, sizeof probe);
            if (n < 0) return read_error();
            if (n == 0) break;
            if (before + got + static_cast<std::size_t>(n) > limit_) return too_large();
            capacity = std::min(limit_ + 1, std::max<std::size_t>(capacity * 2, got + sizeof probe + 4096));
            data = sink.room(capacity, got);
            std::memcpy(data + got, probe, static_cast<std::size_t>(n));
            got += static_cast<std::size_t>(n);
            std::size_t more = 0;
            if (IoStatus failed = fill(data + got, capacity - got, more)) return failed;
            got += more;
            if (before + got > limit_) return too_large();
        }
        sink.done(got);
        return std::nullopt;
    }

private:
    ssize_t read_some(char* to, std::size_t n) {
        for (;;) {
            ssize_t got = ::read(fd_, to, n);
            if (got >= 0 || errno != EINTR) return got;
        }
    }
    // The error names the file by its full path and says why.
    [[nodiscard]] IoError error(std::string reason) const { return IoError{path_, std::move(reason)}; }
    [[nodiscard]] IoError read_error() const { return error(std::string("cannot be read: ") + std::strerror(errno)); }
    [[nodiscard]] IoError too_large() const { return error("is larger than " + std::to_string(limit_ >> 20) + " MB"); }

    const char* path_;
    std::size_t limit_;
    int fd_ = -1;
    std::size_t size_ = 0;
};

template <class Sink>
IoStatus read_regular(const char* path, Sink& sink, std::size_t limit) {
    RegularFile file(path, limit);
    if (IoStatus failed = file.open()) return failed;
    return file.read_rest(sink, 0);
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
    IoStatus status = read_regular(path.c_str(), sink, limit);
    if (status) out.clear();
    return status;
}

}  // namespace

std::uint8_t* ReadBuffer::room(std::size_t n, std::size_t kept) {
    if (n > capacity_) {
        // Storage this large comes from the system as pages that cost only
        // when first written, so a reader of many files of growing size
        // pays for the pages of the largest rather than for those of each
        // size it grew through.
        n = std::max(n, first_capacity);
        std::unique_ptr<std::uint8_t, Release> grown(static_cast<std::uint8_t*>(::operator new(n, alignment)));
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
    return read_regular_file(path.c_str(), bytes, limit);
}

IoStatus read_regular_file(const char* path, ReadBuffer& bytes, std::size_t limit) {
    bytes.set_size(0);
    BufferSink sink{bytes};
    IoStatus status = read_regular(path, sink, limit);
    if (status) bytes.set_size(0);
    return status;
}

IoStatus read_regular_file(const char* path, const HeadFor& head_for, std::size_t& head_read, ReadBuffer& rest,
                           std::size_t limit) {
    head_read = 0;
    rest.set_size(0);
    RegularFile file(path, limit);
    if (IoStatus failed = file.open()) return failed;
    std::span<std::uint8_t> head = head_for(file.size());
    BufferSink sink{rest};
    IoStatus status = file.fill(reinterpret_cast<char*>(head.data()), head.size(), head_read);
    // A file that came to its end before the head is full has no rest.
    if (!status && head_read == head.size()) status = file.read_rest(sink, head_read);
    if (status) rest.set_size(0);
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

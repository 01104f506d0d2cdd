#pragma once
// Random-access files of fixed-length records: record r (from 1) sits at byte
// offset (r - 1) x length. Loading reads as far as the file goes; saving
// writes the whole file atomically.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/io_error.h"

namespace platform {

// Bytes read whole from a file into storage that is not zero-filled first.
// A reader that reads many files keeps one and reads each into it in turn,
// so that the storage is taken once for the largest of them.
class ReadBuffer {
public:
    ReadBuffer() = default;
    ReadBuffer(ReadBuffer&& other) noexcept
        : data_(std::move(other.data_)),
          capacity_(std::exchange(other.capacity_, 0)),
          size_(std::exchange(other.size_, 0)) {}
    ReadBuffer& operator=(ReadBuffer&& other) noexcept {
        data_ = std::move(other.data_);
        capacity_ = std::exchange(other.capacity_, 0);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return {data_.get(), size_}; }
    [[nodiscard]] std::string_view text() const { return {reinterpret_cast<const char*>(data_.get()), size_}; }
    [[nodiscard]] std::size_t size() const { return size_; }
    // Room for at least n bytes from the start, the first `kept` of them as
    // they were; the others are not set.
    std::uint8_t* room(std::size_t n, std::size_t kept);
    void set_size(std::size_t n) { size_ = n; }
    // All the storage taken so far, the bytes past size() included.
    [[nodiscard]] std::span<const std::uint8_t> storage() const { return {data_.get(), capacity_}; }

private:
    // The storage starts on a page boundary. A file is copied into it from
    // whole pages, and on some processors a copy whose target lies a few
    // bytes past the start of a page (where the C library puts a large
    // allocation) runs several times slower than one to a page boundary.
    static constexpr std::align_val_t alignment{4096};
    static constexpr std::size_t first_capacity = std::size_t{1} << 20;
    struct Release {
        void operator()(std::uint8_t* p) const { ::operator delete(p, alignment); }
    };
    std::unique_ptr<std::uint8_t, Release> data_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// The bytes of one whole file, read at once. A missing file reads as empty.
// The records are either the file's own bytes or a view of bytes that the
// caller keeps until the RecordFile is gone.
class RecordFile {
public:
    RecordFile(std::vector<std::uint8_t> bytes, std::size_t record_length, bool exists = true)
        : owned_(std::move(bytes)), bytes_(owned_), length_(record_length), exists_(exists) {}
    RecordFile(std::span<const std::uint8_t> borrowed, std::size_t record_length)
        : bytes_(borrowed), length_(record_length), exists_(true) {}
    // A moved vector keeps its storage, so the view stays on it.
    RecordFile(RecordFile&&) = default;
    RecordFile& operator=(RecordFile&&) = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Reads the file; `exists()` tells whether it was there at all.
    static RecordFile load(const std::filesystem::path& path, std::size_t record_length);
    // Reads the file into `out`, or says why it could not be read (a missing
    // file among them) and leaves `out` as it was.
    [[nodiscard]] static IoStatus read(const std::filesystem::path& path, std::size_t record_length, RecordFile& out);

    [[nodiscard]] bool exists() const { return exists_; }
    [[nodiscard]] std::size_t record_length() const { return length_; }
    [[nodiscard]] std::size_t size_bytes() const { return bytes_.size(); }
    // Number of records the file holds, a partial last record counted.
    [[nodiscard]] std::size_t record_count() const {
        return length_ == 0 ? 0 : (bytes_.size() + length_ - 1) / length_;
    }
    // The bytes of record r (from 1) when the caller knows the record is whole
    // (r is at most size_bytes() / L) and L is the record length.
    template <std::size_t L>
    [[nodiscard]] std::span<const std::uint8_t, L> whole_record(std::size_t r) const {
        return std::span<const std::uint8_t, L>(bytes_.data() + (r - 1) * L, L);
    }
    // True when the file ends inside a record.
    [[nodiscard]] bool ends_mid_record() const { return length_ != 0 && bytes_.size() % length_ != 0; }
    // The bytes of record r (from 1), shorter than the length for a partial
    // last record and empty past the end.
    [[nodiscard]] std::span<const std::uint8_t> record(std::size_t r) const {
        if (r == 0 || length_ == 0) return {};
        std::size_t start = (r - 1) * length_;
        if (start >= bytes_.size()) return {};
        std::size_t n = std::min(length_, bytes_.size() - start);
        return std::span<const std::uint8_t>(bytes_.data() + start, n);
    }

private:
    std::vector<std::uint8_t> owned_;
    std::span<const std::uint8_t> bytes_;
    std::size_t length_;
    bool exists_ = false;
};

// Collects records for a save: record r (from 1) is written at (r - 1) x length.
class RecordBuilder {
public:
    explicit RecordBuilder(std::size_t record_length) : length_(record_length) {}
    // The zero-filled bytes of record r, growing the file as needed.
    std::span<std::uint8_t> record(std::size_t r);
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t length_;
};

// The most a reader takes in from one file: no file of the program comes
// near it, so a larger one is refused rather than filling the memory.
inline constexpr std::size_t max_file_bytes = std::size_t{256} << 20;

// Reads a whole regular file of at most `limit` bytes into `bytes`. Anything
// else is refused without blocking: a folder, a FIFO, a device, a link to
// one of them or to nothing, or a file that is larger (or grows larger while
// it is read).
// The error names the file by its full path and says why.
[[nodiscard]] IoStatus read_regular_file(const std::filesystem::path& path, std::string& bytes,
                                         std::size_t limit = max_file_bytes);
// The same into a buffer that is kept from one file to the next; on an error
// it holds no bytes.
[[nodiscard]] IoStatus read_regular_file(const std::filesystem::path& path, ReadBuffer& bytes,
                                         std::size_t limit = max_file_bytes);

[[nodiscard]] IoStatus read_regular_file(const char* path, ReadBuffer& bytes, std::size_t limit = max_file_bytes);

// Reads a whole regular file as read_regular_file does, its first bytes
// straight into storage of the caller's: once the file's size is known,
// head_for(size) gives that storage (at most `size` bytes), and the bytes
// after it go into `rest`. `head_read` tells how many reached the head:
// fewer than it holds when the file was cut short while it was read, and
// then `rest` is empty. On an error the head may hold a part of the file.
using HeadFor = std::function<std::span<std::uint8_t>(std::size_t size)>;
[[nodiscard]] IoStatus read_regular_file(const char* path, const HeadFor& head_for, std::size_t& head_read,
                                         ReadBuffer& rest, std::size_t limit = max_file_bytes);

// Reads a whole regular file as read_regular_file does; no value when it
// cannot be read.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path);

// Replaces the file on the computer's own file system (replace_file): a
// temporary beside it, flushed, given the old file's mode and renamed over
// it, a symbolic link written through. On failure the old file is left as it
// was and the error names the file; an error with `replaced` set says the
// file was replaced but its folder not flushed.
[[nodiscard]] IoStatus atomic_save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
[[nodiscard]] IoStatus atomic_save(const std::filesystem::path& path, std::string_view text);

}  // namespace platform

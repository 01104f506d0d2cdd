#include "platform/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/write_all.h"

namespace platform {

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

RecordFile RecordFile::load(const std::filesystem::path& path, std::size_t record_length) {
    auto bytes = read_file_bytes(path);
    if (!bytes) return RecordFile({}, record_length, false);
    return RecordFile(std::move(*bytes), record_length, true);
}

std::span<const std::uint8_t> RecordFile::record(std::size_t r) const {
    if (r == 0 || length_ == 0) return {};
    std::size_t start = (r - 1) * length_;
    if (start >= bytes_.size()) return {};
    std::size_t n = std::min(length_, bytes_.size() - start);
    return std::span<const std::uint8_t>(bytes_.data() + start, n);
}

std::span<std::uint8_t> RecordBuilder::record(std::size_t r) {
    std::size_t start = (r - 1) * length_;
    if (bytes_.size() < start + length_) bytes_.resize(start + length_, 0);
    return std::span<std::uint8_t>(bytes_.data() + start, length_);
}

namespace {

IoError error_for(const std::filesystem::path& path, std::string_view what, int err) {
    return IoError{path.filename().string(), std::string(what) + ": " + std::strerror(err)};
}

}  // namespace

IoStatus atomic_save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return error_for(path, "cannot be written", errno);
    if (int err = write_all(fd, bytes.data(), bytes.size()); err != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        return error_for(path, "cannot be written", err);
    }
    // Close even when the flush fails, so that no descriptor is left open.
    int err = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return error_for(path, "cannot be written", err);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return error_for(path, "cannot be replaced", err);
    }
    return std::nullopt;
}

IoStatus atomic_save(const std::filesystem::path& path, std::string_view text) {
    return atomic_save(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace platform

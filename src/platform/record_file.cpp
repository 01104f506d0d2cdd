#include "platform/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <memory>

#include "platform/write_all.h"

namespace platform {

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path) {
    // One sized read: the working files are read whole at start-up, and
    // copying them about would cost more than decoding them.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::error_code ec;
    auto expected = std::filesystem::file_size(path, ec);
    std::vector<std::uint8_t> bytes(ec ? 0 : static_cast<std::size_t>(expected));
    std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    bytes.resize(got);
    // The file may have grown since its size was taken, or have no size.
    std::uint8_t chunk[4096];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.insert(bytes.end(), chunk, chunk + n);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

RecordFile RecordFile::load(const std::filesystem::path& path, std::size_t record_length) {
    auto bytes = read_file_bytes(path);
    if (!bytes) return RecordFile({}, record_length, false);
    return RecordFile(std::move(*bytes), record_length, true);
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

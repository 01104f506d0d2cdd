#include "platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/write_all.h"

namespace platform {

namespace {

class LocalFiles final : public FileSystem {
public:
    int write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return errno;
        int err = write_all(fd, bytes.data(), bytes.size());
        // Close even when the write or the flush fails, so that no
        // descriptor is left open.
        if (err == 0 && ::fsync(fd) != 0) err = errno;
        if (::close(fd) != 0 && err == 0) err = errno;
        return err;
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int link(const std::filesystem::path& existing, const std::filesystem::path& added) override {
        return ::link(existing.c_str(), added.c_str()) == 0 ? 0 : errno;
    }
    int remove(const std::filesystem::path& path) override {
        return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    }
    bool exists(const std::filesystem::path& path) override {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    }
    int sync_folder(const std::filesystem::path& folder) override {
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        int err = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        return err;
    }
};

std::filesystem::path with_suffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path out = path;
    out += suffix;
    return out;
}

IoError error_for(const std::filesystem::path& path, const char* what, int err) {
    return IoError{path.filename().string(), std::string(what) + ": " + std::strerror(err)};
}

std::span<const std::uint8_t> as_bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

FileSystem& local_files() {
    static LocalFiles files;
    return files;
}

SetSaveResult save_as_one(FileSystem& fs, const std::vector<FileToSave>& files) {
    const std::size_t n = files.size();
    std::vector<std::filesystem::path> temp(n), backup(n);
    std::vector<bool> had_old(n, false), backed_up(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        temp[i] = with_suffix(files[i].path, ".tmp");
        backup[i] = with_suffix(files[i].path, ".bak");
    }
    auto remove_all = [&](const std::vector<std::filesystem::path>& names) {
        for (const auto& name : names) (void)fs.remove(name);
    };

    // 1. Every new file to its temporary.
    for (std::size_t i = 0; i < n; ++i) {
        if (int err = fs.write_file(temp[i], as_bytes(files[i].bytes)); err != 0) {
            remove_all(temp);
            return {error_for(files[i].path, "cannot be written", err), false};
        }
    }
    // 2. A second name for each old file, to put it back if a rename fails.
    for (std::size_t i = 0; i < n; ++i) {
        had_old[i] = fs.exists(files[i].path);
        if (!had_old[i]) continue;
        (void)fs.remove(backup[i]);
        backed_up[i] = fs.link(files[i].path, backup[i]) == 0;
    }
    // 3. The temporaries over the old files.
    for (std::size_t i = 0; i < n; ++i) {
        if (int err = fs.rename(temp[i], files[i].path); err != 0) {
            for (std::size_t j = 0; j < i; ++j) {
                if (backed_up[j]) (void)fs.rename(backup[j], files[j].path);
                else if (!had_old[j]) (void)fs.remove(files[j].path);
            }
            remove_all(temp);
            remove_all(backup);
            (void)fs.sync_folder(files[i].path.parent_path());
            return {error_for(files[i].path, "cannot be replaced", err), false};
        }
    }
    // 4. The folder to the disk, so that the renames cannot be undone.
    if (n == 0) return {};
    const std::filesystem::path folder = files.front().path.parent_path();
    int err = fs.sync_folder(folder);
    remove_all(backup);
    if (err != 0)
        return {IoError{folder.string(), std::string("the files were saved, but the folder cannot be flushed to the "
                                                     "disk, so a power loss may undo the save: ") +
                                             std::strerror(err)},
                true};
    return {};
}

}  // namespace platform

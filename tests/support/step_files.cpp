/*
 * Passes the operations that change files through step(), which records each one, carries it out
 * on the real file system and then throws Stopped if it was the chosen one. Counters kept across
 * calls pick the rename, folder flush or temporary that fails. open_ holds the descriptors not yet
 * closed, so that the destructor can release them after a stop.
 */
#include "support/step_files.h"

#include <unistd.h>

#include <cerrno>

namespace testsupport {

template <class Step>
int StepFiles::step(std::string what, Step&& run) {
    // Refused steps are not recorded, so steps() stands still once the file system is read-only.
    if (broken_) return EROFS;
    done_.push_back(std::move(what));
    int err = run();
    if (steps() == stop_after) throw Stopped{};
    return err;
}

int StepFiles::create(const std::filesystem::path& path, unsigned mode, int& fd) {
    return step("create " + path.filename().string(), [&] {
        int err = real_.create(path, mode, fd);
        // The count rises only for .tmp files and starts at 1, so a full_at_temporary of 0 matches
        // none.
        if (err == 0) open_[fd] = path.extension() == ".tmp" && ++temporaries_ == full_at_temporary;
        return err;
    });
}

int StepFiles::write(int fd, std::span<const std::uint8_t> bytes) {
    if (broken_) return EROFS;
    if (open_[fd]) {
        (void)real_.write(fd, bytes.first(bytes.size() / 2));
        return step("write", [] { return ENOSPC; });
    }
    // steps() + 1 is the number this write is about to get: with stop_after 3 and two steps done,
    // 10 bytes become 5.
    if (stop_mid_write && steps() + 1 == stop_after) bytes = bytes.first(bytes.size() / 2);
    return step("write", [&] { return real_.write(fd, bytes); });
}

int StepFiles::chmod(int fd, unsigned mode) {
    return step("chmod", [&] { return real_.chmod(fd, mode); });
}

int StepFiles::flush(int fd) {
    return step("flush", [&] { return real_.flush(fd); });
}

int StepFiles::close(int fd) {
    // A descriptor is closed even on a read-only file system.
    open_.erase(fd);
    int err = real_.close(fd);
    return broken_ ? err : step("close", [&] { return err; });
}

int StepFiles::flush_file(const std::filesystem::path& path) {
    return step("flush " + path.filename().string(), [&] { return real_.flush_file(path); });
}

int StepFiles::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    int err = step("rename " + from.filename().string(), [&] {
        if (++renames_ != fail_rename) return real_.rename(from, to);
        // Set after step() has made its own check, so this rename still gives EIO and only later
        // steps give EROFS.
        broken_ = read_only_after;
        return EIO;
    });
    if (renames_ == stop_after_rename) throw Stopped{};
    return err;
}

int StepFiles::link(const std::filesystem::path& existing, const std::filesystem::path& added) {
    return step("link " + existing.filename().string(), [&] { return no_links ? EPERM : real_.link(existing, added); });
}

int StepFiles::remove(const std::filesystem::path& path) {
    return step("remove " + path.filename().string(), [&] { return real_.remove(path); });
}

int StepFiles::sync_folder(const std::filesystem::path& folder) {
    return step("sync folder", [&] { return ++syncs_ == fail_sync ? EIO : real_.sync_folder(folder); });
}

// Calls ::close directly, since close() would count a step and could throw out of the destructor.
StepFiles::~StepFiles() {
    // A stopped program's descriptors close with it.
    for (const auto& [fd, full] : open_) ::close(fd);
}

}  // namespace testsupport

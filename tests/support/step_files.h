#pragma once
// The computer's own file system with faults of the kinds a save meets: the
// program stopping after any step (a crash or SIGKILL: what was done stays,
// nothing is undone), a rename that fails and a file system that turns
// read-only after it, hard links refused, a folder that cannot be flushed,
// a full disk.

#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace testsupport {

class StepFiles : public platform::FileSystem {
public:
    // Thrown when the program stops after the chosen step.
    struct Stopped {};

    int stop_after = 0;            // the program stops once step n (from 1) is done; 0: never
    bool stop_mid_write = false;   // a write at which the program stops leaves half of its bytes
    int stop_after_rename = 0;     // the program stops once rename k (from 1) is done
    int fail_rename = 0;           // rename k (from 1) fails with EIO...
    bool read_only_after = false;  // ...and every later step fails with EROFS
    bool no_links = false;         // every hard link is refused, as FAT does
    int fail_sync = 0;             // folder flush n (from 1) fails with EIO
    int full_at_temporary = 0;     // the write of the n-th temporary (".tmp") fails half-way with ENOSPC

    [[nodiscard]] int steps() const { return static_cast<int>(done_.size()); }
    // Each step begun, as its kind and the file's name ("rename .a.dat.quentar-7.tmp").
    [[nodiscard]] const std::vector<std::string>& done() const { return done_; }
    [[nodiscard]] int renames() const { return renames_; }

    int create(const std::filesystem::path& path, unsigned mode, int& fd) override;
    int write(int fd, std::span<const std::uint8_t> bytes) override;
    int chmod(int fd, unsigned mode) override;
    int flush(int fd) override;
    int close(int fd) override;
    int flush_file(const std::filesystem::path& path) override;
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int link(const std::filesystem::path& existing, const std::filesystem::path& added) override;
    int remove(const std::filesystem::path& path) override;
    int sync_folder(const std::filesystem::path& folder) override;
    platform::FileEntry look(const std::filesystem::path& path) override { return real_.look(path); }
    int read(const std::filesystem::path& path, std::string& bytes) override { return real_.read(path, bytes); }

    ~StepFiles() override;

private:
    // Runs one step unless the file system has turned read-only, then stops
    // the program when it was the chosen one.
    template <class Step>
    int step(std::string what, Step&& run);

    platform::FileSystem& real_ = platform::local_files();
    int renames_ = 0, syncs_ = 0, temporaries_ = 0;
    bool broken_ = false;
    std::vector<std::string> done_;
    std::map<int, bool> open_;  // descriptors left open, and whether each is a temporary that fills the disk
};

}  // namespace testsupport

#pragma once
// The file operations that saving needs, behind a small interface so that a
// test can make any one of them fail, and the save of several files as one:
// either every file holds its new contents or every file keeps its old ones.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/io_error.h"

namespace platform {

class FileSystem {
public:
    FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    virtual ~FileSystem() = default;

    // Each returns 0 on success, else the errno of the failing call.

    // Creates or empties the file, writes every byte, flushes the bytes to
    // the disk and closes it.
    [[nodiscard]] virtual int write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) = 0;
    // Gives the file `from` the name `to`, replacing a file of that name at once.
    [[nodiscard]] virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Gives an existing file a second name (a hard link).
    [[nodiscard]] virtual int link(const std::filesystem::path& existing, const std::filesystem::path& added) = 0;
    // Removes a name; a name that is not there is no failure.
    virtual int remove(const std::filesystem::path& path) = 0;
    [[nodiscard]] virtual bool exists(const std::filesystem::path& path) = 0;
    // Flushes the folder's names to the disk, so that renames in it survive
    // a power loss.
    [[nodiscard]] virtual int sync_folder(const std::filesystem::path& folder) = 0;
};

// The computer's own file system.
[[nodiscard]] FileSystem& local_files();

// One file of a set to save.
struct FileToSave {
    std::filesystem::path path;
    std::string bytes;
};

struct SetSaveResult {
    // The file that failed and why; no value when the whole set was saved.
    IoStatus error;
    // True when the new files are in place although the error (a failed
    // flush of the folder) says they may not survive a power loss.
    bool replaced = false;
};

// Saves the files, all in one folder, as one: each is written to a
// temporary file beside it (its name and ".tmp") and flushed; only when all
// are written are they renamed over the old files, and the folder flushed.
// The old files keep a second name (".bak") until then, so that a rename
// that fails puts back the files renamed before it. On any failure every
// temporary is removed and every file keeps its old contents (a file that
// did not exist is not created); the error names the file that failed.
[[nodiscard]] SetSaveResult save_as_one(FileSystem& fs, const std::vector<FileToSave>& files);

}  // namespace platform

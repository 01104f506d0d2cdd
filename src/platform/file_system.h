#pragma once
// The file operations that saving needs, behind a small interface so that a
// test can make any one of them fail or stop the program after it; the
// replacing of one file (temporary, flush, rename), and the save of several
// files as one set through a journal, so that the folder always ends up
// holding either every new file or every old one, even after a crash.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_error.h"

namespace platform {

// What stands at a name, the name itself not followed when it is a link.
struct FileEntry {
    bool exists = false;
    bool symlink = false;
    bool regular = false;
    unsigned mode = 0;  // the permission bits of a regular file
};

class FileSystem {
public:
    FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    virtual ~FileSystem() = default;

    // Each returns 0 on success, else the errno of the failing call. Each
    // call that changes the disk is one step of a save.

    // Creates the file or empties it, for writing, with `mode` less the
    // umask; a link at the name is not followed.
    [[nodiscard]] virtual int create(const std::filesystem::path& path, unsigned mode, int& fd) = 0;
    // Writes every byte.
    [[nodiscard]] virtual int write(int fd, std::span<const std::uint8_t> bytes) = 0;
    // Sets the permission bits exactly, whatever the umask.
    [[nodiscard]] virtual int chmod(int fd, unsigned mode) = 0;
    // Flushes the file's bytes to the disk.
    [[nodiscard]] virtual int flush(int fd) = 0;
    virtual int close(int fd) = 0;
    // Flushes a file that is not open (it is opened for reading to do so).
    [[nodiscard]] virtual int flush_file(const std::filesystem::path& path) = 0;
    // Gives the file `from` the name `to`, replacing a file of that name at once.
    [[nodiscard]] virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Gives an existing file a second name (a hard link).
    [[nodiscard]] virtual int link(const std::filesystem::path& existing, const std::filesystem::path& added) = 0;
    // Removes a name; a name that is not there is no failure.
    virtual int remove(const std::filesystem::path& path) = 0;
    // Flushes the folder's names to the disk, so that renames in it survive
    // a power loss.
    [[nodiscard]] virtual int sync_folder(const std::filesystem::path& folder) = 0;

    // These two read only.
    [[nodiscard]] virtual FileEntry look(const std::filesystem::path& path) = 0;
    [[nodiscard]] virtual int read(const std::filesystem::path& path, std::string& bytes) = 0;
};

// The computer's own file system.
[[nodiscard]] FileSystem& local_files();

// Writes a file whole: create, write, flush, close; `mode` as create takes
// it, or, when `exact_mode` is set, set exactly (the mode of a file being
// replaced). The file is closed even when a step fails.
[[nodiscard]] int write_whole(FileSystem& fs, const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                              unsigned mode, bool exact_mode);

// The name of this program's temporary for `path` in the same folder:
// ".unit.dat.quentar-<pid>.tmp" for "unit.dat"; no user file has it.
[[nodiscard]] std::filesystem::path temporary_name(const std::filesystem::path& path, std::string_view kind = "tmp");

// Replaces one file atomically: the bytes go to a temporary beside it, which
// is flushed, given the old file's mode and renamed over it; then the folder
// is flushed. A name that is a symbolic link is written through: the file it
// names is replaced and the link stays. On failure the old file is left as
// it was and the temporary removed; when only the flush of the folder
// fails the file is already replaced, and the error says so (`replaced`).
[[nodiscard]] IoStatus replace_file(FileSystem& fs, const std::filesystem::path& path,
                                    std::span<const std::uint8_t> bytes);

// An advisory lock on a folder (flock on the folder itself, so no file is
// added to it), held until the object goes. One copy of the program at a
// time loads or saves the working files of a folder.
class FolderLock {
public:
    // Waits up to `wait` for the lock. A file system that keeps no locks
    // lets the lock be taken at once.
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // True when another process held the lock for the whole wait.
    [[nodiscard]] bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

// How long a save or a start-up waits for another copy of the program.
inline constexpr std::chrono::milliseconds folder_lock_wait{3000};

// The journal of a set save, in the folder of the set.
inline constexpr std::string_view journal_name = ".quentar-save.journal";

// One file of a set to save.
struct FileToSave {
    std::filesystem::path path;
    std::string bytes;
};

enum class SetOutcome {
    saved,         // every file holds its new contents
    not_flushed,   // every file holds its new contents, but the folder could
                   // not be flushed or tidied; the journal stays, so the next
                   // start-up finishes the save
    kept_old,      // nothing was saved: every file keeps its old contents
    needs_repair,  // the save failed and could not be undone: the folder may
                   // hold new files beside old ones; the journal and the old
                   // files are kept, and the next start-up makes one whole set
    folder_busy,   // another copy of the program held the folder; nothing was saved
};

struct SetSaveResult {
    // The file that failed and why; no value when the whole set was saved.
    IoStatus error;
    SetOutcome outcome = SetOutcome::saved;
    // For needs_repair: the step of the undoing that failed.
    IoStatus undo_error;
};

// Saves the files, all in one folder, as one set, holding the folder lock
// (waiting up to `wait`). First a journal naming every file, its temporary,
// the second name of its old copy and the size and checksum of its new
// bytes is written and flushed; then every new file goes to its temporary
// (flushed, with the old file's mode); the old files keep a second name (a
// hard link, or, where links are refused, a rename); the temporaries are
// renamed over the old files and the folder flushed; last the old copies
// and the journal are removed. Any failure before the flush undoes the
// save, every undoing step checked. A journal already in the folder is
// recovered first. A file that is a symbolic link or not a regular file is
// refused, and nothing is saved.
[[nodiscard]] SetSaveResult save_as_one(FileSystem& fs, const std::vector<FileToSave>& files,
                                        std::chrono::milliseconds wait = folder_lock_wait);

// The message for a save that ended needs_repair, naming the set as `what`
// ("working files"): what failed, what the undoing met, and that the next
// start-up makes one whole set.
[[nodiscard]] std::string repair_message(std::string_view what, const SetSaveResult& result);
// The message for a save that ended not_flushed: the files were saved, but
// what failed, and that the next start-up finishes the save.
[[nodiscard]] std::string not_flushed_message(std::string_view what, const SetSaveResult& result);

enum class Recovery {
    none,      // no journal: no save was interrupted
    finished,  // every new file was whole: the save was completed
    undone,    // some new file was not whole: every old file was put back
    failed,    // neither could be done; the journal stays for the next try
};

struct RecoveryResult {
    Recovery done = Recovery::none;
    IoStatus error;  // for failed: the step that failed
};

// Finishes or undoes a set save that a journal in `folder` shows was
// interrupted, whichever leaves one whole set: the new one where every new
// file is there with its recorded size and checksum (each is flushed before
// the save is completed), else the old one. The caller holds the folder
// lock. Costs one look at the journal's name when there is none.
[[nodiscard]] RecoveryResult recover_set_save(FileSystem& fs, const std::filesystem::path& folder);

}  // namespace platform

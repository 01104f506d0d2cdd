#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/write_all.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

class LocalFiles final : public FileSystem {
public:
    int create(const fs::path& path, unsigned mode, int& fd) override {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
        return fd < 0 ? errno : 0;
    }
    int write(int fd, std::span<const std::uint8_t> bytes) override {
        return write_all(fd, bytes.data(), bytes.size());
    }
    int chmod(int fd, unsigned mode) override { return ::fchmod(fd, static_cast<mode_t>(mode)) == 0 ? 0 : errno; }
    int flush(int fd) override { return ::fsync(fd) == 0 ? 0 : errno; }
    int close(int fd) override { return ::close(fd) == 0 ? 0 : errno; }
    int flush_file(const fs::path& path) override {
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return errno;
        int err = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        return err;
    }
    int rename(const fs::path& from, const fs::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int link(const fs::path& existing, const fs::path& added) override {
        return ::link(existing.c_str(), added.c_str()) == 0 ? 0 : errno;
    }
    int remove(const fs::path& path) override { return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno; }
    int sync_folder(const fs::path& folder) override {
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        int err = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        return err;
    }
    FileEntry look(const fs::path& path) override {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return {};
        return {true, S_ISLNK(st.st_mode), S_ISREG(st.st_mode), static_cast<unsigned>(st.st_mode & 07777)};
    }
    int read(const fs::path& path, std::string& bytes) override {
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return errno;
        bytes.clear();
        char buffer[65536];
        int err = 0;
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) err = errno;
            if (n <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return err;
    }
};

std::span<const std::uint8_t> as_bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

IoError error_for(const fs::path& path, std::string_view what, int err) {
    return IoError{path.filename().string(), std::string(what) + ": " + std::strerror(err)};
}

// A file's name in a folder where links are resolved: a symbolic link is
// followed (relative targets from the link's folder) to the name it leads
// to, which may not exist yet. More than 40 links in a row is a loop.
std::optional<fs::path> resolve_links(FileSystem& files, fs::path path, int& err) {
    for (int hops = 0; hops < 40; ++hops) {
        if (!files.look(path).symlink) return path;
        std::error_code ec;
        fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            err = ec.value();
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    err = ELOOP;
    return std::nullopt;
}

// FNV-1a over 64 bits: enough to tell a file cut short or written only in
// part from the file the journal recorded.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// The journal of a set save. It is text, one line each, fields split by tabs:
//   quentar set save 1
//   <file> TAB <temporary> TAB <old copy> TAB <1 when an old file was there, else 0> TAB <size> TAB <checksum>
//   ...
//   end TAB <checksum of every byte before this line>
// Names are bare names in the journal's folder; checksums are 16 hex digits.
// A journal without its last line, or whose sum disagrees, was being written
// when the save stopped, before any file of the set was touched.
constexpr std::string_view journal_heading = "quentar set save 1\n";

struct JournalEntry {
    std::string name, temporary, old_copy;
    bool had_old = false;
    std::uint64_t size = 0, sum = 0;
};

std::string journal_text(const std::vector<JournalEntry>& entries) {
    std::string text(journal_heading);
    for (const JournalEntry& e : entries)
        text += e.name + '\t' + e.temporary + '\t' + e.old_copy + '\t' + (e.had_old ? "1" : "0") + '\t' +
                std::to_string(e.size) + '\t' + hex(e.sum) + '\n';
    return text + "end\t" + hex(checksum(text)) + '\n';
}

std::vector<std::string_view> split(std::string_view line, char by) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0;;) {
        std::size_t next = line.find(by, at);
        out.push_back(line.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return out;
        at = next + 1;
    }
}

bool whole_number(std::string_view text, int base, std::uint64_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size();
}

bool bare_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The entries of a whole journal; no value for one cut short or garbled.
std::optional<std::vector<JournalEntry>> parse_journal(std::string_view text) {
    if (!text.starts_with(journal_heading) || !text.ends_with('\n')) return std::nullopt;
    std::size_t last = text.rfind('\n', text.size() - 2);
    std::string_view body = text.substr(0, last + 1);
    if (text.substr(last + 1) != "end\t" + hex(checksum(body)) + '\n') return std::nullopt;
    std::vector<JournalEntry> entries;
    body.remove_prefix(journal_heading.size());
    while (!body.empty()) {
        std::size_t end = body.find('\n');
        std::vector<std::string_view> f = split(body.substr(0, end), '\t');
        body.remove_prefix(end + 1);
        if (f.size() != 6 || !bare_name(f[0]) || !bare_name(f[1]) || !bare_name(f[2])) return std::nullopt;
        JournalEntry e{std::string(f[0]), std::string(f[1]), std::string(f[2]), f[3] == "1", 0, 0};
        if (!whole_number(f[4], 10, e.size) || !whole_number(f[5], 16, e.sum)) return std::nullopt;
        entries.push_back(std::move(e));
    }
    return entries;
}

// The steps shared by the save and the start-up. Each returns the first
// failure and stops there, so that the journal, which goes last, stays
// while anything is left to do.
class SetJournal {
public:
    SetJournal(FileSystem& files, fs::path folder, std::vector<JournalEntry> entries)
        : fs_(files), folder_(std::move(folder)), entries_(std::move(entries)) {}

    [[nodiscard]] fs::path at(const std::string& name) const { return folder_ / name; }
    [[nodiscard]] fs::path journal() const { return folder_ / std::string(journal_name); }
    [[nodiscard]] const std::vector<JournalEntry>& entries() const { return entries_; }

    // True when every new file is there whole, as its temporary or in place.
    [[nodiscard]] bool new_set_whole() {
        for (const JournalEntry& e : entries_)
            if (!holds_new(e.temporary, e) && !holds_new(e.name, e)) return false;
        return true;
    }

    // Renames what temporaries are left into place, flushes (each new file
    // too when `flush_new`), then removes the old copies and the journal.
    [[nodiscard]] IoStatus finish(bool flush_new) {
        for (const JournalEntry& e : entries_) {
            if (!fs_.look(at(e.temporary)).exists) continue;
            // A temporary written only in part, beside a file that already
            // holds the same bytes, is dropped rather than renamed.
            int err = holds_new(e.temporary, e) ? fs_.rename(at(e.temporary), at(e.name)) : fs_.remove(at(e.temporary));
            if (err) return error_for(e.name, "cannot be replaced", err);
        }
        if (flush_new)
            for (const JournalEntry& e : entries_)
                if (int err = fs_.flush_file(at(e.name)))
                    return error_for(e.name, "cannot be flushed to the disk", err);
        if (IoStatus failed = sync()) return failed;
        for (const JournalEntry& e : entries_)
            if (int err = fs_.remove(at(e.old_copy))) return error_for(e.old_copy, "cannot be removed", err);
        return close_journal();
    }

    // Puts every old file back (a file that was not there is removed), then
    // removes the temporaries and the journal.
    [[nodiscard]] IoStatus undo() {
        for (const JournalEntry& e : entries_) {
            if (fs_.look(at(e.old_copy)).exists) {
                if (int err = fs_.rename(at(e.old_copy), at(e.name)))
                    return error_for(e.name, "cannot be put back", err);
                // A rename between two names of one file leaves both.
                if (int err = fs_.remove(at(e.old_copy))) return error_for(e.old_copy, "cannot be removed", err);
            } else if (!e.had_old) {
                if (int err = fs_.remove(at(e.name))) return error_for(e.name, "cannot be removed", err);
            }
        }
        if (IoStatus failed = sync()) return failed;
        for (const JournalEntry& e : entries_)
            if (int err = fs_.remove(at(e.temporary))) return error_for(e.temporary, "cannot be removed", err);
        return close_journal();
    }

    [[nodiscard]] IoStatus sync() {
        if (int err = fs_.sync_folder(folder_)) return error_for(folder_, "cannot be flushed to the disk", err);
        return std::nullopt;
    }

private:
    bool holds_new(const std::string& name, const JournalEntry& e) {
        FileEntry entry = fs_.look(at(name));
        std::string bytes;
        return entry.regular && fs_.read(at(name), bytes) == 0 && bytes.size() == e.size && checksum(bytes) == e.sum;
    }
    IoStatus close_journal() {
        if (IoStatus failed = sync()) return failed;
        if (int err = fs_.remove(journal())) return error_for(journal(), "cannot be removed", err);
        return sync();
    }

    FileSystem& fs_;
    fs::path folder_;
    std::vector<JournalEntry> entries_;
};

}  // namespace

FileSystem& local_files() {
    static LocalFiles files;
    return files;
}

int write_whole(FileSystem& fs, const fs::path& path, std::span<const std::uint8_t> bytes, unsigned mode,
                bool exact_mode) {
    int fd = -1;
    if (int err = fs.create(path, mode, fd)) return err;
    int err = exact_mode ? fs.chmod(fd, mode) : 0;
    if (err == 0) err = fs.write(fd, bytes);
    if (err == 0) err = fs.flush(fd);
    // Closed even when a step failed, so that no descriptor is left open.
    if (int closed = fs.close(fd); err == 0) err = closed;
    return err;
}

fs::path temporary_name(const fs::path& path, std::string_view kind) {
    return path.parent_path() /
           ("." + path.filename().string() + ".quentar-" + std::to_string(::getpid()) + "." + std::string(kind));
}

IoStatus replace_file(FileSystem& files, const fs::path& path, std::span<const std::uint8_t> bytes) {
    int err = 0;
    std::optional<fs::path> target = resolve_links(files, path, err);
    if (!target) return error_for(path, "cannot be written", err);
    FileEntry old = files.look(*target);
    const fs::path temp = temporary_name(*target);
    if (int e = write_whole(files, temp, bytes, old.regular ? old.mode : 0666, old.regular)) {
        (void)files.remove(temp);
        return error_for(path, "cannot be written", e);
    }
    if (int e = files.rename(temp, *target)) {
        (void)files.remove(temp);
        return error_for(path, "cannot be replaced", e);
    }
    if (int e = files.sync_folder(target->parent_path())) {
        IoError failed = error_for(path,
                                   "was replaced, but its folder cannot be flushed to the disk, so a power loss "
                                   "may still undo the save",
                                   e);
        failed.replaced = true;
        return failed;
    }
    return std::nullopt;
}

FolderLock::FolderLock(const fs::path& folder, std::chrono::milliseconds wait) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened lets the save fail on its own files.
    if (fd_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // A file system that keeps no locks.
        if (errno != EWOULDBLOCK) return;
        if (std::chrono::steady_clock::now() >= until) {
            busy_ = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string repair_message(std::string_view what, const SetSaveResult& result) {
    std::string text = "The " + std::string(what) + " could not be saved: " + result.error->message() + "\n";
    if (!result.undo_error) return text + "Nothing was saved; the next start-up of the program repairs the folder.";
    return text + "The save could not be undone either: " + result.undo_error->message() +
           ". Some of the files may hold their new contents and others their old ones. The old files and the "
           "journal of the save are kept, so the next start-up of the program makes the set whole again, old or new.";
}

std::string not_flushed_message(std::string_view what, const SetSaveResult& result) {
    return "The " + std::string(what) + " were saved in " + result.error->file + ", but " + result.error->reason +
           ". A power loss may still undo the save; the next start-up of the program finishes it.";
}

RecoveryResult recover_set_save(FileSystem& files, const fs::path& folder) {
    const fs::path journal = folder / std::string(journal_name);
    if (!files.look(journal).exists) return {};
    std::string text;
    if (int err = files.read(journal, text)) return {Recovery::failed, error_for(journal, "cannot be read", err)};
    std::optional<std::vector<JournalEntry>> entries = parse_journal(text);
    // A journal cut short: the save stopped while writing it, before any
    // file of the set was touched, so only the journal goes.
    SetJournal set(files, folder, entries.value_or(std::vector<JournalEntry>{}));
    if (entries && set.new_set_whole()) {
        if (IoStatus failed = set.finish(true)) return {Recovery::failed, failed};
        return {Recovery::finished, std::nullopt};
    }
    if (IoStatus failed = set.undo()) return {Recovery::failed, failed};
    return {Recovery::undone, std::nullopt};
}

SetSaveResult save_as_one(FileSystem& files, const std::vector<FileToSave>& to_save, std::chrono::milliseconds wait) {
    if (to_save.empty()) return {};
    const fs::path folder = to_save.front().path.parent_path();
    FolderLock lock(folder, wait);
    if (lock.busy())
        return {IoError{folder.string(),
                        "is in use by another copy of the program, which is loading or saving the "
                        "working files"},
                SetOutcome::folder_busy, std::nullopt};
    // An earlier save that stopped half-way is made whole before this one
    // begins, so that its journal and old copies are not lost.
    if (RecoveryResult earlier = recover_set_save(files, folder); earlier.done == Recovery::failed)
        return {IoError{folder.string(),
                        "holds an earlier save that was interrupted and cannot be finished or "
                        "undone: " +
                            earlier.error->message()},
                SetOutcome::needs_repair, std::nullopt};

    std::vector<JournalEntry> entries;
    std::vector<FileEntry> old;
    for (const FileToSave& f : to_save) {
        FileEntry entry = files.look(f.path);
        if (entry.symlink)
            return {IoError{f.path.filename().string(),
                            "is a symbolic link; the set is saved only into plain files "
                            "in its own folder"},
                    SetOutcome::kept_old, std::nullopt};
        if (entry.exists && !entry.regular)
            return {IoError{f.path.filename().string(), "is not a regular file"}, SetOutcome::kept_old, std::nullopt};
        old.push_back(entry);
        entries.push_back({f.path.filename().string(), temporary_name(f.path).filename().string(),
                           temporary_name(f.path, "old").filename().string(), entry.exists, f.bytes.size(),
                           checksum(f.bytes)});
    }
    SetJournal set(files, folder, entries);
    auto kept_old = [](IoError error) { return SetSaveResult{std::move(error), SetOutcome::kept_old, std::nullopt}; };
    // A failure before the renames are flushed undoes the save; an undoing
    // that fails keeps the journal and the old copies for the next start-up.
    auto undo = [&](IoError error) {
        if (IoStatus failed = set.undo()) return SetSaveResult{std::move(error), SetOutcome::needs_repair, failed};
        return kept_old(std::move(error));
    };

    // 1. The journal, flushed with its folder before any file is touched.
    const std::string journal = journal_text(entries);
    if (int err = write_whole(files, set.journal(), as_bytes(journal), 0644, false)) {
        (void)files.remove(set.journal());
        return kept_old(IoError{folder.string(), std::string("cannot be written: ") + std::strerror(err)});
    }
    if (IoStatus failed = set.sync()) return undo(*failed);
    // 2. Every new file to its temporary, with the old file's mode.
    for (std::size_t i = 0; i < to_save.size(); ++i) {
        const FileEntry& o = old[i];
        if (int err = write_whole(files, set.at(entries[i].temporary), as_bytes(to_save[i].bytes),
                                  o.exists ? o.mode : 0666, o.exists))
            return undo(error_for(to_save[i].path, "cannot be written", err));
    }
    // 3. A second name for each old file; where hard links are refused the
    // old file is renamed to it just before its replacement.
    std::vector<bool> linked(to_save.size(), false);
    for (std::size_t i = 0; i < to_save.size(); ++i)
        if (old[i].exists) linked[i] = files.link(to_save[i].path, set.at(entries[i].old_copy)) == 0;
    // 4. The temporaries over the old files.
    for (std::size_t i = 0; i < to_save.size(); ++i) {
        const JournalEntry& e = entries[i];
        if (old[i].exists && !linked[i])
            if (int err = files.rename(to_save[i].path, set.at(e.old_copy)))
                return undo(error_for(to_save[i].path, "cannot be replaced", err));
        if (int err = files.rename(set.at(e.temporary), to_save[i].path))
            return undo(error_for(to_save[i].path, "cannot be replaced", err));
    }
    // 5. The folder to the disk; then the old copies and the journal go.
    // From here the new set stands: a failure leaves the journal, from
    // which the next start-up finishes the save.
    if (IoStatus failed = set.finish(false))
        return {IoError{folder.string(), failed->file + " " + failed->reason}, SetOutcome::not_flushed, std::nullopt};
    return {};
}

}  // namespace platform

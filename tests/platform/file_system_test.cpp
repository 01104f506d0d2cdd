#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/step_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Recovery;
using platform::SetOutcome;
using testsupport::StepFiles;
using testsupport::TempDir;

// Every name in the folder with its bytes and mode (a link with its target).
using Snapshot = std::map<std::string, std::pair<std::string, unsigned>>;

Snapshot snapshot(const TempDir& dir) {
    Snapshot out;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        if (S_ISLNK(st.st_mode))
            out[name] = {"-> " + fs::read_symlink(entry.path()).string(), 0};
        else if (S_ISDIR(st.st_mode))
            out[name] = {"folder", 0};
        else
            out[name] = {dir.read(name), static_cast<unsigned>(st.st_mode & 07777)};
    }
    return out;
}

// The old set: a.dat private to its owner, b.dat writable by all (more
// than a umask lets a new file have), and no c.dat yet; beside them the
// user's own a.dat.bak and b.dat.tmp, which no save may touch.
void write_old_set(const TempDir& dir) {
    dir.write("a.dat", "old a");
    ::chmod((dir.path() / "a.dat").c_str(), 0600);
    dir.write("b.dat", "old b, a little longer");
    ::chmod((dir.path() / "b.dat").c_str(), 0666);
    dir.write("a.dat.bak", "the user's own copy");
    dir.write("b.dat.tmp", "the user's own notes");
}

std::vector<platform::FileToSave> new_set(const TempDir& dir, std::string tag = "new") {
    return {{dir.path() / "a.dat", tag + " a, longer than before"},
            {dir.path() / "b.dat", tag + " b"},
            {dir.path() / "c.dat", tag + " c"}};
}

// The folder as a save that met no fault leaves it.
Snapshot saved_set() {
    TempDir dir;
    write_old_set(dir);
    EXPECT_EQ(platform::save_as_one(platform::local_files(), new_set(dir)).outcome, SetOutcome::saved);
    return snapshot(dir);
}

Snapshot old_set() {
    TempDir dir;
    write_old_set(dir);
    return snapshot(dir);
}

// A folder holding the old set, and the file system with faults that a save
// of the new set goes through.
struct Faulty {
    TempDir dir;
    StepFiles files;
    explicit Faulty(bool no_links = false) {
        write_old_set(dir);
        files.no_links = no_links;
    }
    platform::SetSaveResult save() { return platform::save_as_one(files, new_set(dir)); }
};

TEST(SetSave, ASaveKeepsModesAndTheUsersOwnFilesAndLeavesNothingBehind) {
    Snapshot saved = saved_set();
    EXPECT_EQ(saved.size(), 5u);  // a, b, c and the user's two files
    EXPECT_EQ(saved["a.dat"], (std::pair<std::string, unsigned>{"new a, longer than before", 0600}));
    EXPECT_EQ(saved["b.dat"], (std::pair<std::string, unsigned>{"new b", 0666}));
    EXPECT_EQ(saved["a.dat.bak"].first, "the user's own copy");
    EXPECT_EQ(saved["b.dat.tmp"].first, "the user's own notes");
    EXPECT_EQ(saved["c.dat"].first, "new c");
}

// A stop after each step of the save, with hard links and without, and a
// stop half-way through each write; then the start-up's recovery. The
// folder is byte for byte the old set or the new one, and the recovery says
// which.
TEST(SetSave, AStopAfterAnyStepLeavesOneWholeSetAfterTheStartUp) {
    const Snapshot before = old_set(), after = saved_set();
    for (bool no_links : {false, true}) {
        StepFiles count;
        count.no_links = no_links;
        {
            TempDir dir;
            write_old_set(dir);
            ASSERT_EQ(platform::save_as_one(count, new_set(dir)).outcome, SetOutcome::saved);
        }
        for (int n = 1; n <= count.steps(); ++n) {
            for (bool mid_write : {false, true}) {
                if (mid_write && count.done()[static_cast<std::size_t>(n - 1)] != "write") continue;
                SCOPED_TRACE("links " + std::string(no_links ? "refused" : "made") + ", stop after step " +
                             std::to_string(n) + " (" + count.done()[static_cast<std::size_t>(n - 1)] + ")" +
                             (mid_write ? " half-way" : ""));
                Faulty f(no_links);
                f.files.stop_after = n;
                f.files.stop_mid_write = mid_write;
                EXPECT_THROW((void)f.save(), StepFiles::Stopped);

                platform::RecoveryResult r = platform::recover_set_save(platform::local_files(), f.dir.path());
                ASSERT_FALSE(r.error.has_value()) << r.error->message();
                const Snapshot now = snapshot(f.dir);
                if (r.done == Recovery::undone) {
                    EXPECT_TRUE(now == before);
                } else {
                    // Finished, or the save had already removed its journal.
                    EXPECT_TRUE(now == after);
                    EXPECT_EQ(r.done == Recovery::none, n >= count.steps() - 1);
                }
            }
        }
    }
}

// The file system turns read-only at rename k, so the undoing fails too:
// the save says the folder needs the next start-up, keeps its journal and
// the old copies, and that start-up makes one whole set.
TEST(SetSave, ARenameThatFailsOnAFolderTurningReadOnlyLeavesTheRepairToTheStartUp) {
    const Snapshot before = old_set(), after = saved_set();
    for (bool no_links : {false, true}) {
        for (int k = 1; k <= (no_links ? 5 : 3); ++k) {
            SCOPED_TRACE("links " + std::string(no_links ? "refused" : "made") + ", rename " + std::to_string(k));
            Faulty f(no_links);
            f.files.fail_rename = k;
            f.files.read_only_after = true;
            platform::SetSaveResult r = f.save();
            ASSERT_EQ(r.outcome, SetOutcome::needs_repair);
            EXPECT_EQ(r.error->reason, "cannot be replaced: Input/output error");
            ASSERT_TRUE(r.undo_error.has_value());
            EXPECT_TRUE(r.undo_error->reason.ends_with("Read-only file system"));
            EXPECT_TRUE(fs::exists(f.dir.path() / platform::journal_name));

            platform::RecoveryResult repaired = platform::recover_set_save(platform::local_files(), f.dir.path());
            const Snapshot now = snapshot(f.dir);
            EXPECT_TRUE(repaired.done == Recovery::undone ? now == before : now == after);
            EXPECT_NE(repaired.done, Recovery::failed);
        }
    }
}

// Without hard links each old file is kept by a rename; a failing rename
// (the first or the second of a file's two) puts every old file back.
TEST(SetSave, WithoutHardLinksARenameThatFailsKeepsEveryOldFile) {
    const Snapshot before = old_set();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("rename " + std::to_string(k));
        Faulty f(true);
        f.files.fail_rename = k;
        EXPECT_EQ(f.save().outcome, SetOutcome::kept_old);
        EXPECT_TRUE(snapshot(f.dir) == before);
    }
}

TEST(SetSave, AFailedFlushSaysTruthfullyWhatTheFolderHolds) {
    const Snapshot before = old_set(), after = saved_set();
    struct Row {
        int line;
        int fail_sync;
        SetOutcome outcome;
    } rows[] = {
        {__LINE__, 1, SetOutcome::kept_old},     // the journal's flush: nothing is touched yet
        {__LINE__, 2, SetOutcome::not_flushed},  // after the renames: the new files stand
        {__LINE__, 4, SetOutcome::not_flushed},  // after the journal is removed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Faulty f;
        f.files.fail_sync = row.fail_sync;
        EXPECT_EQ(f.save().outcome, row.outcome);
        if (row.outcome == SetOutcome::kept_old) {
            EXPECT_TRUE(snapshot(f.dir) == before);
            continue;
        }
        EXPECT_EQ(f.dir.read("b.dat"), "new b");
        (void)platform::recover_set_save(platform::local_files(), f.dir.path());
        EXPECT_TRUE(snapshot(f.dir) == after);
    }
    Faulty f;
    f.files.fail_sync = 2;
    platform::SetSaveResult r = f.save();
    EXPECT_EQ(platform::not_flushed_message("working files", r),
              "The working files were saved in " + f.dir.path().string() + ", but " + f.dir.path().filename().string() +
                  " cannot be flushed to the disk: Input/output error. A power loss may still undo the save; the next "
                  "start-up of the program finishes it.");
}

TEST(SetSave, AFullDiskKeepsEveryOldFileAndNamesTheFile) {
    const Snapshot before = old_set();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        Faulty f;
        f.files.full_at_temporary = n;
        platform::SetSaveResult r = f.save();
        EXPECT_EQ(r.outcome, SetOutcome::kept_old);
        EXPECT_EQ(r.error->message(),
                  std::string(1, static_cast<char>('a' + n - 1)) + ".dat: cannot be written: No space left on device");
        EXPECT_TRUE(snapshot(f.dir) == before);
    }
}

TEST(SetSave, AFileThatIsALinkOrNotAFileIsRefusedAndNothingIsSaved) {
    for (bool folder : {false, true}) {
        TempDir dir;
        write_old_set(dir);
        if (folder)
            fs::create_directory(dir.path() / "c.dat");
        else
            fs::create_symlink("a.dat", dir.path() / "c.dat");
        const Snapshot before = snapshot(dir);
        platform::SetSaveResult r = platform::save_as_one(platform::local_files(), new_set(dir));
        EXPECT_EQ(r.outcome, SetOutcome::kept_old);
        EXPECT_EQ(r.error->message(), folder ? "c.dat: is not a regular file"
                                             : "c.dat: is a symbolic link; the set is saved only into plain files in "
                                               "its own folder");
        EXPECT_TRUE(snapshot(dir) == before);
    }
}

TEST(SetSave, AFolderHeldByAnotherCopySavesNothing) {
    TempDir dir;
    write_old_set(dir);
    const Snapshot before = snapshot(dir);
    platform::FolderLock other(dir.path(), std::chrono::milliseconds(0));
    ASSERT_FALSE(other.busy());
    platform::SetSaveResult r =
        platform::save_as_one(platform::local_files(), new_set(dir), std::chrono::milliseconds(50));
    EXPECT_EQ(r.outcome, SetOutcome::folder_busy);
    EXPECT_EQ(r.error->reason,
              "is in use by another copy of the program, which is loading or saving the working files");
    EXPECT_TRUE(snapshot(dir) == before);
}

// A later save finds the journal of one that stopped and makes the folder
// whole before it begins.
TEST(SetSave, ASaveRepairsAnEarlierOneThatStopped) {
    TempDir dir;
    write_old_set(dir);
    StepFiles files;
    files.stop_after = 12;  // among the temporaries
    EXPECT_THROW((void)platform::save_as_one(files, new_set(dir, "first")), StepFiles::Stopped);
    ASSERT_TRUE(fs::exists(dir.path() / platform::journal_name));
    EXPECT_EQ(platform::save_as_one(platform::local_files(), new_set(dir)).outcome, SetOutcome::saved);
    EXPECT_TRUE(snapshot(dir) == saved_set());
}

// Two processes save different sets into one folder at once, 20 times. Each
// round ends with one whole set, and each process's outcome is true: a
// process that says it saved may only have been followed by the other.
TEST(SetSave, TwoProcessesSavingIntoOneFolderLeaveOneWholeSet) {
    TempDir dir;
    auto big_set = [&](char tag) {
        std::vector<platform::FileToSave> set;
        for (int i = 0; i < 20; ++i)
            set.push_back(
                {dir.path() / ("f" + std::to_string(i) + ".dat"), std::string(16 * 1024, tag) + char('0' + i % 10)});
        return set;
    };
    auto holds = [&](char tag) {
        for (const platform::FileToSave& f : big_set(tag))
            if (dir.read(f.path.filename().string()) != f.bytes) return false;
        return snapshot(dir).size() == 20;
    };
    ASSERT_EQ(platform::save_as_one(platform::local_files(), big_set('c')).outcome, SetOutcome::saved);
    char last = 'c';
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        pid_t child[2];
        for (int c = 0; c < 2; ++c) {
            child[c] = ::fork();
            ASSERT_GE(child[c], 0);
            if (child[c] == 0) {
                platform::SetSaveResult r = platform::save_as_one(platform::local_files(), big_set(c == 0 ? 'a' : 'b'));
                ::_exit(r.outcome == SetOutcome::saved ? 0 : r.outcome == SetOutcome::folder_busy ? 1 : 2);
            }
        }
        int code[2];
        for (int c = 0; c < 2; ++c) {
            int status = 0;
            ::waitpid(child[c], &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            code[c] = WEXITSTATUS(status);
            ASSERT_NE(code[c], 2);
        }
        if (code[0] == 0 && code[1] == 0)
            EXPECT_TRUE(holds('a') || holds('b'));
        else if (code[0] == 0 || code[1] == 0)
            EXPECT_TRUE(holds(code[0] == 0 ? 'a' : 'b'));
        else
            EXPECT_TRUE(holds(last));
        last = holds('a') ? 'a' : holds('b') ? 'b' : last;
    }
}

TEST(SetRecovery, AJournalCutShortIsRemovedAndNothingElseChanges) {
    TempDir dir;
    write_old_set(dir);
    const Snapshot before = snapshot(dir);
    dir.write(std::string(platform::journal_name), "quentar set save 1\na.dat\t.a.dat.quentar-1.tmp\t");
    platform::RecoveryResult r = platform::recover_set_save(platform::local_files(), dir.path());
    EXPECT_EQ(r.done, Recovery::undone);
    EXPECT_TRUE(snapshot(dir) == before);
    // No journal: nothing to do.
    EXPECT_EQ(platform::recover_set_save(platform::local_files(), dir.path()).done, Recovery::none);
}

TEST(ReplaceFile, KeepsTheModeWritesThroughALinkAndLeavesTheUsersFiles) {
    TempDir dir;
    dir.write("report.txt", "old");
    ::chmod((dir.path() / "report.txt").c_str(), 0600);
    dir.write("report.txt.bak", "the user's own copy");
    dir.write("report.txt.tmp", "the user's own notes");
    fs::create_symlink("report.txt", dir.path() / "link.txt");
    const std::string bytes = "new";
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());

    ASSERT_FALSE(platform::replace_file(platform::local_files(), dir.path() / "link.txt", data).has_value());
    Snapshot now = snapshot(dir);
    EXPECT_EQ(now["link.txt"].first, "-> report.txt");
    EXPECT_EQ(now["report.txt"], (std::pair<std::string, unsigned>{"new", 0600}));
    EXPECT_EQ(now["report.txt.bak"].first, "the user's own copy");
    EXPECT_EQ(now["report.txt.tmp"].first, "the user's own notes");
    EXPECT_EQ(now.size(), 4u);

    // A loop of links is refused.
    fs::create_symlink("loop2", dir.path() / "loop1");
    fs::create_symlink("loop1", dir.path() / "loop2");
    platform::IoStatus loop = platform::replace_file(platform::local_files(), dir.path() / "loop1", data);
    ASSERT_TRUE(loop.has_value());
    EXPECT_EQ(loop->message(), "loop1: cannot be written: Too many levels of symbolic links");
}

TEST(ReplaceFile, AFolderFlushThatFailsSaysTheFileWasReplaced) {
    TempDir dir;
    dir.write("a.txt", "old");
    StepFiles files;
    files.fail_sync = 1;
    const std::string bytes = "new";
    platform::IoStatus r =
        platform::replace_file(files, dir.path() / "a.txt",
                               std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), 3));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->replaced);
    EXPECT_EQ(r->message(),
              "a.txt: was replaced, but its folder cannot be flushed to the disk, so a power loss may "
              "still undo the save: Input/output error");
    EXPECT_EQ(dir.read("a.txt"), "new");
}

}  // namespace

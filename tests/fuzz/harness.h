#pragma once
// What every fuzz harness shares: a private folder for the files a reader
// opens, the input written into it under the reader's own file name, and the
// checks that hold for every input. A check that fails prints what it found
// and aborts, so that libFuzzer keeps the input.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "database/error_log.h"
#include "database/raw_export.h"
#include "database/tables.h"
#include "database/working_files.h"

namespace fuzz {

[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void check(bool holds, const std::string& what) {
    if (!holds) fail(what);
}

// A folder of this process, ending with a separator, in memory where the
// system has such a folder; removed at exit.
inline const std::string& folder() {
    static const std::string path = [] {
        std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto p = base / ("quentar-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        static struct Remove {
            std::filesystem::path p;
            ~Remove() {
                std::error_code ec;
                std::filesystem::remove_all(p, ec);
            }
        } remove{p};
        return p.string() + "/";
    }();
    return path;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes `bytes` to folder() + name, creating the folders on the way.
inline std::string write(const std::string& name, std::string_view bytes) {
    const std::string path = folder() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) fail("cannot write " + path);
    return path;
}

// Runs the reader; no exception may leave it.
template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        fail(std::string("exception escaped: ") + e.what());
    } catch (...) {
        fail("exception escaped");
    }
}

// Tables as the program has them before an import: erased, fuels preset.
// Two sets are kept for the whole run and reset by copying, which is far
// quicker than building tables afresh: `slot` 0 for the reader, 1 for the
// reload of what it filled.
inline database::Tables* fresh_tables(int slot = 0) {
    static const auto pristine = [] {
        auto t = std::make_unique<database::Tables>();
        database::cmderase(*t);
        database::preset_idfuel(*t);
        return t;
    }();
    static std::array<std::unique_ptr<database::Tables>, 2> slots{std::make_unique<database::Tables>(),
                                                                  std::make_unique<database::Tables>()};
    auto& t = slots.at(static_cast<std::size_t>(slot));
    *t = *pristine;
    return t.get();
}

// A log in the folder that keeps its lines; its file is started afresh.
inline std::unique_ptr<database::ErrorLog> fresh_log() {
    std::error_code ec;
    std::filesystem::remove(folder() + "errorlog.txt", ec);
    return std::make_unique<database::ErrorLog>(folder());
}

// The lines of the log from `from` on that start with `prefix`.
inline int log_lines_starting(const database::ErrorLog& log, std::size_t from, std::string_view prefix) {
    int n = 0;
    for (std::size_t i = from; i < log.lines().size(); ++i)
        if (log.lines()[i].substr(0, prefix.size()) == prefix) ++n;
    return n;
}

// The lines of an import account for the file: every data line after the
// `headers` header lines is counted (`headers` < 0: not known here); each
// line left out has its "skipped line" entry in the log and each line noted
// its "line N of" entry; the lines stored and skipped are no more than the
// lines read (the rest were passed over by the file's rules), nor are the
// lines noted (which may be stored, passed over where a bin reads as 0, or
// left out after a cut by their buffer).
inline void check_lines(const database::ImportResult& r, const database::ErrorLog& log, std::size_t from,
                        const std::string& path, int headers) {
    if (r.file_error) fail("a regular file was not read: " + path);
    const std::string where = " (" + path + ")";
    check(r.stored >= 0 && r.skipped >= 0 && r.noted >= 0, "negative count" + where);
    check(r.stored + r.skipped <= r.lines, "stored " + std::to_string(r.stored) + " + skipped " +
                                               std::to_string(r.skipped) + " > lines " + std::to_string(r.lines) +
                                               where);
    check(r.noted <= r.lines, "more lines noted than read" + where);
    const int logged = log_lines_starting(log, from, "skipped line ");
    check(logged == r.skipped,
          std::to_string(r.skipped) + " lines skipped but " + std::to_string(logged) + " logged" + where);
    const int noted = log_lines_starting(log, from, "line ");
    check(noted == r.noted, std::to_string(r.noted) + " lines noted but " + std::to_string(noted) + " logged" + where);
    if (headers >= 0) {
        database::ImportResult again;
        database::ErrorLog scratch(folder() + "scratch/");
        auto text = database::read_export(path, scratch, again);
        const int data = text ? std::max<int>(0, static_cast<int>(text->lines.size()) - headers) : 0;
        check(r.lines == data,
              "lines read " + std::to_string(r.lines) + ", file holds " + std::to_string(data) + where);
    }
}

// What the reader filled saves as it reads back: saving `files`, loading
// them into fresh tables in the start-up's order (a file's record count may
// come from another one of them) and saving again gives the same bytes.
inline void check_round_trip(const database::Tables& tables, std::initializer_list<database::WorkingFile> files) {
    const std::string dir = folder() + "set/";
    for (auto file : files) write("set/" + std::string(database::file_name(file)), database::file_bytes(file, tables));
    auto* reloaded = fresh_tables(1);
    for (auto file : database::load_order)
        if (std::find(files.begin(), files.end(), file) != files.end()) (void)database::load_file(file, dir, *reloaded);
    for (auto file : files)
        if (database::file_bytes(file, *reloaded) != database::file_bytes(file, tables))
            fail(std::string(database::file_name(file)) + ": a second save differs from the first");
}

}  // namespace fuzz

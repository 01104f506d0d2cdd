// Times the full update of the whole sample data set through the menu
// command against two floors: a minimal read of every raw export it reads
// (plain read() into one buffer) with each line split at its tabs into
// views, found with memchr, which the update should stay within twice of;
// and the program's own reading, line split and tab split, as the imports
// do them, to show what the reading itself costs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/registry.h"
#include "database/working_files.h"
#include "floor_ratio.h"
#include "platform/paths.h"
#include "platform/scripted_host.h"
#include "platform/text_input.h"
#include "program/import_menu.h"
#include "program/program.h"

namespace {

const std::string sample = std::string(QUENTAR_SAMPLE) + "/";

// A program as a maintainer has it after "Erase all data", on the folder.
std::unique_ptr<program::Program> erased_program(platform::ScriptedHost& host, const std::string& folder) {
    auto p = std::make_unique<program::Program>(host, program::StartupFolders{folder, {}});
    database::preset_idfuel(p->tables);
    p->folders.programdir = folder;
    p->folders.datadir = sample;
    database::cmderase(p->tables);
    return p;
}

// `folder` is the program folder, which takes the error log.
void BM_FullUpdate(benchmark::State& state, const std::string& folder) {
    for (auto _ : state) {
        state.PauseTiming();
        platform::ScriptedHost host;
        std::unique_ptr<program::Program> p = erased_program(host, folder);
        state.ResumeTiming();
        p->frmplants.cmdupdateall.click();
        benchmark::DoNotOptimize(p->tables.unitcoal(1, 1));
        if (!host.message_boxes.empty()) state.SkipWithError(host.message_boxes[0].prompt.c_str());
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
}

// The unit export is read twice by the update, so it is read twice here.
void BM_ReadAndSplitRawExports(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t fields = 0;
        for (std::string_view name : program::full_update_files) {
            int passes = name == "partIIExport.txt" ? 2 : 1;
            for (int pass = 0; pass < passes; ++pass) {
                auto path = platform::find_file_case_insensitive(sample, name);
                auto bytes = path ? platform::read_text_file(*path) : std::nullopt;
                if (!bytes) {
                    state.SkipWithError("a raw export is missing");
                    return;
                }
                for (std::string_view line : platform::split_line_views(*bytes)) {
                    database::SplitLine split = database::splittabs(line);
                    fields += static_cast<std::size_t>(split.columns);
                }
            }
        }
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_ReadAndSplitRawExports)->Unit(benchmark::kMillisecond);

// The floor of the goal: the same files read with read() into one buffer
// kept from file to file, each line (ended by LF, a CR before it dropped)
// split at its tabs into views, the lines and tabs found with memchr.
void BM_MinimalReadAndSplit(benchmark::State& state) {
    std::vector<std::string> paths;
    for (std::string_view name : program::full_update_files) {
        auto path = platform::find_file_case_insensitive(sample, name);
        if (!path) {
            state.SkipWithError("a raw export is missing");
            return;
        }
        paths.push_back(*path);
        if (name == "partIIExport.txt") paths.push_back(*path);
    }
    const std::size_t capacity = std::size_t{4} << 20;
    std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(capacity);
    std::array<std::string_view, 64> fields;
    for (auto _ : state) {
        std::size_t count = 0;
        for (const std::string& path : paths) {
            int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            std::size_t size = 0;
            ssize_t n = 0;
            while ((n = ::read(fd, buffer.get() + size, capacity - size)) > 0) size += static_cast<std::size_t>(n);
            ::close(fd);
            const char* p = buffer.get();
            const char* const end = p + size;
            while (p < end) {
                const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                const char* line_end = lf != nullptr ? lf : end;
                const char* stop = line_end > p && line_end[-1] == '\r' ? line_end - 1 : line_end;
                std::size_t field = 0;
                for (const char* start = p;;) {
                    const char* tab =
                        static_cast<const char*>(std::memchr(start, '\t', static_cast<std::size_t>(stop - start)));
                    const char* field_end = tab != nullptr ? tab : stop;
                    if (field < fields.size())
                        fields[field] = std::string_view(start, static_cast<std::size_t>(field_end - start));
                    ++field;
                    if (tab == nullptr) break;
                    start = tab + 1;
                }
                benchmark::DoNotOptimize(fields);
                count += field;
                p = line_end + 1;
            }
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_MinimalReadAndSplit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quentar-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    const std::string folder = pattern + "/";
    benchmark::RegisterBenchmark("BM_FullUpdate", BM_FullUpdate, folder)->Unit(benchmark::kMillisecond);
    int rc = bench::run_with_ratios(argc, argv,
                                    {{"BM_FullUpdate", "BM_MinimalReadAndSplit", 2.0},
                                     {"BM_FullUpdate", "BM_ReadAndSplitRawExports"},
                                     {"BM_ReadAndSplitRawExports", "BM_MinimalReadAndSplit"}});
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return rc;
}

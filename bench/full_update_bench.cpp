// Times the full update of the whole sample data set through the menu
// command, against the floor of reading every raw export it reads line by
// line and splitting each line at its tabs into views of the file's bytes,
// as the imports do. The first should stay within twice the second.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "database/registry.h"
#include "database/working_files.h"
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

}  // namespace

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quentar-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    const std::string folder = pattern + "/";
    benchmark::RegisterBenchmark("BM_FullUpdate", BM_FullUpdate, folder)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return 0;
}

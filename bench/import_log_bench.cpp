// Times the import of the sample's four analysis quarters twice: as they
// are, and with every plant code changed to one the unit export lacks, so
// that every line is stored all the same and writes one error-log line. The
// second should cost little more than the first: logging a line is cheap.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "database/analysis_import.h"
#include "database/error_log.h"
#include "database/raw_export.h"
#include "database/registry.h"
#include "database/tables.h"
#include "database/unit_import.h"
#include "database/working_files.h"
#include "floor_ratio.h"
#include "platform/paths.h"
#include "platform/text_input.h"

namespace {

const std::string sample = std::string(QUENTAR_SAMPLE) + "/";
constexpr const char* quarters[] = {"hg1Qdatashort.txt", "hg2Qdatashort.txt", "hg3Qdatashort.txt", "hg4Qdatashort.txt"};

// The tables after the first pass over the sample's unit export.
std::unique_ptr<database::Tables> units_read(const std::string& logdir) {
    auto t = std::make_unique<database::Tables>();
    database::cmderase(*t);
    database::preset_idfuel(*t);
    database::RegistryState registry;
    database::ErrorLog log(logdir);
    (void)database::processunits(*t, registry, database::export_path(sample, "partIIExport.txt"), log);
    return t;
}

// Copies the quarters into `folder`, with column 2 of every data line
// prefixed so that no plant carries the code.
void write_unknown_plants(const std::string& folder) {
    for (const char* name : quarters) {
        auto bytes = platform::read_text_file(*platform::find_file_case_insensitive(sample, name));
        std::vector<std::string> lines = platform::split_lines(bytes.value_or(""));
        std::ofstream out(folder + name, std::ios::binary);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string& l = lines[i];
            if (i > 0) {
                std::size_t tab = l.find('\t');
                if (tab != std::string::npos) l.insert(tab + 1, "UNKNOWN-");
            }
            out << l << "\r\n";
        }
    }
}

// Reads the four quarters of `rawdir` with the error log in `logdir`, as
// "read mercury analysis data" does.
void BM_AnalysisImport(benchmark::State& state, const std::string& rawdir, const std::string& logdir) {
    std::unique_ptr<database::Tables> t = units_read(logdir);
    const database::Tables units = *t;
    database::RegistryState registry;
    for (auto _ : state) {
        state.PauseTiming();
        *t = units;
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(logdir) / "errorlog.txt", ec);
        state.ResumeTiming();
        {
            // As a command of the program keeps it.
            database::ErrorLog log(logdir, database::ErrorLog::Kept::unwritten);
            database::AnalysisImportResult r = database::cmdreadhganalysis(*t, registry, rawdir, log);
            benchmark::DoNotOptimize(r.rows);
        }
    }
    std::error_code ec;
    state.counters["log_bytes"] =
        static_cast<double>(std::filesystem::file_size(std::filesystem::path(logdir) / "errorlog.txt", ec));
}

}  // namespace

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quentar-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    const std::string folder = pattern + "/";
    write_unknown_plants(folder);
    benchmark::RegisterBenchmark("BM_AnalysisImport/clean", BM_AnalysisImport, sample, folder)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_AnalysisImport/every_line_logged", BM_AnalysisImport, folder, folder)
        ->Unit(benchmark::kMillisecond);
    int rc =
        bench::run_with_ratios(argc, argv, {{"BM_AnalysisImport/every_line_logged", "BM_AnalysisImport/clean", 1.5}});
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return rc;
}

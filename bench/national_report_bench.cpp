// Times the whole national report on the sample's program folder (the
// estimate and every line, without the message boxes) against the bare
// estimate loop: the same lookups and arithmetic writing no line.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "database/error_log.h"
#include "database/working_files.h"
#include "estimate/national_report.h"
#include "platform/scripted_host.h"

namespace {

// A host whose message boxes answer OK at once and keep no record.
class SilentHost final : public platform::ScriptedHost {
protected:
    platform::MsgBoxResult show_message_box(const platform::MessageBoxRequest&) override { return platform::vbOK; }
};

struct Loaded {
    std::unique_ptr<database::Tables> tables = std::make_unique<database::Tables>();
    factors::FactorState factor_state;
    estimate::Estimator estimator{*tables, factor_state, factors::LookupOptions{}};
    explicit Loaded(const std::string& program) { (void)database::load_all(program, *tables); }
};

// variant 0 is the full report; variant 1, the summary, writes no unit
// line, so the two apart show what the lines cost.
void BM_NationalReport(benchmark::State& state, const std::string& program, const std::string& scratch,
                       int variant) {
    Loaded d(program);
    database::Options options;
    options.reportvariant = static_cast<database::ReportVariant>(variant);
    database::ReportBuffer report;
    SilentHost host;
    database::ErrorLog errorlog(scratch, database::ErrorLog::Kept::unwritten);
    estimate::PlantEmissions plantemissions;
    for (auto _ : state) {
        estimate::NationalTotals s =
            estimate::national_report(d.estimator, options, {report, host, platform::Progress::none()}, errorlog, plantemissions);
        benchmark::DoNotOptimize(s);
    }
    state.counters["lines"] = report.linecount;
    state.counters["units"] = d.tables->unit_count();
}

// The unit loop of the report with its lookups and sums, writing nothing.
void BM_BareEstimateLoop(benchmark::State& state, const std::string& program) {
    Loaded d(program);
    for (auto _ : state) {
        estimate::NationalTotals s;
        for (int u = 1; u <= d.tables->unit_count(); ++u) {
            std::optional<int> p = d.estimator.plant_of(u);
            if (!p) continue;
            for (int j = 1; j <= 10; ++j) {
                int c = d.estimator.plant_fuel(*p, j);
                if (c <= 0) continue;
                estimate::FuelEstimate e = d.estimator.fuel(u, c);
                s.tons += e.tons;
                s.kg += e.kg;
                s.part += e.part();
                s.oxid += e.oxid();
                s.elem += e.elem();
            }
        }
        benchmark::DoNotOptimize(s);
    }
}

}  // namespace

// Runs on the program folder that the build lays out from the sample.
int main(int argc, char** argv) {
    const std::string program = QUENTAR_PROGRAM_DIR;
    std::string pattern = (std::filesystem::temp_directory_path() / "quentar-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    benchmark::RegisterBenchmark("BM_NationalReport", BM_NationalReport, program, pattern + "/", 0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_NationalSummaryNoUnitLines", BM_NationalReport, program, pattern + "/", 1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BareEstimateLoop", BM_BareEstimateLoop, program)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return 0;
}

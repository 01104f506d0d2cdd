#pragma once
// Runs the registered benchmarks with the console output, then prints each
// benchmark's time as a multiple of its floor's: with repetitions the
// medians are compared, else the single runs.
//
//   return bench::run_with_ratios(argc, argv, {{"BM_Load", "BM_PlainRead"}});

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A benchmark and the floor it is measured against, by their names, with
// the largest ratio its goal allows (0 for a figure without a goal).
struct FloorPair {
    std::string path;
    std::string floor;
    double goal = 0;
};

class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit FloorRatioReporter(std::vector<FloorPair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.str();
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // A median, once there is one, stands for the repetitions.
            if (median || medians_.count(name) == 0) seconds_[name] = seconds;
            if (median) medians_[name] = true;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const FloorPair& pair : pairs_) {
            auto path = seconds_.find(pair.path), floor = seconds_.find(pair.floor);
            if (path == seconds_.end() || floor == seconds_.end() || floor->second <= 0) continue;
            const double ratio = path->second / floor->second;
            char text[64];
            if (pair.goal > 0)
                std::snprintf(text, sizeof text, "%.2fx (goal <= %.1fx: %s)", ratio, pair.goal,
                              ratio <= pair.goal ? "met" : "missed");
            else
                std::snprintf(text, sizeof text, "%.2fx", ratio);
            GetOutputStream() << pair.path << " / " << pair.floor << " = " << text << "\n";
        }
    }

private:
    std::vector<FloorPair> pairs_;
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> medians_;
};

// Initialises the library from the command line, runs the registered
// benchmarks and prints the ratios; returns the exit code.
inline int run_with_ratios(int argc, char** argv, std::vector<FloorPair> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FloorRatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

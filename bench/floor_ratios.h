#pragma once
// A console reporter that also prints each benchmark's ratio to its floor:
// the median over the repetitions when there are any, else the one run.
//
//     FloorRatios ratios({{"BM_Report", "BM_ReportFloor", 3.0}});
//     benchmark::RunSpecifiedBenchmarks(&ratios);
//     ratios.print();

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct FloorPair {
    std::string measured;
    std::string floor;
    double goal;  // the largest ratio the goal allows
};

class FloorRatios final : public benchmark::ConsoleReporter {
public:
    explicit FloorRatios(std::vector<FloorPair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.str();
            if (!median && medians_.count(name) != 0) continue;
            seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median) medians_[name] = true;
        }
    }

    void print() const {
        for (const FloorPair& p : pairs_) {
            auto m = seconds_.find(p.measured);
            auto f = seconds_.find(p.floor);
            if (m == seconds_.end() || f == seconds_.end() || f->second <= 0) continue;
            const double ratio = m->second / f->second;
            std::printf("%s / %s = %.2fx (goal <= %.1fx: %s)\n", p.measured.c_str(), p.floor.c_str(), ratio, p.goal,
                        ratio <= p.goal ? "met" : "missed");
        }
    }

private:
    std::vector<FloorPair> pairs_;
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> medians_;
};

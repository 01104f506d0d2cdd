// Times the unit-type census on the working files of the build's program
// folder against its bare arithmetic (the same counting and sums into a
// plain array, the same search of the bin table, no report lines), and one
// Monte Carlo range of 2000 draws against the same draws only summed. Each
// pair should stay within a small multiple.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "database/tables.h"
#include "database/working_files.h"
#include "factors/census.h"
#include "factors/monte_carlo.h"
#include "platform/scripted_host.h"

namespace {

const std::string program_folder = std::string(QUENTAR_PROGRAM_DIR);

std::unique_ptr<database::Tables> sample_tables() {
    auto t = std::make_unique<database::Tables>();
    database::preset_idfuel(*t);
    (void)database::load_all(program_folder, *t);
    return t;
}

void BM_Census(benchmark::State& state) {
    std::unique_ptr<database::Tables> t = sample_tables();
    database::ErrorLog log(program_folder);
    for (auto _ : state) {
        database::ReportBuffer report;
        factors::cmdunittype(report, *t, log, platform::Progress::none(), [](std::string_view) {});
        benchmark::DoNotOptimize(report.linecount);
    }
}

// The census's arithmetic alone: the census slot of each unit fuel, the kg
// of each month, the counts, and for each cell with units the search of the
// unit-configuration rows.
void BM_CensusBareLoop(benchmark::State& state) {
    std::unique_ptr<database::Tables> t = sample_tables();
    constexpr std::size_t cells = 51 * 26 * 18 * 13;
    for (auto _ : state) {
        std::vector<float> kg(cells);
        std::vector<int> count(cells);
        std::array<int, 51> codes{};
        double total = 0;
        for (int u = 1; u <= t->unit_count(); ++u) {
            const database::unitcrec& unit = t->unitc(u);
            const database::plantrec& plant = t->plant(t->idunit(u).plantno);
            for (int j = 1; j <= 10; ++j) {
                const int code = plant.fuelno[static_cast<std::size_t>(j)];
                if (code <= 0) continue;
                std::size_t k = 1;
                while (k <= 50 && codes[k] != code && codes[k] != 0) ++k;
                if (k > 50) continue;
                codes[k] = code;
                const std::size_t cell = ((k * 26 + unit.boiler) * 18 + unit.pm) * 13 + unit.so2;
                for (std::size_t f = 1; f <= 4; ++f)
                    for (int month = 1; month <= 12; ++month) {
                        const database::unitcoalrec& use = t->unitcoal(u, month);
                        if (use.fuel[f] != code) continue;
                        const double m = 0.0009072 * use.burn[f] * use.conc[f];
                        kg[cell] = static_cast<float>(kg[cell] + m);
                        total += m;
                    }
                ++count[cell];
            }
        }
        double emitted = 0;
        for (std::size_t f = 1; f <= 25; ++f)
            for (std::size_t b = 1; b <= 25; ++b)
                for (std::size_t m = 1; m <= 17; ++m)
                    for (std::size_t s = 1; s <= 12; ++s) {
                        const std::size_t cell = ((f * 26 + b) * 18 + m) * 13 + s;
                        if (count[cell] <= 0) continue;
                        for (int r = 1; r <= 300; ++r) {
                            const database::binindexrec& row = t->binindex(r);
                            if (row.unitboiler == b && row.unitfuel == codes[f] && row.unitpm == m && row.unitso2 == s) {
                                emitted += kg[cell] * std::min(t->binindex(row.unitcode).efactor, 1.0f);
                                break;
                            }
                        }
                    }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(emitted);
    }
}

// Five candidate bins of 20 samples each, one of them a series bin.
struct Candidates {
    factors::EfSamples samples;
    factors::SelectionTable table;
    Candidates() {
        const int bins[] = {3, 7, 10, 20, 30};
        for (int j = 0; j < 5; ++j) {
            samples(bins[j], 0) = 20;
            for (int k = 1; k <= 20; ++k) samples(bins[j], k) = 0.04f * static_cast<float>(k) + 0.01f * static_cast<float>(j);
            table(1, j + 1, 0) = static_cast<float>(bins[j]);
            table(1, j + 1, 1) = 0.2f;
        }
        samples(10, 21) = 3;
    }
};

void BM_UnitDistribution(benchmark::State& state) {
    Candidates c;
    platform::ScriptedHost host;
    host.randomize();
    for (auto _ : state) benchmark::DoNotOptimize(factors::unitdistribution(c.samples, c.table, 1, 0.1, host));
}

// The same 2000 draws, only summed.
void BM_UnitDistributionBareLoop(benchmark::State& state) {
    Candidates c;
    platform::ScriptedHost host;
    host.randomize();
    for (auto _ : state) {
        const factors::ZTable z = factors::ztable();
        double sum = 0;
        for (int n = 0; n < factors::kDraws; ++n) sum += factors::distribution_draw(c.samples, c.table, 1, 0.1, z, host);
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_Census)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CensusBareLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitDistribution)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitDistributionBareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

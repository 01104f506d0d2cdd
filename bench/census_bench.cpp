// Times the unit-type census on the working files of the build's program
// folder against its floor, the census's own arithmetic without its text
// (below), and one Monte Carlo range of 2000 draws against the same draws
// only summed. The ratios printed at the end are of the medians when run
// with --benchmark_repetitions=5 or more.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/tables.h"
#include "database/working_files.h"
#include "factors/bins.h"
#include "factors/census.h"
#include "factors/monte_carlo.h"
#include "floor_ratio.h"
#include "platform/scripted_host.h"

namespace {

const std::string program_folder = std::string(QUENTAR_PROGRAM_DIR);

std::unique_ptr<database::Tables> sample_tables() {
    auto t = std::make_unique<database::Tables>();
    database::preset_idfuel(*t);
    (void)database::load_all(program_folder, *t);
    return t;
}

// The census's own arithmetic, writing no text: both census tables cleared
// of the cells the last run wrote (the census, too, clears only what was
// written since its last run), each unit fuel's census slot, its monthly mercury into its cell, the coal
// and mercury totals, the fuel use by code and the bituminous use by unit,
// the count in plane 0 and in the capacity plane; the listed cells sorted
// and numbered into plane 4; the burned scan and cell number of every unit
// fuel; and for each listed cell the search of the unit-configuration rows
// and the national sums. The working tables are made once, outside the runs.
struct CensusFloor {
    static constexpr std::size_t kCells = 51 * 26 * 18 * 13;
    std::vector<std::int16_t> count = std::vector<std::int16_t>(kCells * 5);
    std::vector<float> mercury = std::vector<float>(kCells);
    std::vector<float> fuel_use = std::vector<float>(1001);
    std::vector<float> bituminous = std::vector<float>(1501);
    std::vector<std::uint32_t> cells;
    std::vector<std::uint32_t> touched;  // the cells the last run wrote
    CensusFloor() {
        cells.reserve(kCells);
        touched.reserve(kCells);
    }
};

std::size_t cell_of(std::size_t k, int b, int m, int s) {
    return ((k * 26 + static_cast<std::size_t>(b)) * 18 + static_cast<std::size_t>(m)) * 13 +
           static_cast<std::size_t>(s);
}

[[gnu::noinline]] double census_floor(const database::Tables& t, CensusFloor& f) {
    for (const std::uint32_t c : f.touched) {
        std::fill_n(f.count.begin() + static_cast<std::ptrdiff_t>(c) * 5, 5, std::int16_t{0});
        f.mercury[c] = 0;
    }
    std::memset(f.fuel_use.data(), 0, f.fuel_use.size() * sizeof f.fuel_use[0]);
    std::memset(f.bituminous.data(), 0, f.bituminous.size() * sizeof f.bituminous[0]);
    f.cells.clear();
    std::array<int, 51> codes{};
    double coal = 0, total = 0;
    const int units = t.unit_count();
    for (int u = 1; u <= units; ++u) {
        const int p = t.idunit(u).plantno;
        if (!decltype(t.plant)::in_bounds(p)) continue;
        const database::unitcrec& unit = t.unitc(u);
        const int cls = unit.mw > 600 ? 3 : unit.mw > 100 ? 2 : 1;
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            const int code = t.plant(p).fuelno[static_cast<std::size_t>(j)];
            if (code <= 0) continue;
            std::size_t k = 1;
            while (k <= 50 && codes[k] != code && codes[k] != 0) ++k;
            if (k > 50) continue;
            codes[k] = code;
            const std::size_t cell = cell_of(k, unit.boiler, unit.pm, unit.so2);
            for (std::size_t s = 1; s <= 4; ++s)
                for (int month = 1; month <= database::kMonths; ++month) {
                    const database::unitcoalrec& use = t.unitcoal(u, month);
                    if (use.fuel[s] != code) continue;
                    const double kg = 0.0009072 * use.burn[s] * use.conc[s];
                    f.mercury[cell] = static_cast<float>(f.mercury[cell] + kg);
                    total += kg;
                    coal += use.burn[s];
                    if (code <= 1000) f.fuel_use[static_cast<std::size_t>(code)] += use.burn[s];
                    if (code == 203) f.bituminous[static_cast<std::size_t>(u)] += use.burn[s];
                }
            if (f.count[cell * 5] == 0) f.cells.push_back(static_cast<std::uint32_t>(cell));
            ++f.count[cell * 5];
            ++f.count[cell * 5 + static_cast<std::size_t>(cls)];
        }
    }
    // The listed cells (fuel slots 1 to 25, no category 0) in their order,
    // which the cell index gives, numbered in plane 4.
    f.touched.assign(f.cells.begin(), f.cells.end());
    std::erase_if(f.cells, [](std::uint32_t c) {
        const std::uint32_t s = c % 13, m = c / 13 % 18, b = c / (13 * 18) % 26, k = c / (13 * 18 * 26);
        return k > 25 || b == 0 || m == 0 || s == 0;
    });
    std::sort(f.cells.begin(), f.cells.end());
    std::int16_t number = 0;
    for (std::uint32_t c : f.cells) f.count[c * 5 + 4] = ++number;
    // The listing of units: whether each unit burned each plant fuel, and its cell's number.
    long numbers = 0;
    for (int u = 1; u <= units; ++u) {
        const int p = t.idunit(u).plantno;
        if (!decltype(t.plant)::in_bounds(p)) continue;
        const database::unitcrec& unit = t.unitc(u);
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            const int code = t.plant(p).fuelno[static_cast<std::size_t>(j)];
            if (code <= 0) continue;
            bool burned = false;
            for (int month = 1; month <= database::kMonths && !burned; ++month)
                for (std::size_t s = 1; s <= 4; ++s) burned = burned || t.unitcoal(u, month).fuel[s] == code;
            if (!burned) continue;
            std::size_t k = 1;
            while (k <= 50 && codes[k] != code) ++k;
            if (k <= 50) numbers += f.count[cell_of(k, unit.boiler, unit.pm, unit.so2) * 5 + 4];
        }
    }
    // The bin listing: each listed cell's row, found through an index of the
    // configuration rows made once per run (the census's own listing searches
    // a sorted list of them), its factor and emitted mercury. The index's
    // small table is the one allocation of a run.
    const factors::ConfigurationIndex rows(t.binindex);
    double emitted = 0, in_coal = 0;
    for (std::uint32_t c : f.cells) {
        const int s = static_cast<int>(c % 13), m = static_cast<int>(c / 13 % 18),
                  b = static_cast<int>(c / (13 * 18) % 26);
        const int code = codes[c / (13 * 18 * 26)];
        if (const std::optional<int> r = rows.row(code, b, s, m)) {
            const float emf = std::min(t.binindex(t.binindex(*r).unitcode).efactor, 1.0f);
            emitted += static_cast<double>(f.mercury[c] * emf);
            in_coal += f.mercury[c];
        }
    }
    return coal + total + emitted + in_coal + static_cast<double>(numbers);
}

[[gnu::noinline]] void census_once(database::ReportBuffer& report, database::Tables& t, database::ErrorLog& log) {
    factors::cmdunittype(report, t, log, platform::Progress::none(), [](std::string_view) {});
}

void BM_Census(benchmark::State& state) {
    std::unique_ptr<database::Tables> t = sample_tables();
    database::ErrorLog log(program_folder, database::ErrorLog::Kept::unwritten);
    database::ReportBuffer report;
    for (auto _ : state) {
        census_once(report, *t, log);
        benchmark::DoNotOptimize(report.linecount);
    }
}

void BM_CensusFloor(benchmark::State& state) {
    std::unique_ptr<database::Tables> t = sample_tables();
    CensusFloor f;
    for (auto _ : state) benchmark::DoNotOptimize(census_floor(*t, f));
}

// Five candidate bins of 20 samples each, one of them a series bin.
struct Candidates {
    factors::EfSamples samples;
    factors::SelectionTable table;
    Candidates() {
        const int bins[] = {3, 7, 10, 20, 30};
        for (int j = 0; j < 5; ++j) {
            samples(bins[j], 0) = 20;
            for (int k = 1; k <= 20; ++k)
                samples(bins[j], k) = 0.04f * static_cast<float>(k) + 0.01f * static_cast<float>(j);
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
        for (int n = 0; n < factors::kDraws; ++n)
            sum += factors::distribution_draw(c.samples, c.table, 1, 0.1, z, host);
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_Census)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CensusFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitDistribution)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitDistributionBareLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::run_with_ratios(
        argc, argv,
        {{"BM_Census", "BM_CensusFloor", 2.0}, {"BM_UnitDistribution", "BM_UnitDistributionBareLoop", 2.0}});
}

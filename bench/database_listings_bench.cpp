// Times the longest database listing, the unit specifications with plants
// (a row for each plant fuel of every unit), on the sample's program folder
// against the bare loop over its records: the same fields read and the same
// tons summed, writing no line. The ratio printed at the end is of the
// medians when run with --benchmark_repetitions=5 or more.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "database/working_files.h"
#include "floor_ratio.h"
#include "reports/database_listings.h"

namespace {

struct Loaded {
    std::unique_ptr<database::Tables> tables = std::make_unique<database::Tables>();
    Loaded() { (void)database::load_all(QUENTAR_PROGRAM_DIR, *tables); }
};

[[gnu::noinline]] void listing_once(const database::Tables& t, const database::Options& options,
                                    database::ReportBuffer& report) {
    reports::cmdunitspecsplus(t, options, report);
}

void BM_UnitSpecificationsWithPlants(benchmark::State& state) {
    Loaded d;
    database::Options options;
    database::ReportBuffer report;
    for (auto _ : state) {
        listing_once(*d.tables, options, report);
        benchmark::DoNotOptimize(report.linecount);
    }
    state.counters["lines"] = report.linecount;
}

// The fields the listing reads: the unit's id and plant, the plant's name,
// code and fuels, the tons of each fuel, and the names of the fuel's parts.
struct ListingSums {
    std::size_t chars = 0;
    double tons = 0;
};

[[gnu::noinline]] ListingSums bare_listing(const database::Tables& t) {
    ListingSums s;
    for (int u = 1; u <= t.unit_count(); ++u) {
        const int p = t.idunit(u).plantno;
        const database::plantrec* plant = p >= 1 ? t.plant.find(p) : nullptr;
        const database::idplantrec* idplant = p >= 1 ? t.idplant.find(p) : nullptr;
        s.chars += t.idunit(u).unitname.view().size();
        if (idplant != nullptr) s.chars += idplant->name.view().size() + idplant->pfcode.view().size();
        for (int k = 1; plant != nullptr && k <= database::kPlantFuelSlots; ++k) {
            const int f = plant->fuelno[static_cast<std::size_t>(k)];
            if (f <= 0) continue;
            float sum = 0;
            for (std::size_t slot = 1; slot <= 4; ++slot)
                for (int m = 1; m <= database::kMonths; ++m) {
                    const database::unitcoalrec& month = t.unitcoal(u, m);
                    if (month.fuel[slot] == f) sum += month.burn[slot];
                }
            s.tons += sum;
            const database::idfuelrec* first = t.idfuel.find(f / 100);
            const database::idfuelrec* second = t.idfuel.find(f % 100);
            if (first != nullptr) s.chars += first->name.view().size();
            if (second != nullptr) s.chars += second->name.view().size();
        }
    }
    return s;
}

void BM_BareListingLoop(benchmark::State& state) {
    Loaded d;
    for (auto _ : state) {
        ListingSums s = bare_listing(*d.tables);
        benchmark::DoNotOptimize(s);
    }
}

}  // namespace

BENCHMARK(BM_UnitSpecificationsWithPlants)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareListingLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv, {{"BM_UnitSpecificationsWithPlants", "BM_BareListingLoop", 3.0}});
}

// Times the whole national report on the sample's program folder (the
// estimate and every line, without the message boxes) against its floor:
// all of the report's arithmetic, writing no text. The floor resets the
// plant emissions, tells each plant's cogeneration once, indexes the bin
// table's configuration rows once per run as the report does and finds each
// unit fuel's configuration row through that index, sums its months into
// the unit, national, cogeneration and coal-with-mercury sums, and makes the
// pass over the months without mercury. Run it with --benchmark_repetitions=5
// or more: the ratios printed at the end are of the medians.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/error_log.h"
#include "database/working_files.h"
#include "estimate/national_report.h"
#include "factors/bins.h"
#include "floor_ratio.h"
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

struct Run {
    Loaded& d;
    database::Options options;
    database::ReportBuffer report;
    SilentHost host;
    database::ErrorLog errorlog;
    estimate::PlantEmissions plantemissions;
    Run(Loaded& loaded, const std::string& scratch, int variant)
        : d(loaded), errorlog(scratch, database::ErrorLog::Kept::unwritten) {
        options.reportvariant = static_cast<database::ReportVariant>(variant);
    }
};

// One report, out of line so that callgrind counts its instructions apart.
[[gnu::noinline]] estimate::NationalTotals national_report_once(Run& r) {
    return estimate::national_report(r.d.estimator, r.options, {r.report, r.host, platform::Progress::none()},
                                     r.errorlog, r.plantemissions);
}

// variant 0 is the full report; variant 1, the summary, writes no unit
// line, so the two apart show what the lines cost.
void BM_NationalReport(benchmark::State& state, const std::string& program, const std::string& scratch, int variant) {
    Loaded d(program);
    Run r(d, scratch, variant);
    for (auto _ : state) {
        estimate::NationalTotals s = national_report_once(r);
        benchmark::DoNotOptimize(s);
    }
    state.counters["lines"] = r.report.linecount;
    state.counters["units"] = d.tables->unit_count();
}

// The plain tests of a plant code: no "-", and a leading number above 10001
// or "AESHI" anywhere.
bool cogeneration(std::string_view code) {
    if (code.find('-') != std::string_view::npos) return false;
    std::size_t i = 0;
    while (i < code.size() && code[i] == ' ') ++i;
    long number = 0;
    while (i < code.size() && code[i] >= '0' && code[i] <= '9' && number <= 100000)
        number = number * 10 + (code[i++] - '0');
    return number > 10001 || code.find("AESHI") != std::string_view::npos;
}

struct FloorSums {
    double tons = 0, kg = 0, cogen_tons = 0, cogen_kg = 0, part = 0, oxid = 0, elem = 0, unit_sums = 0;
    float with_hg = 0, without_hg = 0;
    int cogen_units = 0, other_units = 0, months_logged = 0;
};

// All of the report's arithmetic without its text.
[[gnu::noinline]] FloorSums national_floor(const database::Tables& t, estimate::PlantEmissions& plantemissions,
                                           std::vector<signed char>& cogen) {
    FloorSums s;
    for (int p = 1; p <= database::kPlants; ++p)
        for (int c = 1; c <= 3; ++c) plantemissions(p, c) = 0;
    std::fill(cogen.begin(), cogen.end(), static_cast<signed char>(-1));
    // The rows' configurations do not change during a report: index them once.
    const factors::ConfigurationIndex rows(t.binindex);
    const int n = t.unit_count();
    for (int u = 1; u <= n; ++u) {
        const int p = t.idunit(u).plantno;
        if (!t.plant.in_bounds(p) || !t.idplant.in_bounds(p)) continue;
        signed char& known = cogen[static_cast<std::size_t>(p)];
        if (known < 0) known = cogeneration(t.idplant(p).pfcode.view()) ? 1 : 0;
        ++(known == 1 ? s.cogen_units : s.other_units);
        const database::unitcrec& unit = t.unitc(u);
        const database::plantrec& plant = t.plant(p);
        double unit_part = 0, unit_oxid = 0, unit_elem = 0, unit_kg = 0;
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            const int code = plant.fuelno[static_cast<std::size_t>(j)];
            if (code <= 0) continue;
            // The configuration row of the unit fuel, or bin 90 with factor 1.
            double factor = 1;
            factors::Speciation f{1, 1, 1};
            if (!((unit.so2 >= 1 && unit.so2 <= 3) && (unit.pm == 15 || unit.pm == 16))) {
                const std::optional<int> row = rows.row(code, unit.boiler, unit.so2, unit.pm);
                const int bin = row ? t.binindex(*row).unitcode : factors::kNoBin;
                const database::binindexrec& entry = t.binindex(bin);
                factor = bin == factors::kNoBin ? 1.0 : std::min(entry.efactor, 1.0f);
                f = {entry.specpart, entry.specoxid, entry.specelem};
            }
            double tons = 0, kg = 0;
            for (std::size_t k = 1; k <= 4; ++k)
                for (int m = 1; m <= database::kMonths; ++m) {
                    const database::unitcoalrec& month = t.unitcoal(u, m);
                    if (month.fuel[k] != code) continue;
                    const float burn = month.burn[k];
                    const float ppm = month.conc[k];
                    (ppm == 0 ? s.without_hg : s.with_hg) += burn;
                    tons += burn;
                    kg += factor * (0.0009072 * burn * ppm);
                }
            unit_part += f.part * kg;
            unit_oxid += f.oxid * kg;
            unit_elem += f.elem * kg;
            unit_kg += kg;
            s.part += f.part * kg;
            s.oxid += f.oxid * kg;
            s.elem += f.elem * kg;
            s.tons += tons;
            s.kg += kg;
            if (known == 1) {
                s.cogen_tons += tons;
                s.cogen_kg += kg;
            }
        }
        s.unit_sums += unit_part + unit_oxid + unit_elem + unit_kg;
    }
    // The months with burn while none of the unit's burn so far had mercury.
    for (int u = 1; u <= n; ++u) {
        const int p = t.idunit(u).plantno;
        if (!t.plant.in_bounds(p) || !t.idplant.in_bounds(p)) continue;
        double burned = 0, loading = 0;
        for (int m = 1; m <= database::kMonths; ++m) {
            const database::unitcoalrec& month = t.unitcoal(u, m);
            for (std::size_t k = 1; k <= 4; ++k) {
                burned += month.burn[k];
                loading += static_cast<double>(month.burn[k]) * month.conc[k];
            }
            if (burned > 0 && loading == 0) ++s.months_logged;
        }
    }
    return s;
}

void BM_NationalFloor(benchmark::State& state, const std::string& program) {
    Loaded d(program);
    estimate::PlantEmissions plantemissions;
    std::vector<signed char> cogen(database::kPlants + 1);
    for (auto _ : state) {
        FloorSums s = national_floor(*d.tables, plantemissions, cogen);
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
    benchmark::RegisterBenchmark("BM_NationalFloor", BM_NationalFloor, program)->Unit(benchmark::kMillisecond);
    const int rc = bench::run_with_ratios(
        argc, argv,
        {{"BM_NationalReport", "BM_NationalFloor", 3.0}, {"BM_NationalSummaryNoUnitLines", "BM_NationalFloor", 3.0}});
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return rc;
}

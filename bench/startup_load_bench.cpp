// Times the start-up load of all 22 working files, those of the program
// folder built from the sample and those of a full-size database, against
// the floor of opening the same files and reading their bytes with plain
// read() calls into one buffer, so that the cost of decoding the records
// shows apart from the cost of the file system.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/tables.h"
#include "database/working_files.h"
#include "floor_ratio.h"

namespace {

using namespace database;

constexpr int plants = 460;
constexpr int units = 1140;
constexpr int analyses = 36000;

// A full-size database: every unit with all 13 months of fuel use filled.
std::unique_ptr<Tables> full_size() {
    auto t = std::make_unique<Tables>();
    preset_idfuel(*t);
    for (int f = 1; f <= 100; ++f) t->idfuel(f).name = "FUEL " + std::to_string(f);
    t->set_plant_count(plants);
    for (int p = 1; p <= plants; ++p) {
        plantrec& pr = t->plant(p);
        pr.index = static_cast<Integer>(p);
        pr.name = "PLANT " + std::to_string(p);
        pr.state = "OH";
        for (int m = 0; m <= 12; ++m)
            for (int j = 1; j <= 10; ++j) pr.mercury[m][j] = 0.01f * static_cast<float>(m + j);
        for (int j = 1; j <= 10; ++j) pr.fuelno[j] = static_cast<Integer>(100 + j);
        t->idplant(p).pfcode = "P" + std::to_string(p);
        t->idplant(p).name = pr.name.str().substr(0, 20);
    }
    t->set_unit_count(units);
    for (int u = 1; u <= units; ++u) {
        int p = (u - 1) % plants + 1;
        t->unitc(u).plantno = static_cast<Integer>(p);
        t->unitc(u).boilerid = "UNIT " + std::to_string(u);
        t->unitc(u).mw = 100.0f + static_cast<float>(u % 700);
        t->unitc(u).description = "COAL FIRED BOILER";
        t->idunit(u).plantno = static_cast<Integer>(p);
        t->idunit(u).unitname = std::to_string(u);
        int k = (u - 1) / plants + 1;
        t->idplant(p).units[static_cast<std::size_t>(k)] = static_cast<Integer>(u);
        for (int m = 0; m <= 12; ++m) {
            unitcoalrec& c = t->unitcoal(u, m);
            for (int s = 1; s <= 4; ++s) {
                c.fuel[static_cast<std::size_t>(s)] = static_cast<Integer>(100 + s);
                c.burn[static_cast<std::size_t>(s)] = 1000.0f * static_cast<float>(s + m);
                c.conc[static_cast<std::size_t>(s)] = 0.1f;
                c.count[static_cast<std::size_t>(s)] = 3;
            }
        }
    }
    t->set_lastunit(units);
    t->set_meas_count(analyses);
    for (int r = 1; r <= analyses; ++r) {
        measrec& m = t->meas(r);
        m.plantno = static_cast<Integer>((r - 1) % plants + 1);
        m.year = 1999;
        m.month = static_cast<Integer>((r - 1) % 12 + 1);
        m.fuel = 102;
        m.mercury = 0.05f + 0.0001f * static_cast<float>(r % 1000);
    }
    t->set_owner_count(400);
    t->set_operator_count(400);
    for (int k = 1; k <= 400; ++k) {
        t->owner(k).name = "OWNER " + std::to_string(k);
        t->operator_(k).name = "OPERATOR " + std::to_string(k);
    }
    t->set_coalsupply_count(1000);
    for (int k = 1; k <= 1000; ++k) t->coalsupply(k).name1 = "SUPPLIER " + std::to_string(k);
    t->set_test_count(400);
    for (int k = 1; k <= 400; ++k) t->test(k).testsite = "SITE " + std::to_string(k);
    for (int e = 0; e <= kBinRows; ++e) t->binindex(e).efactor = 0.5f;
    for (int i = 1; i <= kCategories; ++i)
        for (int j = 0; j <= 2; ++j) t->emfactor(i, j).efname = "CATEGORY " + std::to_string(i);
    for (int k = 1; k <= 250; ++k) {
        t->boilers(k) = "BOILER " + std::to_string(k);
        t->pms(k) = "PM " + std::to_string(k);
        t->scrubs(k) = "SCRUB " + std::to_string(k);
        t->noxs(k) = "NOX " + std::to_string(k);
    }
    set_name_count(t->boilers, 250);
    set_name_count(t->pms, 250);
    set_name_count(t->scrubs, 250);
    set_name_count(t->noxs, 250);
    // The census has one cell per distinct (fuel slot, boiler, particulate,
    // SO2) of the units, so a full-size one holds at most a cell for each
    // unit and fuel; fill one for each.
    for (int a = 1; a <= 20; ++a) t->bincount(a, 0, 0, 0, 0) = static_cast<Integer>(100 + a);
    for (int u = 1; u <= units; ++u)
        for (int s = 0; s < 2; ++s) {
            int a = (u + s) % 20 + 1, b = u % 25 + 1, c = (u / 25) % 17 + 1, d = (u / 425) % 12 + 1;
            t->bincount(a, b, c, d, 0) += 1;
            t->binmercury(a, b, c, d) += 12.5f * static_cast<float>(b);
        }
    return t;
}

void BM_LoadAllWorkingFiles(benchmark::State& state, const std::string& folder) {
    auto t = std::make_unique<Tables>();
    for (auto _ : state) {
        LoadReport report = load_all(folder, *t);
        benchmark::DoNotOptimize(report);
    }
}

// The floor: each file opened and read to its end with read() into one
// buffer, kept from file to file and as large as the largest.
void BM_PlainRead(benchmark::State& state, const std::string& folder) {
    std::vector<std::string> paths;
    std::size_t largest = 0;
    for (WorkingFile f : load_order) {
        paths.push_back(folder + std::string(file_name(f)));
        std::error_code ec;
        largest = std::max<std::size_t>(largest, std::filesystem::file_size(paths.back(), ec));
    }
    // The kernel copies a file much more slowly into memory that starts a
    // little past a page boundary, where a large heap block starts: the
    // floor's buffer starts on a page, as the program's does.
    constexpr std::size_t page = 4096;
    const std::size_t size = (largest + 1 + page - 1) / page * page;
    const std::unique_ptr<char, decltype(&std::free)> buffer(static_cast<char*>(std::aligned_alloc(page, size)),
                                                             &std::free);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& path : paths) {
            int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            ssize_t n = 0;
            while ((n = ::read(fd, buffer.get(), largest + 1)) > 0) total += static_cast<std::size_t>(n);
            ::close(fd);
        }
        benchmark::DoNotOptimize(total);
        benchmark::ClobberMemory();
    }
}

// Each working file alone, to show where the load spends its time.
void BM_LoadOne(benchmark::State& state, const std::string& folder) {
    auto t = std::make_unique<Tables>();
    auto f = load_order[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(file_name(f)));
    for (auto _ : state) {
        LoadReport report = load_file(f, folder, *t);
        benchmark::DoNotOptimize(report);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string sample_folder = QUENTAR_PROGRAM_DIR;
    std::string pattern = (std::filesystem::temp_directory_path() / "quentar-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    const std::string folder = pattern + "/";
    auto t = full_size();
    bool saved = !cmdsaveallupdate(folder, *t).error && !save_file(WorkingFile::partfactors1, folder, *t) &&
                 !save_file(WorkingFile::partfactors2, folder, *t);
    int rc = 1;
    if (saved) {
        benchmark::RegisterBenchmark("BM_LoadSample", BM_LoadAllWorkingFiles, sample_folder)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_PlainReadSample", BM_PlainRead, sample_folder)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_LoadFullSize", BM_LoadAllWorkingFiles, folder)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_PlainReadFullSize", BM_PlainRead, folder)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_LoadOne", BM_LoadOne, sample_folder)
            ->DenseRange(0, 21)
            ->Unit(benchmark::kMicrosecond);
        rc = bench::run_with_ratios(
            argc, argv, {{"BM_LoadSample", "BM_PlainReadSample", 2.0}, {"BM_LoadFullSize", "BM_PlainReadFullSize"}});
    } else {
        std::fprintf(stderr, "could not write the working files\n");
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return rc;
}

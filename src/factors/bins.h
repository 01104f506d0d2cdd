#pragma once
// Bins: a unit fuel's bin, emission modification factor (mercury out over
// mercury in) and species fractions, and the boiler type and NOx index that
// a boiler/NOx category has in the bin configuration table.
// Bins 0 to 44 get their factors from test runs, 45 is the unity bin and 90
// stands for a configuration that no unit-configuration row lists.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "factors/table_types.h"

namespace factors {

inline constexpr int kUnityBin = 45;
inline constexpr int kNoBin = 90;

// Particulate, oxidized and elemental fractions of the emitted mercury.
struct Speciation {
    float part = 0;
    float oxid = 0;
    float elem = 0;
    friend bool operator==(const Speciation&, const Speciation&) = default;
};

// The test-run factors of each bin 0 to 50: column 0 the number stored (at
// most 20), columns 1 to 20 the factors, column 21 the partner bin of a
// series bin.
using EfSamples = database::BoundedTable<float, 50, 21>;

// What the last bin listing found: 0 the number of listed runs, 1 their mean
// factor, 2 the sample standard deviation, 3 to 5 always 0.
using BinStats = std::array<float, 6>;

// The factors of the runs that the last bin listing listed, in listing
// order, and whether its runs were the last control of a series.
struct ListedRuns {
    std::vector<double> factors;
    bool last_control = false;
};

// The confidence limits of the bin estimated last: element 1 the mean, 2 the
// upper and 3 the lower limit; the other elements stay 0.
using BinLimits = std::array<float, 101>;

// The factor engine's state that lives from one call to the next.
struct FactorState {
    Speciation unitspeciation;  // fractions of the bin last looked up
    EfSamples efsamples;
    BinStats binstats{};
    ListedRuns listed;
    BinLimits binlimits{};
};

struct LookupOptions {
    int calcmethod = 100;       // 100 the bin method
    bool truncate_at_1 = true;  // "Truncate distribution at 1" checked
};

class ConfigurationIndex;

struct UnitBin {
    double hgout = 0;
    double factor = 0;
    // Not given by the calculation methods other than 100; the caller's bin stays.
    std::optional<int> bin;
    // Not given when the lookup leaves unitspeciation as it was.
    std::optional<Speciation> speciation;
};

// The bin, factor, emitted mercury and fractions of one unit fuel. In order:
// the fixed units (961 bin 44, 203 bin 42, 676 and 999 bin 41, 67 with fuel
// code 212 bin 3); the unity bin 45 for SO2 category 1 to 3 with particulate
// category 15 or 16, which also rewrites bin row 45 to factor and fractions
// 1; with the bin method the first unit-configuration row 1 to 300 equal in
// fuel code and the three categories, else bin 90 with factor 1 and bin 90's
// stored fractions. A bin's stored factor above 1 is used as 1 while
// truncate_at_1 holds, and stays stored. The other methods model the controls
// on the boiler row's split and cap the emitted mercury at the mercury in;
// with mercury in 0 they give factor 0 and no fractions. Pass unit 0 for a
// configuration that is no unit of the database. `rows`, when given, is an
// index of binindex's rows as they stand, which finds the row sooner.
[[nodiscard]] UnitBin unitbinfactor(BinindexTable& binindex, const EmfactorTable& emfactor,
                                    const LookupOptions& options, double hgin, int fuel, int boiler, int so2, int pm,
                                    int unit, const ConfigurationIndex* rows = nullptr);

// The first unit-configuration row (1 to 300) that lists the fuel code and
// the three categories; none when no row does. A row that names bin 90
// answers a lookup as no row would (bin 90, factor 1, bin 90's fractions).
[[nodiscard]] std::optional<int> configuration_row(const BinindexTable& binindex, int fuel, int boiler, int so2,
                                                   int pm);

// The first unit-configuration row of each configuration that rows 1 to 300
// list, for a run of lookups over rows whose configurations do not change
// meanwhile (a report): it answers as configuration_row does, in a few steps
// instead of a pass over the rows. Build it again once a row is changed.
class ConfigurationIndex {
public:
    explicit ConfigurationIndex(const BinindexTable& binindex);
    [[nodiscard]] std::optional<int> row(int fuel, int boiler, int so2, int pm) const;

private:
    // Open addressing over twice as many slots as there are rows; a slot
    // holds a configuration and its row, row 0 marking an empty slot.
    struct Slot {
        std::uint64_t key = 0;
        int row = 0;
    };
    static constexpr std::size_t kSlots = 1024;
    [[nodiscard]] static std::size_t start_of(std::uint64_t key);
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
};

// Makes row r the unit-configuration row of the configuration, naming bin 90,
// so that every lookup gives after it what it gave before it. The reports
// that add a row for a configuration no row lists use it: a row keeping the
// bin it held (0 in a row never filled) would turn a later estimate of that
// configuration from bin 90 and factor 1 into that bin and its factor.
void add_configuration_row(BinindexTable& binindex, int r, int fuel, int boiler, int pm, int so2);

// The factor that the listings of the census cells give bin b: 1 for bin 90,
// as a lookup gives it; else the bin's stored factor, used as 1 above 1 while
// truncate_at_1 holds.
[[nodiscard]] float listed_factor(const BinindexTable& binindex, int bin, bool truncate_at_1);

// Keeps the result of a lookup in the caller's variables as the system does:
// the bin and unitspeciation change only where the lookup gives them.
void keep_lookup(const UnitBin& result, int& bin, Speciation& unitspeciation);

// The boiler type (0 "CONV/PC", 1 "CYCLONE", 2 "STOKER", 3 "FBC", 4 "COAL GAS")
// of a boiler/NOx category; 15, 0 and negative categories give index back.
[[nodiscard]] int boilertype(int code, int index);

// The NOx index ("NOX", "NOX/SCR", "NOX/SNCR", "NONOX") of a boiler/NOx
// category; an unlisted category gives index back, except that 4 and 5 fold
// to 1 and 2.
[[nodiscard]] int noxtype(int code, int index);

}  // namespace factors

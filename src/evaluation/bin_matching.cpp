/*
 * Finds the bin for a furnace configuration, by exact comparison or by the closest score, and
 * tells whether a test run stands behind a bin. scanbins brings the codes onto those of the table
 * with normalise, multiplies five weights per row and ranks the rows with best_row. manualscan and
 * tested_runs read the database tables instead, and checkbinnumbermatch compares its configuration
 * with the runs. No state is kept here; the ranks go into the caller's BinMatches, whose slot must
 * be set before scanbins runs.
 */
#include "evaluation/bin_matching.h"

#include <string>

#include "factors/bins.h"
#include "platform/strings.h"

namespace evaluation {
namespace {

// Sizes the score array and bounds the loops over it, so a table with more rows, up to
// BinTable::kLastRow, cannot write past the array.
constexpr int kScoredRows = 55;

struct Normalised {
    int fuel, boiler, nox, so2, pm;
};

// The codes of a configuration mapped onto those the table uses.
Normalised normalise(int fuel, int boiler, int nox, int so2, int pm) {
    // The order of the steps matters: particulate 0 and 16 must be 15, and SO2 6 must be 1, before
    // the SO2 1 block. SO2 6 with particulate 0 becomes 1 and 15, then 3 and 8. With particulate
    // 1, SO2 1 stays as it is.
    Normalised n{fuel, boiler, nox, so2, pm};
    if (n.pm == 16 || n.pm == 0) n.pm = 15;
    if (n.so2 == 6) n.so2 = 1;
    if (n.so2 == 1) {
        if (n.pm == 8) {
            n.so2 = 3;
        } else if (n.pm == 6 || n.pm == 15 || n.pm == 10) {
            n.pm = 8;
            n.so2 = 3;
        }
    }
    if (n.so2 == 2 || n.so2 == 4 || n.so2 == 7 || n.so2 == 0) n.so2 = 3;
    switch (n.pm) {
        case 3:
        case 11:
        case 13: n.pm = 2; break;
        case 7:
        case 9:
        case 12:
        case 14: n.pm = 1; break;
        case 10: n.pm = 8; break;
        default: break;
    }
    if (n.fuel == 1 || n.fuel == 6 || n.fuel == 10 || n.fuel == 12) n.fuel = 3;
    return n;
}

double so2_weight(int row_so2, int row_pm, const Normalised& n) {
    if (row_so2 == n.so2) return 1;
    if (row_so2 == 3 && row_pm == 2 && n.so2 == 5) return 0.9;
    if (row_so2 == 5 && n.so2 == 10) return 0.2;
    return 0.01;
}

double pm_weight(int row_pm, const Normalised& n) {
    if (row_pm == n.pm) return 1;
    if (row_pm == 2 && n.so2 == 5 && n.pm == 15) return 0.7;
    if (row_pm == 5 && n.pm == 2) return 0.9;
    if (row_pm == 2 && n.pm == 5) return 0.9;
    return 0.01;
}

double fuel_weight(int row_fuel, const Normalised& n) {
    int f = n.fuel;
    if (row_fuel == f) return 1;
    struct Pair {
        int row, fuel;
        double weight;
    };
    // Rows 5 : 4 take their weight from the particulate category first.
    if (row_fuel == 14 && f == 4) return 0.7;
    // Particulate codes other than 1, 2 and 5 fall through to the 0.7 of the pair {5, 4} below.
    if (row_fuel == 5 && f == 4) {
        if (n.pm == 1) return 0.3;
        if (n.pm == 2 || n.pm == 5) return 0.2;
    }
    // The pairs are one-way: a row of fuel 17 scores 0.7 for fuel 3, but a row of fuel 3 scores
    // 0.1 for fuel 17.
    static constexpr Pair pairs[] = {{14, 16, 0.8}, {15, 3, 0.7},  {16, 4, 0.7}, {5, 4, 0.7},
                                     {17, 3, 0.7},  {17, 18, 0.7}, {3, 18, 0.9}, {3, 7, 0.6},
                                     {17, 7, 0.6},  {5, 3, 0.4},   {5, 7, 0.4},  {4, 3, 0.5}};
    for (const Pair& p : pairs)
        if (p.row == row_fuel && p.fuel == f) return p.weight;
    return 0.1;
}

double boiler_weight(int row_boiler, int b) {
    if (row_boiler == b) return 1;
    if ((row_boiler == 2 && b == 0) || (row_boiler == 0 && b == 2) || (row_boiler == 0 && b == 1) ||
        (row_boiler == 1 && b == 0))
        return 0.5;
    if ((row_boiler == 3 && b == 0) || (row_boiler == 0 && b == 3)) return 0.2;
    return 0.15;
}

double nox_weight(int row_nox, int x) {
    if (row_nox == x) return 1;
    if ((row_nox == 0 && x == 3) || (row_nox == 3 && x == 0)) return 0.9;
    if ((row_nox == 1 && x == 4) || (row_nox == 4 && x == 1) || (row_nox == 2 && x == 5) || (row_nox == 5 && x == 2))
        return 1;
    return 0.6;
}

// The first row with the strictly highest desirability, row 1 when all tie.
int best_row(const std::array<float, kScoredRows + 1>& d) {
    int best = 1;
    for (int r = 1; r <= kScoredRows; ++r)
        if (d[r] > d[best]) best = r;
    return best;
}

}  // namespace

// Differs from normalise: particulate 5 becomes 2 here but keeps its code there, while 11 stays
// here and becomes 2 there. SO2 7 ends as 2 here and as 3 there.
CoarseCodes collapse(int s1, int p1) {
    CoarseCodes c{s1, p1};
    switch (s1) {
        case 6: c.so2 = 1; break;
        case 4:
        case 0:
        case 8: c.so2 = 3; break;
        case 7: c.so2 = 2; break;
        default: break;
    }
    switch (p1) {
        case 0:
        case 16: c.pm = 15; break;
        case 3:
        case 13:
        case 5: c.pm = 2; break;
        case 7:
        case 12:
        case 14:
        case 9: c.pm = 1; break;
        case 10: c.pm = 8; break;
        default: break;
    }
    return c;
}

int fuelto(int fuellong) {
    switch (fuellong) {
        case 1:
        case 6:
        case 7:
        case 10:
        case 12: return 3;
        case 9:
        case 11: return 8;
        default: return fuellong;
    }
}

bool scan_finds_no_control(int scrubi, int pmi) {
    // Goes through the same normalise as scanbins, so the two agree; the three zeros have no
    // influence on the SO2 and particulate codes. SO2 0 with particulate 0 gives 3 and 15, so
    // true; SO2 6 with particulate 0 gives 3 and 8, so false.
    Normalised n = normalise(0, 0, 0, scrubi, pmi);
    return n.so2 == 3 && n.pm == 15;
}

int scanbins(const BinTable& bintable, BinMatches& binmatches, int fueli, int bn1i, int bn2i, int scrubi, int pmi) {
    if (scan_finds_no_control(scrubi, pmi)) return 0;
    Normalised n = normalise(fueli, bn1i, bn2i, scrubi, pmi);
    // Particulate 1 with SO2 5 is scored as 15 and 10, which matches the two rows of bin 17 on
    // both codes; particulate 2 with SO2 5 is scored as 15 and 5.
    if (n.pm == 2 && n.so2 == 5) {
        n.pm = 15;
    } else if (n.pm == 1 && n.so2 == 10) {
        n.pm = 15;
    } else if (n.pm == 1 && n.so2 == 5) {
        n.pm = 15;
        n.so2 = 10;
    }

    std::array<float, kScoredRows + 1> d{};
    int rows = bintable.rows();
    // Rows past the table's count keep a score of 0. A scored row stays above 0, since the
    // smallest weights give 0.01 * 0.01 * 0.1 * 0.15 * 0.6, about 9e-7.
    for (int r = 1; r <= rows && r <= kScoredRows; ++r) {
        auto column = [&](int c) { return static_cast<int>(bintable(r, c)); };
        // The first weight is stored in single precision; each further one
        // multiplies the stored value in double precision and is stored back.
        float v = static_cast<float>(so2_weight(column(5), column(4), n));
        v = static_cast<float>(static_cast<double>(v) * pm_weight(column(4), n));
        v = static_cast<float>(static_cast<double>(v) * fuel_weight(column(1), n));
        v = static_cast<float>(static_cast<double>(v) * boiler_weight(column(2), n.boiler));
        v = static_cast<float>(static_cast<double>(v) * nox_weight(column(3), n.nox));
        d[r] = v;
    }

    int chosen = best_row(d);
    int bin = static_cast<int>(bintable(chosen, 0));
    int s = binmatches.slot;
    if (s < 0 || s > 4) return bin;
    int row = chosen;
    // Zeroing the score of the row just recorded makes best_row give the next one. Fuel 3, boiler
    // 0, NOx 0, SO2 3, particulate 1 ranks bins 1, 1, 2, 3 and 13 at 1, 0.9, 0.63, 0.6 and 0.5:
    // rows are ranked, not bins, so a bin can appear twice.
    for (int rank = 1; rank <= 5; ++rank) {
        binmatches.ranks[s][rank] = BinMatch{static_cast<int>(bintable(row, 0)), d[row], row};
        d[row] = 0;
        row = best_row(d);
    }
    return bin;
}

int manualscan(const database::Tables& tables, int fuelcode, int bn1, int bn2, int unitpm, int unitso2) {
    int boiler = 0;
    int nox = 0;
    // The rows must be decoded from 1 upwards without a gap, because boiler and nox carry over
    // from one row to the next.
    for (int i = 1; i <= 300; ++i) {
        const database::binindexrec& row = tables.binindex(i);
        boiler = factors::boilertype(row.unitboiler, boiler);
        nox = factors::noxtype(row.unitboiler, nox);
        if (boiler == bn1 && row.unitfuel == fuelcode && nox == bn2 && row.unitpm == unitpm && row.unitso2 == unitso2)
            return row.unitcode;
    }
    return factors::kNoBin;
}

std::vector<TestedRun> tested_runs(const database::Tables& tables) {
    std::vector<TestedRun> runs;
    int boiler = 0;
    int nox = 0;
    int count = tables.test_count();
    for (int t = 1; t <= count; ++t) {
        const database::testrec& run = tables.test(t);
        const std::string_view site = platform::rtrim_view(run.testsite.view());
        int bin = factors::kNoBin;
        int translation = 0;
        // There is no break on a match, so a later row with the same name replaces an earlier one.
        // Without a match translation stays 0 and row 0 supplies the unit below.
        for (int i = 1; i <= database::kTranslationRows; ++i)
            if (platform::rtrim_view(tables.binindex(i).testname.view()) == site) {
                bin = tables.binindex(i).testcode;
                translation = i;
            }
        int unit = tables.binindex(translation).testunit;
        // Comes before the decoding, so a run passed over leaves the held boiler and nox as they
        // were.
        if (!decltype(tables.unitc)::in_bounds(unit)) continue;
        const database::unitcrec& tested = tables.unitc(unit);
        boiler = factors::boilertype(tested.boiler, boiler);
        nox = factors::noxtype(tested.boiler, nox);
        runs.push_back({bin, run.fuelnumber, boiler, nox, tested.pm, tested.so2});
    }
    return runs;
}

bool checkbinnumbermatch(const database::Tables& tables, const EvaluatedConfiguration& configuration,
                         int binnumbertoMatch) {
    int fuel = fuelto(configuration.fuel_index + 1);
    if (fuel == 2) return false;
    for (const TestedRun& run : tested_runs(tables)) {
        // fuelto has brought the evaluated fuels 1 and 6 to 3, so a run stored under either number
        // could not match without the same step.
        int test_fuel = run.fuel == 1 || run.fuel == 6 ? 3 : run.fuel;
        if (run.bin == binnumbertoMatch && run.boiler_type == configuration.boiler_type &&
            run.nox == configuration.nox && test_fuel == fuel && run.pm == configuration.pm &&
            run.so2 == configuration.so2)
            return true;
    }
    return false;
}

}  // namespace evaluation

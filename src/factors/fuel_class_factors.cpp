/*
 * Averages boiler test runs into two emission factor tables, one by fuel number and unit category,
 * the other by fuel number and coal-property class. Both derivations take the same path:
 * boiler_tests sorts runs into cells, cell_values turns a cell's runs into shares and a total
 * factor through fuel_class_values, and store_cell writes count, means and deviations. They differ
 * in the columns a run lands in, in whether geometric means can be asked for, and in what an empty
 * cell keeps.
 */
#include "factors/fuel_class_factors.h"

#include <array>
#include <cmath>
#include <vector>

#include "factors/test_runs.h"

namespace factors {

namespace {

// Share means over all values (a marker counts as -1), the total mean
// without the values equal to 0.
void store_cell(database::emfactorrec& cell, std::vector<TestValues> rows, bool geometric) {
    // The rows come in by value because this changes them in place; the statistics below then work
    // on logarithms.
    if (geometric) take_logarithms(rows);
    MeanAndDeviation s[3];
    for (int k = 0; k < 3; ++k) s[k] = column_statistics(rows, k, false);
    double total = total_mean(rows, 0.0).mean;
    double mean[3] = {s[0].mean, s[1].mean, s[2].mean};
    if (geometric) {
        // The exponential of a mean logarithm is the geometric mean: 0.2 and 0.8 give 0.4. Only
        // the means are converted back, so the deviations stay on the logarithmic scale.
        for (double& m : mean) m = std::exp(m);
        total = std::exp(total);
    }
    cell.ntests = static_cast<float>(rows.size());
    cell.efpart = static_cast<float>(mean[0]);
    cell.efoxid = static_cast<float>(mean[1]);
    cell.efelem = static_cast<float>(mean[2]);
    cell.eftotal = static_cast<float>(total);
    cell.sdpart = static_cast<float>(s[0].sd);
    cell.sdoxid = static_cast<float>(s[1].sd);
    cell.sdelem = static_cast<float>(s[2].sd);
}

void clear_counts_and_factors(database::emfactorrec& cell) {
    cell.ntests = 0;
    cell.efpart = cell.efoxid = cell.efelem = cell.eftotal = 0;
}

// Puts a boiler test (test type 1) with a fuel number of the tables into
// the cells of its fuel number and of the columns that `columns` gives.
template <class Columns>
auto boiler_tests(Columns columns) {
    return [columns](const database::testrec& run, auto add) {
        const int f = test_fuel_number(run);
        // The range check must precede the use of f as a row index. The columns callback gets an
        // add with f already bound, so it names just the column and may call add several times for
        // one run.
        if (run.testtype != 1 || f < 0 || f > database::kFuelNumbers) return;
        columns(run, [&](int column) { add(f, column); });
    };
}

}  // namespace

std::optional<TestValues> fuel_class_values(const database::testrec& run) {
    double t = outlet_total(run);
    if (t <= 0) return std::nullopt;
    double h = static_cast<double>(run.hgcoal) * run.burnrate;
    // With t = 3853, gasrate 1000 and h = 4011.8 this is 3.853 * 1000 / 385.3 = 10, times 200.59 =
    // 2005.9, over h = 0.5.
    double total = h > 0 ? ((t / 1000) * run.gasrate / 385.3) * 200.59 / h : 1;
    return TestValues{run.hgpartout / t, run.hgoxout / t, run.hgelemout / t, total};
}

std::array<bool, 19> coal_classes(const database::testrec& run) {
    // The limits are strict, so sulfur of exactly 1 is low. Widening a float matters for 0.05:
    // stored as a float it is about 0.0500000007 and counts as high mercury.
    const bool sulfur = static_cast<double>(run.sulfur) > 1.0;
    const bool ash = static_cast<double>(run.hgpartin) > 8.0;
    const bool mercury = static_cast<double>(run.hgoxin) > 0.05;
    const bool chlorine = static_cast<double>(run.hgelemin) > 500.0;
    std::array<bool, 19> in{};
    in[1] = sulfur;
    in[2] = !sulfur;
    in[3] = ash;
    in[4] = !ash;
    in[5] = chlorine;
    in[6] = !chlorine;
    // Each property with ash: high-high, low-low, high-low, low-high.
    const bool paired[3] = {sulfur, mercury, chlorine};
    for (int p = 0; p < 3; ++p) {
        // Sulfur takes classes 7 to 10, mercury 11 to 14 and chlorine 15 to 18. High sulfur with
        // low ash sets base + 2 = 9. Mercury has no class of its own without ash.
        std::size_t base = 7 + 4 * static_cast<std::size_t>(p);
        in[base] = paired[p] && ash;
        in[base + 1] = !paired[p] && !ash;
        in[base + 2] = paired[p] && !ash;
        in[base + 3] = !paired[p] && ash;
    }
    return in;
}

void derive_emfactorf(EmfactorfTable& emfactorf, const TestTable& test, int count, int efmean) {
    const auto runs = runs_by_cell<database::kFuelNumbers, database::kCategories>(
        test, count, boiler_tests([](const database::testrec& run, auto add) {
            // Unit types outside the table's columns are dropped here, before they can become an
            // index.
            if (run.unittype >= 1 && run.unittype <= database::kCategories) add(run.unittype);
        }));
    for (int f = 0; f <= database::kFuelNumbers; ++f) {
        for (int i = 1; i <= database::kCategories; ++i) {
            std::vector<TestValues> rows =
                cell_values(test, runs[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)], fuel_class_values);
            database::emfactorrec& cell = emfactorf(f, i);
            // There is no mean over no rows, so an empty cell bypasses store_cell.
            if (rows.empty()) {
                clear_counts_and_factors(cell);
                cell.sdpart = cell.sdoxid = cell.sdelem = 0;
            } else {
                store_cell(cell, std::move(rows), efmean == 1);
            }
        }
    }
}

void derive_emfactorfs(EmfactorfsTable& emfactorfs, const TestTable& test, int count) {
    constexpr int kClasses = 18;
    const auto runs = runs_by_cell<database::kFuelNumbers, kClasses>(
        test, count, boiler_tests([](const database::testrec& run, auto add) {
            // A run meets six classes, one of each pair 1/2, 3/4 and 5/6 and one of each group of
            // four, so the counts of a fuel's cells add up to more than its runs.
            const std::array<bool, 19> in = coal_classes(run);
            for (int s = 1; s <= kClasses; ++s)
                if (in[static_cast<std::size_t>(s)]) add(s);
        }));
    for (int f = 0; f <= database::kFuelNumbers; ++f) {
        for (int s = 1; s <= kClasses; ++s) {
            std::vector<TestValues> rows =
                cell_values(test, runs[static_cast<std::size_t>(f)][static_cast<std::size_t>(s)], fuel_class_values);
            database::emfactorrec& cell = emfactorfs(f, s);
            if (rows.empty())
                clear_counts_and_factors(cell);  // the deviations carry over
            else
                store_cell(cell, std::move(rows), false);
        }
    }
}

}  // namespace factors

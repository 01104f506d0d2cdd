/*
 * Rebuilds the emission factor tables from the test runs. cmdupdateef reloads the runs, lists the
 * boiler tests' fuels and starts the three derivations; derive_emfactor sorts runs into cells by
 * test type and category, has emfactor_values reduce each to four values, and store_cell average
 * them. Only after the boiler cells are stored can the untested boiler rows be filled, because the
 * fill reads the tested rows' results and tells the two kinds apart by ntests.
 */
#include "factors/factor_derivation.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "database/registry.h"
#include "factors/fuel_class_factors.h"
#include "factors/listing_headings.h"
#include "factors/test_runs.h"
#include "platform/strings.h"

namespace factors {

namespace {

// The boiler/NOx group keeps its boiler tests' exit shares, which add up to 1.
void store_cell(database::emfactorrec& cell, std::vector<TestValues> rows, bool geometric, bool boiler) {
    const int n = static_cast<int>(rows.size());
    if (n == 0) {
        cell.ntests = 0;
        cell.efpart = cell.efoxid = cell.efelem = cell.eftotal = 1;
        cell.sdpart = cell.sdoxid = cell.sdelem = 0;
        return;
    }
    // Works on the rows in place, which is why store_cell takes them by value. The means go back
    // through exp below, but the deviations stay those of the logarithms.
    if (geometric) take_logarithms(rows);
    double mean[3];
    double sd[3];
    for (int k = 0; k < 3; ++k) {
        MeanAndDeviation s = column_statistics(rows, k, true);
        mean[k] = s.mean;
        sd[k] = s.sd;
        // With geometric means a species whose every value was 0 has no
        // logarithm left; the geometric mean of zeros is 0.
        if (geometric) mean[k] = s.count == 0 ? 0 : std::exp(mean[k]);
    }
    MeanAndDeviation total = total_mean(rows, geometric ? kNoLogarithm : 0.0);
    double total_value = total.mean;
    if (geometric && total.count > 0) total_value = std::exp(total_value);
    // A total without a usable value becomes 1, as in a cell without tests, whereas a species
    // without one becomes 0.
    if (total.count == 0) total_value = 1;
    if (boiler) {
        // Geometric means of shares need not add up to 1. Two runs with shares 0.8/0.2/0 and
        // 0.2/0.8/0 give 0.4, 0.4 and 0, which are divided by 0.8 to 0.5, 0.5 and 0. The total is
        // a ratio of its own and is not rescaled.
        double sum = mean[0] + mean[1] + mean[2];
        if (sum != 0)
            for (double& m : mean) m /= sum;
    }
    cell.ntests = static_cast<float>(n);
    cell.efpart = static_cast<float>(mean[0]);
    cell.efoxid = static_cast<float>(mean[1]);
    cell.efelem = static_cast<float>(mean[2]);
    cell.eftotal = static_cast<float>(total_value);
    cell.sdpart = static_cast<float>(sd[0]);
    cell.sdoxid = static_cast<float>(sd[1]);
    cell.sdelem = static_cast<float>(sd[2]);
}

// Untested boiler/NOx categories take the mean of the tested ones.
void fill_untested_boilers(EmfactorTable& emfactor) {
    int k = 0;
    double sp = 0, so = 0, se = 0, qp = 0, qo = 0, qe = 0, t = 0;
    for (int i = 1; i <= database::kCategories; ++i) {
        const database::emfactorrec& r = emfactor(i, kBoilerGroup);
        if (r.ntests <= 0) continue;
        ++k;
        sp += r.efpart;
        so += r.efoxid;
        se += r.efelem;
        qp += static_cast<double>(r.efpart) * r.efpart;
        qo += static_cast<double>(r.efoxid) * r.efoxid;
        qe += static_cast<double>(r.efelem) * r.efelem;
        t += r.eftotal;
    }
    // Dividing by the sum of all shares instead of k makes the filled shares add up to 1 even when
    // rounding has moved the tested rows. Tested particulate shares of 0.1 and 0.3 give s = 2 and
    // a filled share of 0.2.
    const double s = sp + so + se;
    if (k == 0 || s == 0) return;  // nothing to average: the rows keep the factors 1
    for (int i = 1; i <= database::kCategories; ++i) {
        database::emfactorrec& r = emfactor(i, kBoilerGroup);
        // ntests stays 0 in a filled row, so it still counts as untested and does not enter the
        // averages.
        if (r.ntests != 0) continue;
        r.efpart = static_cast<float>(sp / s);
        r.efoxid = static_cast<float>(so / s);
        r.efelem = static_cast<float>(se / s);
        r.eftotal = static_cast<float>(t / k);
        r.sdpart = static_cast<float>(sample_deviation(sp, qp, k));
        r.sdoxid = static_cast<float>(sample_deviation(so, qo, k));
        r.sdelem = static_cast<float>(sample_deviation(se, qe, k));
    }
}

void write_fuel_listing(database::ReportBuffer& report, const database::Tables& tables, int count) {
    report.addline("  A LISTING OF FUEL NAMES WITH NUMBERS");
    for (int k = 1; k <= count; ++k) {
        const database::testrec& run = tables.test(k);
        if (run.testtype != 1) continue;
        int f = test_fuel_number(run);
        // Number 0 stands for coal gas and has no name lookup; any other number is passed to
        // fuelname with its sign reversed but printed as it is.
        std::string name = f == 0 ? std::string("COAL GAS") : database::fuelname(tables, -f);
        report.addline(platform::str(static_cast<std::int32_t>(k)) + platform::str(static_cast<std::int32_t>(f)) +
                       "  " + name);
    }
}

}  // namespace

std::optional<TestValues> emfactor_values(const database::testrec& run) {
    if (run.testtype == 1) {
        double t = outlet_total(run);
        if (t <= 0) return std::nullopt;
        // With hgcoal 0.1, burnrate 50000, gasrate 400000 and an outlet total of 10, hgin is 5,
        // hgout is 4 and the total value is 0.8.
        double hgin = static_cast<double>(run.hgcoal) * run.burnrate / 1000;
        double hgout = t * run.gasrate / 1000000;
        return TestValues{run.hgpartout / t, run.hgoxout / t, run.hgelemout / t, hgin > 0 ? hgout / hgin : 1};
    }
    double in = inlet_total(run);
    std::optional<double> c = o2_correction(run);
    // Both tests must precede the return, which divides by the inlet total and reads the
    // correction.
    if (in <= 0 || !c) return std::nullopt;
    auto ratio = [](double out, double inlet) { return inlet > 0 ? out / inlet : 1; };
    // The total is the ratio of the summed mercury, not a mean of the species ratios. With a
    // correction of 1.2, an inlet total of 5 and an outlet total of 2 it is 1.2 x 0.4 = 0.48.
    return TestValues{*c * ratio(run.hgpartout, run.hgpartin), *c * ratio(run.hgoxout, run.hgoxin),
                      *c * ratio(run.hgelemout, run.hgelemin), *c * (outlet_total(run) / in)};
}

void derive_emfactor(EmfactorTable& emfactor, const TestTable& test, int count, int efmean) {
    // Test types 1 to 3 in rows 0 to 2.
    const auto runs = runs_by_cell<2, database::kCategories>(test, count, [](const database::testrec& run, auto add) {
        // The range test also guards the indexing: a run with another test type or a category
        // outside 1 to 30 is left out of every cell.
        if (run.testtype >= 1 && run.testtype <= 3 && run.unittype >= 1 && run.unittype <= database::kCategories)
            add(run.testtype - 1, run.unittype);
    });
    for (int g = 1; g <= 3; ++g) {
        for (int i = 1; i <= database::kCategories; ++i) {
            std::vector<TestValues> rows =
                cell_values(test, runs[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(i)], emfactor_values);
            store_cell(emfactor(i, g - 1), std::move(rows), efmean == 1, g == 1);
        }
    }
    fill_untested_boilers(emfactor);
}

std::optional<database::MakeEFResult> cmdupdateef(database::ReportBuffer& report, database::Tables& tables, int efmean,
                                                  const std::optional<TestSource>& source) {
    // Must come before the count is taken, since the listing and all three derivations work on the
    // runs in memory up to that count.
    std::optional<database::MakeEFResult> imported = reload_tests(tables, source);
    report.start_untitled();
    const int count = tables.test_count();
    write_fuel_listing(report, tables, count);
    derive_emfactor(tables.emfactor, tables.test, count, efmean);
    derive_emfactorf(tables.emfactorf, tables.test, count, efmean);
    derive_emfactorfs(tables.emfactorfs, tables.test, count);
    report.addline("@NEW PAGE");
    report.addline("#");
    return imported;
}

}  // namespace factors

#include "factors/bin_listing.h"

#include <algorithm>
#include <string>

#include "factors/cell_statistics.h"
#include "factors/listing_headings.h"
#include "factors/test_runs.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace factors {

namespace {

enum class Kind { across_control, coal_to_stack, last_control };

const char* kind_text(Kind kind) {
    switch (kind) {
        case Kind::coal_to_stack: return "coal to stack";
        case Kind::last_control: return "last control";
        case Kind::across_control: return "across control";
    }
    return "across control";
}

std::string emf_text(double v) { return platform::format(v, "#.#####"); }
std::string emf_text(float v) { return platform::format(v, "#.#####"); }

constexpr const char* kNotUsedLine =
    " The emission modification factor is not used in the model as greater than a value of 1.   ";

void put_fractions(database::ColumnLine& line, float part, float oxid, float elem) {
    line.put(100, emf_text(part));
    line.put(110, emf_text(oxid));
    line.put(120, emf_text(elem));
}

}  // namespace

std::optional<int> series_first_bin(int bin) {
    switch (bin) {
        case 10: return 1;
        case 11: return 4;
        case 12: return 7;
        case 19: return 13;
        case 20: return 14;
        case 33: case 36: return 21;
        case 38: return 24;
        default: return std::nullopt;
    }
}

void printbinnumber(database::ReportBuffer& report, database::Tables& tables, FactorState& state, int bin) {
    add_device_type_heading(report, bin);
    database::ColumnLine line(kListingWidth);
    line.put(28, "emission modification factor");
    line.put(73, "emission controls");
    line.put(100, " speciated mercury fractions");
    add(report, line);
    line = database::ColumnLine(kListingWidth);
    line.put(4, "plant");
    line.put(23, "run");
    line.put(28, "(outlet/inlet)");
    line.put(44, "test");
    line.put(57, "boiler");
    line.put(78, "PM");
    line.put(87, "SOx");
    line.put(93, "fuel");
    put_species_heads(line);
    add(report, line);
    if (bin == kUnityBin) {
        add(report, no_controls_line());
        return;
    }

    const bool in_table = BinindexTable::in_bounds(bin);
    const bool has_samples = EfSamples::in_bounds(bin, 0);
    const int count = tables.test_count();
    int n = 0;
    double sum = 0;
    double sumsq = 0;
    double fsum[3] = {0, 0, 0};
    int missing = 0;
    double second_sum = 0;
    int second_count = 0;
    Kind kind = Kind::across_control;
    state.listed = ListedRuns{};

    for (int k = 1; k <= count; ++k) {
        const database::testrec& run = tables.test(k);
        const std::string site = site_of(run);
        double emf = 0;
        Fractions fr;
        int row = 0;
        for (int i = 1; i <= 81; ++i) {
            const database::binindexrec& r = tables.binindex(i);
            if (r.testcode != bin || name_of(r) != site) continue;
            std::optional<TestLine> tl = test_line(r.testline);
            if (!tl || !row_applies(*tl, run)) continue;
            if (*tl == TestLine::last_control) kind = Kind::last_control;
            if (std::optional<RunFactor> f = run_factor(tables.test, count, k, *tl)) {
                emf = f->emf;
                if (f->fractions) fr = *f->fractions;
                if (*tl == TestLine::last_control) {
                    second_sum += emf;
                    ++second_count;
                } else {
                    kind = *tl == TestLine::coal_to_stack ? Kind::coal_to_stack : Kind::across_control;
                }
            }
            row = i;
        }
        if (emf <= 0) continue;

        ++n;
        state.listed.factors.push_back(emf);
        if (has_samples) {
            int m = std::min(n, 20);
            state.efsamples(bin, m) = static_cast<float>(emf);
            state.efsamples(bin, 0) = static_cast<float>(m);
        }
        line = database::ColumnLine(kListingWidth);
        line.put(2, site);
        line.put(25, run_text(run));
        line.put(30, emf_text(emf));
        line.put(40, kind_text(kind));
        line.put(55, unit_description(tables, tables.binindex(row)));
        line.put(100, emf_text(fr.part));
        line.put(110, emf_text(fr.oxid));
        line.put(120, emf_text(fr.elem));
        add(report, line);
        sum += emf;
        sumsq += emf * emf;
        for (double v : {fr.part, fr.oxid, fr.elem})
            if (v == 0) ++missing;
        fsum[0] += fr.part;
        fsum[1] += fr.oxid;
        fsum[2] += fr.elem;
    }

    state.listed.last_control = kind == Kind::last_control;
    state.binstats = BinStats{static_cast<float>(n), 0, 0, 0, 0, 0};
    database::binindexrec stored = in_table ? tables.binindex(bin) : database::binindexrec{};
    if (n > 0) {
        state.binstats[1] = static_cast<float>(sum / n);
        state.binstats[2] = static_cast<float>(sample_deviation(sum, sumsq, n));
        double mean[3] = {fsum[0] / n, fsum[1] / n, fsum[2] / n};
        double total = mean[0] + mean[1] + mean[2];
        if (total > 0)
            for (double& v : mean) v /= total;
        // A series bin keeps the combined factor of the series.
        if (kind != Kind::last_control) stored.efactor = static_cast<float>(sum / n);
        stored.specpart = static_cast<float>(mean[0]);
        stored.specoxid = static_cast<float>(mean[1]);
        stored.specelem = static_cast<float>(mean[2]);
        if (in_table) tables.binindex(bin) = stored;
    }
    // With no usable run the stored factor stays as it was: the factor a
    // per-bin factor file or an earlier derivation gave the bin is not lost.

    report.addline(std::string(54, '_'));
    if (kind == Kind::last_control) {
        double second_average = second_count > 0 ? second_sum / second_count : 1;
        // The combined factor of the series is the one the bin keeps stored.
        double combined = stored.efactor;
        line = database::ColumnLine(130);
        line.put(2, "Second unit Average ");
        line.put(30, emf_text(second_average));
        line.put(40, "(two series units, second tested)");
        put_fractions(line, stored.specpart, stored.specoxid, stored.specelem);
        add(report, line);
        line = database::ColumnLine(80);
        line.put(2, "First unit correction");
        line.put(30, emf_text(combined / second_average));
        std::optional<int> first = series_first_bin(bin);
        line.put(40, "(two series units, first from bin " + (first ? platform::str(static_cast<std::int16_t>(*first)) : "") + ")");
        add(report, line);
        line = database::ColumnLine(80);
        line.put(2, "Combined EMF");
        line.put(30, emf_text(combined));
        add(report, line);
        if (combined > 1) report.addline(kNotUsedLine);
        if (missing > 0) {
            report.addline(" ");
            report.addline(" ________warning notice_______________________________");
            report.addline(" There were " + platform::format(missing, "#") +
                           " missing exit concentrations in the above table.  Values of zero were assumed.");
            report.addline(" Because of the magnitude of similar measurements, inspection of the data set did not indicate");
            report.addline(" unacceptable error in either the emission modification factor or the estimate of exit partitioning ");
            report.addline(" due to this assumption of zero for the values of the missing data.");
            report.addline(" ");
        }
    } else {
        line = database::ColumnLine(130);
        line.put(2, "Average EMF");
        line.put(30, emf_text(stored.efactor));
        put_fractions(line, stored.specpart, stored.specoxid, stored.specelem);
        add(report, line);
        if (stored.efactor > 1) {
            report.addline(" ");
            report.addline(kNotUsedLine);
        }
    }
}

std::optional<database::MakeEFResult> bincalculation(database::ReportBuffer& report, database::Tables& tables,
                                                     FactorState& state, const std::optional<TestSource>& source) {
    std::optional<database::MakeEFResult> imported = reload_tests(tables, source);
    report.start_untitled();
    report.addline("  A LISTING OF TEST RUNS WITH EMISSION MODIFICATION FACTORS ");
    report.addline("   Amount not removed by the control devices");
    report.addline(" ");
    for (int b = 0; b <= 44; ++b) printbinnumber(report, tables, state, b);
    report.addline("@NEW PAGE");
    report.addline("#");
    return imported;
}

}  // namespace factors

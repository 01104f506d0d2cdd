#include "factors/bin_listing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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

// Fractions of a run (double) or stored in the bin (float), each written
// through its own type.
template <class T>
void put_fractions(database::ColumnLine& line, T part, T oxid, T elem) {
    line.put(100, emf_text(part));
    line.put(110, emf_text(oxid));
    line.put(120, emf_text(elem));
}

// One test run that the translation rows assign to the bin, with a factor
// above 0: what its line shows.
struct GatheredRun {
    const database::testrec* run = nullptr;
    std::string site;
    double emf = 0;
    Fractions fractions;
    Kind kind = Kind::across_control;  // as it stood when the run was met
    int row = 0;                       // the last translation row that applied
};

// The runs of a bin and what the search met on the way: the kind of the
// last row that applied, and the factors of last-control rows (a run whose
// factor is 0 or less still counts there).
struct Gathered {
    std::vector<GatheredRun> runs;
    Kind kind = Kind::across_control;
    double second_sum = 0;
    int second_count = 0;
};

Gathered gather_runs(const database::Tables& tables, int bin) {
    Gathered g;
    const int count = tables.test_count();
    for (int k = 1; k <= count; ++k) {
        const database::testrec& run = tables.test(k);
        GatheredRun listed;
        listed.run = &run;
        listed.site = site_of(run);
        for (int i = 1; i <= database::kTranslationRows; ++i) {
            const database::binindexrec& r = tables.binindex(i);
            if (r.testcode != bin || name_of(r) != listed.site) continue;
            std::optional<TestLine> tl = test_line(r.testline);
            if (!tl || !row_applies(*tl, run)) continue;
            if (*tl == TestLine::last_control) g.kind = Kind::last_control;
            if (std::optional<RunFactor> f = run_factor(tables.test, count, k, *tl)) {
                listed.emf = f->emf;
                if (f->fractions) listed.fractions = *f->fractions;
                if (*tl == TestLine::last_control) {
                    g.second_sum += listed.emf;
                    ++g.second_count;
                } else {
                    g.kind = *tl == TestLine::coal_to_stack ? Kind::coal_to_stack : Kind::across_control;
                }
            }
            listed.row = i;
        }
        if (listed.emf <= 0) continue;
        listed.kind = g.kind;
        g.runs.push_back(std::move(listed));
    }
    return g;
}

// The mean and deviation of the listed factors and the mean fractions,
// normalised to add up to 1; the exit concentrations that were missing (a
// fraction of 0).
struct RunStatistics {
    int n = 0;
    double mean = 0;
    double deviation = 0;
    std::array<double, 3> fractions{};
    int missing = 0;
};

RunStatistics run_statistics(const std::vector<GatheredRun>& runs) {
    RunStatistics s;
    s.n = static_cast<int>(runs.size());
    double sum = 0;
    double sumsq = 0;
    std::array<double, 3> fsum{};
    for (const GatheredRun& r : runs) {
        sum += r.emf;
        sumsq += r.emf * r.emf;
        for (double v : {r.fractions.part, r.fractions.oxid, r.fractions.elem})
            if (v == 0) ++s.missing;
        fsum[0] += r.fractions.part;
        fsum[1] += r.fractions.oxid;
        fsum[2] += r.fractions.elem;
    }
    if (s.n == 0) return s;
    s.mean = sum / s.n;
    s.deviation = sample_deviation(sum, sumsq, s.n);
    for (std::size_t i = 0; i < 3; ++i) s.fractions[i] = fsum[i] / s.n;
    const double total = s.fractions[0] + s.fractions[1] + s.fractions[2];
    if (total > 0)
        for (double& v : s.fractions) v /= total;
    return s;
}

// Keeps what the listing found: the listed factors, the bin's samples and
// statistics, and in the bin entry its fractions and (unless its runs are
// the last control of a series, whose bin keeps the combined factor) its
// mean factor. Gives the entry as it now stands.
database::binindexrec store_bin(database::Tables& tables, FactorState& state, int bin, const Gathered& g,
                                const RunStatistics& s) {
    state.listed = ListedRuns{};
    for (const GatheredRun& r : g.runs) state.listed.factors.push_back(r.emf);
    state.listed.last_control = g.kind == Kind::last_control;
    if (EfSamples::in_bounds(bin, 0) && s.n > 0) {
        // At most 20 samples; later runs overwrite the 20th.
        for (int k = 1; k <= s.n; ++k)
            state.efsamples(bin, std::min(k, 20)) = static_cast<float>(g.runs[static_cast<std::size_t>(k - 1)].emf);
        state.efsamples(bin, 0) = static_cast<float>(std::min(s.n, 20));
    }
    state.binstats = BinStats{static_cast<float>(s.n), 0, 0, 0, 0, 0};
    const bool in_table = BinindexTable::in_bounds(bin);
    database::binindexrec stored = in_table ? tables.binindex(bin) : database::binindexrec{};
    // With no usable run the stored factor stays as it was: the factor a
    // per-bin factor file or an earlier derivation gave the bin is not lost.
    if (s.n == 0) return stored;
    state.binstats[1] = static_cast<float>(s.mean);
    state.binstats[2] = static_cast<float>(s.deviation);
    if (g.kind != Kind::last_control) stored.efactor = static_cast<float>(s.mean);
    stored.specpart = static_cast<float>(s.fractions[0]);
    stored.specoxid = static_cast<float>(s.fractions[1]);
    stored.specelem = static_cast<float>(s.fractions[2]);
    if (in_table) tables.binindex(bin) = stored;
    return stored;
}

void add_listing_heading(database::ReportBuffer& report, int bin) {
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
}

void add_run_lines(database::ReportBuffer& report, const database::Tables& tables,
                   const std::vector<GatheredRun>& runs) {
    for (const GatheredRun& r : runs) {
        database::ColumnLine line(kListingWidth);
        line.put(2, r.site);
        line.put(25, run_text(*r.run));
        line.put(30, emf_text(r.emf));
        line.put(40, kind_text(r.kind));
        line.put(55, unit_description(tables, tables.binindex(r.row)));
        put_fractions(line, r.fractions.part, r.fractions.oxid, r.fractions.elem);
        add(report, line);
    }
}

// The lines of a two-unit series bin: the second unit's average, the first
// unit's correction and the combined factor the bin keeps stored, and a
// notice of missing exit concentrations.
void add_series_summary(database::ReportBuffer& report, int bin, const Gathered& g, int missing,
                        const database::binindexrec& stored) {
    const double second_average = g.second_count > 0 ? g.second_sum / g.second_count : 1;
    const double combined = stored.efactor;
    database::ColumnLine line(130);
    line.put(2, "Second unit Average ");
    line.put(30, emf_text(second_average));
    line.put(40, "(two series units, second tested)");
    put_fractions(line, stored.specpart, stored.specoxid, stored.specelem);
    add(report, line);
    line = database::ColumnLine(80);
    line.put(2, "First unit correction");
    line.put(30, emf_text(combined / second_average));
    std::optional<int> first = series_first_bin(bin);
    line.put(40, "(two series units, first from bin " +
                     (first ? platform::str(static_cast<std::int16_t>(*first)) : "") + ")");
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
        report.addline(
            " Because of the magnitude of similar measurements, inspection of the data set did not indicate");
        report.addline(
            " unacceptable error in either the emission modification factor or the estimate of exit partitioning ");
        report.addline(" due to this assumption of zero for the values of the missing data.");
        report.addline(" ");
    }
}

void add_average_summary(database::ReportBuffer& report, const database::binindexrec& stored) {
    database::ColumnLine line(130);
    line.put(2, "Average EMF");
    line.put(30, emf_text(stored.efactor));
    put_fractions(line, stored.specpart, stored.specoxid, stored.specelem);
    add(report, line);
    if (stored.efactor > 1) {
        report.addline(" ");
        report.addline(kNotUsedLine);
    }
}

}  // namespace

std::optional<int> series_first_bin(int bin) {
    switch (bin) {
        case 10: return 1;
        case 11: return 4;
        case 12: return 7;
        case 19: return 13;
        case 20: return 14;
        case 33:
        case 36: return 21;
        case 38: return 24;
        default: return std::nullopt;
    }
}

void printbinnumber(database::ReportBuffer& report, database::Tables& tables, FactorState& state, int bin) {
    add_listing_heading(report, bin);
    if (bin == kUnityBin) {
        add(report, no_controls_line());
        return;
    }
    const Gathered gathered = gather_runs(tables, bin);
    const RunStatistics statistics = run_statistics(gathered.runs);
    const database::binindexrec stored = store_bin(tables, state, bin, gathered, statistics);
    add_run_lines(report, tables, gathered.runs);
    report.addline(std::string(54, '_'));
    if (gathered.kind == Kind::last_control)
        add_series_summary(report, bin, gathered, statistics.missing, stored);
    else
        add_average_summary(report, stored);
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

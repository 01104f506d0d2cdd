/*
 * Writes section 6 of the long report, on how uncertain the estimated mercury removal is. The
 * caller's range table supplies each fuel slot's mercury and three factors for 6.2; 6.3 takes only
 * the mercury from it and simulates new factors over the five closest bins. uncertainty() prepares
 * the factor samples first, because that simulation draws on them, and then lets Sections append
 * its parts in report order. bin_method_limits stands apart: it works out one bin's mean, high and
 * low and leaves them in the factor state as well.
 */
#include "evaluation/uncertainty.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "evaluation/evaluation.h"
#include "factors/bin_samples.h"
#include "factors/confidence_limits.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace evaluation {
namespace {

// The relative spread of a single test run's factor in the simulation.
constexpr double kRunSpread = 0.1;

// Stands over the numbers that row() puts at columns 35, 50 and 65.
constexpr const char* kFactorColumns = "      fuel                        mean value        high           low";
constexpr const char* kRatesTitle = "                              _______________emission rates ";

// The evaluated configuration as the evaluation boxes give it.
struct Evaluated {
    // These are list positions counted from 0. The order of the members matters, because Sections
    // fills them by position from Combo3 boxes 0, 3, 2 and 1.
    int type = 0;
    int nox = 0;
    int so2 = 0;
    int pm = 0;
};

// Appends the parts of section 6 to the context's report. It holds references to the context and
// its form, so both must outlive it, while the evaluated configuration and the unit word are
// copied once at construction. Later changes to the Combo3 boxes are therefore not seen, but the
// fuel boxes are read afresh at each use.
class Sections {
public:
    explicit Sections(EvaluationContext& c)
        : c_(c),
          f_(c.form),
          evaluated_{f_.Combo3[0].list_index(), f_.Combo3[3].list_index(), f_.Combo3[2].list_index(),
                     f_.Combo3[1].list_index()},
          suffix_(std::string(" ") + c.state.unit_word() + ".") {}

    void heading() {
        lines({"@NEW PAGE", "6.0  EVALUATION OF UNCERTAINTY IN THE ESTIMATED EFFECTIVENESS OF THE CONTROLS", " ",
               "   6.1 Introductory Discussion ",
               "     The estimated control effectiveness by the bin method may have some uncertainty,",
               "   depending upon the test conditions and the operation of the unit that was tested.",
               "   The performance of the control device may depend on the partitioning of the Hg  ",
               "   on the particulate fraction, and this partitioning depends on factors such as",
               "   amount of particulate, the temperature, the residence time, and the type of the ",
               "   coal.  The inclusion of minor supplemental fuels such as petroleum coke, can alter",
               "   the partitioning on the particulate.",
               "     One alternative method for evaluating the uncertainty in estimated performance",
               "   of this selected control system is to perform an alternative evaluation, again ",
               "   based upon the bin method.  The speciation exiting the furnace/boiler is estimated",
               "   based upon the test data, and then the performance of the controls are ",
               "   estimated using separate emission modification factors for each species.", "  ", "  "});
    }

    // Section 6.2 from the factors the evaluated bins' listings left.
    void bin_method(RangeTable& rangetable) {
        lines({"   6.2 Bin method estimate of confidence limits",
               "       As a review of the bin method evaluations of the estimate of the uncertainty in the ",
               "   emission modification factors, the following table is presented, with 90% of estimates ",
               "   of emission modification factors expected to fall within the high-low range.", "",
               "                                emission modification factors (outlet/inlet)", kFactorColumns});
        for (int i = 0; i < 4; ++i) {
            const auto& r = rangetable[static_cast<std::size_t>(i)];
            if (listed(i)) row(fuel_text(i), r[1], r[2], r[3]);
        }
        // A reference, so the sums stay in the caller's table. rates() adds to what is there
        // without clearing it, so entry 4 has to hold zeros on entry for the totals to be right.
        std::array<double, 5>& total = rangetable[4];
        rates(
            [&](int i) {
                const auto& r = rangetable[static_cast<std::size_t>(i)];
                return std::array<double, 4>{r[0], r[1], r[2], r[3]};
            },
            total);
        add(" ");
        row("TOTAL ALL FUELS " + suffix_, total[1], total[2], total[3]);
        add(" ");
        // Entry 4 is the mercury in all listed fuels and the divisor below, so without mercury the
        // percentages are left out. With 100 in the fuel and 30 emitted, the rows show 30%
        // emissions and 70% removed.
        if (total[4] > 0) {
            row("OVERALL % AIR EMISSIONS", 100 * (total[1] / total[4]), 100 * (total[2] / total[4]),
                100 * (total[3] / total[4]));
            overall_removed("OVERALL % REMOVED", total);
        }
    }

    // Section 6.3: the closest bins of every slot, their selection
    // probabilities and the factor simulated over them.
    void closest_bins(const RangeTable& rangetable) {
        lines({"@NEW PAGE", "   6.3 Bin method confidence limits with bin selection uncertainty",
               "      In order to estimate of the effects of both uncertainty in the bin number and the ",
               "   uncertainty in the selection of the bins, the following table presents estimates of",
               "   the probability that selected individual bins correctly match the evaluation",
               "   specifications.  The top 5 matching bins are presented, and their total probability",
               "   is assumed to equal 1.  Some bins may appear twice due to matches with different ",
               "   types of units within the bins.", "    "});
        // All four slots are scanned, listed or not. The slot is set before each call and counts
        // from 1, which is why matches() reads ranks[i + 1]; the fuel is likewise passed as its
        // list position plus 1.
        EvaluationState& s = c_.state;
        for (int i = 0; i < 4; ++i) {
            s.binmatches.slot = i + 1;
            (void)scanbins(s.bintable, s.binmatches, f_.Combo2[i].list_index() + 1, evaluated_.type, evaluated_.nox,
                           evaluated_.so2, evaluated_.pm);
        }
        // Filled only for listed slots and only here; the simulation below reads it, so this loop
        // has to finish first.
        factors::SelectionTable selection;
        for (int i = 0; i < 4; ++i) {
            if (!listed(i)) continue;
            lines({"", " For the fuel " + f_.Combo2[i].text(),
                   "   _______________bin matches in order of desirability___________________",
                   "      bin selection        desirability       probability     emis factor"});
            if (no_control())
                unity_match(i, selection);
            else
                matches(i, selection);
            lines({"   ______________________________________________________________________", " "});
        }

        lines({"                              ______emission modification factors_______", kFactorColumns});
        // One seed for all four simulations, so no two of them draw the same
        // stream; the clock gives the next report run another.
        c_.host.randomize();
        std::array<factors::MonteCarloRange, 4> simulated;
        // The simulation also runs for unlisted slots, but their results are neither printed nor
        // summed, since rates() skips them too.
        for (int i = 0; i < 4; ++i) {
            factors::MonteCarloRange& m = simulated[static_cast<std::size_t>(i)];
            // Without any control every draw of the unity bin is 1.
            m = no_control() ? factors::MonteCarloRange{1, 1, 1}
                             : factors::unitdistribution(c_.factor_state.efsamples, selection, i, kRunSpread, c_.host);
            if (listed(i)) row(fuel_text(i), m.mean, m.high, m.low);
        }
        // A separate total, so the sums that section 6.2 left in rangetable[4] stay as they are.
        std::array<double, 5> total{};
        rates(
            [&](int i) {
                // The mercury still comes from the range table; only the three factors are
                // replaced by the simulated ones.
                const factors::MonteCarloRange& m = simulated[static_cast<std::size_t>(i)];
                return std::array<double, 4>{rangetable[static_cast<std::size_t>(i)][0], m.mean, m.high, m.low};
            },
            total);
        add(" ");
        row("TOTAL ALL FUELS", total[1], total[2], total[3]);
        if (total[4] > 0) overall_removed("OVERALL % REMOVAL", total);
    }

private:
    EvaluationContext& c_;
    Form1_form& f_;
    Evaluated evaluated_;
    std::string suffix_;

    void add(std::string_view line) { c_.report.addline(line); }
    void lines(std::initializer_list<std::string_view> texts) { c_.report.addlines(texts); }

    [[nodiscard]] std::string fuel_text(int i) const { return f_.Combo2[i].text(); }
    [[nodiscard]] bool listed(int i) const { return listed_fuel(f_.Combo2[i].text()); }
    // Only the SO2 and particulate positions decide this; a NOx control alone does not count here.
    [[nodiscard]] bool no_control() const { return scan_finds_no_control(evaluated_.so2, evaluated_.pm); }

    // A fuel's row: its text at column 5 and three numbers.
    void row(std::string_view label, double a, double b, double d) {
        database::ColumnLine line(100);
        line.put(5, label).put(35, database::fmtvalue(a)).put(50, database::fmtvalue(b)).put(65, database::fmtvalue(d));
        database::add(c_.report, line);
    }

    // The emission-rate table: each listed slot's mercury in the fuel times
    // its three factors, summed into total (1 to 3, and 4 the mercury).
    template <class Slot>
    void rates(Slot slot, std::array<double, 5>& total) {
        // `slot` is called with a slot number and returns the mercury followed by the mean, high
        // and low factors. With mercury 2 and factors 0.5, 0.6 and 0.4, the row shows 1, 1.2 and
        // 0.8, and the same amounts are added to total.
        add(" ");
        add(kRatesTitle + suffix_ + "________________");
        add(kFactorColumns);
        for (int i = 0; i < 4; ++i) {
            // An unlisted slot is left out of the mercury sum as well, so the percentages compare
            // emissions and mercury of the same fuels. total[0] is not used.
            if (!listed(i)) continue;
            const std::array<double, 4> v = slot(i);
            const double u = v[0];
            row(fuel_text(i), u * v[1], u * v[2], u * v[3]);
            for (std::size_t k = 1; k <= 3; ++k) total[k] += u * v[k];
            total[4] += u;
        }
    }

    // The caller must have checked that total[4] is above 0. The columns keep the order of the
    // emissions, so the one headed high shows the removal at the high emission, which is the
    // smaller removal: emissions of 30, 40 and 20 out of 100 give 70, 60 and 80.
    void overall_removed(std::string_view label, const std::array<double, 5>& total) {
        row(label, 100 - 100 * (total[1] / total[4]), 100 - 100 * (total[2] / total[4]),
            100 - 100 * (total[3] / total[4]));
    }

    // The stored factor of a bin as the system writes a single: its shortest
    // text, without the blank that stands for the sign.
    [[nodiscard]] std::string stored_factor(int bin) const {
        // A bin number outside the table is shown with the factor 0 instead of being looked up.
        const float factor = factors::BinindexTable::in_bounds(bin) ? c_.tables.binindex(bin).efactor : 0.0f;
        std::string text = platform::str(factor);
        if (!text.empty() && text.front() == ' ') text.erase(0, 1);
        return text;
    }

    void match_row(int bin, float desirability, float probability) {
        database::ColumnLine line(100);
        line.put(10, platform::format(bin, "##"))
            .put(33, platform::format(desirability, "0.####"))
            .put(50, platform::format(probability, "0.####"))
            .put(64, stored_factor(bin));
        database::add(c_.report, line);
    }

    // The five closest bins of slot i weighted by their desirability, the
    // weights made into probabilities that add up to 1 (left as they are
    // when all five are 0).
    void matches(int i, factors::SelectionTable& selection) {
        // Slots count from 1 in ranks but from 0 in selection, while ranks of matches count from 1
        // in both. The last index of selection is 0 for the bin number and 1 for its weight.
        const auto& ranks = c_.state.binmatches.ranks[static_cast<std::size_t>(i + 1)];
        float sum = 0;
        for (int k = 1; k <= 5; ++k) {
            const BinMatch& m = ranks[static_cast<std::size_t>(k)];
            const float w = selection_weight(m.desirability, k);
            selection(i, k, 0) = static_cast<float>(m.bin);
            selection(i, k, 1) = w;
            sum += w;
        }
        // A second pass, because each probability needs the full sum. Desirabilities 0.9, 0.5,
        // 0.2, 0 and 0 weigh 2.7, 0.5, 0.1, 0 and 0, which add up to 3.3 and give about 0.818,
        // 0.152, 0.030, 0 and 0.
        for (int k = 1; k <= 5; ++k) {
            const BinMatch& m = ranks[static_cast<std::size_t>(k)];
            if (sum > 0) selection(i, k, 1) /= sum;
            // Prints the desirability as scanned beside the weighted probability, so the two
            // columns need not be in proportion.
            match_row(m.bin, m.desirability, selection(i, k, 1));
        }
    }

    // A configuration without any control matches the unity bin exactly.
    void unity_match(int i, factors::SelectionTable& selection) {
        // Only rank 1 is set. That is enough, because closest_bins() runs no simulation for a
        // configuration without control.
        selection(i, 1, 0) = static_cast<float>(factors::kUnityBin);
        selection(i, 1, 1) = 1;
        match_row(factors::kUnityBin, 1, 1);
    }
};

}  // namespace

// The three values start as the plain factor emf and keep it when the bin has no samples or
// last_control is set. The unity bin is tested first, so it gives 1, 1, 1 whatever the statistics
// hold. binstats and listed must already describe this bin, as the function takes them from the
// state without checking that they do.
factors::MonteCarloRange bin_method_limits(factors::FactorState& state, int bin, double emf, bool truncate) {
    factors::MonteCarloRange r{emf, emf, emf};
    const double n = state.binstats[0];
    if (bin == factors::kUnityBin)
        r = {1, 1, 1};
    else if (n > 0 && !state.listed.last_control)
        r = factors::confidence_range(n, state.binstats[1], state.binstats[2]);
    // Each value is capped by itself, so a range of 0.9, 1.3 and 0.5 becomes 0.9, 1 and 0.5, and
    // the mean is left alone unless it exceeds 1.
    if (truncate) r = {std::min(r.mean, 1.0), std::min(r.high, 1.0), std::min(r.low, 1.0)};
    // The state keeps single-precision copies, while the caller gets the doubles. binlimits[0] is
    // left untouched.
    state.binlimits[1] = static_cast<float>(r.mean);
    state.binlimits[2] = static_cast<float>(r.high);
    state.binlimits[3] = static_cast<float>(r.low);
    return r;
}

float selection_weight(float desirability, int rank) {
    const float d = desirability;
    const float w = d > 0.8f ? 2 * d : d > 0.3f ? d : 0.5f * d;
    return rank == 1 ? w * 1.5f : w;
}

// Tests the first four characters only, in capitals, so text after "NONE" does not matter. An
// empty or shorter text counts as a listed fuel.
bool listed_fuel(std::string_view text) { return text.substr(0, 4) != "NONE"; }

void uncertainty(EvaluationContext& c, RangeTable& rangetable) {
    // The samples are gathered anew from the tables on each run, and the series links are set on
    // them afterwards; both have to be in place before closest_bins() simulates.
    factors::binsamples(c.tables, c.factor_state.efsamples);
    factors::set_series_links(c.factor_state.efsamples);
    Sections sections(c);
    sections.heading();
    sections.bin_method(rangetable);
    sections.closest_bins(rangetable);
}

}  // namespace evaluation

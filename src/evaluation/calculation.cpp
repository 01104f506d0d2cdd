/*
 * Carries out one evaluation of the window: from four fuel slots it fills the eighteen result
 * cells, the bin and factor cells, their tips and, on request, the report. A Run goes from
 * uncontrolled through existing and evaluated amounts to the reductions, and later steps take
 * earlier figures from values_, rounded as the cells show them. Slot i owns cells 4i to 4i + 3;
 * cells 16 and 17 hold totals. A slot whose figures leave the number range gets a reason in why_
 * and drops out of the totals. The bin matches and unitspeciation live in the context and outlast
 * the run.
 */
#include "evaluation/calculation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "database/registry.h"
#include "evaluation/emission_table.h"
#include "evaluation/evaluation.h"
#include "evaluation/executive_summary.h"
#include "evaluation/method2.h"
#include "evaluation/method2_comparison.h"
#include "evaluation/result_cell.h"
#include "evaluation/uncertainty.h"
#include "factors/bin_listing.h"
#include "factors/bins.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace evaluation {
namespace {

constexpr platform::Colour light_yellow = 0xC0FFFF;
constexpr platform::Colour light_orange = 0xC0E0FF;
// Four decimals also bound the precision of the calculation, because put reads the formatted text
// back: 12.34567 goes on as 12.3457, and 0.00004 goes on as 0.
constexpr const char* amount_pattern = "######.####";

constexpr const char* yellow_bin_tip = "This is the bin assignment.  Yellow indicates the absence of an exact match.";
constexpr const char* orange_bin_tip =
    "This is the bin assignment.  Orange indicates a computer assigned best match.  See long report for details.";
constexpr const char* exact_bin_tip = "This is the bin assignment.  There is an exact bin match.";
constexpr const char* capped_factor_tip =
    "This is the emission modification factor.  The orange background indicates the EMF is limited to 1.0.";
constexpr const char* factor_tip = "This is the emission modification factor (with % removed by the control).";

// True when the text begins with a number beyond the range of a Double,
// which val reads as 0: a nonzero number whose decimal exponent reaches 308
// (a number below the range reads as 0 and is 0 for the calculation).
bool beyond_double(std::string_view text) {
    // A nonzero result was within range, so the rest deals with texts that val read as 0: a true
    // zero, no number at all, or a number out of range.
    if (platform::val(text) != 0) return false;
    std::string s;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\n') s.push_back(ch);
    std::size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    auto digit = [&](std::size_t k) { return k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); };
    long magnitude = 0;
    bool nonzero = false;
    for (; digit(i); ++i) {
        // Counts before nonzero is set, so the first nonzero digit adds nothing and magnitude
        // becomes its power of ten: 123 gives 2, 007 gives 0.
        if (nonzero) ++magnitude;
        nonzero = nonzero || s[i] != '0';
    }
    // The pre-increment steps past the point and leaves i at the first character after the digits,
    // where an exponent may start. 0.05 gives -2; digits after the first nonzero one change
    // nothing.
    if (i < s.size() && s[i] == '.')
        for (long place = -1; digit(++i); --place)
            if (!nonzero && s[i] != '0') {
                nonzero = true;
                magnitude = place;
            }
    // Zero stays zero whatever its exponent, so 0E400 is not out of range.
    if (!nonzero) return false;
    if (i < s.size() && std::string_view("eEdD").find(s[i]) != std::string_view::npos) {
        bool negative = i + 1 < s.size() && s[i + 1] == '-';
        std::size_t k = i + 1 + (i + 1 < s.size() && (s[i + 1] == '-' || s[i + 1] == '+') ? 1 : 0);
        long exponent = 0;
        // The cap keeps a long row of exponent digits from overflowing and still lies far above
        // 308.
        for (; digit(k); ++k) exponent = std::min(exponent * 10 + (s[k] - '0'), 100000L);
        magnitude += negative ? -exponent : exponent;
    }
    // 1E400 gives 400 and is beyond; 0.001E310 gives -3 + 310 = 307 and is not. 1E308 itself fits
    // in a Double, but val reads it as nonzero and the function has returned by then.
    return magnitude >= 308;
}

// One configuration's categories.
struct Configuration {
    int boiler = 0;  // boiler/NOx category
    int so2 = 0;
    int pm = 0;
};

// The values one run shares between its steps; none outlives it.
class Run {
public:
    explicit Run(EvaluationContext& c) : c_(c), f_(c.form), s_(c.state) {}

    // The order of the steps follows from what they share. uncontrolled comes first because the
    // slot steps read its cells; the existing slots come before the evaluated ones, so factors_
    // holds the factors of their bins from before the listings; and the later report sections need
    // the two tables that the slots fill.
    void operator()() {
        show_method();
        uncontrolled();
        // Configuration takes boiler, SO2 and particulate in that order, while the boxes hold
        // particulate at 1 and sulfur at 2, hence the indices 0, 2, 1. The evaluated boxes below
        // follow the same order.
        existing_ = {f_.Combo1[0].list_index(), f_.Combo1[2].list_index(), f_.Combo1[1].list_index()};
        if (reporting())
            c_.report.addlines({"3.0  EVALUATION OF EXISTING (Current) FURNACE/BOILER MERCURY CONTROLS",
                                "    This section presents an estimation of the effectiveness of the ",
                                "existing mercury emission controls that were identified for this unit.", " "});
        for (int i = 0; i < 4; ++i) existing_slot(i);
        // The boxes for boiler type and NOx control are folded into one category; a pair that has
        // none falls back on the existing unit's category.
        evaluated_ = {evaluated_category(f_.Combo3[0].list_index(), f_.Combo3[3].list_index(), existing_.boiler),
                      f_.Combo3[2].list_index(), f_.Combo3[1].list_index()};
        if (reporting()) {
            c_.report.addlines({"4.0  EVALUATION OF PROPOSED (Future) FURNACE/BOILER MERCURY CONTROLS",
                                "    This section presents an estimation of the effectiveness of the ",
                                "potential mercury emission controls that were specified for evaluation.", " ",
                                " The following controls were specified for evaluation."});
            add(" Furnace/boiler type:  " + f_.Combo3[0].text());
            add(" Furnace/boiler NOx control:  " + f_.Combo3[3].text());
            add(" Furnace/boiler particulate control:  " + f_.Combo3[1].text());
            add(" Furnace/boiler sulfur control:  " + f_.Combo3[2].text());
            add(" ");
        }
        // Drops what the scans of the existing slots recorded under whatever slot number was set,
        // so top_five sees matches of the evaluated configuration alone.
        s_.binmatches.clear();
        for (int i = 0; i < 4; ++i) evaluated_slot(i);
        reductions();
        if (reporting()) speciated_comparison();
        if (reporting()) uncertainty(c_, rangetable_);
        if (reporting()) method2_comparison(c_, emissiontable_);
        executive_summary(c_, emissiontable_);
        // tips sets the tips anew and blanks the cells of left-out slots; fit_results then
        // shortens captions and puts the whole value in front of the tip. In reverse order those
        // additions would be lost.
        tips();
        fit_results();
    }

private:
    EvaluationContext& c_;
    Form1_form& f_;
    EvaluationState& s_;
    Configuration existing_;
    Configuration evaluated_;
    int closest_ = 0;
    // First index 0 holds the existing and 1 the evaluated emissions, as total, particulate,
    // oxidized and elemental; 3 holds the mercury in the fuel at element 0. The second index is
    // the slot, with 4 for the sum that speciated_comparison makes.
    EmissionTable emissiontable_{};
    // Per slot the mercury loading, then three limits of its evaluated bin; filled when a report
    // is written and the slot has a real fuel.
    RangeTable rangetable_{};
    // The factor each bin had when this run first used it, so an existing and
    // an evaluated configuration on one bin take the same factor even after a
    // bin listing rewrote it in between.
    std::map<int, float> factors_;
    // What each result cell's whole text gives.
    std::array<double, 18> values_{};
    // Why a slot is left out of the totals; empty while it takes part.
    std::array<std::string, 4> why_;

    [[nodiscard]] static bool real_fuel(int code) { return code != 0 && code != kNoneFuelCode; }

    // The fuel code of the slot's selected item; nothing selected stands for 0.
    [[nodiscard]] int fuel_code(int i) const {
        const platform::ComboBox& box = f_.Combo2[i];
        return box.list_index() < 0 ? 0 : box.item_data(box.list_index());
    }

    // A result cell as the number its whole text gives (before fit_results
    // shortens it); a cell left out reads 0.
    [[nodiscard]] double cell_value(int k) const { return values_[static_cast<std::size_t>(k)]; }

    // Writes a result cell of slot `slot` (-1 for a total): the value in the
    // pattern, or, for a value beyond the range of a number, the cell says so
    // and the slot is left out of the totals.
    void put(int k, int slot, double value, const char* pattern) {
        platform::Label& cell = f_.Label3[k];
        bool out = slot >= 0 && left_out(slot);
        // A slot that is already out keeps its first reason. A total that is not finite shows the
        // same text but gives no slot a reason.
        if (!std::isfinite(value) && slot >= 0 && !out) {
            why_[static_cast<std::size_t>(slot)] =
                "the figures of fuel " + std::to_string(slot + 1) + " are beyond the range of a number";
            out = true;
        }
        if (out || !std::isfinite(value)) {
            cell.caption = std::string(too_large_text);
            // 0 instead of the infinite value, which would carry into the sums and tips that read
            // this cell.
            values_[static_cast<std::size_t>(k)] = 0;
            return;
        }
        cell.caption = platform::format(value, pattern);
        values_[static_cast<std::size_t>(k)] = platform::val(cell.caption);
    }

    [[nodiscard]] float bin_factor(int bin) {
        // try_emplace inserts 0 for a bin not seen before, so a number outside the bin table has
        // factor 0. A bin seen before keeps its entry, and the table is not read again.
        auto [it, inserted] = factors_.try_emplace(bin, 0.0f);
        if (inserted && factors::BinindexTable::in_bounds(bin)) it->second = c_.tables.binindex(bin).efactor;
        return it->second;
    }

    // k supplies the boiler category alone; SO2 and particulate come as arguments so that
    // evaluated_slot can ask again with coarser codes. As a side effect unitspeciation changes
    // when the result brings fractions, and otherwise keeps its previous value.
    [[nodiscard]] factors::UnitBin lookup(double u, int fuel, const Configuration& k, int so2, int pm) {
        factors::LookupOptions options{100, c_.frmplants.Check1[1].value() == 1};
        factors::UnitBin r =
            factors::unitbinfactor(c_.tables.binindex, c_.tables.emfactor, options, u, fuel, k.boiler, so2, pm, 0);
        if (r.speciation) c_.factor_state.unitspeciation = *r.speciation;
        return r;
    }

    // Hides the bin cells when method 2 is shown, since the result cells then come from the
    // factors of method2 and not from the bins.
    void show_method() {
        for (int i = 0; i < 4; ++i) {
            bool bins = s_.methodshown == 1;
            f_.Label15.caption = bins ? "bins" : "M 2";
            f_.Label14[i].visible = bins;
        }
    }

    void uncontrolled() {
        double conversion = conversion_factor(s_.unitfactor);
        for (int i = 0; i < 4; ++i) {
            const std::string& ppm = f_.Text1[i].text();
            const std::string& tons = f_.Text2[i].text();
            double amount = platform::val(ppm) * conversion * platform::val(tons);
            std::string& why = why_[static_cast<std::size_t>(i)];
            std::string n = std::to_string(i + 1);
            // The texts are tested before the product, because val turns a number out of range
            // into 0 and the amount would pass for an ordinary 0. The last case is two numbers
            // within range whose product is not.
            if (beyond_double(ppm)) {
                why = "the ppm Hg box of fuel " + n + " holds " + ppm + ", beyond the range of a number";
            } else if (beyond_double(tons)) {
                why = "the tons/month box of fuel " + n + " holds " + tons + ", beyond the range of a number";
            } else if (!std::isfinite(amount)) {
                why = "the ppm Hg box (" + ppm + ") and the tons/month box (" + tons + ") of fuel " + n +
                      " give an amount beyond the range of a number";
            }
            put(4 * i, i, amount, amount_pattern);
        }
    }

    void existing_slot(int i) {
        int fuel = fuel_code(i);
        double u = cell_value(4 * i);
        factors::UnitBin r = lookup(u, fuel, existing_, existing_.so2, existing_.pm);
        int bin = r.bin.value_or(factors::kNoBin);
        double emitted = r.hgout;
        double emf = r.factor;
        bool by_scan = bin == factors::kNoBin;
        if (bin == factors::kNoBin) {
            // scanbins wants the fuel's position in the list counted from 1, not its code. The
            // last item with the code counts, and 0 stays when none has it.
            int fuel_number = 0;
            for (int n = 0; n < f_.Combo2[i].list_count(); ++n)
                if (f_.Combo2[i].item_data(n) == fuel) fuel_number = n + 1;
            int type = factors::boilertype(existing_.boiler, 0);
            int nox = factors::noxtype(existing_.boiler, 0);
            // Handled here because scanbins would answer bin 0. The factor is set directly, not
            // through bin_factor, so it is 1 whatever the table holds, and an evaluated slot that
            // ends on this bin in the same run gets 1 as well.
            if (scan_finds_no_control(existing_.so2, existing_.pm)) {
                // Without any control the fuel's mercury all leaves the stack.
                bin = factors::kUnityBin;
                factors_[bin] = 1.0f;
            } else {
                bin = scanbins(s_.bintable, s_.binmatches, fuel_number, type, nox, existing_.so2, existing_.pm);
            }
            emf = static_cast<double>(bin_factor(bin));
            emitted = emf * u;
        } else {
            (void)bin_factor(bin);
        }
        // When the cell shows method 2, the report lines below still give the bin's own emf and
        // emitted. The existing configuration passes -1 to method2, where evaluated_slot passes 0.
        double shown = s_.methodshown == 1 ? emitted : u * method2(c_, i, -1);
        put(4 * i + 1, i, shown, amount_pattern);
        if (!real_fuel(fuel) || !reporting()) return;
        std::string n = std::to_string(i + 1);
        add("3." + n + "  For the fuel " + f_.Combo2[i].text());
        add("  3." + n + ".1 Summary of fuel " + n + " current control performance");
        add("    Current mercury loading in this fuel is " + platform::format(u, "######.###") + suffix());
        add("    The bin evaluation for this unit is " + platform::format(bin, "##"));
        if (by_scan) add("    This bin was selected by the computer.");
        add("    Current estimated emission modification factor is " + platform::format(emf, "#.###") +
            " (outlet/inlet).");
        add("    Total estimated mercury emission after controls     " + platform::format(emitted, "######.###") +
            suffix());
        emissiontable_[3][static_cast<std::size_t>(i)][0] = u;
        bin_pages("  3." + n + ".2", bin, emitted, emissiontable_[0][static_cast<std::size_t>(i)]);
    }

    [[nodiscard]] bool reporting() const { return c_.options.reportflag == 1; }
    void add(std::string_view line) { c_.report.addline(line); }
    [[nodiscard]] std::string suffix() const { return std::string(" ") + s_.unit_word() + "."; }

    // The emitted mercury split by the bin's species fractions (stored in
    // unitspeciation), then the landscape pages of the bin's listing under
    // the numbered heading.
    void bin_pages(const std::string& number, int bin, double emitted, std::array<double, 4>& species) {
        // A bin outside the table leaves the three fractions at 0, so the split shows no mercury
        // while species[0] still holds the emitted amount.
        factors::Speciation k{};
        if (factors::BinindexTable::in_bounds(bin)) {
            const database::binindexrec& b = c_.tables.binindex(bin);
            k = {b.specpart, b.specoxid, b.specelem};
        }
        c_.factor_state.unitspeciation = k;
        species = {emitted, static_cast<double>(k.part) * emitted, static_cast<double>(k.oxid) * emitted,
                   static_cast<double>(k.elem) * emitted};
        add("     Total estimated particulate mercury after controls " +
            database::fmtvalue(static_cast<double>(k.part) * emitted));
        add("     Total estimated oxidized mercury after controls    " +
            database::fmtvalue(static_cast<double>(k.oxid) * emitted));
        add("     Total estimated elemental mercury after controls   " +
            database::fmtvalue(static_cast<double>(k.elem) * emitted));
        add(" ");
        add("@NEW PAGEL");
        add(number + " Emission control device background bin information");
        // The listing may rewrite the bin's factor in the table, so both slot steps have called
        // bin_factor before they get here, and the species above are already worked out.
        factors::printbinnumber(c_.report, c_.tables, c_.factor_state, bin);
        add("@NEW PAGE");
    }

    // The five closest bins of slot i (binmatches slot i + 1) and the
    // configuration evaluated, in fixed columns.
    void top_five(int i) {
        std::string n = std::to_string(i + 1);
        add(" 4." + n + " Fuel number " + n + " " + f_.Combo2[i].text());
        add("       4." + n + ".1 Summary of fuel " + n + " future control performance");
        c_.report.addlines({" ", " ________Evaluation of top 5 bin assignment matches_________________",
                            " bin      desirability*     emission** ", " match     of match      modification factor"});
        auto item = [](const platform::ListControl& box, int position) { return platform::rtrim(box.list(position)); };
        for (int r = 1; r <= 5; ++r) {
            // When the scan found no control it recorded nothing, and after the clearing at the
            // start of the evaluated part these entries are empty, with bin 0 and row 0.
            const BinMatch& m = s_.binmatches.ranks[i + 1][r];
            float factor = factors::BinindexTable::in_bounds(m.bin) ? c_.tables.binindex(m.bin).efactor : 0.0f;
            auto cell = [&](int column) { return static_cast<int>(s_.bintable(m.row, column)); };
            database::ColumnLine line(100);
            // Columns 2 to 5 of the bin table are list positions from 0 and index the boxes as
            // they are, while the fuel number counts from 1 and needs cell(1) - 1: fuel number 3
            // is item 2.
            line.put(2, platform::format(m.bin, "##"))
                .put(13, platform::format(m.desirability, "0.####"))
                .put(30, platform::format(factor, "0.####"))
                .put(40, "  " + item(f_.Combo3[0], cell(2)) + "  " + item(f_.Combo3[3], cell(3)) + "  " +
                             item(f_.Combo3[1], cell(4)) + "  " + item(f_.Combo3[2], cell(5)) + "  " +
                             item(f_.Combo2[0], cell(1) - 1));
            database::add(c_.report, line);
        }
        add("- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - ");
        database::ColumnLine spec(100);
        spec.put(2, "Evaluation specifications........")
            .put(40, "  " + platform::rtrim(f_.Combo3[0].text()) + "  " + platform::rtrim(f_.Combo3[3].text()) + "  " +
                         platform::rtrim(f_.Combo3[1].text()) + "  " + platform::rtrim(f_.Combo3[2].text()) + "  " +
                         platform::rtrim(f_.Combo2[i].text()));
        database::add(c_.report, spec);
        c_.report.addlines({"____________________________________________________________________",
                            " *  The desirability has a value between 1.0 (exact) and 0 (no match)",
                            "    and is based on similarities between existing bins and ",
                            "    the characteristics that are specified for evaluation.",
                            " ** The emission modification factor is the fraction of the mercury in the fuel ",
                            "    that is emitted to the atmosphere through the stack.", " "});
    }

    void evaluated_report(int i, int bin, double u, double emf, double emitted) {
        std::string n = std::to_string(i + 1);
        add("       4." + n + ".2 Summary of fuel " + n + " control evaluation");
        add(" ");
        add("For the fuel " + f_.Combo2[i].text());
        add("   Current mercury loading in this fuel is " + platform::format(u, "######.###") + suffix());
        add("   The bin evaluation for this unit is " + platform::format(bin, "##"));
        add("   Current estimated emission modification factor is                 " + platform::format(emf, "#.###") +
            " (outlet/inlet).");
        add("   Total estimated mercury emission after controls      " + platform::format(emitted, "######.###") +
            suffix());
        bin_pages("  4." + n + ".3", bin, emitted, emissiontable_[1][static_cast<std::size_t>(i)]);
        // The limits of the bin as its listing found them, for section 6.2.
        (void)bin_method_limits(c_.factor_state, bin, emf, c_.frmplants.Check1[1].value() == 1);
        std::array<double, 5>& range = rangetable_[static_cast<std::size_t>(i)];
        // Copied now, since binlimits is shared state that the next slot works on again. Limits 1
        // to 3 keep their index, because element 0 takes the loading.
        range[0] = u;
        for (std::size_t k = 1; k <= 3; ++k) range[k] = static_cast<double>(c_.factor_state.binlimits[k]);
        // Set once more after the listing and bin_method_limits, which both work on factor_state,
        // so that it ends with the fractions of this bin.
        if (factors::BinindexTable::in_bounds(bin)) {
            const database::binindexrec& b = c_.tables.binindex(bin);
            c_.factor_state.unitspeciation = {b.specpart, b.specoxid, b.specelem};
        }
    }

    void evaluated_slot(int i) {
        int fuel = fuel_code(i);
        int n = i + 1;
        double u = cell_value(4 * i);
        // The first try uses the codes as selected, the second those that collapse gives, such as
        // 3 and 15 for SO2 4 and particulate 16. The scored search is left for a fuel that fails
        // both.
        int bin = lookup(u, fuel, evaluated_, evaluated_.so2, evaluated_.pm).bin.value_or(factors::kNoBin);
        if (bin == factors::kNoBin) {
            CoarseCodes coarse = collapse(evaluated_.so2, evaluated_.pm);
            bin = lookup(u, fuel, evaluated_, coarse.so2, coarse.pm).bin.value_or(factors::kNoBin);
        }
        platform::Label& bin_cell = f_.Label14[i];
        platform::Label& factor_cell = f_.Label26[i];
        // Yellow is the starting colour; the scan replaces it with orange, and a matching test run
        // replaces either, so the three paints must stay in this sequence.
        paint(bin_cell, light_yellow, yellow_bin_tip);
        if (bin == factors::kNoBin && real_fuel(fuel)) {
            // Must be set before scanbins, which records the ranks under this number; top_five
            // reads them at i + 1.
            s_.binmatches.slot = n;
            // Gets the selected codes, not the coarse ones, because scanbins does its own
            // normalising. Boiler type and NOx index come straight from the boxes, where
            // existing_slot has to decode them from one category.
            closest_ = scanbins(s_.bintable, s_.binmatches, f_.Combo2[i].list_index() + 1, f_.Combo3[0].list_index(),
                                f_.Combo3[3].list_index(), evaluated_.so2, evaluated_.pm);
            if (s_.warnstate < 1) {
                c_.host.msgbox(
                    "There is no exact bin match in the manual bin assignments for your selections for fuel " +
                    database::fuelname(c_.tables, fuel) +
                    "  When there is no match, no control can be assessed for this fuel in that unit. I have "
                    "selected the closest match to your Furnace/boiler characterization as bin " +
                    platform::str(static_cast<std::int32_t>(closest_)));
            }
            if (reporting()) top_five(i);
            bin = closest_;
            paint(bin_cell, light_orange, orange_bin_tip);
        }
        if (checkbinnumbermatch(c_.tables, evaluated_configuration(f_, i), bin))
            paint(bin_cell, platform::vbButtonFace, exact_bin_tip);

        bool truncate = c_.frmplants.Check1[1].value() == 1;
        float stored = bin_factor(bin);
        if (factors::BinindexTable::in_bounds(bin)) {
            const database::binindexrec& b = c_.tables.binindex(bin);
            c_.factor_state.unitspeciation = {b.specpart, b.specoxid, b.specelem};
        }
        // With the box ticked a stored 1.2 counts as 1; without it the emission is 1.2 times the
        // mercury in the fuel.
        double emf = stored > 1 && truncate ? 1.0 : static_cast<double>(stored);
        double emitted = emf * u;
        if (reporting() && real_fuel(fuel)) {
            evaluated_report(i, bin, u, emf, emitted);
            // The cell shows the bin's factor as the listing left it.
            if (factors::BinindexTable::in_bounds(bin)) stored = c_.tables.binindex(bin).efactor;
        }

        if (real_fuel(fuel)) {
            bin_cell.caption = platform::format(bin, "##");
            double shown = stored;
            // The cell limits a factor above 1 whenever bins are shown, whether the box is ticked
            // or not, while emf above follows the box. Under method 2 the bin's factor is replaced
            // by that of method2.
            if (shown > 1 && s_.methodshown == 1) {
                shown = 1;
                paint(factor_cell, light_orange, capped_factor_tip);
            } else {
                paint(factor_cell, platform::vbButtonFace, factor_tip);
            }
            if (s_.methodshown != 1) shown = method2(c_, i, 0);
            // The removal is what the factor leaves of 1: a factor of 0.25 has 75.0% beside it.
            factor_cell.caption = platform::format(shown, "0.###  (") + platform::format(1 - shown, "#0.0%)");
        } else {
            bin_cell.caption = "NA";
            factor_cell.caption = " ";
            factor_cell.tool_tip.clear();
        }
        double evaluated = s_.methodshown == 1 ? emitted : u * method2(c_, i, 0);
        put(4 * i + 2, i, evaluated, amount_pattern);
    }

    static void paint(platform::Label& cell, platform::Colour colour, const char* tip) {
        cell.back_colour = colour;
        cell.tool_tip = tip;
    }

    // No change does not count as positive, so a reduction of exactly 0 is red and bold too.
    static void mark(platform::Label& cell, bool positive) {
        cell.fore_colour = positive ? platform::vbBlack : platform::vbRed;
        cell.font.bold = !positive;
    }

    void reductions() {
        double total_u = 0;
        double total_e = 0;
        double total_v = 0;
        for (int i = 0; i < 4; ++i) {
            double e = cell_value(4 * i + 1);
            double v = cell_value(4 * i + 2);
            // Measured against the existing emission, not the fuel: 2 before and 0.5 after gives
            // 0.75, shown as 75. Without an existing emission the reduction is taken as 0, which
            // avoids a division by 0.
            double r = e > 0 ? (e - v) / e : 0;
            platform::Label& cell = f_.Label3[4 * i + 3];
            put(4 * i + 3, i, 100 * r, "###.####");
            mark(cell, r > 0);
            // Tested after put, because a reduction beyond the range can itself put the slot out.
            if (left_out(i)) continue;
            total_u += cell_value(4 * i);
            total_e += e;
            total_v += v;
        }
        platform::Label& overall = f_.Label3[16];
        // The overall reduction comes from the summed emissions, not from the four percentages, so
        // fuels with more mercury weigh more. Totals pass slot -1 to put, so one that is out of
        // range leaves no slot out.
        if (total_e > 0) {
            double p = 100 * ((total_e - total_v) / total_e);
            put(16, -1, p, "###.####");
            mark(overall, p > 0);
        } else {
            overall.caption.clear();
            values_[16] = 0;
        }
        // The share of the fuels' mercury that is still emitted with the evaluated controls;
        // without mercury the cell is emptied instead of dividing by 0.
        if (total_u > 0) {
            put(17, -1, total_v / total_u, "##0.####");
        } else {
            f_.Label3[17].caption.clear();
            values_[17] = 0;
        }
        f_.Label25.caption = platform::format(1 - cell_value(17), "( ##0.0% remov.)");
    }

    // The tips of the sixteen result cells: each slot's fuel with the totals
    // over all four slots, and on the reduction cell the share remaining.
    void tips() {
        const std::string word = s_.unit_word();
        double loadall = 0;
        double existall = 0;
        double evalall = 0;
        for (int i = 0; i < 4; ++i) {
            double u = cell_value(4 * i);
            double v = cell_value(4 * i + 2);
            // Left-out slots are skipped as in reductions, so the tips and the total cells speak
            // of the same fuels.
            if (!left_out(i)) {
                loadall += u;
                existall += cell_value(4 * i + 1);
                evalall += v;
            }
            f_.Label3[4 * i + 3].tool_tip = u > 0 ? "% remaining after evaluation control for the fuel " +
                                                        fuel_text(i) + " is " + platform::format(v / u, "### %")
                                                  : "No mercury in fuel";
        }
        auto totals = [&](const char* what, double total) {
            return std::string{"  For all fuels the "} + what + " are " + database::fmtvalue(total) + " (" + word + ")";
        };
        const std::string note = left_out_note();
        // A second loop, because the totals are complete only when the first has gone through the
        // four slots.
        for (int i = 0; i < 4; ++i) {
            f_.Label3[4 * i].tool_tip = "Total Hg loading for the fuel " + fuel_text(i) + "  The Hg in all fuels are " +
                                        database::fmtvalue(loadall) + " (" + word + ")" + note;
            f_.Label3[4 * i + 1].tool_tip =
                "Emissions for the fuel " + fuel_text(i) + totals("emissions", existall) + note;
            f_.Label3[4 * i + 2].tool_tip =
                "Emissions for the fuel " + fuel_text(i) + totals("emissions", evalall) + note;
        }
        f_.Label3[16].tool_tip = std::string(overall_reduction_tip) + note;
        f_.Label3[17].tool_tip = std::string(fraction_emitted_tip) + note;
        for (int i = 0; i < 4; ++i) {
            if (!left_out(i)) continue;
            std::string tip = "Out of range: " + why_[static_cast<std::size_t>(i)] + ". Fuel " + std::to_string(i + 1) +
                              " is left out of every total.";
            // A slot can go out of range after its first cells were written.
            for (int k = 4 * i; k < 4 * i + 4; ++k) {
                f_.Label3[k].caption = std::string(too_large_text);
                f_.Label3[k].tool_tip = tip;
                // The value goes to 0 with the caption, so fit_results does not pair an old figure
                // with the new text.
                values_[static_cast<std::size_t>(k)] = 0;
            }
        }
    }

    [[nodiscard]] bool left_out(int slot) const { return !why_[static_cast<std::size_t>(slot)].empty(); }

    // What the totals' tips add while a slot is left out of them.
    [[nodiscard]] std::string left_out_note() const {
        std::string fuels;
        int count = 0;
        for (std::size_t i = 0; i < 4; ++i)
            if (!why_[i].empty()) {
                fuels += (fuels.empty() ? "" : ", ") + std::to_string(i + 1);
                ++count;
            }
        if (count == 0) return {};
        return std::string("  These totals leave out fuel") + (count > 1 ? "s " : " ") + fuels + ": out of range.";
    }

    // The result cells whose whole text does not fit show a shortened one,
    // their tips the whole text.
    void fit_results() {
        for (int k = 0; k < 18; ++k) {
            platform::Label& cell = f_.Label3[k];
            // Copied before fit_result, which may shorten the caption; when it does, the copy goes
            // in front of the tip.
            std::string whole = cell.caption;
            if (!fit_result(cell, values_[static_cast<std::size_t>(k)])) continue;
            cell.tool_tip = "The whole value is " + whole + ".  " + cell.tool_tip;
        }
    }

    // Section 5.0: for each slot with a real fuel and mercury in it, the
    // species of the existing and evaluated emissions beside the mercury in
    // the fuel; with two such tables or more, the combined fuels as well.
    void speciated_comparison() {
        c_.report.addlines({"5.0  SUMMARY OF THE ESTIMATED EFFECTIVENESS OF THE CONTROLS",
                            "   This section compares the performance of the evaluation controls",
                            "to the existing controls.  The percent reduction in the following",
                            "tables is the amount of the uncontrolled emissions (or the mercury ",
                            "that is in the fuel) that are removed by the control device."});
        auto& ex = emissiontable_[0];
        auto& ev = emissiontable_[1];
        ex[4] = {};
        ev[4] = {};
        int printed = 0;
        for (std::size_t f = 0; f <= 4; ++f) {
            // With a single table the combined one would repeat it, and with none there is nothing
            // to add up.
            if (f == 4 && printed < 2) return;
            // The combined table has no fuel code of its own; 1 fills its place in the real_fuel
            // test below.
            int fuel = 1;
            double hgfuel = 0;
            if (f < 4) {
                fuel = fuel_code(static_cast<int>(f));
                hgfuel = emissiontable_[3][f][0];
            } else {
                for (std::size_t slot = 0; slot < 4; ++slot) {
                    // Slots without a real fuel were passed over when the tables were filled, so
                    // their entries are still 0 and add nothing.
                    hgfuel += emissiontable_[3][slot][0];
                    for (std::size_t k = 0; k < 4; ++k) {
                        ev[4][k] += ev[slot][k];
                        ex[4][k] += ex[slot][k];
                    }
                }
            }
            std::string n = std::to_string(f + 1);
            add(" ");
            add("    5." + n + ". Speciated comparison of current and proposed controls for " +
                (f < 4 ? "fuel " + n : std::string{"the combined fuels."}));
            // The blank line and the heading are already in the report, so the count moves back by
            // those two. The test on hgfuel also keeps the percentages below from dividing by 0.
            if (!real_fuel(fuel) || !(hgfuel > 0)) {
                c_.report.linecount = std::max(0, c_.report.linecount - 2);
                continue;
            }
            ++printed;
            const std::string u = s_.unit_word();
            add(" ");
            add(f < 4 ? "                    Summary for the fuel " + f_.Combo2[static_cast<int>(f)].text()
                      : std::string{"                    Summary for all of the fuels."});
            c_.report.addlines({"                                  _____Air emissions from the stack___",
                                "                  Hg in fuel      Hg existing        Hg evaluation    "});
            add("                   (" + u + ")            (" + u + ")           (" + u + ")");
            auto row = [&](std::string_view label, std::string_view fuel_part, const std::string& existing,
                           const std::string& evaluated) {
                database::ColumnLine line(118);
                line.put(1, label).put(19, fuel_part).put(37, existing).put(56, evaluated);
                database::add(c_.report, line);
            };
            using database::fmtvalue;
            row(" particulate Hg   ", "", fmtvalue(ex[f][1]), fmtvalue(ev[f][1]));
            row(" oxidized Hg      ", "", fmtvalue(ex[f][2]), fmtvalue(ev[f][2]));
            row(" Elemental Hg     ", "", fmtvalue(ex[f][3]), fmtvalue(ev[f][3]));
            row("                  ", "", "___________", "___________");
            row(" Total Hg         ", fmtvalue(hgfuel), fmtvalue(ex[f][0]), fmtvalue(ev[f][0]));
            // Measured against the mercury in the fuel, unlike the reduction cells, which compare
            // with the existing emission: 2 in the fuel and 0.5 emitted gives 75.
            row("Percent reduction ", "", fmtvalue(100 * (hgfuel - ex[f][0]) / hgfuel),
                fmtvalue(100 * (hgfuel - ev[f][0]) / hgfuel));
        }
    }

    [[nodiscard]] std::string fuel_text(int i) const { return platform::rtrim(f_.Combo2[i].text()); }
};

}  // namespace

// Multiplied by ppm and tons/month this gives the loading. With unitfactor 1 it is 0.01088616, so
// 0.1 ppm in 1000 tons/month gives 1.088616, shown as 1.0886.
double conversion_factor(float unitfactor) { return 0.00090718 * 12 * static_cast<double>(unitfactor); }

// Pairs that the table does not list, such as type 4 with NOx 3, and boxes with nothing selected
// keep the existing category.
int evaluated_category(int boiler_type, int nox, int existing) {
    struct Pair {
        int type;
        int nox;
        int category;
    };
    static constexpr std::array<Pair, 15> pairs{{{0, 0, 1},
                                                 {3, 2, 2},
                                                 {0, 3, 3},
                                                 {2, 3, 4},
                                                 {2, 0, 5},
                                                 {3, 3, 6},
                                                 {1, 0, 7},
                                                 {1, 3, 10},
                                                 {1, 2, 11},
                                                 {0, 1, 13},
                                                 {3, 0, 14},
                                                 {0, 2, 15},
                                                 {2, 2, 17},
                                                 {1, 1, 21},
                                                 {4, 0, 22}}};
    for (const Pair& p : pairs)
        if (p.type == boiler_type && p.nox == nox) return p.category;
    return existing;
}

// A new Run for each call, so the reasons, factors and values of one evaluation do not reach the
// next.
void compute(EvaluationContext& c) { Run{c}(); }

}  // namespace evaluation

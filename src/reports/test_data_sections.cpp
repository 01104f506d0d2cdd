/*
 * Prints the mercury tests of one category together with the factors stored for it, by species or
 * as total mercury. Both entry points build a Section and call write, which resolves a control
 * code to the devices it is modelled by, runs body once for each device and adds a summary when
 * there are several. Rows come from the test table, the mean and deviation lines from the factor
 * table, and the control sections also compute total factors from the rows they list. The balance
 * tallies are touched only by the balance listing of a single boiler category.
 */
#include "reports/test_data_sections.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/column_line.h"
#include "factors/control_models.h"
#include "factors/table_types.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace reports {

namespace {

using database::ColumnLine;

// By species (the factors of the bin method) or by total mercury.
enum class Measure { species, total };

// The parentheses matter: with braces this would be a string of two characters instead of 61.
const std::string kSeparator(61, '=');
constexpr std::string_view kUnderline = "_________________________________________  ";
const std::string kSummaryRule(71, '_');

// The values of kind that callers pass in. write tests them as ranges, so their order counts: the
// first three exist in both measures, the two balances only by species.
constexpr int kSpeciation = 0;
constexpr int kSo2 = 1;
constexpr int kParticulate = 2;
constexpr int kBalance = 3;
constexpr int kBalanceOfAll = 4;

std::string amount(float v) { return platform::format(v, "##.#####"); }
std::string factor(float v) { return platform::format(v, "#.#####"); }
std::string factor(double v) { return platform::format(v, "#.#####"); }

// Puts the stored averages into the same shape as modelled factors, so that put_factors can print
// either.
factors::SpeciesFactors species_of(const database::emfactorrec& e) { return {e.efpart, e.efoxid, e.efelem, e.eftotal}; }

// The factors of one line: by total mercury the total factor in its column;
// by species the three species factors ten columns apart from the first.
void put_factors(ColumnLine& row, Measure measure, int first, int total_column, const factors::SpeciesFactors& f) {
    if (measure == Measure::total)
        row.put(total_column, factor(f.total));
    else
        row.put(first, factor(f.part)).put(first + 10, factor(f.oxid)).put(first + 20, factor(f.elem));
}

// A summary line: its label, then values written at their columns.
ColumnLine labelled(std::string_view label) { return ColumnLine(130).put(1, label); }

// One test of a control category listed with its total factor.
struct StoredTest {
    // Position in the test table, kept so that the second list can fetch the site and run names
    // again.
    int index = 0;
    // Total outlet over total inlet mercury, corrected by the flow ratio.
    float emf = 0;
};

// Writes one listing in one measure. It keeps references to the report, the data and its tables,
// so it must not outlive them; the entry points use it as a temporary within a single statement.
class Section {
public:
    Section(database::ReportBuffer& report, const TestData& data, Measure measure)
        : report_(report), data_(data), t_(data.tables), measure_(measure) {}

    // Runs in a fixed order: separator, choice of devices, one body for each device, then the
    // composite summary. tallies may be null as long as the measure is total, because no balance
    // body is reached then.
    void write(BalanceTallies* tallies, int kind, int code) {
        report_.addline(kSeparator);
        // Particulate code 16 is shown as the boiler balance of category 21. The switch comes
        // before the has_body test, so by total mercury, where balances have no body, this code
        // yields just the separator.
        if (kind == kParticulate && code == 16) {
            kind = kBalance;
            code = 21;
        }
        const bool has_body = measure_ == Measure::species ? kind >= kSpeciation && kind <= kBalanceOfAll
                                                           : kind >= kSpeciation && kind <= kParticulate;
        if (!has_body) return;

        // Starts with the code itself, which is what the boiler and balance kinds use; the control
        // kinds replace it with the modelled devices.
        std::vector<int> devices{code};
        factors::PmControl pm;
        if (kind == kParticulate) {
            pm = factors::pmcontrolmodel(t_.emfactor, 0, 0, code);
            // A composite can get this notice too, whenever its first device has another number
            // than the unit itself.
            if (pm.device1 != code) modelled_as(code, pm.device1, factors::kPmGroup);
            devices = {pm.device1};
            // A device number of 0 means there is no such device. If code 7 is modelled by devices
            // 3, 5 and 0, the list becomes {3, 5}: two passes follow, both introduced with the
            // name of 7, and then the summary.
            if (pm.device2 > 0) devices.push_back(pm.device2);
            if (pm.device3 > 0) devices.push_back(pm.device3);
        } else if (kind == kSo2) {
            const factors::So2Control so2 = factors::so2controlmodel(t_.emfactor, 0, code, 0);
            if (so2.code != code) modelled_as(code, so2.code, factors::kSo2Group);
            devices = {so2.code};
        }

        static constexpr const char* kPassIntro[] = {" is a composite unit. The first unit is presented now.",
                                                     " is a composite unit. The second unit is presented now.",
                                                     " is a composite unit. The third unit is presented now."};
        // devices holds at most three entries, one for each device field, which keeps p inside
        // kPassIntro. A fourth device would need a fourth text.
        for (std::size_t p = 0; p < devices.size(); ++p) {
            if (devices.size() > 1) report_.addline(platform::rtrim(name(code, factors::kPmGroup)) + kPassIntro[p]);
            body(tallies, kind, devices[p]);
            report_.addline(" ");
        }
        // Only particulate controls can have more than one device, so pm has been filled by the
        // model whenever this runs.
        if (devices.size() > 1) composite_summary(code, devices, pm.factors);
    }

private:
    // Gives a copy of the row, so callers can hold it while they write, and name can return a
    // string of its own.
    [[nodiscard]] database::emfactorrec entry(int category, int group) const {
        return factors::emfactor_row(t_.emfactor, category, group);
    }
    [[nodiscard]] std::string name(int category, int group) const { return entry(category, group).efname.str(); }

    void modelled_as(int specified, int modelled, int group) {
        report_.addline("This unit is modeled as another type of unit.");
        report_.addline("The unit is specified as " + name(specified, group));
        report_.addline("The unit is modeled as " + name(modelled, group));
    }

    void body(BalanceTallies* tallies, int kind, int category) {
        switch (kind) {
            case kSpeciation: boiler_section(category); break;
            case kSo2:
            case kParticulate: control_section(kind, category); break;
            case kBalance:
                // The only use of tallies, and so the only place that needs it to be non-null. The
                // section itself limits the list to boiler tests; the lambda adds just the
                // category.
                add_balance_section(
                    report_, t_, *tallies,
                    " Test data for mercury balance in the boiler  " + name(category, factors::kBoilerGroup),
                    [category](const database::testrec& run) { return run.unittype == category; });
                break;
            case kBalanceOfAll: balance_of_all(); break;
            default: break;
        }
    }

    // Chooses wording only. The stored means are printed as they are, so efmean has to agree with
    // the way the factor table was averaged.
    [[nodiscard]] std::string_view mean_label(std::string_view geometric, std::string_view average) const {
        return data_.efmean == 1 ? geometric : average;
    }
    [[nodiscard]] std::string_view deviation_label() const {
        return mean_label(" standard deviations (ln normal)", " standard deviations for factors");
    }

    // Lists the boiler tests of a category. By species each row shows the shares of the outlet
    // mercury; by total it shows both flows and their ratio. The stored mean and deviation lines
    // close the section.
    void boiler_section(int category) {
        const database::emfactorrec stored = entry(category, factors::kBoilerGroup);
        const bool total = measure_ == Measure::total;
        report_.addline(" ");
        report_.addline(" Test data for boiler type " + stored.efname.str());
        if (total) {
            report_.addline(
                "                   __________outlet__________    ___g/hr Hg__     Emission Modification Factors");
            report_.addline(" test      run     Hg part.  Hg ox.   Hg elem.  outlet    inlet     outlet/inlet");
        } else {
            report_.addline("                   __________outlet__________    Emission Modification Factors");
            report_.addline(" test      run     Hg part.  Hg ox.   Hg elem.   Hg part.  Hg ox.   Hg elem.");
        }
        bool listed = false;
        const int n = t_.test_count();
        for (int i = 1; i <= n; ++i) {
            const database::testrec& run = t_.test(i);
            if (run.testtype != 1 || run.unittype != category) continue;
            const float outlet = run.hgpartout + run.hgoxout + run.hgelemout;
            // By species the sum is the divisor of the three shares, so it must be above 0. By
            // total it is not a divisor, and only a sum of exactly 0 drops the test.
            if (total ? outlet == 0 : !(outlet > 0)) continue;
            ColumnLine row(80);
            row.put(2, run.testsite.view())
                .put(12, run.runid.view())
                .put(20, amount(run.hgpartout))
                .put(30, amount(run.hgoxout))
                .put(40, amount(run.hgelemout));
            if (total) {
                const BalanceFlows flow = balance_flows(run);
                row.put(50, platform::format(flow.out, "0.00e+00")).put(60, platform::format(flow.in, "0.00e+00"));
                // Without coal mercury there is nothing to divide by: the row keeps its flows and
                // leaves the factor column blank.
                if (flow.in > 0) row.put(70, factor(flow.out / flow.in));
            } else {
                row.put(50, factor(run.hgpartout / outlet))
                    .put(60, factor(run.hgoxout / outlet))
                    .put(70, factor(run.hgelemout / outlet));
            }
            add(report_, row);
            // Set only after a row was written, so a category whose tests were all skipped above
            // also gets the list of other categories.
            listed = true;
        }
        if (!listed) {
            report_.addline("There were no reported tests for this unit. average for others used.");
            for (int c = 1; c <= database::kCategories; ++c) {
                const database::emfactorrec other = entry(c, factors::kBoilerGroup);
                // Only categories with tests behind their factors are offered as a substitute.
                if (!(other.ntests > 0)) continue;
                ColumnLine row(80);
                row.put(3, other.efname.view());
                put_factors(row, measure_, 50, 70, species_of(other));
                add(report_, row);
            }
        }
        report_.addline(kUnderline);
        ColumnLine mean = labelled(
            mean_label(" geometric mean factors for mercury speciation", " average factors for mercury speciation"));
        ColumnLine deviation = labelled(deviation_label());
        put_factors(mean, measure_, 50, 70, species_of(stored));
        // The three deviations are per species, so the total measure leaves this line with its
        // label alone.
        if (!total)
            deviation.put(50, factor(stored.sdpart)).put(60, factor(stored.sdoxid)).put(70, factor(stored.sdelem));
        add(report_, mean);
        add(report_, deviation);
    }

    // Lists the tests of one SO2 or particulate category with inlet, outlet and factors, then the
    // stored means, then the total factors computed here. The first loop fills listed and the
    // later ones read it, so the means cover exactly the tests that had a flow ratio.
    void control_section(int kind, int category) {
        const bool particulate = kind == kParticulate;
        const bool total = measure_ == Measure::total;
        const int group = particulate ? factors::kPmGroup : factors::kSo2Group;
        const database::emfactorrec stored = entry(category, group);
        report_.addline(" ");
        report_.addline((particulate ? " Test data for particulate control  " : " Test data for SO2 control  ") +
                        stored.efname.str());
        if (!total) {
            report_.addline(
                "                   __________inlet data_____     _________outlet data______    flow      Emission "
                "Modification Factors");
            report_.addline(
                " test      run     Hg part.  Hg ox.   Hg elem.   Hg part.  Hg ox.   Hg elem.   ratio     Hg part.  Hg "
                "ox.   Hg elem");
        } else if (particulate) {
            report_.addline(
                "                   __________inlet data_____     _________outlet data______    flow      Emission "
                "Modification Factor");
            report_.addline(
                " test      run     Hg part.  Hg ox.   Hg elem.   Hg part.  Hg ox.   Hg elem.   ratio     ");
        } else {
            report_.addline(
                "                   __________inlet data_____     _________outlet data______    flow    Emission "
                "Modification Factor");
            report_.addline(
                " test      run     Hg part.  Hg ox.   Hg elem.   Hg part.  Hg ox.   Hg elem.   ratio     total Hg");
        }

        // The list grows with the category's tests: none is dropped.
        std::vector<StoredTest> listed;
        const int testtype = particulate ? 3 : 2;
        const int n = t_.test_count();
        for (int i = 1; i <= n; ++i) {
            const database::testrec& run = t_.test(i);
            if (run.testtype != testtype || run.unittype != category) continue;
            // The inlet amounts are divisors by species. The same filter applies in the total
            // measure, so both measures list the same tests.
            if (run.hgpartin == 0 || run.hgoxin == 0 || run.hgelemin == 0) continue;
            ColumnLine row(120);
            row.put(2, run.testsite.view())
                .put(12, run.runid.view())
                .put(20, amount(run.hgpartin))
                .put(30, amount(run.hgoxin))
                .put(40, amount(run.hgelemin))
                .put(50, amount(run.hgpartout))
                .put(60, amount(run.hgoxout))
                .put(70, amount(run.hgelemout));
            // An outlet O2 of 21 percent leaves no flue gas to correct by:
            // the test has no flow ratio, so its ratio and factor columns
            // stay blank and it adds to no total factor.
            if (run.o2out != 21.0f) {
                // Brings the outlet to the inlet's oxygen level. With 3 percent in and 6 percent
                // out the ratio is 18 / 15 = 1.2; inlet amounts adding up to 10 and outlet amounts
                // adding up to 4 then give emf = 1.2 * 4 / 10 = 0.48.
                const float ratio = (21.0f - run.o2in) / (21.0f - run.o2out);
                const float emf =
                    ratio * (run.hgpartout + run.hgoxout + run.hgelemout) / (run.hgpartin + run.hgoxin + run.hgelemin);
                row.put(80, factor(ratio));
                if (total)
                    row.put(90, factor(emf));
                else
                    row.put(90, factor(ratio * run.hgpartout / run.hgpartin))
                        .put(100, factor(ratio * run.hgoxout / run.hgoxin))
                        .put(110, factor(ratio * run.hgelemout / run.hgelemin));
                // Stored in both measures: the species listing needs the total factor for its
                // second table below.
                listed.push_back({i, emf});
            }
            add(report_, row);
        }
        report_.addline(kUnderline);

        ColumnLine mean = labelled(mean_label(" geometric mean factors for unit control emission modification factor",
                                              " average factors for unit control emission modification factor"));
        ColumnLine deviation = labelled(deviation_label());
        // Both column arguments are 90, so the total factor takes the place where the species
        // factors would begin.
        put_factors(mean, measure_, 90, 90, species_of(stored));
        if (!total)
            deviation.put(90, factor(stored.sdpart)).put(100, factor(stored.sdoxid)).put(110, factor(stored.sdelem));
        else if (particulate)
            deviation.put(90, "fix");
        add(report_, mean);
        add(report_, deviation);
        // Needs at least one listed test, since the size of the list is the divisor.
        if (total && particulate && !listed.empty()) {
            // The fraction removed, each kept above 0 so that its logarithm exists.
            double log_sum = 0;
            for (const StoredTest& s : listed) {
                double removed = 1.0 - s.emf;
                // A test with emf 1.2 would remove -0.2, which has no logarithm. The floor keeps
                // it in the mean but weighs heavily: together with a removal of 0.5 the result is
                // about 0.000002.
                if (removed <= 0) removed = 1e-11;
                log_sum += std::log(removed);
            }
            // Removals of 0.8 and 0.2 give the square root of 0.16, which is 0.4.
            report_.addline("The geometric mean of the control effectiveness is (0-1) :" +
                            factor(std::exp(log_sum / static_cast<double>(listed.size()))));
        }

        report_.addline(" ");
        if (!total) report_.addline(" test      run     Total Mercury Emission Modification Factor");
        int m = 0;
        double sum = 0;
        double log_sum = 0;
        // Prints the rows of the second table by species only, since the total measure has already
        // shown these factors in the first one. The sums are gathered in both measures.
        for (const StoredTest& s : listed) {
            if (!total) {
                const database::testrec& run = t_.test(s.index);
                add(report_,
                    ColumnLine(120).put(2, run.testsite.view()).put(12, run.runid.view()).put(40, amount(s.emf)));
            }
            ++m;
            sum += s.emf;
            if (s.emf > 0) log_sum += std::log(static_cast<double>(s.emf));
        }
        report_.addline(kUnderline);
        // With no listed test there is no mean to form, and the section ends at the underline. For
        // factors 0.2 and 0.8 the geometric mean is 0.4 and the average 0.5.
        if (m > 0) {
            if (data_.efmean == 1)
                report_.addline(" geometric mean total Hg emission modification factor      " +
                                factor(std::exp(log_sum / m)));
            else
                report_.addline(" average total Hg emission modification factor      " + factor(sum / m));
        }
    }

    // Lists every boiler test whatever its category, which is why the code passed to write has no
    // effect here. It forms no average and leaves the tallies alone.
    void balance_of_all() {
        report_.addline(" ");
        report_.addline(" Test data for mercury balance in the boilers.  ");
        report_.addline("                   ___inlet data_____   Hg in     Hg out material balance");
        report_.addline("                   Hg coal  burn rate             Hg part.  (gm Hg out/");
        report_.addline(" test      run      (ppmw)  dry kg/hr   (g/hr)    (g/hr)    gm Hg in)        test  fuel   ");
        const int n = t_.test_count();
        for (int i = 1; i <= n; ++i) {
            const database::testrec& run = t_.test(i);
            if (run.testtype != 1) continue;
            const BalanceFlows flow = balance_flows(run);
            ColumnLine row(110);
            row.put(2, run.testsite.view())
                .put(12, run.runid.view())
                .put(20, amount(run.hgcoal))
                .put(30, platform::format(run.burnrate, "########"))
                .put(40, platform::format(flow.in, "0.00e+00"))
                .put(50, platform::format(flow.out, "0.00e+00"));
            // The row is printed in any case; the ratio needs both flows above 0.
            if (flow.in > 0 && flow.out > 0) row.put(60, platform::format(flow.out / flow.in, "  #.###"));
            row.put(70, platform::str(run.hgmethod));
            // A fuel number that is not in the table leaves the fuel column blank.
            if (const database::idfuelrec* fuel = t_.idfuel.find(run.fuelnumber)) row.put(75, fuel->name.view());
            add(report_, row);
        }
    }

    // Prints the stored factors of each device and, below the rule, the composite's own line. That
    // last line shows the factors handed over by the control model; nothing is multiplied here.
    void composite_summary(int code, const std::vector<int>& devices, const factors::SpeciesFactors& modelled) {
        const bool total = measure_ == Measure::total;
        report_.addline(devices.size() == 2
                            ? "THIS UNIT IS A COMPOSITE UNIT OF TWO SETS OF EMISSION MODIFICATION FACTORS."
                            : "THIS UNIT IS A COMPOSITE UNIT OF THREE SETS OF EMISSION MODIFICATION FACTORS.");
        report_.addline(" The composite emission modification factor is the product of the two individual factors.");
        report_.addline(total ? "emission type                           EF total"
                              : "emission type                           EF part.  EF oxid.  EF element.");
        report_.addline(kSummaryRule);
        // Devices are looked up in the particulate group, the only one that yields composites.
        for (int d : devices) {
            const database::emfactorrec e = entry(d, factors::kPmGroup);
            ColumnLine row(80);
            row.put(2, e.efname.view());
            put_factors(row, measure_, 40, 40, species_of(e));
            add(report_, row);
        }
        report_.addline(kSummaryRule);
        ColumnLine row(80);
        row.put(2, name(code, factors::kPmGroup));
        put_factors(row, measure_, 40, 40, modelled);
        add(report_, row);
    }

    database::ReportBuffer& report_;
    const TestData& data_;
    const database::Tables& t_;
    Measure measure_;
};

}  // namespace

// The species measure reaches all five kinds, including the balance that adds to tallies, so a
// caller that prints several categories collects their ratios in one object.
void printtestdata(database::ReportBuffer& report, const TestData& data, BalanceTallies& tallies, int kind, int code) {
    Section(report, data, Measure::species).write(&tallies, kind, code);
}

// Passing null is valid because write returns before any balance body in the total measure.
// Allowing a balance kind there would also require tallies.
void printtotaltestdata(database::ReportBuffer& report, const TestData& data, int kind, int code) {
    Section(report, data, Measure::total).write(nullptr, kind, code);
}

}  // namespace reports

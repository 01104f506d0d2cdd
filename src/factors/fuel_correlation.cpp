/*
 * Fills the gaps in the fuel-class factor table with averages of its tested entries, and
 * separately turns a capacity into a correction text. The filling works in passes over one table
 * changed in place: untested fractions are cleared, averages by fuel and category and overall are
 * taken, empty entries get the chosen average, and what is still empty gets the overall one.
 * Averages must be taken before any entry they read is filled, or estimates would feed into them.
 */
#include "factors/fuel_correlation.h"

#include <array>
#include <cmath>

#include "platform/format.h"

namespace factors {

namespace {

constexpr int kFirstCategory = 1;
constexpr int kLastCategory = 23;
constexpr std::array<int, 10> kProcessedFuels{0, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Boiler class of each boiler/NOx category 0 to 23.
constexpr std::array<int, 24> kBoilerClass{0, 1, 3, 1, 3, 2, 2, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 2, 2, 3};

// Serves both as a running weighted sum and as a finished average; average() turns the one into
// the other without changing the sum.
struct Triple {
    double part = 0;
    double oxid = 0;
    double elem = 0;

    void add(const database::emfactorrec& r, double weight) {
        part += weight * r.efpart;
        oxid += weight * r.efoxid;
        elem += weight * r.efelem;
    }
    void add(const Triple& t) {
        part += t.part;
        oxid += t.oxid;
        elem += t.elem;
    }
    // Divided by a count, then by the sum of the three; 0, 0, 0 when
    // either divisor is 0.
    [[nodiscard]] Triple average(double count) const {
        if (count <= 0) return {};
        // Sums 2.4, 1.2, 1.2 over a count of 4 give 0.6, 0.3, 0.3, which add up to 1.2 and so
        // become 0.5, 0.25, 0.25. Apart from rounding the count cancels out; it mainly guards
        // against an average of nothing.
        Triple t{part / count, oxid / count, elem / count};
        double sum = t.part + t.oxid + t.elem;
        if (sum == 0) return {};
        return {t.part / sum, t.oxid / sum, t.elem / sum};
    }
};

// The test count rounded to a whole number, halves to even.
double tests_of(const database::emfactorrec& r) { return std::nearbyint(static_cast<double>(r.ntests)); }

// Touches the three fractions alone; count, total and deviations of the entry stay as they were.
void write(database::emfactorrec& r, const Triple& t) {
    r.efpart = static_cast<float>(t.part);
    r.efoxid = static_cast<float>(t.oxid);
    r.efelem = static_cast<float>(t.elem);
}

// Class averages of one fuel number: the plain mean over its tested entries
// of each class; class 0 holds only category 20 among those worked on.
std::array<Triple, 4> class_averages(const EmfactorfTable& t, int f) {
    std::array<Triple, 4> sums{};
    std::array<int, 4> counts{};
    for (int i = kFirstCategory; i <= kLastCategory; ++i) {
        if (t(f, i).ntests <= 0) continue;
        int c = kBoilerClass[static_cast<std::size_t>(i)];
        sums[static_cast<std::size_t>(c)].add(t(f, i), 1);
        ++counts[static_cast<std::size_t>(c)];
    }
    std::array<Triple, 4> out{};
    for (std::size_t c = 1; c < 4; ++c) out[c] = sums[c].average(counts[c]);
    // Class 0 is a plain copy of category 20, not normalised. When that category is untested it
    // stays 0, 0, 0 and the last pass supplies the overall average.
    if (t(f, 20).ntests > 0) out[0] = Triple{t(f, 20).efpart, t(f, 20).efoxid, t(f, 20).efelem};
    return out;
}

}  // namespace

// An entry whose count rounds to 0, such as 0.5, is cleared as untested, so leftovers of an
// earlier filling do not survive into a new one.
void SETFUELCORRELATION(EmfactorfTable& t, int missingmode) {
    for (int f = 0; f <= database::kFuelNumbers; ++f)
        for (int i = kFirstCategory; i <= kLastCategory; ++i)
            if (tests_of(t(f, i)) == 0) write(t(f, i), {});

    std::array<Triple, 12> by_fuel{};
    Triple overall_sum;
    double overall_count = 0;
    for (int f : kProcessedFuels) {
        Triple w;
        double s = 0;
        for (int i = kFirstCategory; i <= kLastCategory; ++i) {
            w.add(t(f, i), tests_of(t(f, i)));
            s += tests_of(t(f, i));
        }
        // The raw weighted sums are pooled, not the finished fuel averages, so a fuel with many
        // tests weighs more in the overall average.
        overall_sum.add(w);
        overall_count += s;
        by_fuel[static_cast<std::size_t>(f)] = w.average(s);
    }
    const Triple overall = overall_sum.average(overall_count);

    std::array<Triple, kLastCategory + 1> by_category{};
    for (int i = kFirstCategory; i <= kLastCategory; ++i) {
        Triple w;
        double s = 0;
        // Fuel numbers 1 and 2 do count in the category averages, although they are left out of
        // the fuel and overall averages and are not filled.
        for (int f = 0; f <= database::kFuelNumbers; ++f) {
            w.add(t(f, i), tests_of(t(f, i)));
            s += tests_of(t(f, i));
        }
        by_category[static_cast<std::size_t>(i)] = w.average(s);
    }

    for (int f : kProcessedFuels) {
        // Taken before the inner loop writes to row f, so it sees no filled entry; other rows do
        // not enter into it.
        const std::array<Triple, 4> by_class = class_averages(t, f);
        for (int i = kFirstCategory; i <= kLastCategory; ++i) {
            // The test is on efpart alone: a tested entry with a particulate fraction of 0 is
            // replaced as a whole too.
            if (t(f, i).efpart != 0) continue;
            switch (missingmode) {
                case 0: write(t(f, i), by_category[static_cast<std::size_t>(i)]); break;
                case 1: write(t(f, i), by_fuel[static_cast<std::size_t>(f)]); break;
                case 2:
                    write(t(f, i), by_class[static_cast<std::size_t>(kBoilerClass[static_cast<std::size_t>(i)])]);
                    break;
                default: break;
            }
        }
    }
    for (int f : kProcessedFuels)
        for (int i = kFirstCategory; i <= kLastCategory; ++i)
            if (t(f, i).efpart == 0) write(t(f, i), overall);
}

std::string CORR25D(float mw) {
    double v = mw;
    if (v == 0) return "NO MWT";
    if (v < 100) return "0.999";
    // 125 MW gives 0.999 - 25 * 0.849 / 50 = 0.5745; the line meets 0.999 at 100 and 0.15 at 150,
    // where the next one starts.
    if (v < 150) return platform::format(0.999 - (v - 100) * 0.849 / 50, "#.####");
    // 300 MW gives 0.15 - 150 * 0.15 / 300 = 0.075.
    if (v < 450) return platform::format(0.15 - (v - 150) * 0.15 / 300, "#.####");
    return "0.000";
}

}  // namespace factors

/*
 * Prints the stored partition factors in three parts, reading two tables: emfactorf by fuel number
 * and boiler category, and emfactorfs by fuel number and coal-property class. A Summary object
 * lives for one call and carries the report buffer, the tables and a count table through the
 * parts. Each part first writes its blocks and fills the count table on the way, and data_points
 * then turns those counts into a closing list. The count table is indexed by boiler in PART 1 and
 * by fuel afterwards, so each list must be written before the next part refills it.
 */
#include "reports/emission_factor_summary.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/column_line.h"
#include "database/registry.h"
#include "factors/table_types.h"
#include "platform/convert.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace reports {

namespace {

using database::ColumnLine;

constexpr int kBoilerCategories = 23;
// Sizes kClassLabels and bounds the class loop of PART 2. A class added here without a label would
// leave a null pointer at the end of the array, which must not be turned into a string view.
constexpr int kClasses = 18;

// Element 0 is a filler so that the class number 1 to 18 is the index, in step with the second
// index of emfactorfs.
constexpr std::array<const char*, kClasses + 1> kClassLabels = {"",
                                                                "High sulfur",
                                                                "Low sulfur",
                                                                "High ash",
                                                                "Low ash",
                                                                "High chlorine",
                                                                "Low chlorine",
                                                                "High sulfur-High ash",
                                                                "Low sulfur-Low ash",
                                                                "High sulfur-Low ash",
                                                                "Low sulfur-High ash",
                                                                "High Hg-High ash",
                                                                "Low Hg-Low ash",
                                                                "High Hg-Low ash",
                                                                "Low Hg-High ash",
                                                                "High chlorine-High ash",
                                                                "Low chlorine-Low ash",
                                                                "High chlorine-Low ash",
                                                                "Low chlorine-High ash"};

// The round brackets matter: with braces, 61 and '=' would be read as two characters instead of a
// length and a fill character.
const std::string kEquals(61, '=');
const std::string kRule(90, '_');

std::string factor(float v) { return platform::format(v, "#.#####"); }
std::string count_text(double v) { return platform::format(v, "###"); }

// The fuel numbers every fuel loop of the report visits: 1 and 2 are turned
// into 3 at the top of the loop, so they never appear.
std::vector<int> fuel_numbers() {
    // Fuel 0 is kept and 3 follows it directly. These numbers serve both as the first index of the
    // factor tables and as the index into the count table.
    std::vector<int> f;
    for (int k = 0; k <= database::kFuelNumbers; ++k)
        if (k != 1 && k != 2) f.push_back(k);
    return f;
}

// ntests rounded to the nearest whole number, halves to the even one; a
// count too large for a 16-bit integer stops at its bound.
int rounded_count(float ntests) { return platform::cint(ntests).value; }

// Keeps references to the buffer and the tables, so both must outlive it. write() is meant to run
// once per object, as cmdefsummary does with a temporary.
class Summary {
public:
    Summary(database::ReportBuffer& report, const database::Tables& tables) : report_(report), t_(tables) {}

    void write() {
        report_.start_with_title_block(2);
        report_.set_line(1, "  Estimate of Emission Modification Factors for Units and Fuel Type ");

        // PART 1: by boiler type, then by fuel type.
        for (const char* line : {"  ", "PART 1: SORTING BY BOILER TYPES AND FUEL TYPES",
                                 "   Measured data presented here.", "_________BOILER TYPES ________________"})
            report_.addline(line);
        report_.addline(kEquals);
        for (int b = 1; b <= kBoilerCategories; ++b) {
            block_head(" Summary data for boiler type " + boiler_name(b), kFuelColumns);
            Totals totals;
            // The row both prints and adds to totals, so the TOTALS row can only be written after
            // the whole loop. totals is declared inside the boiler loop and so starts at zero for
            // each block.
            for (int f : fuel_numbers()) weighted_row(platform::left(fuel_label(f), 20), f, b, totals);
            report_.addline(kRule);
            totals_row(totals);
            // The sum of the rounded counts is kept under the boiler number for the data point
            // list at the end of PART 1.
            counts_[static_cast<std::size_t>(b)] = totals.n;
            report_.addline(" ");
        }
        report_.addline("_________FUEL TYPES ________________");
        report_.addline(kEquals);
        // The same table entries as above, now with the boilers as rows under each fuel. The
        // counts are not stored this time, as the list that follows is by boiler.
        for (int f : fuel_numbers()) {
            block_head(" Summary data for fuel type " + platform::left(fuel_label(f), 20), kFuelColumns);
            Totals totals;
            for (int b = 1; b <= kBoilerCategories; ++b) weighted_row(boiler_name(b), f, b, totals);
            report_.addline(kRule);
            totals_row(totals);
            report_.addline(" ");
        }
        std::vector<std::string> boiler_labels;
        for (int b = 1; b <= kBoilerCategories; ++b) boiler_labels.push_back(boiler_name(b));
        std::vector<int> boiler_rows;
        // Rows and labels are built in the same order because data_points pairs them by position.
        for (int b = 1; b <= kBoilerCategories; ++b) boiler_rows.push_back(b);
        data_points(boiler_rows, boiler_labels, kRule);

        // PART 2: by fuel type and coal-property class.
        for (const char* line : {"@NEW PAGE", "PART 2: SORTING BY FUEL TYPES AND FUEL ELEMENTS", "  ",
                                 "_________FUEL TYPES ________________"})
            report_.addline(line);
        // The boiler counts of PART 1 are finished with here; the elements are now used by fuel
        // number.
        counts_.fill(0);
        for (int f : fuel_numbers()) {
            block_head(" Summary data for fuel type " + fuel_label(f), kFuelColumns);
            for (int k = 1; k <= kClasses; ++k) {
                const database::emfactorrec& e = t_.emfactorfs(f, k);
                ColumnLine row = factor_row(kClassLabels[static_cast<std::size_t>(k)]);
                // The test is on the unrounded count, unlike in PART 1: an ntests of 0.4 shows its
                // values here, while there it rounds to 0 and leaves the row blank.
                if (e.ntests > 0) put_values(row, e).put(85, count_text(e.ntests));
                add(report_, row);
            }
            report_.addline(kRule);
            report_.addline(" ");
            // Only classes 1 and 2, high and low sulfur, make up the fuel's number of data points.
            // With 4 and 6 tests in them the fuel counts 10, whatever the other sixteen classes
            // hold.
            counts_[static_cast<std::size_t>(f)] = t_.emfactorfs(f, 1).ntests + t_.emfactorfs(f, 2).ntests;
        }
        data_points(fuel_numbers(), fuel_labels(), std::string(33, '_'));

        // PART 3: every boiler type of each fuel type, with or without tests.
        for (const char* line : {"  ", "PART 3: SORTING BY FUEL TYPES AND BOILER TYPES", "  ",
                                 "Missing factors by average boiler type.", "_________FUEL TYPES ________________"})
            report_.addline(line);
        for (int f : fuel_numbers()) {
            block_head(" Summary data for fuel type " + fuel_label(f), kBoilerColumns);
            float n = 0;
            for (int b = 1; b <= kBoilerCategories; ++b) {
                // Values are printed whatever the count, so a combination without tests shows the
                // factors stored for it next to a count of 0. This is why the row is not written
                // through weighted_row, which would leave it blank.
                const database::emfactorrec& e = t_.emfactorf(f, b);
                const int count = rounded_count(e.ntests);
                ColumnLine row = factor_row(platform::left(boiler_name(b), 20));
                put_values(row, e).put(85, count_text(count));
                add(report_, row);
                n += static_cast<float>(count);
            }
            report_.addline(kRule);
            add(report_, factor_row("TOTALS").put(85, count_text(n)));
            // Overwrites the count of PART 2 for each listed fuel, so no clearing is needed before
            // this part.
            counts_[static_cast<std::size_t>(f)] = n;
            report_.addline(" ");
        }
        data_points(fuel_numbers(), fuel_labels(), kRule);
        report_.addline("#");
    }

private:
    static constexpr std::string_view kFuelColumns =
        " fuel type              Hg part.  Hg ox.   Hg elem.   Hg part.  Hg ox.   Hg elem.";
    static constexpr std::string_view kBoilerColumns =
        " boiler type            Hg part.  Hg ox.   Hg elem.   Hg part.  Hg ox.   Hg elem.";

    // The count-weighted sums of a block's rows with data.
    struct Totals {
        // Each factor is summed as count times factor, so a row with 3 tests weighs three times as
        // much as a row with one. n is the sum of the counts.
        float part = 0;
        float oxid = 0;
        float elem = 0;
        float n = 0;
    };

    [[nodiscard]] std::string boiler_name(int b) const {
        return factors::emfactor_row(t_.emfactor, b, factors::kBoilerGroup).efname.str();
    }
    [[nodiscard]] std::string fuel_label(int f) const {
        // Fuel numbers are passed to fuelname as negative codes: fuel 3 is asked for as -3. Fuel 0
        // has no negative, so its label is fixed here.
        return f == 0 ? std::string("COAL GAS PROCESS") : database::fuelname(t_, -f);
    }
    [[nodiscard]] std::vector<std::string> fuel_labels() const {
        std::vector<std::string> labels;
        // Walks the same list as the row numbers handed to data_points, which keeps each label
        // beside its own count.
        for (int f : fuel_numbers()) labels.push_back(fuel_label(f));
        return labels;
    }

    void block_head(const std::string& title, std::string_view columns) {
        report_.addline(kEquals);
        report_.addline(" ");
        report_.addline(title);
        report_.addline("                        _______Partition factors__    ___standard deviation___");
        report_.addline(columns);
    }

    static ColumnLine factor_row(std::string_view label) { return ColumnLine(90).put(2, label); }

    // The columns 25 to 75 stand under the headings of block_head: three factors, then their three
    // standard deviations. The row itself is returned so that the caller can chain the count at
    // column 85.
    static ColumnLine& put_values(ColumnLine& row, const database::emfactorrec& e) {
        return row.put(25, factor(e.efpart))
            .put(35, factor(e.efoxid))
            .put(45, factor(e.efelem))
            .put(55, factor(e.sdpart))
            .put(65, factor(e.sdoxid))
            .put(75, factor(e.sdelem));
    }

    // A PART 1 row of the emfactorf entry (f, b): its values and count when
    // it has tests, which also go into the block's weighted sums.
    void weighted_row(std::string_view label, int f, int b, Totals& totals) {
        const database::emfactorrec& e = t_.emfactorf(f, b);
        // Rounded first, so the printed count, the weight and the decision to show the row all
        // rest on the same whole number. A count that rounds to 0 leaves the label alone on the
        // line and adds nothing to the sums.
        const int n = rounded_count(e.ntests);
        ColumnLine row = factor_row(label);
        if (n > 0) {
            put_values(row, e).put(85, count_text(n));
            const auto w = static_cast<float>(n);
            totals.part += w * e.efpart;
            totals.oxid += w * e.efoxid;
            totals.elem += w * e.efelem;
            totals.n += w;
        }
        add(report_, row);
    }

    void totals_row(const Totals& totals) {
        ColumnLine row = factor_row("TOTALS");
        // The divisor is the sum of the three weighted sums, not n. Rows of 3 tests with 0.2, 0.5,
        // 0.3 and 1 test with 0.6, 0.3, 0.1 give 1.2, 1.8 and 1.0, so the sum is 4 and the row
        // shows 0.3, 0.45 and 0.25.
        const float sum = totals.part + totals.oxid + totals.elem;
        // Scaled so that the three add up to 1; a block whose factors are all
        // 0 has nothing to scale and leaves them blank.
        if (totals.n > 0 && sum != 0)
            row.put(25, factor(totals.part / sum))
                .put(35, factor(totals.oxid / sum))
                .put(45, factor(totals.elem / sum));
        row.put(85, count_text(totals.n));
        add(report_, row);
    }

    // "Summary of number of data points": one row per index with its label and
    // the count table's element, then the underline and the total of the
    // counts above 0.
    void data_points(const std::vector<int>& rows, const std::vector<std::string>& labels, const std::string& rule) {
        // Expects labels to be at least as long as rows, and each row number to be a valid index
        // of the count table.
        report_.addline("@NEW PAGE");
        report_.addline("Summary of number of data points");
        double total = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rounded once more because PART 2 stores its sums unrounded: 2.5 is listed as 2 and
            // 3.5 as 4. The total adds these rounded values, so it agrees with the rows above it.
            const int count = rounded_count(counts_[static_cast<std::size_t>(rows[i])]);
            add(report_, ColumnLine(80).put(2, labels[i]).put(40, count_text(count)));
            if (count > 0) total += count;
        }
        report_.addline(rule);
        add(report_, ColumnLine(80).put(2, "Total").put(40, count_text(total)));
    }

    database::ReportBuffer& report_;
    const database::Tables& t_;
    // The count of each boiler/NOx category (PART 1) or fuel number (PARTs 2 and 3).
    std::array<float, 26> counts_{};
};

}  // namespace

void cmdefsummary(database::ReportBuffer& report, const database::Tables& tables) { Summary(report, tables).write(); }

}  // namespace reports

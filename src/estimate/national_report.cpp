/*
 * Builds the national mercury report by walking the units, estimating each fuel code above 0 that
 * the unit's plant lists, and adding the results to one NationalTotals. The estimate comes from
 * the Estimator's bin lookup when calcmethod is 100 and from method_fuel otherwise; the report
 * variant decides whether lines go out per unit fuel, per unit or not at all. UnitFuelLines and
 * CogenerationByPlant live for one run and cache what repeats between units. Text is appended to
 * the shared buffer as it is made, so heading, unit lines and totals must be called in that order.
 * A last pass over the coal months feeds the error log.
 */
#include "estimate/national_report.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "database/registry.h"
#include "estimate/cogeneration.h"
#include "estimate/method_estimate.h"
#include "estimate/report_numbers.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace estimate {

namespace {

using database::ColumnLine;

// The columns of the unit, plant and four number fields, by variant.
struct Columns {
    int plant;
    int first;
    int second;
    int fourth;  // also the length of the totals lines
};

// The full and summary variants share one layout. The unit speciated one starts its plant field at
// 20, behind the cogeneration mark that speciated_line puts in columns 16 to 18.
Columns columns_of(database::ReportVariant variant) {
    return variant == database::ReportVariant::unit_speciated ? Columns{20, 75, 85, 105} : Columns{17, 68, 78, 98};
}

void add_heading(database::ReportBuffer& report) {
    ColumnLine line(150);
    line.put(1, "Unit");
    line.put(20, "\tPlant");
    line.put(68, "\ttons coal");
    line.put(78, "\tkg Hg");
    line.put(88, "\tfuel type");
    line.put(115, "\tbin no.");
    line.put(120, "\tHg part.");
    line.put(130, "\tHg ++");
    line.put(140, "\tHg elem.\t");
    add(report, line);
}

// Writes the unit fuels' lines. What a line needs and that does not change
// from one line to the next is made once per run: the parsed patterns, the
// fuel text of each code met, and the line, which every line reuses and
// whose numbers are written straight into it.
class UnitFuelLines {
public:
    // The three sample weights reach the three branches of kg_pattern: 2.0 is above 1, 0.5 is
    // above 0.01 and 0.0 takes the exponent form. A new branch there needs a sample here, or kg_of
    // falls back to the last entry.
    explicit UnitFuelLines(const database::Tables& t) : t_(t) {
        for (double kg : {2.0, 0.5, 0.0}) kg_.emplace_back(kg_pattern(kg), platform::parse_format(kg_pattern(kg)));
    }

    // Fills the reused line from left to right and hands it over. The reset comes first because
    // the previous unit fuel's text is still in line_.
    void add(database::ReportBuffer& report, int u, int p, int c, const FuelEstimate& e, platform::Host& host) {
        line_.reset(155);
        // The name's field ends before the tab: its trailing blanks fall on blanks.
        static_assert(decltype(database::idunitrec::unitname)::width < 17);
        line_.put(1, t_.idunit(u).unitname.view());
        line_.put(17, "\t").put(18, t_.plant(p).name.view());
        put_number(68, tons_, e.tons);
        put_number(78, kg_of(e.kg), e.kg);
        line_.put(88, "\t").put(89, fuel_text(c));
        // The box is raised before the line reaches the report. An estimate of method_fuel with
        // has_bin false skips both the box and the number, and its bin field holds the tab alone.
        if (e.has_bin && e.bin == factors::kNoBin)
            host.msgbox("binnumber not identified for unit number " + number_text(u));
        line_.put(115, "\t");
        if (e.has_bin) put_bin(115, e.bin);
        put_value(120, e.part());
        put_value(131, e.oxid());
        // The value's width is not fixed, so the closing tab goes to the column right after it.
        // Columns count from 1: with end at 150 the tab is character 150, and the first 150
        // characters include it.
        const int end = put_value(142, e.elem());
        line_.put(end, "\t");
        // Only blanks follow that tab: the line is handed over up to it.
        report.add_plain_line(std::string_view(line_.text()).substr(0, static_cast<std::size_t>(end)));
    }

private:
    // A tab at the column and the number after it; each gives the column
    // after the number.
    int put_number(int column, const platform::FormatPattern& pattern, double value) {
        return line_.put(column, "\t").put_number(column + 1, pattern, value);
    }
    int put_value(int column, double value) { return line_.put(column, "\t").put_value(column + 1, value); }
    // A bin of the table's range in " #0 ", a blank, its digits and a blank,
    // put as a text; any other in the pattern.
    void put_bin(int column, int bin) {
        // Only one to three digits fit the text buffer below. Negative or longer bins take the
        // slower pattern path.
        if (bin < 0 || bin > 999) {
            put_number(column, bin_, bin);
            return;
        }
        // The longest text is a blank, three digits and a blank, five characters in all; bin 90
        // gives \" 90 \", four characters. The rest of the array is zero and is not copied, as the
        // length is passed on.
        char text[6] = {' '};
        char* end = std::to_chars(text + 1, text + 4, bin).ptr;
        *end++ = ' ';
        line_.put(column, "\t").put(column + 1, std::string_view(text, static_cast<std::size_t>(end - text)));
    }
    // Picks the parsed form of the pattern that kg_pattern chooses, so 0.5 kg gets
    // \"######.####\". The search compares addresses, not characters, which is why kg_ has to be
    // filled from kg_pattern itself.
    const platform::FormatPattern& kg_of(double kg) const {
        const char* text = kg_pattern(kg);
        for (const auto& [pattern, parsed] : kg_)
            if (pattern == text) return parsed;
        return kg_.back().second;
    }
    // The code in "###", a blank and its fuel name, cut to 26 characters.
    const std::string& fuel_text(int c) {
        for (const auto& [code, text] : fuels_)
            if (code == c) return text;
        // Starting at column 89, 26 characters end at 114, just before the tab of the bin field at
        // 115. A longer cut would run into that field.
        fuels_.emplace_back(c, platform::left(platform::format(c, "###") + " " + database::fuelname(t_, c), 26));
        // The reference points into fuels_, and the next new code may move the vector's elements.
        // Use it at once, as add does, and do not keep it.
        return fuels_.back().second;
    }

    // Held by reference, so the tables must outlive this object.
    const database::Tables& t_;
    const platform::FormatPattern tons_ = platform::parse_format("#########");
    const platform::FormatPattern bin_ = platform::parse_format(" #0 ");
    std::vector<std::pair<const char*, platform::FormatPattern>> kg_;
    std::vector<std::pair<int, std::string>> fuels_;
    ColumnLine line_{155};
};

// Whether each plant is a cogeneration plant, told from its code the first
// time one of its units asks.
class CogenerationByPlant {
public:
    explicit CogenerationByPlant(const database::Tables& t) : t_(t) {}
    // Takes an index that plant_of has accepted, since the vector access checks no bounds. The
    // code is examined once per plant; later units of the same plant read the stored answer.
    [[nodiscard]] bool of(int p) {
        signed char& known = known_[static_cast<std::size_t>(p)];
        if (known < 0) known = is_cogeneration(t_.idplant(p).pfcode.view()) ? 1 : 0;
        return known == 1;
    }

private:
    const database::Tables& t_;
    // One entry per plant index, with the extra one because indexes run up to the upper bound
    // itself. -1 means not asked yet, 0 no and 1 yes, so the element type has to be signed.
    std::vector<signed char> known_ = std::vector<signed char>(decltype(t_.idplant)::upper[0] + 1, -1);
};

// The number headings stand at 75, 85, 95 and 105, the columns speciated_line writes to; change
// both together.
void add_speciated_heading(database::ReportBuffer& report) {
    ColumnLine line(150);
    line.put(1, "Unit\tCogen");
    line.put(20, "\tPlant");
    line.put(75, "\tkg part.");
    line.put(85, "\tkg Hg++");
    line.put(95, "\tkg Hg(e)");
    line.put(105, "\tkg Hg(total)\t");
    report.addline(line.text() + "\t");
}

// A unit's sums over its fuels (Pu, Ou, Lu, Eu).
struct UnitSums {
    // kg is summed on its own and not from the three species. Outside the bin method it takes
    // total_path, so it can differ from part + oxid + elem.
    double part = 0, oxid = 0, elem = 0, kg = 0;
};

ColumnLine speciated_line(const database::Tables& t, int u, int p, bool cogen, const UnitSums& s) {
    ColumnLine line(115);
    line.put(1, platform::trim(t.idunit(u).unitname.view()) + "\t");
    // Mark and blanks are both three characters wide, which keeps the following tab in column 19
    // for either kind of plant.
    line.put(16, std::string(cogen ? "(C)" : "   ") + "\t");
    line.put(20, platform::rtrim(t.plant(p).name.view()) + "\t");
    line.put(75, platform::format(s.part, "####.###") + "\t");
    line.put(85, platform::format(s.oxid, "####.###") + "\t");
    line.put(95, platform::format(s.elem, "####.###") + "\t");
    line.put(105, platform::format(s.kg, "#####.##") + "\t");
    return line;
}

// Uses the unit_ sums, which grow only in the unit speciated variant; in the others they stay 0.
void add_speciated_totals(database::ReportBuffer& report, const NationalTotals& s) {
    report.addline("_______________________________________________");
    ColumnLine kg(115);
    kg.put(1, "National total Hg (kg)");
    kg.put(75, platform::format(s.unit_part, "#####"));
    kg.put(85, platform::format(s.unit_oxid, "######"));
    kg.put(95, platform::format(s.unit_elem, "######"));
    kg.put(105, platform::format(s.unit_kg, "######"));
    add(report, kg);
    ColumnLine tons(115);
    tons.put(1, "National total Hg (tons)");
    // The four tons figures fall under their kg figures at 75, 85, 95 and 105. For example 40000
    // kg times 0.0011023 is 44.092, written with two decimals.
    int column = 75;
    for (double v : {s.unit_part, s.unit_oxid, s.unit_elem, s.unit_kg}) {
        tons.put(column, platform::format(v * kTonsPerKg, "##.##"));
        column += 10;
    }
    add(report, tons);
}

// What the methods without bins write in place of the two coal lines.
void add_method_lines(database::ReportBuffer& report, const NationalTotals& s, const database::Options& o) {
    report.addline(" Total inlet mercury based upon fuel burn and mercury analysis in fuel: " +
                   platform::format(s.kg_in, "#####") + " kg Hg in 1999.");
    report.addline(std::string(72, ' ') + platform::format(s.kg_in * kTonsPerKg, "###.###") + " Tons Hg in 1999.");
    // Without inlet mercury the division would be by zero, so the line is left out. The result is
    // a fraction, not a percentage: 100 kg in and 64 kg out give 0.36.
    if (s.kg_in > 0)
        report.addline(" Average removal by control devices" + platform::format((s.kg_in - s.kg) / s.kg_in, "#.###"));
    report.addline(o.efmean == 1 ? " Control performance based upon geometric mean of data set."
                                 : " Control performance based upon average of data set.");
    // Repeats the species amounts that add_totals has written just before, here without the tabs.
    auto species = [&](const char* label, double kg) {
        report.addline(std::string(label) + platform::format(kg * kTonsPerKg, "###.##") + " tons/year.");
    };
    species("Hg air emissions as particulates ", s.part);
    species("Hg air emissions as oxidized form ", s.oxid);
    species("Hg air emissions as elemental ", s.elem);
}

// The fixed columns 17 and 68 are those of the full variant, the only one that writes this line.
ColumnLine did_not_burn_line(const database::Tables& t, int u, int p) {
    ColumnLine line(120);
    line.put(1, t.idunit(u).unitname.view());
    line.put(17, "\t" + t.plant(p).name.str());
    line.put(68, "\tThis unit did not burn coal in 1999.");
    return line;
}

// One line for each unit-month with burn while none of the unit's burn so
// far in the year had mercury.
void log_months_without_mercury(const Estimator& estimator, int n, const Columns& col, database::ErrorLog& errorlog) {
    // Reads the coal months directly and not the plant's fuel slots, so burn under a code the
    // plant does not list counts here too.
    const database::Tables& t = estimator.tables();
    for (int u = 1; u <= n; ++u) {
        std::optional<int> p = estimator.plant_of(u);
        if (!p) continue;
        // Running sums over the year, started anew for each unit and not for each month.
        double burned = 0, loading = 0;
        const database::unitcoalrec* months = &t.unitcoal(u, 0);  // months 1 to kMonths follow
        for (int m = 1; m <= database::kMonths; ++m) {
            const database::unitcoalrec& month = months[m];
            for (std::size_t s = 1; s <= 4; ++s) {
                burned += month.burn[s];
                loading += static_cast<double>(month.burn[s]) * month.conc[s];
            }
            // Because the sums run on, burn in January alone without mercury logs all twelve
            // months, while one month with mercury silences itself and the rest of the year.
            if (burned > 0 && loading == 0) {
                ColumnLine line(col.first);
                line.put(1, t.idunit(u).unitname.view());
                line.put(col.plant, t.idplant(*p).name.view());
                errorlog.errorlog(line.text() + "   has no Hg for burn data for month " + number_text(m));
            }
        }
    }
}

void add_totals(database::ReportBuffer& report, const database::Options& o, const NationalTotals& s,
                const Columns& col) {
    const database::ReportVariant variant = o.reportvariant;
    if (variant == database::ReportVariant::full) report.addline("___________________________     ");
    ColumnLine head(col.fourth);
    head.put(col.plant, "\t");
    head.put(col.first, "\tCoal (Mg)");
    head.put(col.second, "\t1999 Mercury");
    add(report, head);
    auto total = [&](const char* label, double tons, double kg) {
        ColumnLine line(col.fourth);
        line.put(col.plant, std::string("\t") + label);
        line.put(col.first, "\t" + platform::format(tons, "#########"));
        line.put(col.second, "\t" + platform::format(kg, "######.##"));
        report.addline(line.text() + "\t kg Hg per year, \t" + platform::format(kg * kTonsPerKg, "###.##") +
                       " tons/yr.");
    };
    total("National total", s.tons, s.kg);
    // Derived by subtraction, so the cogen and non-cogen lines agree with the national one: 900
    // tons in all with 200 cogen leave 700.
    total("Total non-cogen", s.tons - s.cogen_tons, s.kg - s.cogen_kg);
    total("Total cogen", s.cogen_tons, s.cogen_kg);
    report.addline("________________________________");
    // Units left out for a bad plant index are in neither count. Units that burned nothing are
    // counted.
    report.addline(" There are \t" + platform::format(s.cogen_units, "###") + " cogen units out of a total of " +
                   number_text(s.other_units + s.cogen_units));
    auto species = [&](const char* label, double kg) {
        report.addline(std::string("\t") + label + "\t" + platform::format(kg * kTonsPerKg, "###.##") + " tons/year.");
    };
    species("Hg air emissions as particulates ", s.part);
    species("Hg air emissions as oxidized form ", s.oxid);
    species("Hg air emissions as elemental ", s.elem);
    report.addline("________________________________");
    // Only Estimator::fuel fills the measured sums, and only the other methods add to kg_in, so
    // each branch prints the figures its method has gathered.
    if (o.calcmethod == 100) {
        report.addline("total coal with mercury measurement " + platform::str(s.measured.with_hg));
        report.addline("total coal with no mercury measurement " + platform::str(s.measured.without_hg));
    } else {
        add_method_lines(report, s, o);
    }
}

}  // namespace

// The order of the pushes is the order in the report. A missingmode other than 0, 1 or 2 adds no
// line, and a calcmethod without a case of its own is named by its number.
std::vector<std::string> option_lines(const database::Options& o) {
    std::vector<std::string> lines;
    switch (o.calcmethod) {
        case 0: lines.emplace_back("Control effectiveness based upon total mercury removal."); break;
        case 5: lines.emplace_back("Emission particualate correlation by boiler type"); break;
        case 1:
            lines.emplace_back("Emission particulate correlation by fuel, sorted by boiler type");
            if (o.missingmode == 1) lines.emplace_back("Missing factors by average fuel type.");
            if (o.missingmode == 0) lines.emplace_back("Missing factors by average boiler type.");
            if (o.missingmode == 2) lines.emplace_back("Missing factors by similar boiler type.");
            break;
        case 100:
            lines.emplace_back("emission modification factors based upon test performance of similar units.");
            break;
        default: lines.emplace_back("Emission particulate correlation " + platform::str(o.calcmethod)); break;
    }
    // The uncorrected case is stated for the methods without bins only; any value besides 0 and 1
    // writes nothing.
    if (o.ventcorrect == 1)
        lines.emplace_back("The boiler exit vent is corrected with measured vent concentrations.");
    else if (o.ventcorrect == 0 && o.calcmethod != 100)
        lines.emplace_back("The boiler exit vent is not corrected with measured vent concentrations.");
    if (o.fuelcorrect == 1)
        lines.emplace_back("The total mercury removal for particualte control is corrected for fuel.");
    lines.emplace_back(o.efmean == 1 ? "The geometric means are used for emission modification factors."
                                     : "The average values are used for emission modification factors.");
    return lines;
}

NationalTotals national_report(Estimator& estimator, const database::Options& options, const ReportContext& context,
                               database::ErrorLog& errorlog, PlantEmissions& plantemissions) {
    database::ReportBuffer& report = context.report;
    const database::Tables& t = estimator.tables();
    const database::ReportVariant variant = options.reportvariant;
    const bool full = variant == database::ReportVariant::full;
    const bool speciated = variant == database::ReportVariant::unit_speciated;
    const bool bin_method = options.calcmethod == 100;
    const Columns col = columns_of(variant);

    context.progress.caption("National Mercury Emissions ");

    report.start_titled(3);
    report.addline("     NATIONAL EMISSIONS OF MERCURY              ");
    // The clock is read once, so that time and date belong to the same moment even around
    // midnight.
    platform::DateTime now = context.host.now();
    report.addline(" Based upon plant reported fuel use and mercury tests.  " + platform::time_text(now) + "  " +
                   platform::date_text(now));
    report.addline("");
    for (const std::string& line : option_lines(options)) report.addline(line);
    if (full) add_heading(report);
    if (speciated) add_speciated_heading(report);

    // Cleared in all variants, though only the unit speciated one fills these columns again.
    // Columns 0 and 4 keep their values.
    for (int p = 1; p <= database::kPlants; ++p)
        for (int c = 1; c <= 3; ++c) plantemissions(p, c) = 0;

    NationalTotals s;
    // No lookup of the run changes a configuration row.
    const factors::ConfigurationIndex rows(t.binindex);
    UnitFuelLines unit_lines(t);
    CogenerationByPlant cogeneration(t);
    const int n = t.unit_count();
    for (int u = 1; u <= n; ++u) {
        // Ends at 99 with the last unit; unit 50 of 200 gives 24.75. With no units the loop is not
        // entered, so n is never 0 in the division.
        context.progress.set(99.0 * u / n);
        std::optional<int> p = estimator.plant_of(u);
        if (!p) {
            errorlog.errorlog("unit " + number_text(u) + " is left out: its plant index" +
                              number_text(t.idunit(u).plantno) + " lies outside the plant table");
            continue;
        }
        const bool cogen = cogeneration.of(*p);
        ++(cogen ? s.cogen_units : s.other_units);
        UnitSums unit;
        const database::plantrec& plant = t.plant(*p);
        // Each slot is estimated on its own, so a plant's codes must differ from slot to slot for
        // a fuel to count once. Burn under a code in no slot reaches no total.
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            const int c = plant.fuelno[static_cast<std::size_t>(j)];
            if (c <= 0) continue;
            // The Estimator keeps its last bin between calls, so the order of units and slots can
            // affect the result.
            FuelEstimate e = bin_method ? estimator.fuel(u, c, estimator.categories_of(u), &s.measured, &rows)
                                        : method_fuel(t, options, u, c, estimator.categories_of(u));
            s.kg_in += bin_method ? 0 : e.kg_in;
            unit.part += e.part();
            unit.oxid += e.oxid();
            unit.elem += e.elem();
            // The unit's kg follows total_path outside the bin method, while the national s.kg
            // below takes e.kg in both cases.
            unit.kg += bin_method ? e.kg : e.total_path;
            // A fuel the unit did not burn gets no line and therefore no message box either.
            if (full && e.tons > 0) unit_lines.add(report, u, *p, c, e, context.host);
            s.part += e.part();
            s.oxid += e.oxid();
            s.elem += e.elem();
            s.tons += e.tons;
            s.kg += e.kg;
            if (cogen) {
                s.cogen_tons += e.tons;
                s.cogen_kg += e.kg;
            }
        }
        // The test is on the plant's fuel slots and not on the unit's own burn; a unit with listed
        // fuels but no tons gets no line at all.
        if (full && *p > 0 && !estimator.plant_has_fuel(*p)) add(report, did_not_burn_line(t, u, *p));
        if (speciated) {
            add(report, speciated_line(t, u, *p, cogen, unit));
            s.unit_part += unit.part;
            s.unit_oxid += unit.oxid;
            s.unit_elem += unit.elem;
            s.unit_kg += unit.kg;
            // Units of one plant add up here, which is why the columns had to be zeroed before the
            // loop.
            plantemissions(*p, 1) += unit.part;
            plantemissions(*p, 2) += unit.oxid;
            plantemissions(*p, 3) += unit.elem;
        }
    }

    log_months_without_mercury(estimator, n, col, errorlog);
    if (speciated) add_speciated_totals(report, s);
    add_totals(report, options, s, col);
    report.addline("#");
    context.progress.done();
    return s;
}

}  // namespace estimate

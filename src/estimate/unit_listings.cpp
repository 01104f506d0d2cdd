/*
 * Builds three plain-text listings of the units, line by line, in the caller's report buffer. Each
 * walks the units through one shared helper, which drops a unit whose plant index is out of range
 * and logs it, so the code behind it can index the plant tables directly. The first listing
 * computes emissions itself from monthly burns and control factors, the second takes them from the
 * estimator, and the third sums the mercury in the fuel with no control applied. Totals build up
 * in local variables during the walk and are printed after it, followed by a "#" line.
 */
#include "estimate/unit_listings.h"

#include <cstddef>

#include "database/column_line.h"
#include "database/registry.h"
#include "estimate/cogeneration.h"
#include "estimate/national_report.h"
#include "estimate/report_numbers.h"
#include "estimate/state_lookup.h"
#include "factors/control_models.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "platform/text_input.h"

namespace estimate {

namespace {

using database::ColumnLine;

// Two listings read states under different limits: this one caps the entries parsed from the
// states file, the next the items that the summary takes from the state list.
constexpr int kStatesFileEntries = 55;
constexpr int kSummaryStates = 54;

// The plant index of unit u when it lies inside the plant tables; a unit
// outside them is left out with an error-log line.
std::optional<int> listed_plant(const database::Tables& t, int u, database::ErrorLog& errorlog) {
    int p = t.idunit(u).plantno;
    // Both tables are tested because the listings index both t.plant and t.idplant with the
    // returned value and do not check it again.
    if (t.plant.in_bounds(p) && t.idplant.in_bounds(p)) return p;
    errorlog.errorlog("unit " + number_text(u) + " is left out: its plant index" + number_text(p) +
                      " lies outside the plant table");
    return std::nullopt;
}

// Calls f(u, p) for each unit 1 to the unit count whose plant index p lies
// inside the plant tables.
template <class F>
void for_each_listed_unit(const database::Tables& t, database::ErrorLog& errorlog, F f) {
    const int n = t.unit_count();
    for (int u = 1; u <= n; ++u)
        if (std::optional<int> p = listed_plant(t, u, errorlog)) f(u, *p);
}

// Uses the same "above 0" test as the fuel loops of the listings, so a unit gets the "did not burn
// coal" line only when those loops wrote no fuel line for it.
bool plant_has_fuel(const database::plantrec& plant) {
    for (int j = 1; j <= database::kPlantFuelSlots; ++j)
        if (plant.fuelno[static_cast<std::size_t>(j)] > 0) return true;
    return false;
}

// Calls f(slot) for each of the unit's months 1 to 12, fuel slots 1 to 4,
// whose fuel is the code; slot by slot, months ascending within a slot.
template <class F>
void for_each_burn(const database::Tables& t, int u, int fuel, F f) {
    for (std::size_t s = 1; s <= 4; ++s)
        for (int m = 1; m <= database::kMonths; ++m) {
            // A fuel that stands in more than one slot of a month reaches f once per slot, so
            // callers must add up what they receive rather than store it.
            const database::unitcoalrec& month = t.unitcoal(u, m);
            if (month.fuel[s] == fuel) f(month.burn[s], month.conc[s]);
        }
}

void add_based_upon_with_time(database::ReportBuffer& report, platform::Host& host) {
    // The clock is read once, so the time and the date printed belong to the same moment even
    // around midnight.
    platform::DateTime now = host.now();
    report.addline(std::string(kBasedUponLine) + "  " + platform::time_text(now) + "  " + platform::date_text(now));
    report.addline("");
}

// The units by state and region's log of a unit's months: its burn and
// mercury summed over the year so far, whatever the fuel.
void log_months_without_data(const database::Tables& t, int n, database::ErrorLog& errorlog) {
    for (int u = 1; u <= n; ++u) {
        int p = t.idunit(u).plantno;
        // Skipped without a message: the unit walk has already logged a unit whose index lies
        // outside this table.
        if (!t.idplant.in_bounds(p)) continue;
        ColumnLine head(30);
        head.put(3, t.idunit(u).unitname.view());
        head.put(10, t.idplant(p).name.view());
        // Set to zero per unit, not per month, so a month is judged on the year so far. A unit
        // that first burns in March is logged for months 1 and 2 only; one that burns in January
        // and then stops is not logged for missing burn at all.
        double burned = 0, loading = 0;
        for (int m = 1; m <= database::kMonths; ++m) {
            const database::unitcoalrec& month = t.unitcoal(u, m);
            for (std::size_t s = 1; s <= 4; ++s) {
                burned += month.burn[s];
                loading += static_cast<double>(month.conc[s]) * month.burn[s];
            }
            // Burn is tested first, because without burn the mercury sum is 0 as well and the
            // second message would mislead.
            if (burned == 0)
                errorlog.errorlog(head.text() + "   has no burn data for month " + number_text(m));
            else if (loading == 0)
                errorlog.errorlog(head.text() + "   has no Hg for burn data for month " + number_text(m));
        }
    }
}

}  // namespace

StatesFile StatesFile::parse(std::string bytes) {
    StatesFile states;
    platform::CommaReader fields(std::move(bytes));
    // Reading ends at the end of the bytes, at the entry limit or at the first field that cannot
    // be read; the entries gathered until then are kept.
    while (!fields.at_end() && static_cast<int>(states.entries.size()) < kStatesFileEntries) {
        std::optional<std::string> field = fields.text();
        if (!field) break;
        // The third character is a separator and is dropped: "AL 4" gives code "AL" and region
        // "4". The length test is needed because substr(3) throws on a field shorter than three
        // characters.
        states.entries.push_back({platform::left(*field, 2), field->size() >= 4 ? field->substr(3) : std::string()});
    }
    return states;
}

std::string StatesFile::region_of(std::string_view state) const {
    std::string region;
    // The loop runs on after a match, so a later entry with the same code replaces the region
    // found earlier.
    for (const Entry& e : entries)
        if (e.code == state) region = e.region;
    return region;
}

void units_by_state_and_region(const database::Tables& t, const StatesFile& states, const ReportContext& context,
                               database::ErrorLog& errorlog) {
    database::ReportBuffer& report = context.report;
    report.start_after_empty_line();
    report.addline("NATIONAL EMISSIONS OF MERCURY");
    report.addline(kBasedUponLine);
    report.addline("");
    ColumnLine heading(85);
    heading.put(1, "Unit           \t").put(17, "Plant              \t").put(39, "state\t").put(46, "region\t");
    heading.put(58, "kg Hg\t").put(70, "fuel type\t");
    add(report, heading);

    double national_tons = 0, national_kg = 0;
    for_each_listed_unit(t, errorlog, [&](int u, int p) {
        const database::plantrec& plant = t.plant(p);
        const database::unitcrec& unit = t.unitc(u);
        // The state is trimmed because region_of compares whole strings; trailing blanks would
        // keep it from matching a two-character code.
        const std::string state = platform::rtrim(plant.state.view());
        const std::string region = states.region_of(state);
        // Builds the columns that fuel lines and the "did not burn" line share; the caller adds
        // what follows them.
        auto unit_line = [&](std::string_view state_text) {
            ColumnLine line(65);
            line.put(1, t.idunit(u).unitname.str() + "\t");
            line.put(17, t.idplant(p).name.str() + "\t");
            line.put(39, std::string(state_text) + "\t");
            line.put(46, region + "\t");
            return line;
        };
        static const database::emfactorrec zero{};
        // A boiler category without a factor record gives a null pointer, and the empty record
        // then stands in for it. The unit keeps its lines, and its fuel tons still count in the
        // national total.
        const database::emfactorrec* found = t.emfactor.find(static_cast<int>(unit.boiler), 0);
        const database::emfactorrec& boiler = found ? *found : zero;
        const factors::SpeciesFactors pm = factors::pmcontrolmodel(t.emfactor, unit.boiler, unit.so2, unit.pm).factors;
        const factors::SpeciesFactors so2 =
            factors::so2controlmodel(t.emfactor, unit.boiler, unit.so2, unit.pm).factors;
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            const int f = plant.fuelno[static_cast<std::size_t>(j)];
            if (f <= 0) continue;
            double tons = 0, kg = 0;
            for_each_burn(t, u, f, [&](float burn, float conc) {
                // The kg of mercury contained in this one burn, which is also the ceiling for what
                // it may emit.
                double h = kKgPerTonPpm * burn * conc;
                // Each species takes its share of h and then passes both controls, whose factors
                // multiply. With h = 2, shares 0.5, 0.3 and 0.2, pm factors 0.01, 0.6 and 0.9 and
                // so2 factors 1, 0.2 and 1, the sum is 0.01 + 0.072 + 0.36 = 0.442 kg.
                double emitted = boiler.efpart * h * pm.part * so2.part + boiler.efoxid * h * pm.oxid * so2.oxid +
                                 boiler.efelem * h * pm.elem * so2.elem;
                tons += burn;
                // The cap applies to each burn before summing, not to the year: burns of 10 kg
                // each that compute to 12 and 5 add 10 + 5 = 15, not 17.
                kg += emitted > h ? h : emitted;
            });
            ColumnLine line = unit_line(state);
            line.put(58, platform::format(kg, "######.##") + "\t");
            report.addline(line.text() + database::fuelname(t, f) + "\t");
            national_tons += tons;
            national_kg += kg;
        }
        // Index 0 can pass the bounds test if the tables start there; a unit that points to it
        // gets no such line.
        if (p > 0 && !plant_has_fuel(plant))
            report.addline(unit_line(plant.state.view()).text() + "This unit did not burn coal in 1999.");
    });
    // Runs after the walk, so the lines about units left out come before the lines about missing
    // months in the error log.
    log_months_without_data(t, t.unit_count(), errorlog);

    report.addline("___________________________     ");
    ColumnLine total(44);
    total.put(4, "National total");
    // These are tons of fuel burned, whereas the "tons/yr." that ends the same line are the
    // mercury kg converted to tons.
    total.put(22, platform::format(national_tons, "#########"));
    total.put(35, platform::format(national_kg, "######.##"));
    report.addline(total.text() + " kg Hg per year, " + platform::format(national_kg * kTonsPerKg, "###.##") +
                   " tons/yr.");
    report.addline("#");
}

void national_unit_summary(Estimator& estimator, const database::Options& options,
                           const std::vector<std::string>& state_items, const ReportContext& context,
                           database::ErrorLog& errorlog) {
    database::ReportBuffer& report = context.report;
    const database::Tables& t = estimator.tables();
    context.progress.caption("National Mercury Emissions ");
    context.progress.set(0);
    report.start_after_empty_line();
    report.addline("NATIONAL EMISSIONS OF MERCURY");
    add_based_upon_with_time(report, context.host);
    for (const std::string& line : option_lines(options)) report.addline(line);
    // Only the first kSummaryStates items of the list can be matched.
    const StateTable states(state_items, kSummaryStates);
    ColumnLine heading(145);
    heading.put(1, "Unit").put(17, "\tPlant").put(68, "\tPF code").put(87, "\tStatus").put(97, "\tkg Hg");
    heading.put(110, "\tState");
    report.addline(heading.text() + "\t");

    double total = 0;
    const int n = t.unit_count();
    for_each_listed_unit(t, errorlog, [&](int u, int p) {
        // The factor 99.0 forces floating-point division and stops the bar at 99, leaving the
        // finish to done(). Unit 50 of 200 shows 24.75.
        context.progress.set(99.0 * u / n);
        const database::plantrec& plant = t.plant(p);
        double kg = 0;
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            // Fuels are asked of the estimator by plant and slot, then estimated for the unit; a
            // slot without a positive fuel number adds nothing.
            const int f = estimator.plant_fuel(p, j);
            if (f > 0) kg += estimator.fuel(u, f).kg;
        }
        ColumnLine line(120);
        line.put(1, platform::rtrim(t.idunit(u).unitname.view()));
        if (is_cogeneration(t.idplant(p).pfcode.view())) line.put(14, "(C)");
        line.put(17, "\t" + plant.name.str());
        line.put(68, "\t" + t.idplant(p).pfcode.str());
        // "Not active" is one character wider than its column: the kg field
        // then starts one column later, so that neither text is cut.
        const bool active = kg > 0;
        line.put(87, active ? "\tActive" : "\tNot active");
        // The tab and the ten characters of "Not active" fill columns 87 to 97, hence 98. A kg
        // text that fits its pattern then ends at 108 with its tabs, still ahead of the state at
        // 110.
        line.put(active ? 97 : 98, "\t" + platform::format(kg, "###.#####") + "\t");
        // Without a match the state column stays blank, and the unit still counts in the total.
        if (std::optional<int> k = states.find(plant.state.view())) line.put(110, "\t" + states.code(*k) + "\t");
        add(report, line);
        total += kg;
    });
    // The total is given in tons, while the unit lines above it are in kg.
    report.addline("TOTAL MERCURY  " + platform::str(total * kTonsPerKg));
    report.addline("#");
    context.progress.done();
}

void mercury_loading(const database::Tables& t, const database::Options& options, const ReportContext& context,
                     database::ErrorLog& errorlog) {
    database::ReportBuffer& report = context.report;
    report.start_after_empty_line();
    report.addline("NATIONAL MERCURY LOADING BY UNITS");
    add_based_upon_with_time(report, context.host);
    // Only the heading depends on the report variant; the unit lines and totals below are written
    // for all variants.
    if (options.reportvariant == database::ReportVariant::full) {
        ColumnLine heading(100);
        heading.put(2, "Unit").put(20, "Plant").put(45, "kg Hg").put(55, "specs").put(75, "fuel type");
        add(report, heading);
    }

    double national = 0, cogen_total = 0;
    for_each_listed_unit(t, errorlog, [&](int u, int p) {
        const database::plantrec& plant = t.plant(p);
        const database::unitcrec& unit = t.unitc(u);
        const bool cogen = is_cogeneration(t.idplant(p).pfcode.view());
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            const int f = plant.fuelno[static_cast<std::size_t>(j)];
            if (f <= 0) continue;
            double kg = 0;
            // The sum covers all twelve months and the four burn slots for this fuel, with no
            // emission or control factor.
            for_each_burn(t, u, f, [&](float burn, float conc) { kg += kKgPerTonPpm * burn * conc; });
            ColumnLine line(75);
            line.put(2, t.idunit(u).unitname.view());
            line.put(20, t.idplant(p).name.view());
            line.put(45, platform::format(kg, "#####.###"));
            line.put(55, platform::format(unit.boiler, "## ") + platform::format(unit.pm, "## ") +
                             platform::format(unit.so2, "## "));
            report.addline(line.text() + database::fuelname(t, f));
            national += kg;
            // Cogeneration kg are a subset of the national sum, so the non-cogeneration total is
            // found by subtraction: 500 national and 120 cogeneration leave 380.
            if (cogen) cogen_total += kg;
        }
        if (p > 0 && !plant_has_fuel(plant)) {
            // The width is exact: the 38 characters of the message start at column 45 and end at
            // 82. A longer message needs a wider line.
            ColumnLine line(82);
            line.put(2, t.idunit(u).unitname.view());
            line.put(20, t.idplant(p).name.view());
            line.put(45, "  This unit did not burn coal in 1999.");
            add(report, line);
        }
    });
    report.addline("___________________________     ");
    // The pattern is a parameter because the national line shows tons with two decimals and the
    // two partial lines with one.
    auto total = [&](const char* label, double kg, const char* tons_pattern) {
        ColumnLine line(55);
        line.put(2, label);
        line.put(20, platform::format(kg, "######.##"));
        report.addline(line.text() + " kg Hg per year, " + platform::format(kg * kTonsPerKg, tons_pattern) +
                       " tons/yr.");
    };
    total("National total", national, "###.##");
    total("Total non-cogen", national - cogen_total, "###.#");
    total("Total cogen", cogen_total, "###.#");
    report.addline("#");
}

}  // namespace estimate

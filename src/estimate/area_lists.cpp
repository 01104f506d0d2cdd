/*
 * Tallies the year's estimated mercury by state, region or plant and writes it as lines of
 * tab-separated columns. Both lists walk the units and the fuel slots of their plants, add up
 * kilograms in arrays indexed from 1, and convert to tons only on output. The state table turns a
 * plant's state into a position, and a unit whose state has none is skipped. The plant list must
 * finish its summing pass before it writes a line, because each line also shows the total of the
 * plant's whole state.
 */
#include "estimate/area_lists.h"

#include <array>
#include <cstdint>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "estimate/state_lookup.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace estimate {

namespace {

using database::ColumnLine;

// The arrays indexed by position have one element more than this. Element 0 stays unused in the
// area list and stands for "no state" in the plant list.
constexpr int kStatePositions = 54;

// All four sums are in kilograms, so tons_text can be applied to each of them.
struct Sums {
    double kg = 0, part = 0, oxid = 0, elem = 0;
    void add(const FuelEstimate& e) {
        kg += e.kg;
        part += e.part();
        oxid += e.oxid();
        elem += e.elem();
    }
};

std::string tons_text(double kg) { return database::fmtvalue(kTonsPerKg * kg) + "\t"; }

void add_national_line(database::ReportBuffer& report, double kg) {
    ColumnLine head(48);
    head.put(35, "1999 Mercury");
    add(report, head);
    ColumnLine line(44);
    line.put(4, "National Totals");
    line.put(35, platform::format(kg, "######.##"));
    report.addline(line.text() + " kg Hg per year, " + platform::format(kg * kTonsPerKg, "###.##") + " tons/yr.");
}

}  // namespace

// One pass over the units fills the state, region and national sums together, whichever kind is
// asked for. The kind decides only the wording, the heading columns, the caption and which of the
// sums are printed.
void area_list(Estimator& estimator, const std::vector<std::string>& state_items, AreaKind kind,
               const ReportContext& context) {
    const bool by_region = kind == AreaKind::region;
    database::ReportBuffer& report = context.report;
    const database::Tables& t = estimator.tables();
    if (by_region) context.progress.caption("Calculating Region Emissions ");

    StateTable states(state_items, kStatePositions);
    report.start_after_empty_line();
    report.addline(by_region ? "  EMISSIONS OF MERCURY BY REGION" : "  EMISSIONS OF MERCURY BY STATE");
    report.addline(kBasedUponLine);
    report.addline("");
    ColumnLine heading(85);
    heading.put(1, by_region ? "REGION \t" : "STATE \t");
    heading.put(10, "TONS MERCURY 1999\t");
    heading.put(28, "particlate\t");
    heading.put(by_region ? 43 : 42, "ionized\t");
    heading.put(by_region ? 58 : 56, "elemental\t");
    add(report, heading);

    std::array<Sums, kStatePositions + 1> by_state{};  // positions 1 to 54
    std::array<Sums, 11> by_region_number{};           // regions 1 to 10
    Sums nation;
    const int n = t.unit_count();
    for (int u = 1; u <= n; ++u) {
        // Without units the loop body does not run, so the division by n never meets a zero.
        context.progress.set(99.0 * u / n);
        std::optional<int> p = estimator.plant_of(u);
        if (!p) continue;
        std::optional<int> k = states.find(t.plant(*p).state.view());
        if (!k) continue;
        // A state may have no listed region. Its kilograms still go into the nation's sum, so the
        // ten region lines can add up to less than the national line.
        std::optional<int> region = listed_region(states.region(*k));
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            int f = estimator.plant_fuel(*p, j);
            // An unused slot is passed over, not taken as the end of the list, so a fuel in a
            // later slot still counts.
            if (f <= 0) continue;
            FuelEstimate e = estimator.fuel(u, f);
            by_state[static_cast<std::size_t>(*k)].add(e);
            if (region) by_region_number[static_cast<std::size_t>(*region)].add(e);
            nation.add(e);
        }
    }

    auto area_line = [&](const std::string& label, const Sums& s) {
        ColumnLine line(85);
        line.put(3, label + "\t");
        line.put(11, tons_text(s.kg));
        line.put(25, tons_text(s.part));
        line.put(40, tons_text(s.oxid));
        line.put(55, tons_text(s.elem));
        add(report, line);
    };
    if (by_region)
        for (int r = 1; r <= 10; ++r)
            area_line(platform::format(r, "##"), by_region_number[static_cast<std::size_t>(r)]);
    else
        for (int k = 1; k <= kStatePositions; ++k) area_line(states.code(k), by_state[static_cast<std::size_t>(k)]);

    report.addline("___________________________     ");
    ColumnLine species(114);
    species.put(1, "Tons speciated");
    species.put(25, tons_text(nation.part));
    species.put(40, tons_text(nation.oxid));
    species.put(55, tons_text(nation.elem));
    add(report, species);
    add_national_line(report, nation.kg);
    report.addline("#");
    context.progress.done();
}

// Works in two passes over the plants: the first gathers kilograms by plant, by state and for the
// nation, the second prints the lines and fills the plant emissions.
void plant_list(Estimator& estimator, const std::vector<std::string>& state_items, const ReportContext& context,
                PlantEmissions& plantemissions) {
    database::ReportBuffer& report = context.report;
    const database::Tables& t = estimator.tables();
    context.progress.caption("Calculating Plant Emissions ");

    StateTable states(state_items, kStatePositions);
    report.start_after_empty_line();
    report.addline("  EMISSIONS OF MERCURY BY PLANT");
    report.addline(kBasedUponLine);
    report.addline("");
    ColumnLine heading(140);
    heading.put(1, "PLANT ");
    heading.put(54, "\tSTATE ");
    heading.put(65, "\tPLANT TONS");
    heading.put(80, "\tSTATE TONS");
    heading.put(93, "\tLatitude");
    heading.put(106, "\tLongitude");
    heading.put(116, "\t ");
    heading.put(120, "\tpfcode\t");
    add(report, heading);

    const int plants = t.plant_count();
    const int n = t.unit_count();
    std::vector<double> plant_kg(static_cast<std::size_t>(plants) + 1, 0);
    std::vector<int> plant_state(static_cast<std::size_t>(plants) + 1, 0);
    std::array<double, kStatePositions + 1> state_kg{};  // position 0: no state
    std::array<int, kStatePositions + 1> state_count{};
    double nation = 0;
    for (int p = 1; p <= plants; ++p) {
        context.progress.set(99.0 * p / plants);
        // Every plant scans all units for its own, so the time grows with plants times units. A
        // unit whose plantno is not between 1 and the plant count is never reached and is missing
        // from the national total too.
        for (int u = 1; u <= n; ++u) {
            if (t.idunit(u).plantno != p) continue;
            std::optional<int> k = states.find(t.plant(p).state.view());
            if (!k) continue;
            // Set only once a unit of the plant has turned up and its state is matched. A plant
            // without units therefore keeps position 0, and its line shows an empty state, zero
            // tons and a count of 0.
            plant_state[static_cast<std::size_t>(p)] = *k;
            for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
                int f = estimator.plant_fuel(p, j);
                if (f <= 0) continue;
                double kg = estimator.fuel(u, f).kg;
                state_kg[static_cast<std::size_t>(*k)] += kg;
                plant_kg[static_cast<std::size_t>(p)] += kg;
                nation += kg;
                // Counts pairs of unit and fuel, not units: two units at a plant with three fuels
                // add 6 to their state, even where an estimate is zero.
                state_count[static_cast<std::size_t>(*k)] += 1;
            }
        }
    }

    for (int p = 1; p <= plants; ++p) {
        const database::plantrec& pr = t.plant(p);
        auto k = static_cast<std::size_t>(plant_state[static_cast<std::size_t>(p)]);
        ColumnLine line(140);
        line.put(1, pr.name.view());
        line.put(54, "\t" + (k > 0 ? states.code(static_cast<int>(k)) : std::string()));
        line.put(65, "\t" + database::fmtvalue(kTonsPerKg * plant_kg[static_cast<std::size_t>(p)]));
        // The state's total is repeated on the line of each of its plants, so this column must not
        // be added up.
        line.put(80, "\t" + database::fmtvalue(kTonsPerKg * state_kg[k]));
        line.put(93, "\t" + pr.latitude.str());
        line.put(106, "\t" + pr.longitude.str());
        line.put(116, "\t" + platform::str(static_cast<std::int32_t>(state_count[k])));
        line.put(120, "\t" + t.idplant(p).pfcode.str() + "\t");
        add(report, line);
        // Both columns are written for every plant, with zeros where nothing was gathered, so no
        // value of an earlier run stays behind in them.
        plantemissions(p, 0) = kTonsPerKg * plant_kg[static_cast<std::size_t>(p)];
        plantemissions(p, 4) = static_cast<double>(k);
    }
    report.addline("___________________________     ");
    add_national_line(report, nation);
    report.addline("#");
    context.progress.done();
}

}  // namespace estimate

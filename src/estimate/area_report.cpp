/*
 * Prints a line for each unit and fuel in the selected states and adds up the same lines for the
 * closing totals, so the totals cover just what is listed. Each unit takes its own categories,
 * which the selection may partly replace, then a state position from the state table, and that
 * position is tested against the selected flags. The headings go out before the single pass over
 * the units and the totals after it.
 */
#include "estimate/area_report.h"

#include <cmath>
#include <cstdint>

#include "database/column_line.h"
#include "database/number_formats.h"
#include "database/registry.h"
#include "estimate/state_lookup.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace estimate {

namespace {

using database::ColumnLine;

constexpr int kAreaPositions = 55;

// Here tons is the amount of fuel burned, while the other four are kilograms of mercury. Only
// those four may be multiplied by kTonsPerKg.
struct Totals {
    double tons = 0, kg = 0, part = 0, oxid = 0, elem = 0;
};

void add_heading(database::ReportBuffer& report) {
    ColumnLine line(130);
    line.put(1, "Unit           \t");
    line.put(17, "Plant              \t");
    line.put(37, "state\t");
    line.put(46, "region\t");
    line.put(53, "kg Hg\t");
    line.put(70, "kg Hg par\t");
    line.put(81, "kg Hg ox.\t");
    line.put(92, "kg Hg ele\t");
    line.put(105, "fuel type\t");
    add(report, line);
}

void add_totals(database::ReportBuffer& report, const Totals& s) {
    report.addline("___________________________     ");
    ColumnLine head(48);
    head.put(22, "Coal Mg");
    head.put(35, "1999 Mercury");
    add(report, head);
    ColumnLine line(44);
    line.put(4, "Region Totals");
    line.put(22, platform::format(s.tons, "#########"));
    line.put(35, platform::format(s.kg, "######.##"));
    report.addline(line.text() + " kg Hg per year, " + platform::format(s.kg * kTonsPerKg, "###.##") + " tons/yr.");
    auto species = [&](const char* label, double kg) {
        report.addline(std::string(label) + platform::format(kg * kTonsPerKg, "###.##") + " tons/yr.");
    };
    species("  Particulate bound mercury ", s.part);
    species("  Oxidized mercury ", s.oxid);
    species("  Elemental mercury ", s.elem);
}

}  // namespace

void area_report(Estimator& estimator, const AreaSelection& selection, const ReportContext& context) {
    database::ReportBuffer& report = context.report;
    const database::Tables& t = estimator.tables();
    context.progress.caption("Calculating Display for Region ");

    StateTable states(selection.state_items, kAreaPositions, true);
    const int listed = static_cast<int>(selection.state_items.size());
    // The place counts from 0. Both sizes are tested because the state table has 55 positions
    // while the items and the flags may be fewer, and reading a flag past the end would be
    // undefined.
    auto selected = [&](int place) {
        return place < listed && place < static_cast<int>(selection.selected.size()) &&
               selection.selected[static_cast<std::size_t>(place)];
    };

    report.start_titled(3);
    report.addline("      SELECTED REGIONAL EMISSIONS OF MERCURY");
    report.addline(kBasedUponLine);
    report.addline("");
    add_heading(report);

    Totals s;
    const int n = t.unit_count();
    for (int u = 1; u <= n; ++u) {
        context.progress.set(99.0 * u / n);
        std::optional<int> p = estimator.plant_of(u);
        if (!p) continue;
        Categories c = estimator.categories_of(u);
        // The value 0 keeps the unit's own category, and the boiler category is never replaced.
        // The change is made in the local copy, so it ends with this unit.
        if (selection.so2_substitute != 0) c.so2 = selection.so2_substitute;
        if (selection.pm_substitute != 0) c.pm = selection.pm_substitute;
        const database::plantrec& plant = t.plant(*p);
        std::optional<int> k = states.find(plant.state.view());
        if (!k) continue;
        // The state table counts positions from 1 and the selection from 0: position 1 is item 0.
        const int place = *k - 1;
        // Rounded to a whole number for printing only. A region outside 1 to 10 is not dropped
        // here, unlike in area_list.
        const std::string region = platform::str(static_cast<std::int32_t>(std::lround(states.region(*k))));
        const std::string unitname = t.idunit(u).unitname.str();
        const std::string plantname = t.idplant(*p).name.str();

        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            int f = estimator.plant_fuel(*p, j);
            if (f <= 0) continue;
            FuelEstimate e = estimator.fuel(u, f, c);
            // The fuels tried are those of the plant, so a unit may have burned none of one of
            // them. Such a pair gets no line and adds nothing to the totals.
            if (e.tons <= 0 || !selected(place)) continue;
            ColumnLine line(130);
            line.put(1, unitname + "\t");
            line.put(17, plantname + "\t");
            line.put(39, platform::rtrim(plant.state.view()) + "\t");
            line.put(46, region + "\t");
            line.put(54, database::fmtvalue(e.kg) + "\t");
            line.put(70, database::fmtvalue(e.part()) + "\t");
            line.put(81, database::fmtvalue(e.oxid()) + "\t");
            line.put(92, database::fmtvalue(e.elem()) + "\t");
            line.put(103, database::fuelname(t, f) + "\t");
            add(report, line);
            s.tons += e.tons;
            s.kg += e.kg;
            s.part += e.part();
            s.oxid += e.oxid();
            s.elem += e.elem();
        }
        // This asks about the plant, not the unit: when the plant has no fuel, each of its units
        // in a selected state gets this line. It leaves the totals unchanged.
        if (!estimator.plant_has_fuel(*p) && *p > 0 && selected(place)) {
            ColumnLine line(65);
            line.put(1, unitname + "\t");
            line.put(17, plantname + "\t");
            line.put(39, plant.state.str() + "\t");
            line.put(46, region + "\t\t");
            report.addline(line.text() + " This unit did not burn coal in 1999.");
        }
    }

    add_totals(report, s);
    report.addline("#");
    context.progress.done();
}

}  // namespace estimate

/*
 * Walks the units in number order and, for each, the fuel slots of its plant, and turns every
 * filled slot into one tab-separated report line. Each line joins three results worked out on the
 * spot: the year's tons and mercury summed from the unit's monthly records, the bin factor, and
 * the method-2 factor. Boiler type, NOx index and the method-2 fuel numbers carry over from one
 * line to the next, so the visiting order can affect what a line shows.
 */
#include "estimate/all_unit_listing.h"

#include "database/column_line.h"
#include "database/registry.h"
#include "factors/method2.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace estimate {
namespace {

constexpr int kLineWidth = 175;

// The entry at a position of a list, empty outside it.
std::string entry(const std::vector<std::string>& list, int position) {
    // The lower bound matters because method2_fuel_position returns -1 for a fuel without a list
    // entry, which becomes an empty name here.
    return position >= 0 && position < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(position)]
                                                                     : std::string();
}

}  // namespace

int method2_fuel_position(int fuel) {
    // Position 12 is skipped: fuel 12 gives 11, while fuel 13 gives 13 and fuel 17 gives 17, the
    // last of the 18 entries.
    if (fuel >= 1 && fuel <= 17) return fuel <= 12 ? fuel - 1 : fuel;
    return -1;
}

void cmdallunit_listing(database::Tables& tables, factors::FactorState& factor_state,
                        const factors::LookupOptions& options, const ConfigurationNames& names,
                        database::ReportBuffer& report, platform::Progress& progress, const platform::DateTime& now) {
    progress.caption("National Mercury MACT Evaluation ");
    progress.set(0);
    report.start_after_empty_line();
    report.addline("NATIONAL EMISSIONS OF MERCURY");
    report.addline(" Based upon plant reported fuel use and mercury tests.  " + platform::time_text(now) + "  " +
                   platform::date_text(now));
    report.addline("");
    database::ColumnLine heads(kLineWidth);
    heads.put(1, "Unit").put(23, "\tPlant").put(67, "\ttons coal").put(77, "\tkg Hg coal ").put(87, "\tfuel type");
    heads.put(130, "\tbin e").put(140, "\tm2 e").put(150, "\tboiler").put(155, "\tnox").put(160, "\tpm");
    heads.put(165, "\tsox").put(170, "\tfuel\t");
    database::add(report, heads);

    const int n = tables.unit_count();
    // These four live outside both loops because each call below takes the previous value;
    // declaring them inside would lose the carry-over between fuels and units.
    int boiler_type = 0;
    int nox = 0;
    int f2 = 0;       // the method-2 fuel number of the last unit fuel, as the list names it
    int m2_fuel = 0;  // the fuel number that method 2 handed back last
    for (int u = 1; u <= n; ++u) {
        progress.set(99.0 * u / n);
        const database::unitcrec& unit = tables.unitc(u);
        const int p = tables.idunit(u).plantno;
        // Must come before the slot loop, which indexes the plant table with p; a unit without a
        // valid plant number gets no line.
        if (!decltype(tables.plant)::in_bounds(p)) continue;
        for (int s = 1; s <= database::kPlantFuelSlots; ++s) {
            const int c = tables.plant(p).fuelno[s];
            // An empty slot does not end the search, so fuels after a gap are still listed.
            if (c <= 0) continue;
            factors::UnitBin bin = factors::unitbinfactor(tables.binindex, tables.emfactor, options, 0, c, unit.boiler,
                                                          unit.so2, unit.pm, u);
            // Starts at 0 for each fuel and is not read afterwards; what lasts beyond this line is
            // the speciation in factor_state.
            int kept_bin = 0;
            factors::keep_lookup(bin, kept_bin, factor_state.unitspeciation);
            float tons = 0;
            double kg = 0;
            for (int k = 1; k <= 4; ++k)
                for (int m = 1; m <= database::kMonths; ++m) {
                    const database::unitcoalrec& use = tables.unitcoal(u, m);
                    // Matches by fuel code, not by slot position, so a fuel may sit in different
                    // slots from month to month. A plant fuel the unit never burned still gets a
                    // line, with zero totals.
                    if (use.fuel[k] != c) continue;
                    tons += use.burn[k];
                    // For example, a burn of 1000 at a concentration of 0.1 adds 0.09072.
                    kg += 0.0009072 * static_cast<double>(use.burn[k] * use.conc[k]);
                }
            // The boiler type and NOx index are those of this unit, for
            // method 2 and for the names alike.
            boiler_type = factors::boilertype(unit.boiler, boiler_type);
            nox = factors::noxtype(unit.boiler, nox);
            factors::Method2Factor m2 = factors::method2v(tables, boiler_type, nox, unit.pm, unit.so2, c, m2_fuel);
            m2_fuel = m2.fuel;
            f2 = factors::method2_fuel_number(c, f2);

            database::ColumnLine line(kLineWidth);
            line.put(1, platform::rtrim(tables.idunit(u).unitname.view()));
            line.put(20, "\t" + tables.plant(p).name.str());
            line.put(67, "\t" + platform::format(tons, "#########"));
            line.put(77, "\t" + platform::format(kg, "######.##"));
            line.put(87, "\t" + platform::left(platform::format(c, "###") + " " + database::fuelname(tables, c), 62));
            line.put(130, "\t" + platform::format(bin.factor, " 0.#####"));
            line.put(140, "\t" + platform::format(m2.cef, " 0.#####"));
            // The numeric columns end at 150; the names are then appended with tabs, so their
            // length cannot push against fixed columns.
            std::string text = line.text().substr(0, 150);
            text += "\t" + entry(names.boiler_types, boiler_type) + "\t" + entry(names.nox, nox) + "\t" +
                    entry(names.pm, unit.pm) + "\t" + entry(names.so2, unit.so2) + "\t" +
                    entry(names.fuels, method2_fuel_position(f2)) + "\t";
            report.addline(text);
        }
    }
    report.addline("#");
    progress.done();
}

}  // namespace estimate

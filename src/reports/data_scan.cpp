/*
 * Totals the database by fuel and by unit code and writes the result as a text report. cmddatascan
 * fills the tallies first, one pass over the units for the name sections and one over their months
 * for the fuels, and only then prints, the fuel section before the name sections. A code is its
 * own index into a tally. The printing loops start at 1, so units with code 0 are tallied but
 * appear in no line or total.
 */
#include "reports/data_scan.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "database/column_line.h"
#include "database/registry.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "reports/name_sections.h"

namespace reports {

namespace {

using database::ColumnLine;

constexpr const char* kRule = "_______________________________________";

// The unit's code under a section: its model category or the index of the
// name it specified.
int unit_code(const database::unitcrec& unit, NameSource source) {
    switch (source) {
        case NameSource::boiler_categories: return unit.boiler;
        case NameSource::so2_categories: return unit.so2;
        case NameSource::pm_categories: return unit.pm;
        case NameSource::boilers: return unit.boilerspec;
        case NameSource::noxs: return unit.noxspec;
        case NameSource::pms: return unit.pmspec;
        case NameSource::scrubs: return unit.scrubspec;
    }
    return 0;
}

// Units and MW under each code of one section; every code a byte can hold.
// The MW are summed in the field's own single precision, so that a total of
// 100.1 and 93.8 reads 193.9 as the data does.
struct Tally {
    std::array<double, 256> units{};
    std::array<float, 256> mw{};
};

// Short tons of mercury and dry short tons of fuel of each fuel code.
struct FuelTally {
    // One slot more than the highest code lets a fuel code index the vector directly; slot 0 stays
    // unused.
    std::vector<double> mercury = std::vector<double>(kHighestFuelCode + 1);
    std::vector<double> fuel = std::vector<double>(kHighestFuelCode + 1);
};

// Adds the burn and mercury of units 1 to n, over four fuel slots in each month. It resets
// nothing, so the caller passes a fresh tally.
void tally_fuel(const database::Tables& t, int n, FuelTally& tally) {
    for (int u = 1; u <= n; ++u)
        for (std::size_t s = 1; s <= 4; ++s)
            for (int m = 1; m <= database::kMonths; ++m) {
                const database::unitcoalrec& month = t.unitcoal(u, m);
                const int f = month.fuel[s];
                // Skips a slot without a known fuel, and keeps the index below inside the vectors.
                if (f <= 0 || f > kHighestFuelCode) continue;
                const double burn = month.burn[s];
                // The factor takes conc as parts per million of the burn: 20000 tons at 0.1 give
                // 0.002 tons of mercury.
                const double h = 0.000001 * burn * month.conc[s];
                const auto code = static_cast<std::size_t>(f);
                // Mercury and fuel are tested apart, so a burn with a concentration of zero still
                // counts as fuel.
                if (h > 0) tally.mercury[code] += h;
                if (burn > 0) tally.fuel[code] += burn;
            }
}

void add_fuel_section(database::ReportBuffer& report, const database::Tables& t, const FuelTally& tally) {
    for (const char* line :
         {kFuelNamesTitle, "      ", "  Hg                fuel                                      ",
          " tons/year        tons/year        FUEL NAME____________________________"})
        report.addline(line);
    double mercury = 0;
    double fuel = 0;
    for (int f = 1; f <= kHighestFuelCode; ++f) {
        const auto code = static_cast<std::size_t>(f);
        if (tally.mercury[code] > 0) mercury += tally.mercury[code];
        // A fuel with no burn gets no line.
        if (!(tally.fuel[code] > 0)) continue;
        fuel += tally.fuel[code];
        ColumnLine line(80);
        line.put(2, platform::format(tally.mercury[code], "#.###e+00"));
        line.put(40, database::fuelname(t, f));
        line.put(18, platform::format(tally.fuel[code], "########.#"));
        add(report, line);
    }
    report.addline(kRule);
    ColumnLine totals(90);
    totals.put(2, platform::format(mercury, "#.####e+00")).put(40, "TOTALS").put(18, platform::str(fuel));
    add(report, totals);
    report.addline("#");
}

// Writes one section: its title and heading, a line for each code in use, then the totals. These
// cover codes 1 to last_index, so a unit whose code lies beyond the section's names is not in
// them.
void add_name_section(database::ReportBuffer& report, const database::Tables& t, const NameSection& section,
                      const Tally& tally) {
    report.addline(section.title);
    report.addline("  ");
    report.addline(section.scan_heading);
    double units = 0;
    float mw = 0;
    for (int c = 1; c <= last_index(t, section.source); ++c) {
        // Codes past a byte's range hold no unit.
        const double count = c < 256 ? tally.units[static_cast<std::size_t>(c)] : 0;
        const float sum = c < 256 ? tally.mw[static_cast<std::size_t>(c)] : 0;
        units += count;
        mw += sum;
        // The count decides, not the MW: a code whose units add up to 0 MW still gets its line.
        if (!(count > 0)) continue;
        ColumnLine line(90);
        line.put(2, platform::str(count)).put(20, section_name(t, section.source, c)).put(80, platform::str(sum));
        add(report, line);
    }
    report.addline(kRule);
    ColumnLine totals(90);
    totals.put(2, platform::str(units)).put(20, "TOTALS").put(80, platform::str(mw));
    add(report, totals);
}

}  // namespace

void cmddatascan(const database::Tables& t, const estimate::ReportContext& context) {
    const int n = t.unit_count();
    // The braces zero every tally, which the additions below rely on.
    std::array<Tally, kNameSections.size()> tallies{};
    for (int u = 1; u <= n; ++u) {
        const database::unitcrec& unit = t.unitc(u);
        for (std::size_t k = 0; k < kNameSections.size(); ++k) {
            // Each unit counts once in every section. The code indexes the arrays unchecked, so it
            // must lie within 0 to 255. A unit of 100.1 MW with code 3 adds 1 and 100.1 to slot 3.
            const auto c = static_cast<std::size_t>(unit_code(unit, kNameSections[k].source));
            tallies[k].units[c] += 1;
            tallies[k].mw[c] += unit.mw;
        }
    }
    FuelTally fuel;
    tally_fuel(t, n, fuel);

    database::ReportBuffer& report = context.report;
    report.start_untitled();
    add_fuel_section(report, t, fuel);
    for (std::size_t k = 0; k < kNameSections.size(); ++k) {
        if (k > 0) report.addline("  ");
        add_name_section(report, t, kNameSections[k], tallies[k]);
        // A "#" line closes each name section but the last, which ends with the page mark instead.
        report.addline(k + 1 < kNameSections.size() ? "#" : "@NEW PAGE");
    }
    report.addline("#");
}

}  // namespace reports

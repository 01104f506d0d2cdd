#include "estimate/area_report.h"

#include <cmath>
#include <cstdint>

#include "database/number_formats.h"
#include "database/registry.h"
#include "estimate/state_lookup.h"
#include "factors/listing_lines.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace estimate {

namespace {

using factors::add;
using factors::blank_line;
using factors::put;

constexpr int kAreaPositions = 55;

struct Totals {
    double tons = 0, kg = 0, part = 0, oxid = 0, elem = 0;
};

void add_heading(database::ReportBuffer& report) {
    std::string line = blank_line(130);
    put(line, 1, "Unit           \t");
    put(line, 17, "Plant              \t");
    put(line, 37, "state\t");
    put(line, 46, "region\t");
    put(line, 53, "kg Hg\t");
    put(line, 70, "kg Hg par\t");
    put(line, 81, "kg Hg ox.\t");
    put(line, 92, "kg Hg ele\t");
    put(line, 105, "fuel type\t");
    add(report, line);
}

void add_totals(database::ReportBuffer& report, const Totals& s) {
    add(report, "___________________________     ");
    std::string head = blank_line(48);
    put(head, 22, "Coal Mg");
    put(head, 35, "1999 Mercury");
    add(report, head);
    std::string line = blank_line(44);
    put(line, 4, "Region Totals");
    put(line, 22, platform::format(s.tons, "#########"));
    put(line, 35, platform::format(s.kg, "######.##"));
    add(report, line + " kg Hg per year, " + platform::format(s.kg * kTonsPerKg, "###.##") + " tons/yr.");
    auto species = [&](const char* label, double kg) {
        add(report, std::string(label) + platform::format(kg * kTonsPerKg, "###.##") + " tons/yr.");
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
    auto selected = [&](int place) {
        return place < listed && place < static_cast<int>(selection.selected.size()) &&
               selection.selected[static_cast<std::size_t>(place)];
    };

    report.start_report(3);
    add(report, "      SELECTED REGIONAL EMISSIONS OF MERCURY");
    add(report, kBasedUponLine);
    add(report, "");
    add_heading(report);

    Totals s;
    const int n = t.unit_count();
    for (int u = 1; u <= n; ++u) {
        context.progress.set(99.0 * u / n);
        std::optional<int> p = estimator.plant_of(u);
        if (!p) continue;
        Categories c = estimator.categories_of(u);
        if (selection.so2_substitute != 0) c.so2 = selection.so2_substitute;
        if (selection.pm_substitute != 0) c.pm = selection.pm_substitute;
        const database::plantrec& plant = t.plant(*p);
        std::optional<int> k = states.find(plant.state.view());
        if (!k) continue;
        const int place = *k - 1;
        const std::string region =
            platform::str(static_cast<std::int32_t>(std::lround(states.region(*k))));
        const std::string unitname = t.idunit(u).unitname.str();
        const std::string plantname = t.idplant(*p).name.str();

        for (int j = 1; j <= 10; ++j) {
            int f = estimator.plant_fuel(*p, j);
            if (f <= 0) continue;
            FuelEstimate e = estimator.fuel(u, f, c);
            if (e.tons <= 0 || !selected(place)) continue;
            std::string line = blank_line(130);
            put(line, 1, unitname + "\t");
            put(line, 17, plantname + "\t");
            put(line, 39, platform::rtrim(plant.state.view()) + "\t");
            put(line, 46, region + "\t");
            put(line, 54, database::fmtvalue(e.kg) + "\t");
            put(line, 70, database::fmtvalue(e.part()) + "\t");
            put(line, 81, database::fmtvalue(e.oxid()) + "\t");
            put(line, 92, database::fmtvalue(e.elem()) + "\t");
            put(line, 103, database::fuelname(t, f) + "\t");
            add(report, line);
            s.tons += e.tons;
            s.kg += e.kg;
            s.part += e.part();
            s.oxid += e.oxid();
            s.elem += e.elem();
        }
        if (!estimator.plant_has_fuel(*p) && *p > 0 && selected(place)) {
            std::string line = blank_line(65);
            put(line, 1, unitname + "\t");
            put(line, 17, plantname + "\t");
            put(line, 39, plant.state.str() + "\t");
            put(line, 46, region + "\t\t");
            add(report, line + " This unit did not burn coal in 1999.");
        }
    }

    add_totals(report, s);
    add(report, "#");
    context.progress.done();
}

}  // namespace estimate

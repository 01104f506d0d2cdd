#include "estimate/area_lists.h"

#include <array>
#include <cstdint>

#include "database/number_formats.h"
#include "estimate/state_lookup.h"
#include "factors/listing_lines.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace estimate {

namespace {

using factors::add;
using factors::blank_line;
using factors::put;

constexpr int kStatePositions = 54;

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

// Opens a report without title lines whose first line stays blank.
void start_report_from_line_2(database::ReportBuffer& report) {
    report.start_report(0);
    report.linecount = 1;
}

void add_national_line(database::ReportBuffer& report, double kg) {
    std::string head = blank_line(48);
    put(head, 35, "1999 Mercury");
    add(report, head);
    std::string line = blank_line(44);
    put(line, 4, "National Totals");
    put(line, 35, platform::format(kg, "######.##"));
    add(report, line + " kg Hg per year, " + platform::format(kg * kTonsPerKg, "###.##") + " tons/yr.");
}

}  // namespace

void area_list(Estimator& estimator, const std::vector<std::string>& state_items, AreaKind kind,
               const ReportContext& context) {
    const bool by_region = kind == AreaKind::region;
    database::ReportBuffer& report = context.report;
    const database::Tables& t = estimator.tables();
    if (by_region) context.progress.caption("Calculating Region Emissions ");
    
    StateTable states(state_items, kStatePositions);
    start_report_from_line_2(report);
    add(report, by_region ? "  EMISSIONS OF MERCURY BY REGION" : "  EMISSIONS OF MERCURY BY STATE");
    add(report, kBasedUponLine);
    add(report, "");
    std::string heading = blank_line(85);
    put(heading, 1, by_region ? "REGION \t" : "STATE \t");
    put(heading, 10, "TONS MERCURY 1999\t");
    put(heading, 28, "particlate\t");
    put(heading, by_region ? 43 : 42, "ionized\t");
    put(heading, by_region ? 58 : 56, "elemental\t");
    add(report, heading);

    std::array<Sums, kStatePositions + 1> by_state{};  // positions 1 to 54
    std::array<Sums, 11> by_region_number{};           // regions 1 to 10
    Sums nation;
    const int n = t.unit_count();
    for (int u = 1; u <= n; ++u) {
        context.progress.set(99.0 * u / n);
        std::optional<int> p = estimator.plant_of(u);
        if (!p) continue;
        std::optional<int> k = states.find(t.plant(*p).state.view());
        if (!k) continue;
        std::optional<int> region = listed_region(states.region(*k));
        for (int j = 1; j <= 10; ++j) {
            int f = estimator.plant_fuel(*p, j);
            if (f <= 0) continue;
            FuelEstimate e = estimator.fuel(u, f);
            by_state[static_cast<std::size_t>(*k)].add(e);
            if (region) by_region_number[static_cast<std::size_t>(*region)].add(e);
            nation.add(e);
        }
    }

    auto area_line = [&](const std::string& label, const Sums& s) {
        std::string line = blank_line(85);
        put(line, 3, label + "\t");
        put(line, 11, tons_text(s.kg));
        put(line, 25, tons_text(s.part));
        put(line, 40, tons_text(s.oxid));
        put(line, 55, tons_text(s.elem));
        add(report, line);
    };
    if (by_region)
        for (int r = 1; r <= 10; ++r) area_line(platform::format(r, "##"), by_region_number[static_cast<std::size_t>(r)]);
    else
        for (int k = 1; k <= kStatePositions; ++k) area_line(states.code(k), by_state[static_cast<std::size_t>(k)]);

    add(report, "___________________________     ");
    std::string species = "Tons speciated" + blank_line(100);
    put(species, 25, tons_text(nation.part));
    put(species, 40, tons_text(nation.oxid));
    put(species, 55, tons_text(nation.elem));
    add(report, species);
    add_national_line(report, nation.kg);
    add(report, "#");
    context.progress.done();
}

void plant_list(Estimator& estimator, const std::vector<std::string>& state_items, const ReportContext& context,
                PlantEmissions& plantemissions) {
    database::ReportBuffer& report = context.report;
    const database::Tables& t = estimator.tables();
    context.progress.caption("Calculating Plant Emissions ");
    
    StateTable states(state_items, kStatePositions);
    start_report_from_line_2(report);
    add(report, "  EMISSIONS OF MERCURY BY PLANT");
    add(report, kBasedUponLine);
    add(report, "");
    std::string heading = blank_line(140);
    put(heading, 1, "PLANT ");
    put(heading, 54, "\tSTATE ");
    put(heading, 65, "\tPLANT TONS");
    put(heading, 80, "\tSTATE TONS");
    put(heading, 93, "\tLatitude");
    put(heading, 106, "\tLongitude");
    put(heading, 116, "\t ");
    put(heading, 120, "\tpfcode\t");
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
        for (int u = 1; u <= n; ++u) {
            if (t.idunit(u).plantno != p) continue;
            std::optional<int> k = states.find(t.plant(p).state.view());
            if (!k) continue;
            plant_state[static_cast<std::size_t>(p)] = *k;
            for (int j = 1; j <= 10; ++j) {
                int f = estimator.plant_fuel(p, j);
                if (f <= 0) continue;
                double kg = estimator.fuel(u, f).kg;
                state_kg[static_cast<std::size_t>(*k)] += kg;
                plant_kg[static_cast<std::size_t>(p)] += kg;
                nation += kg;
                state_count[static_cast<std::size_t>(*k)] += 1;
            }
        }
    }

    for (int p = 1; p <= plants; ++p) {
        const database::plantrec& pr = t.plant(p);
        auto k = static_cast<std::size_t>(plant_state[static_cast<std::size_t>(p)]);
        std::string line = blank_line(140);
        put(line, 1, pr.name.view());
        put(line, 54, "\t" + (k > 0 ? states.code(static_cast<int>(k)) : std::string()));
        put(line, 65, "\t" + database::fmtvalue(kTonsPerKg * plant_kg[static_cast<std::size_t>(p)]));
        put(line, 80, "\t" + database::fmtvalue(kTonsPerKg * state_kg[k]));
        put(line, 93, "\t" + pr.latitude.str());
        put(line, 106, "\t" + pr.longitude.str());
        put(line, 116, "\t" + platform::str(static_cast<std::int32_t>(state_count[k])));
        put(line, 120, "\t" + t.idplant(p).pfcode.str() + "\t");
        add(report, line);
        plantemissions(p, 0) = kTonsPerKg * plant_kg[static_cast<std::size_t>(p)];
        plantemissions(p, 4) = static_cast<double>(k);
    }
    add(report, "___________________________     ");
    add_national_line(report, nation);
    add(report, "#");
    context.progress.done();
}

}  // namespace estimate

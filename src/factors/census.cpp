#include "factors/census.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/registry.h"
#include "factors/listing_lines.h"
#include "factors/table_types.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace factors {

namespace {

using CountTable = decltype(database::Tables::bincount);

constexpr int kFuelSlots = 50;
constexpr int kListedFuelSlots = 25;
constexpr int kBoilerCategories = 25;
constexpr int kPmCategories = 17;
constexpr int kSo2Categories = 12;
constexpr int kLastFuelCode = 1000;
constexpr int kBituminous = 203;
constexpr double kKgPerTonPpm = 0.0009072;
constexpr double kKgPerShortTon = 907.1;

// A census cell: fuel slot, boiler/NOx, particulate and SO2 category.
struct Cell {
    int slot, boiler, pm, so2;
};

// The text of a fixed field with the NULs of a field never written as blanks.
template <std::size_t N>
std::string field_text(const platform::FixedText<N>& field) {
    std::string s = field.str();
    std::replace(s.begin(), s.end(), '\0', ' ');
    return s;
}

std::string category_name(const database::Tables& t, int category, int group) {
    return field_text(emfactor_row(t.emfactor, category, group).efname);
}

std::string sign_blank(int n) { return platform::str(static_cast<std::int32_t>(n)); }

int fuel_code(const CountTable& count, int slot) { return count(slot, 0, 0, 0, 0); }

// The census slot of a code: the first slot that holds it, or none.
std::optional<int> slot_of(const CountTable& count, int code) {
    for (int k = 1; k <= kFuelSlots; ++k)
        if (fuel_code(count, k) == code) return k;
    return std::nullopt;
}

// The slot that holds the code or the first free one, which takes it.
std::optional<int> take_slot(CountTable& count, int code) {
    for (int k = 1; k <= kFuelSlots; ++k) {
        database::Integer& held = count(k, 0, 0, 0, 0);
        if (held == code) return k;
        if (held == 0) {
            held = static_cast<database::Integer>(code);
            return k;
        }
    }
    return std::nullopt;
}

bool in_census(int b, int m, int s) {
    return b >= 0 && b <= kBoilerCategories && m >= 0 && m <= kPmCategories && s >= 0 && s <= kSo2Categories;
}

bool burned(const database::Tables& t, int u, int code) {
    for (int month = 1; month <= 12; ++month)
        for (int f = 1; f <= 4; ++f)
            if (t.unitcoal(u, month).fuel[static_cast<std::size_t>(f)] == code) return true;
    return false;
}

void add_count(database::Integer& cell) {
    if (cell < INT16_MAX) ++cell;
}

struct Totals {
    double coal = 0;
    double mercury = 0;
    std::vector<float> fuel_use = std::vector<float>(kLastFuelCode + 1);
    std::vector<float> bituminous = std::vector<float>(decltype(database::Tables::unitc)::upper[0] + 1);
};

// The plant of unit u, or none with an error-log line.
std::optional<int> plant_of(const database::Tables& t, int u, database::ErrorLog& log) {
    const int p = t.idunit(u).plantno;
    if (decltype(t.plant)::in_bounds(p)) return p;
    log.errorlog("unit type report: unit" + sign_blank(u) + " has plant" + sign_blank(p) +
                 ", which is not in the plant table; left out");
    return std::nullopt;
}

void count_units(database::Tables& t, database::ErrorLog& log, CensusDisplay& display, Totals& totals) {
    const int units = t.unit_count();
    const long step = std::lround(units / 100.0 + 2);
    for (int u = 1; u <= units; ++u) {
        display.value(static_cast<double>(u) / static_cast<double>(step));
        const std::optional<int> p = plant_of(t, u, log);
        if (!p) continue;
        const database::unitcrec& unit = t.unitc(u);
        const int b = unit.boiler, m = unit.pm, s = unit.so2;
        if (!in_census(b, m, s)) {
            log.errorlog("unit type report: unit" + sign_blank(u) + " has a category outside the census; left out");
            continue;
        }
        const int cls = capacity_class(unit.mw);
        for (int j = 1; j <= 10; ++j) {
            const int code = t.plant(*p).fuelno[static_cast<std::size_t>(j)];
            if (code <= 0) continue;
            const std::optional<int> k = take_slot(t.bincount, code);
            if (!k) {
                log.errorlog("unit type report: fuel code" + sign_blank(code) + " of unit" + sign_blank(u) +
                             " finds no free census fuel slot; left out");
                continue;
            }
            for (int f = 1; f <= 4; ++f)
                for (int month = 1; month <= 12; ++month) {
                    const database::unitcoalrec& use = t.unitcoal(u, month);
                    const auto i = static_cast<std::size_t>(f);
                    if (use.fuel[i] != code) continue;
                    const double kg = kKgPerTonPpm * use.burn[i] * use.conc[i];
                    t.binmercury(*k, b, m, s) = static_cast<float>(t.binmercury(*k, b, m, s) + kg);
                    totals.mercury += kg;
                    totals.coal += use.burn[i];
                    if (code <= kLastFuelCode) totals.fuel_use[static_cast<std::size_t>(code)] += use.burn[i];
                    if (code == kBituminous) totals.bituminous[static_cast<std::size_t>(u)] += use.burn[i];
                }
            // Plane 0 of the cell with all categories 0 holds the slot's code.
            if (b != 0 || m != 0 || s != 0) add_count(t.bincount(*k, b, m, s, 0));
            add_count(t.bincount(*k, b, m, s, cls));
        }
    }
}

// Every listed cell with units, in the order of the report.
template <class Visit>
void for_each_listed_cell(const CountTable& count, Visit visit) {
    for (int f = 1; f <= kListedFuelSlots; ++f)
        for (int b = 1; b <= kBoilerCategories; ++b)
            for (int m = 1; m <= kPmCategories; ++m)
                for (int s = 1; s <= kSo2Categories; ++s)
                    if (count(f, b, m, s, 0) > 0) visit(Cell{f, b, m, s});
}

void section_census(database::ReportBuffer& report, database::Tables& t, CensusDisplay& display,
                    const Totals& totals) {
    add(report, "FUEL TYPE SUMMARY OF COAL USE");
    for (int c = 1; c <= kLastFuelCode; ++c) {
        const float use = totals.fuel_use[static_cast<std::size_t>(c)];
        if (use > 0) add(report, platform::format(c, "####   ") + "\t" + platform::str(use));
    }
    add(report, "BITUNINIOUS COAL USE BY UNIT");
    for (std::size_t u = 1; u < totals.bituminous.size(); ++u) {
        const float use = totals.bituminous[u];
        if (use <= 0) continue;
        const int unit = static_cast<int>(u);
        std::string line = blank_line(80);
        put(line, 2, platform::format(unit, "####   "));
        put(line, 8, "\t" + platform::format(use, "###########"));
        const int p = t.idunit(unit).plantno;
        if (decltype(t.idplant)::in_bounds(p)) put(line, 20, "\t" + field_text(t.idplant(p).name));
        put(line, 50, "\t" + field_text(t.idunit(unit).unitname));
        add(report, line);
    }
    add(report, std::string(61, '='));
    add(report, "");
    display.status_line("Preparing text for display ");

    std::string heads = blank_line(150);
    put(heads, 2, "ID\t No.");
    const std::pair<int, const char*> columns[] = {{12, "kg Hg"},      {22, "fuel types"}, {62, "boiler type"},
                                                   {82, "PM contr."},  {102, "SO2 cont."}, {115, "NOx cont."},
                                                   {125, "Large"},     {130, "Medium"},    {135, "Small"}};
    for (const auto& [column, head] : columns) put(heads, column, std::string("\t") + head);
    add(report, heads);

    int number = 0;
    int shown_slot = 0;
    for_each_listed_cell(t.bincount, [&](Cell c) {
        if (c.slot != shown_slot) {
            shown_slot = c.slot;
            display.value(2.0 * c.slot);
        }
        ++number;
        t.bincount(c.slot, c.boiler, c.pm, c.so2, 4) = static_cast<database::Integer>(std::min(number, INT16_MAX + 0));
        const std::string boiler = category_name(t, c.boiler, kBoilerGroup);
        std::string line = blank_line(152);
        put(line, 1, platform::format(number, "000"));
        put(line, 5, "\t" + sign_blank(t.bincount(c.slot, c.boiler, c.pm, c.so2, 0)));
        put(line, 12, "\t" + platform::format(t.binmercury(c.slot, c.boiler, c.pm, c.so2), "########.###"));
        put(line, 22, "\t" + database::fuelname(t, fuel_code(t.bincount, c.slot)));
        put(line, 62, "\t" + boiler);
        put(line, 82, "\t" + category_name(t, c.pm, kPmGroup));
        put(line, 102, "\t" + category_name(t, c.so2, kSo2Group));
        put(line, 115, "\t" + std::string(nox_text(boiler)));
        put(line, 125, "\t" + platform::format(t.bincount(c.slot, c.boiler, c.pm, c.so2, 3), "###"));
        put(line, 130, "\t" + platform::format(t.bincount(c.slot, c.boiler, c.pm, c.so2, 2), "###"));
        put(line, 135, "\t" + platform::format(t.bincount(c.slot, c.boiler, c.pm, c.so2, 1), "###"));
        put(line, 140, "\t" + platform::format(c.slot, "##"));
        put(line, 143, "\t" + platform::format(c.boiler, "##"));
        put(line, 146, "\t" + platform::format(c.pm, "##"));
        put(line, 149, "\t" + platform::format(c.so2, "##"));
        add(report, line);
    });

    add(report, "Total coal burned " + platform::format(totals.coal, "###########") + " short tons (dry)");
    add(report, "Total mercury in coal " + platform::format(totals.mercury, "########") + "kg (" +
                    platform::format(totals.mercury / kKgPerShortTon, "###.##") + " tons)");
    add(report, " a large unit is >600 MW and a medium unit is >100 MW.");
    add(report, "#");
}

void section_units(database::ReportBuffer& report, const database::Tables& t) {
    add(report, "A listing of units by unit type codes");
    std::string heads = blank_line(120);
    put(heads, 2, "ID");
    put(heads, 10, "\tunit");
    put(heads, 25, "\tplant");
    put(heads, 70, "\tfuel");
    add(report, heads);
    const int units = t.unit_count();
    for (int u = 1; u <= units; ++u) {
        const int p = t.idunit(u).plantno;
        if (!decltype(t.plant)::in_bounds(p)) continue;
        const database::unitcrec& unit = t.unitc(u);
        for (int j = 1; j <= 10; ++j) {
            const int code = t.plant(p).fuelno[static_cast<std::size_t>(j)];
            if (code <= 0 || !burned(t, u, code)) continue;
            int number = 0;
            if (std::optional<int> k = slot_of(t.bincount, code); k && in_census(unit.boiler, unit.pm, unit.so2))
                number = t.bincount(*k, unit.boiler, unit.pm, unit.so2, 4);
            std::string line = blank_line(120);
            put(line, 2, sign_blank(number));
            put(line, 10, "\t" + field_text(t.idunit(u).unitname));
            if (decltype(t.idplant)::in_bounds(p)) put(line, 25, "\t" + field_text(t.idplant(p).name));
            put(line, 70, "\t" + database::fuelname(t, code));
            add(report, line);
        }
    }
    add(report, "#");
}

// The first unit-configuration row of the cell, and the first free row.
struct RowSearch {
    std::optional<int> match;
    std::optional<int> free;
};

RowSearch find_row(const BinindexTable& binindex, Cell c, int code) {
    RowSearch found;
    for (int r = 1; r <= 300 && !found.match; ++r) {
        const database::binindexrec& row = binindex(r);
        if (!found.free && row.unitpm == 0 && row.unitfuel == 0 && row.unitboiler == 0) found.free = r;
        if (row.unitboiler == c.boiler && row.unitfuel == code && row.unitpm == c.pm && row.unitso2 == c.so2)
            found.match = r;
    }
    return found;
}

void section_bins(database::ReportBuffer& report, database::Tables& t, database::ErrorLog& log,
                  CensusDisplay& display) {
    std::string heads = blank_line(120);
    put(heads, 2, "Number");
    put(heads, 8, " kg Hg in");
    put(heads, 22, "emf");
    put(heads, 32, "kg Hg stack");
    put(heads, 50, "control type");
    add(report, heads);

    double coal_mercury = 0;
    double emissions = 0;
    int n = 0;
    int shown_slot = 0;
    for_each_listed_cell(t.bincount, [&](Cell c) {
        if (c.slot != shown_slot) {
            shown_slot = c.slot;
            display.value(3.0 * c.slot);
        }
        ++n;
        const int code = fuel_code(t.bincount, c.slot);
        const float kg = t.binmercury(c.slot, c.boiler, c.pm, c.so2);
        const RowSearch rows = find_row(t.binindex, c, code);
        if (!rows.match) {
            if (!rows.free) {
                log.errorlog("unit type report: no free unit-configuration row for census cell" + sign_blank(n) +
                             "; no row added");
                return;
            }
            database::binindexrec& row = t.binindex(*rows.free);
            row.unitfuel = static_cast<database::Integer>(code);
            row.unitpm = static_cast<database::Byte>(c.pm);
            row.unitso2 = static_cast<database::Byte>(c.so2);
            row.unitboiler = static_cast<database::Byte>(c.boiler);
            return;
        }
        const int bin = t.binindex(*rows.match).unitcode;
        const float emf = std::min(t.binindex(bin).efactor, 1.0f);
        std::string line = blank_line(140);
        put(line, 1, platform::format(n, "###"));
        put(line, 4, sign_blank(t.bincount(c.slot, c.boiler, c.pm, c.so2, 0)));
        put(line, 9, platform::format(kg, "########.###"));
        put(line, 22, platform::format(emf, "#.####"));
        put(line, 32, platform::format(kg * emf, "########.###"));
        put(line, 50, sign_blank(bin));
        put(line, 55, database::fuelname(t, code));
        put(line, 95, category_name(t, c.boiler, kBoilerGroup));
        put(line, 115, category_name(t, c.pm, kPmGroup));
        put(line, 130, category_name(t, c.so2, kSo2Group));
        add(report, line);
        emissions += static_cast<double>(kg * emf);
        coal_mercury += kg;
    });

    add(report, "Total national mercury in coal " + platform::format(coal_mercury, "########") + "kg (" +
                    platform::format(coal_mercury / kKgPerShortTon, "###.##") + " tons)");
    add(report, "Total national mercury emissions " + platform::format(emissions, "########") + "kg (" +
                    platform::format(emissions / kKgPerShortTon, "###.##") + " tons)");
    add(report, "#");
}

}  // namespace

std::string_view nox_text(std::string_view name) {
    for (std::string_view kind : {"SCR", "SNCR", "NONOX", "NOX"})
        if (name.find(kind) != std::string_view::npos) return kind;
    return "  ";
}

int capacity_class(float mw) {
    if (mw > 600) return 3;
    if (mw > 100) return 2;
    return 1;
}

void cmdunittype(database::ReportBuffer& report, database::Tables& tables, database::ErrorLog& log,
                 CensusDisplay& display) {
    tables.bincount.reset();
    tables.binmercury.reset();
    display.caption("calculating unit type data ");
    display.value(0);
    report.start_report(2);
    add(report, "  Number of units for Fuel Types, Boilers, PM controls, and SO2 controls. ");
    add(report, "");
    add(report, "  ");

    Totals totals;
    count_units(tables, log, display, totals);
    section_census(report, tables, display, totals);
    section_units(report, tables);
    section_bins(report, tables, log, display);
    display.done();
}

}  // namespace factors

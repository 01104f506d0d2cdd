/*
 * Reads the fuel use export line by line into the fuel and burn slots of each unit-month. A line
 * passes its field checks first, then its plant, its unit and its fuel code are looked up, and
 * only then is a slot chosen. A line that fails at one of these steps is counted and logged
 * through the same skip helper, and reading goes on with the next.
 */
#include "database/fuel_use_import.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/strings.h"

namespace database {

namespace {

constexpr int kHeaderLines = 1;

// Empties the fuel slots for a new import; the mercury of the slots stays.
void clear_fuel_and_burn(Tables& t) {
    // Index 0 is cleared too, because month 0 takes the rows without a date.
    for (int u = 0; u <= decltype(t.unitcoal)::upper[0]; ++u)
        for (int m = 0; m <= decltype(t.unitcoal)::upper[1]; ++m) {
            unitcoalrec& month = t.unitcoal(u, m);
            month.fuel.fill(0);
            month.burn.fill(0);
        }
}

}  // namespace

FuelUseImportResult processcoal(Tables& tables, RegistryState& registry, const std::string& path, ErrorLog& log,
                                platform::Progress& progress) {
    FuelUseImportResult result;
    show_reading(progress, path);
    const std::optional<platform::ReadBuffer> bytes = read_export_bytes(path, log, result);
    // The read comes before the clearing, so a file that can't be read leaves the tables and the
    // last unit as they were.
    if (!bytes) {
        progress.done();
        return result;
    }
    // The rows of an earlier import follow the unit numbering of its time.
    clear_fuel_and_burn(tables);
    int lastunit = 0;
    const PlantCodeIndex plants(tables);
    NameIndex fuels(tables, CodeKind::fuel);
    UnitPlaceIndex places(tables);
    TabbedLines lines(bytes->text());
    SplitLine f;
    for (int file_line = 1; lines.next(f); ++file_line) {
        if (file_line <= kHeaderLines) continue;
        ++result.lines;
        // The bar moves on every line from the tenth on.
        if (result.lines >= 10) progress.set(result.lines / 160.0);

        FieldCheck check(f);
        if (f.columns == 0) check.fail("the line holds no field");
        const ExportDate date = trim_blanks(f[4]) != "0" ? check.date_or_zero(4) : ExportDate{};
        const double tons = check.number(7);
        const double percent = check.number(8);
        // Takes the percent off the tons: 200 tons at 10 percent give 200 * 90 / 100 = 180.
        const double dry = tons * (100 - percent) / 100;
        // Written as a negated comparison so that a NaN fails as well; the cast to float below
        // needs a value within its range.
        if (check.ok() && !(std::fabs(dry) <= FLT_MAX)) check.fail("the dry tons are out of range");
        auto skip = [&](const std::string& reason) { skip_line(result, log, path, file_line, reason); };
        if (!check.ok()) {
            skip(check.problem());
            continue;
        }

        // The codes as the messages name them.
        auto plant_code = [&] { return platform::trim(f[2]); };
        auto unit_id = [&] { return platform::trim(f[3]); };
        const int p = plants.find(f[2]);
        // Set before the test, so a line with an unknown plant leaves 0 here.
        registry.curplant = static_cast<std::int16_t>(p);
        if (p == 0) {
            skip("missing pf code " + plant_code());
            continue;
        }
        const int k = places.find(p, f[3]);
        const int u = k > 0 ? tables.idplant(p).units[static_cast<std::size_t>(k)] : 0;
        if (u <= 0 || !tables.unitcoal.in_bounds(u, 0)) {
            skip("missing unit id " + unit_id() + " at plant " + plant_code());
            continue;
        }
        const int m = date.month;

        const int a = fuels.code(registry, f[5]);
        const int b = fuels.code(registry, f[6]);
        // Smaller code first, so the order of the two columns doesn't matter: 3 and 12, or 12 and
        // 3, both give 312.
        const auto c = static_cast<std::int16_t>(100 * std::min(a, b) + std::max(a, b));
        auto& month = tables.unitcoal(u, m);
        bool placed = false;
        for (std::size_t s = 1; s <= 4 && !placed; ++s) {
            // Slots were emptied at the start and fill from the front, so the first match or free
            // slot is the right one; no equal code can lie behind a free slot.
            if (month.fuel[s] == c || month.fuel[s] < 1) {
                month.fuel[s] = c;
                month.burn[s] = static_cast<float>(dry);
                placed = true;
            }
        }
        if (!placed) {
            skip("unit " + unit_id() + " at plant " + plant_code() + " has four other fuels in month " +
                 std::to_string(m));
            continue;
        }
        note_line(result, log, path, file_line, check);
        // Only stored lines count, so an export without one sets the last unit to 0.
        lastunit = std::max(lastunit, u);
        ++result.stored;
    }
    tables.set_lastunit(lastunit);
    result.lastunit = lastunit;
    progress.done();
    return result;
}

FuelUseImportResult cmdfuelusageexport(Tables& tables, RegistryState& registry, std::string_view datadir, ErrorLog& log,
                                       platform::Progress& progress) {
    return processcoal(tables, registry, export_path(datadir, "fuelusageexport.txt"), log, progress);
}

}  // namespace database

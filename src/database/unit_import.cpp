#include "database/unit_import.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/strings.h"

namespace database {

namespace {

constexpr int kHeaderLines = 2;

// One line that the numbering accepted, with the numbers it gave.
struct AcceptedLine {
    const SplitLine& f;
    int file_line;
    int u;      // unit number
    int o;      // owner number
    int r;      // operator number
    int k;      // plant number
    int place;  // place of the unit in its plant
    bool new_plant;
    const std::string& plant_name;  // trimmed, quotes removed
    const std::string& unit_id;     // column 33 cleaned
    const FieldCheck& check;        // what reading the line noted
};

// The text without one trailing and then one leading double quote.
std::string_view dequoted(std::string_view s) {
    if (!s.empty() && s.back() == '"') s.remove_suffix(1);
    if (!s.empty() && s.front() == '"') s.remove_prefix(1);
    return s;
}

// Numbers the lines of the unit export for both passes, so that line u of
// the second pass is unit u of the first. A repeated unit is passed over;
// a line without any field, a capacity beyond single precision and a line
// past the table bounds are left out. The bar is set to the number the line
// would take / 12 as each line is read.
// The numbers reached at the end of the file.
struct Numbering {
    int u = 0;
    int o = 0;
    int r = 0;
    int k = 0;
};

template <class OnLine>
Numbering walk_units(const std::vector<std::string_view>& lines, const std::string& path, ErrorLog& log,
                     SkippedLines skipped, ImportResult& result, platform::Progress& progress, OnLine on_line) {
    int u = 0, o = 0, r = 0, k = 0, place = 0;
    std::string prev_owner, prev_operator, prev_plant, prev_unit;
    // The line's plant name and unit id, in storage kept from line to line.
    std::string plant_name, unit_id;
    auto skip = [&](int file_line, const std::string& reason) {
        ++result.skipped;
        if (skipped == SkippedLines::logged) log.errorlog(skipped_line(path, file_line, reason));
    };
    for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
        const int file_line = static_cast<int>(i) + 1;
        ++result.lines;
        progress.set((u + 1) / 12.0);
        const SplitLine f = splittabs(lines[i]);
        FieldCheck check(f);
        if (f.columns == 0) check.fail("the line holds no field");
        (void)check.number(34);
        if (!check.ok()) {
            skip(file_line, check.problem());
            continue;
        }
        // The owner and operator numbers move on before the repeat test, so
        // a repeated line with another owner still advances the number.
        const int next_o = o + (f[1] != prev_owner ? 1 : 0);
        const int next_r = r + (f[2] != prev_operator ? 1 : 0);
        // The repeat test compares the plant name before its quotes go.
        const std::string_view trimmed_plant = trim_blanks(f[13]);
        unit_id.assign(CleanedName(f[33]).view());
        if (unit_id == prev_unit && trimmed_plant == prev_plant) {
            // Kept within the tables, so that the counts never pass them.
            o = std::min(next_o, kOwners);
            r = std::min(next_r, kOperators);
            continue;
        }
        plant_name.assign(dequoted(trimmed_plant));
        const bool new_plant = plant_name != prev_plant;
        const int next_k = k + (new_plant ? 1 : 0);
        const int next_place = new_plant ? 1 : place + 1;
        std::string bound;
        if (u + 1 > kUnits)
            bound = "the unit table is full (" + std::to_string(kUnits) + " units)";
        else if (next_o > kOwners)
            bound = "the owner table is full (" + std::to_string(kOwners) + " owners)";
        else if (next_r > kOperators)
            bound = "the operator table is full (" + std::to_string(kOperators) + " operators)";
        else if (next_k > kPlants)
            bound = "the plant table is full (" + std::to_string(kPlants) + " plants)";
        else if (next_place > kUnitPlaces)
            bound = "plant " + plant_name + " has more than " + std::to_string(kUnitPlaces) + " units";
        if (!bound.empty()) {
            skip(file_line, bound);
            continue;
        }
        ++u;
        o = next_o;
        r = next_r;
        k = next_k;
        place = next_place;
        prev_owner = f[1];
        prev_operator = f[2];
        prev_plant = plant_name;
        prev_unit = f[33];
        ++result.stored;
        on_line(AcceptedLine{f, file_line, u, o, r, k, place, new_plant, plant_name, unit_id, check});
    }
    return Numbering{u, o, r, k};
}

bool has_x(std::string_view field) { return field.find('x') != std::string_view::npos; }

// The codes that getcode gave the raw names of one reported-name list, kept
// for the rest of an import: a list only fills an empty slot, so a name,
// once it is in the list or the list is full, keeps the answer it had, and
// the unit lines repeat a few names many times.
class ReportedNameCodes {
public:
    ReportedNameCodes(Tables& tables, const RegistryState& registry, CodeKind kind)
        : tables_(tables), registry_(registry), kind_(kind) {}
    [[nodiscard]] int code(std::string_view raw) {
        if (auto it = known_.find(raw); it != known_.end()) return it->second;
        const int x = getcode(tables_, registry_, kind_, raw);
        known_.emplace(std::string(raw), x);
        return x;
    }

private:
    Tables& tables_;
    const RegistryState& registry_;
    CodeKind kind_;
    TextMap<int> known_;
};

std::string count_text(int n) { return platform::str(static_cast<std::int16_t>(n)); }

template <class Table>
void clear_above(Table& table, int count) {
    for (int i = count + 1; i <= Table::upper[0]; ++i) table(i) = {};
}

// The model categories of the first pass, indexed for its lines.
struct Categories {
    NameIndex boiler, pm, so2;
    explicit Categories(Tables& t) : boiler(t, CodeKind::boiler), pm(t, CodeKind::pm), so2(t, CodeKind::so2) {}
};

void write_unit_line(Tables& t, const RegistryState& registry, Categories& categories, const AcceptedLine& a) {
    const SplitLine& f = a.f;
    auto& id = t.idplant(a.k);
    id.units[static_cast<std::size_t>(a.place)] = static_cast<std::int16_t>(a.u);
    id.pfcode = f[14];
    id.name = a.plant_name;
    t.idplant(0).pfcode = std::to_string(a.k);

    auto& idu = t.idunit(a.u);
    idu.unitname = f[33];
    idu.plantno = static_cast<std::int16_t>(a.k);

    auto& own = t.owner(a.o);
    own.index = static_cast<std::int16_t>(a.o);
    own.name = f[1];
    own.operatorname = f[2];
    own.info1 = f[3];
    own.info2 = f[5];
    own.info3 = f[6];
    own.info4 = "";
    own.info5 = f[7];

    auto& op = t.operator_(a.r);
    op.name = f[2];
    op.street1 = f[8];
    op.mail1 = f[8];
    op.street2 = f[9];
    op.mail2 = f[9];
    op.street3 = f[10];
    op.mail3 = f[10];
    op.street4 = f[11];
    op.mail4 = f[11];
    op.street5 = "";
    op.mail5 = "";
    op.street6 = f[12];
    op.mail6 = f[12];

    auto& pl = t.plant(a.k);
    pl.name = a.plant_name;
    pl.index = static_cast<std::int16_t>(a.k);
    pl.street1 = f[15];
    pl.street2 = f[16];
    pl.street3 = f[17];
    pl.state = f[18];
    pl.street5 = "";
    pl.street6 = f[19];
    pl.mail1 = f[20];
    pl.mail2 = f[21];
    pl.mail3 = f[22];
    pl.mail4 = f[23];
    pl.mail5 = "";
    pl.mail6 = f[24];
    pl.latitude = f[45];
    pl.longitude = f[46];

    auto& unit = t.unitc(a.u);
    unit.plantpos = static_cast<std::uint8_t>(a.place);
    unit.ownerno = static_cast<std::int16_t>(a.o);
    unit.operatorno = static_cast<std::int16_t>(a.r);
    unit.plantno = static_cast<std::int16_t>(a.k);
    unit.otherfuel = 0;
    unit.mw = static_cast<float>(platform::val(f[34]));
    unit.lignite = has_x(f[29]) ? 1 : 0;
    unit.bituminous = has_x(f[30]) ? 1 : 0;
    unit.subbituminous = has_x(f[31]) ? 1 : 0;
    unit.anthracite = has_x(f[32]) ? 1 : 0;
    unit.boilerid = a.unit_id;
    unit.boiler = static_cast<std::uint8_t>(categories.boiler.code(registry, f[41]));
    unit.pm = static_cast<std::uint8_t>(categories.pm.code(registry, f[43]));
    unit.so2 = static_cast<std::uint8_t>(categories.so2.code(registry, f[42]));
    unit.spare3 = 0;
    unit.description = f[44];
}

}  // namespace

UnitImportResult processunits(Tables& tables, RegistryState& registry, const std::string& path, ErrorLog& log,
                              platform::Progress& progress) {
    UnitImportResult result;
    show_reading(progress, path);
    auto lines = read_export(path, log, result);
    if (!lines) {
        progress.done();
        return result;
    }
    std::array<int, kPlants + 1> places{};
    Categories categories(tables);
    const Numbering end =
        walk_units(lines->lines, path, log, SkippedLines::logged, result, progress, [&](const AcceptedLine& a) {
            write_unit_line(tables, registry, categories, a);
            note_line(result, log, path, a.file_line, a.check);
            if (a.new_plant) result.plant_list.push_back(a.plant_name);
            places[static_cast<std::size_t>(a.k)] = a.place;
        });
    // The owner and operator numbers may have moved on past the last line
    // written (a repeated line with a new owner); the counts keep them.
    const int units = end.u, owners = end.o, operators = end.r, plants = end.k;
    (void)getcode(tables, registry, CodeKind::so2, std::string_view("SDAESP"));
    (void)getcode(tables, registry, CodeKind::so2, std::string_view("SORBESP"));

    tables.set_owner_count(owners);
    tables.set_operator_count(operators);
    tables.set_plant_count(plants);
    tables.set_unit_count(units);
    tables.idplant(0).pfcode = std::to_string(plants);

    // Nothing of an earlier import stays above the new counts: no unit list
    // keeps entries past its plant's new number of units.
    for (int k = 1; k <= plants; ++k)
        for (int place = places[static_cast<std::size_t>(k)] + 1; place <= kUnitPlaces; ++place)
            tables.idplant(k).units[static_cast<std::size_t>(place)] = 0;
    clear_above(tables.idplant, plants);
    clear_above(tables.plant, plants);
    clear_above(tables.idunit, units);
    clear_above(tables.unitc, units);
    clear_above(tables.owner, owners);
    clear_above(tables.operator_, operators);

    result.units = units;
    result.plants = plants;
    result.owners = owners;
    result.operators = operators;
    return result;
}

ImportResult processunits2(Tables& tables, RegistryState& registry, const std::string& path, ErrorLog& log,
                           SkippedLines skipped, platform::Progress& progress) {
    ImportResult result;
    auto lines = read_export(path, log, result);
    if (!lines) {
        progress.done();
        return result;
    }
    NameIndex fuels(tables, CodeKind::fuel);
    ReportedNameCodes boilers(tables, registry, CodeKind::boilers), pms(tables, registry, CodeKind::pms),
        scrubs(tables, registry, CodeKind::scrubs), noxs(tables, registry, CodeKind::noxs);
    (void)walk_units(lines->lines, path, log, skipped, result, progress, [&](const AcceptedLine& a) {
        const SplitLine& f = a.f;
        auto& unit = tables.unitc(a.u);
        const std::string_view other = dequoted(trim_blanks(f[28]));
        unit.otherfuel = static_cast<std::int16_t>(fuels.code(registry, other));

        // The unit record keeps a name-list index in one byte: an index above
        // 255 leaves the field as it was.
        auto spec = [&](std::uint8_t& field, ReportedNameCodes& codes, int column, std::string_view what) {
            int x = codes.code(f[column]);
            if (x < 256) {
                field = static_cast<std::uint8_t>(x);
            } else {
                std::string name(f[column]);
                cleanname(name);
                log.errorlog(line_problem(path, a.file_line,
                                          std::string(what) + " name " + name + " has list index " + std::to_string(x) +
                                              ", above 255; unit" + count_text(a.u) + " keeps its earlier one"));
            }
        };
        spec(unit.boilerspec, boilers, 37, "boiler");
        spec(unit.pmspec, pms, 40, "particulate control");
        spec(unit.scrubspec, scrubs, 39, "SO2 scrubber");
        spec(unit.noxspec, noxs, 38, "NOx control");

        if (unit.plantno == 0) log.errorlog(" The plant identification is trash for line " + count_text(a.u));
    });
    progress.done();
    return result;
}

UnitImportResult cmdupdateplant(Tables& tables, RegistryState& registry, std::string_view datadir, ErrorLog& log,
                                platform::Progress& progress) {
    const std::string path = export_path(datadir, "partIIexport.txt");
    UnitImportResult result = processunits(tables, registry, path, log, progress);
    if (result.file_error) return result;
    // The second pass leaves out the lines the first pass left out and logged.
    (void)processunits2(tables, registry, path, log, SkippedLines::quiet, progress);
    return result;
}

ImportResult cmdotherfuel(Tables& tables, RegistryState& registry, std::string_view datadir, ErrorLog& log,
                          platform::Progress& progress) {
    return processunits2(tables, registry, export_path(datadir, "partIIexport.txt"), log, SkippedLines::logged,
                         progress);
}

}  // namespace database

#include "database/registry.h"

#include <cstddef>

#include "platform/strings.h"

namespace database {

namespace {

// A cleaned name cut to a field's width, as the field would store it; a cut
// that ends in blanks is trimmed so that the stored name is found again.
std::string cut_to(const std::string& name, std::size_t width) {
    if (name.size() <= width) return name;
    return platform::rtrim(std::string_view(name).substr(0, width));
}

// The field without the blanks at both ends, as a view (no copy: the
// lookups compare every stored name for every export line).
std::string_view trimmed(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.substr(a, b - a);
}

int plant_code(const Tables& t, const std::string& name) {
    const int count = t.plant_count();
    const std::string key = cut_to(name, 20);
    int found = 0;
    for (int p = 1; p <= count; ++p)
        if (trimmed(t.idplant(p).pfcode.view()) == key) found = p;  // the last match counts
    return found;
}

int unit_place(const Tables& t, const RegistryState& state, const std::string& name) {
    const std::string key = cut_to(name, 25);
    // Every place of the plant takes part; a place without a unit is no
    // match (it would name element 0, which holds the unit count).
    int found = 0;
    for_each_unit(t, state.curplant, [&](int k, int u) {
        if (found == 0 && platform::ucase(platform::trim(t.unitc(u).boilerid.view())) == key) found = k;
    });
    return found;
}

int fuel_code(Tables& t, const std::string& name) {
    const std::string key = cut_to(name, 35);
    for (int n = 1; n <= kFuels; ++n) {
        auto& stored = t.idfuel(n).name;
        if (trimmed(stored.view()) == key) return n;
        if (stored.empty()) {
            stored = key;
            return n;
        }
    }
    return 0;
}

template <class List>
int list_code(List& list, int last, const std::string& name) {
    for (int i = 1; i <= last; ++i) {
        if (list(i) == name) return i;
        if (list(i).empty()) {
            list(i) = name;
            list(0) = platform::str(static_cast<std::int16_t>(i));
            return i;
        }
    }
    return 0;
}

int category_code(Tables& t, const RegistryState& state, int group, const std::string& name) {
    const std::string key = cut_to(name, 25);
    for (int i = 1; i <= kCategories; ++i) {
        auto& stored = t.emfactor(i, group).efname;
        if (trimmed(stored.view()) == key) return i;
        if (stored.empty() && state.readingtests != 1) {
            stored = key;
            return i;
        }
    }
    return 0;
}

}  // namespace

const std::string& SplitLine::operator[](int column) const {
    if (column < 0 || column > 50) return CTXT[0];
    return CTXT[static_cast<std::size_t>(column)];
}

SplitLine splittabs(std::string_view line) {
    SplitLine out;
    if (line.empty()) return out;
    out.columns = 1;
    for (char c : line)
        if (c == '\t') ++out.columns;
    std::size_t start = 0;
    int field = 1;
    // The line counts as ending in a tab; a field is stored only when a tab
    // follows it, and only fields 1 to 49.
    while (start < line.size() && field < 50) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) tab = line.size();
        out.CTXT[static_cast<std::size_t>(field)] = std::string(line.substr(start, tab - start));
        ++field;
        start = tab + 1;
    }
    return out;
}

void cleanname(std::string& name) {
    name = platform::ucase(platform::trim(name));
    if (!name.empty() && name.back() == '"') name.pop_back();
    if (!name.empty() && name.front() == '"') name.erase(0, 1);
}

int getcode(Tables& tables, const RegistryState& state, CodeKind kind, std::string& name) {
    cleanname(name);
    if (name.empty()) return 0;
    switch (kind) {
        case CodeKind::pfcode: return plant_code(tables, name);
        case CodeKind::boiler_ID: return unit_place(tables, state, name);
        case CodeKind::fuel: return fuel_code(tables, name);
        case CodeKind::boilers: return list_code(tables.boilers, kReportedNames, name);
        case CodeKind::pms: return list_code(tables.pms, kReportedNames, name);
        case CodeKind::scrubs: return list_code(tables.scrubs, kReportedNames, name);
        case CodeKind::noxs: return list_code(tables.noxs, kReportedNoxNames, name);
        case CodeKind::boiler: return category_code(tables, state, 0, name);
        case CodeKind::so2: return category_code(tables, state, 1, name);
        case CodeKind::pm: return category_code(tables, state, 2, name);
    }
    return 0;
}

PlantCodeIndex::PlantCodeIndex(const Tables& t) {
    const int count = t.plant_count();
    last_.reserve(static_cast<std::size_t>(count));
    for (int p = 1; p <= count; ++p) last_[std::string(trimmed(t.idplant(p).pfcode.view()))] = p;
}

int PlantCodeIndex::find(std::string_view code) const {
    std::string name(code);
    cleanname(name);
    if (name.empty()) return 0;
    auto it = last_.find(cut_to(name, 20));
    return it == last_.end() ? 0 : it->second;
}

int getcode(Tables& tables, const RegistryState& state, CodeKind kind, std::string_view name) {
    std::string copy(name);
    return getcode(tables, state, kind, copy);
}

namespace {

// A fuel's 35-character name field; an element that was never filled (its
// NULs) reads like blanks, so a first part 0 adds nothing to the text.
std::string fuel_field(const Tables& t, int n) {
    std::string s = t.idfuel(n).name.str();
    for (char& c : s)
        if (c == '\0') c = ' ';
    return s;
}

bool contains(const std::string& s, std::string_view what) { return s.find(what) != std::string::npos; }

// Short names of fuel numbers 0 to 13.
constexpr std::array<std::string_view, 14> kShortNames = {
    "GAS", "Bit HS", " ", "Bit", "Subbit", "Lig", "Bit LS", "PetCoke", "W Bit", "W SBit", "Anth", "W Anth", "Tires", ""};

}  // namespace

std::string fuelname(const Tables& tables, int code) {
    if (code < 0 && code > -101) return platform::rtrim(fuel_field(tables, -code));
    if (code <= -101) return "unknown";
    int first = code / 100;
    int second = code % 100;
    if (first > 100 || second > 100) return "unknown";
    const std::string a = fuel_field(tables, first);
    const std::string b = fuel_field(tables, second);
    std::string text;
    if (contains(a, "NONE")) {
        text = platform::rtrim(b);
    } else if (contains(b, "NONE")) {
        text = platform::rtrim(a);
    } else if (contains(b, "NOTHING BURNED")) {
        text = contains(a, "NOTHING BURNED") ? std::string("Nothing burned") : platform::rtrim(a);
    } else if (contains(a, "NOTHING BURNED")) {
        text = platform::rtrim(b);
    } else {
        text = platform::rtrim(a) + "   " + platform::rtrim(b);
    }
    return platform::ltrim(text);
}

std::string fuelshortname(int code) {
    // A negative code has a negative first part, which has no short name.
    if (code < 0) return {};
    int first = code / 100;
    int second = code % 100;
    if (first > 100) return "unknown";
    auto name = [](int n) { return std::string(kShortNames[static_cast<std::size_t>(n)]); };
    if (first == 2) return second < 14 ? name(second) : std::string();
    if (first < 14 && second < 14) return name(first) + " " + name(second);
    return {};
}

}  // namespace database

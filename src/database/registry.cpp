#include "database/registry.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstring>

#include <bit>
#include <cstddef>

#include "platform/strings.h"

namespace database {

namespace {

// The field without the blanks at both ends, as a view (no copy: the
// lookups compare every stored name for every export line).
std::string_view trimmed(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.substr(a, b - a);
}

// A cleaned name cut to a field's width, as the field would store it; a cut
// that ends in blanks is trimmed so that the stored name is found again.
std::string_view cut_to(std::string_view name, std::size_t width) {
    if (name.size() <= width) return name;
    name = name.substr(0, width);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

int plant_code(const Tables& t, std::string_view name) {
    const int count = t.plant_count();
    const std::string_view key = cut_to(name, 20);
    int found = 0;
    for (int p = 1; p <= count; ++p)
        if (trimmed(t.idplant(p).pfcode.view()) == key) found = p;  // the last match counts
    return found;
}

// Calls `f` with the upper-case trimmed unit id and the place of every
// unit of the plant (the walk over the plant's units), in place order, until
// it returns true; gives that place or 0. A place without a unit is no match
// (it would name element 0, which holds the unit count).
template <class F>
int each_unit_id(const Tables& t, int plant, F f) {
    int found = 0;
    for_each_unit(t, plant, [&](int k, int u) {
        if (found == 0 && f(platform::ucase(trimmed(t.unitc(u).boilerid.view())), k)) found = k;
    });
    return found;
}

int unit_place(const Tables& t, const RegistryState& state, std::string_view name) {
    const std::string_view key = cut_to(name, 25);
    return each_unit_id(t, state.curplant, [&](const std::string& id, int) { return id == key; });
}

int fuel_code(Tables& t, std::string_view name) {
    const std::string_view key = cut_to(name, 35);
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
int list_code(List& list, int last, std::string_view name) {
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

int category_code(Tables& t, const RegistryState& state, int group, std::string_view name) {
    const std::string_view key = cut_to(name, 25);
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

SplitLine splittabs(std::string_view line) {
    SplitLine out;
    if (line.empty()) return out;
    const char* const begin = line.data();
    const std::size_t size = line.size();
    out.text = begin;
    std::uint32_t* const after = out.bounds.data();
    after[0] = 0;
    // The column that the next tab closes. Only columns 1 to 49 are stored
    // (a trailing empty one reads as empty either way); the tabs past them
    // are only counted.
    int field = 1;
    int uncounted_tabs = 0;
    std::size_t i = 0;
    // Closes the columns at the tabs of `tabs`, bit k standing for byte
    // `at` + k.
    auto close_at = [&](std::size_t at, unsigned tabs) {
        auto close = [&] {
            after[field++] = static_cast<std::uint32_t>(at + static_cast<std::size_t>(std::countr_zero(tabs)) + 1);
        };
        if (field <= 50 - 16) {
            // Room for all sixteen: no column count to check per tab.
            for (; tabs != 0; tabs &= tabs - 1) close();
        } else {
            for (; tabs != 0 && field < 50; tabs &= tabs - 1) close();
            if (tabs != 0) uncounted_tabs += std::popcount(tabs);
        }
    };
#if defined(__SSE2__)
    // Sixteen bytes at a time: the raw fields are short, and a search call
    // for each would cost more than the field.
    const __m128i tab = _mm_set1_epi8('\t');
    auto tabs_at = [&](std::size_t at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + at));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tab)));
    };
    for (; i + 16 <= size; i += 16) close_at(i, tabs_at(i));
    // The rest of a line of 16 bytes or more: the last sixteen, less the
    // bytes already read.
    if (i < size && size >= 16) {
        close_at(i, tabs_at(size - 16) >> (16 - (size - i)));
        i = size;
    }
#endif
    for (; i < size; ++i) {
        if (begin[i] != '\t') continue;
        if (field < 50)
            after[field++] = static_cast<std::uint32_t>(i + 1);
        else
            ++uncounted_tabs;
    }
    if (field < 50) {
        after[field] = static_cast<std::uint32_t>(size + 1);
        out.stored = field;
    } else {
        out.stored = 49;
    }
    out.columns = field + uncounted_tabs;
    return out;
}

void cleanname(std::string& name) {
    name = platform::ucase(platform::trim(name));
    if (!name.empty() && name.back() == '"') name.pop_back();
    if (!name.empty() && name.front() == '"') name.erase(0, 1);
}

namespace {

int code_of_clean(Tables& tables, const RegistryState& state, CodeKind kind, std::string_view name) {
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

int category_group(CodeKind kind) { return kind == CodeKind::so2 ? 1 : kind == CodeKind::pm ? 2 : 0; }

}  // namespace

int getcode(Tables& tables, const RegistryState& state, CodeKind kind, std::string& name) {
    cleanname(name);
    return code_of_clean(tables, state, kind, name);
}

int getcode(Tables& tables, const RegistryState& state, CodeKind kind, std::string_view name) {
    const CleanedName clean(name);
    return code_of_clean(tables, state, kind, clean.view());
}

CleanedName::CleanedName(std::string_view raw) {
    const std::string_view t = trimmed(raw);
    char* out = small_.data();
    if (t.size() > small_.size()) {
        large_.resize(t.size());
        out = large_.data();
    }
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The names are mostly plain ASCII, whose only pairs are a to z.
        const char c = t[i];
        if (static_cast<unsigned char>(c) >= 0x80)
            out[i] = platform::ucase(c);
        else
            out[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
    }
    std::string_view v(out, t.size());
    if (!v.empty() && v.back() == '"') v.remove_suffix(1);
    if (!v.empty() && v.front() == '"') v.remove_prefix(1);
    view_ = v;
}

template <class F>
decltype(auto) NameIndex::with_slot(int n, F f) {
    if (kind_ == CodeKind::fuel) return f(t_.idfuel(n).name);
    return f(t_.emfactor(n, group_).efname);
}

NameIndex::NameIndex(Tables& t, CodeKind kind)
    : t_(t),
      kind_(kind),
      group_(category_group(kind)),
      slots_(kind == CodeKind::fuel ? kFuels : kCategories),
      width_(kind == CodeKind::fuel ? 35 : 25) {
    for (int n = slots_; n >= 1; --n)
        with_slot(n, [&](auto& field) {
            if (field.empty())
                free_ = n;
            else
                first_[std::string(trimmed(field.view()))] = n;  // the lowest slot stays
        });
}

void NameIndex::advance_free() {
    for (int n = free_ + 1; n <= slots_; ++n)
        if (with_slot(n, [](auto& field) { return field.empty(); })) {
            free_ = n;
            return;
        }
    free_ = 0;
}

int NameIndex::look_up(const RegistryState& state, std::string_view name) {
    const int answer = code_of(state, name);
    recent_.keep(name, answer);
    return answer;
}

int NameIndex::code_of(const RegistryState& state, std::string_view name) {
    const CleanedName clean(name);
    const std::string_view key = cut_to(clean.view(), width_);
    if (key.empty()) return 0;
    auto it = first_.find(key);
    const int found = it == first_.end() ? 0 : it->second;
    // getcode's scan ends at the first slot that holds the name or is empty,
    // and registers in the empty one (a category not while tests are read).
    const bool registers = kind_ == CodeKind::fuel || state.readingtests != 1;
    if (!registers || free_ == 0 || (found != 0 && found < free_)) return found;
    const int n = free_;
    with_slot(n, [&](auto& field) { field = key; });
    first_[std::string(key)] = n;
    advance_free();
    return n;
}

int UnitPlaceIndex::find(int plant, std::string_view name) {
    if (plant != recent_plant_) {
        recent_ = {};
        recent_plant_ = plant;
    }
    if (int kept = recent_.find(name); kept >= 0) return kept;
    const int answer = place_of(plant, name);
    recent_.keep(name, answer);
    return answer;
}

int UnitPlaceIndex::place_of(int plant, std::string_view name) {
    const CleanedName clean(name);
    const std::string_view key = cut_to(clean.view(), 25);
    if (key.empty()) return 0;
    auto it = plants_.find(plant);
    if (it == plants_.end()) {
        std::vector<std::pair<std::string, int>> ids;
        (void)each_unit_id(t_, plant, [&](const std::string& id, int k) {
            ids.emplace_back(id, k);
            return false;
        });
        it = plants_.emplace(plant, std::move(ids)).first;
    }
    for (const auto& [id, k] : it->second)
        if (id == key) return k;
    return 0;
}

PlantCodeIndex::PlantCodeIndex(const Tables& t) {
    const int count = t.plant_count();
    last_.reserve(static_cast<std::size_t>(count));
    for (int p = 1; p <= count; ++p) last_[std::string(trimmed(t.idplant(p).pfcode.view()))] = p;
}

int PlantCodeIndex::look_up(std::string_view code) const {
    const CleanedName name(code);
    int answer = 0;
    if (!name.view().empty()) {
        auto it = last_.find(cut_to(name.view(), 20));
        if (it != last_.end()) answer = it->second;
    }
    recent_.keep(code, answer);
    return answer;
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
constexpr std::array<std::string_view, 14> kShortNames = {"GAS",  "Bit HS", " ",       "Bit",   "Subbit",
                                                          "Lig",  "Bit LS", "PetCoke", "W Bit", "W SBit",
                                                          "Anth", "W Anth", "Tires",   ""};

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

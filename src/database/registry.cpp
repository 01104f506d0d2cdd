#include "database/registry.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUENTAR_WIDE_SPLIT 1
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

namespace {

#if defined(__SSE2__)
// For each byte, the places (0 to 7) of its set bits, lowest first, one a
// byte of `places` with the unused bytes 0, and how many there are.
struct BitPlaces {
    std::array<std::uint64_t, 256> places{};
    std::array<std::uint8_t, 256> count{};
};
constexpr BitPlaces bit_places() {
    BitPlaces t;
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned n = 0;
        for (unsigned bit = 0; bit < 8; ++bit)
            if ((byte >> bit & 1u) != 0) t.places[byte] |= std::uint64_t{bit} << (8 * n++);
        t.count[byte] = static_cast<std::uint8_t>(n);
    }
    return t;
}
constexpr BitPlaces kBitPlaces = bit_places();
#endif

// The column bounds of one line, set as its tabs are found. Only columns 1
// to 49 are stored (a trailing empty one reads as empty either way); the
// tabs past them are only counted.
struct ColumnBounds {
    std::uint32_t* after;
    // The column that the next tab closes.
    int field = 1;
    int uncounted_tabs = 0;

    explicit ColumnBounds(SplitLine& out) : after(out.bounds.data()) { after[0] = 0; }

    // Closes the columns at the tabs of `tabs`, bit k standing for byte
    // `at` + k of the line.
    void close_at(std::size_t at, unsigned tabs) {
        auto close = [&] {
            after[field++] = static_cast<std::uint32_t>(at + static_cast<std::size_t>(std::countr_zero(tabs)) + 1);
        };
        if (field <= 50 - 16) {
            // Room for all sixteen: no column count to check per tab.
#if defined(__SSE2__)
            close_all(at, tabs);
#else
            for (; tabs != 0; tabs &= tabs - 1) close();
#endif
        } else {
            for (; tabs != 0 && field < 50; tabs &= tabs - 1) close();
            if (tabs != 0) uncounted_tabs += std::popcount(tabs);
        }
    }
#if defined(__SSE2__)
    // The same for a `field` with room for sixteen, with no branch on the
    // tabs: each byte of the mask writes eight bounds from a table of its
    // bits' places, the places past its tabs written too and left for the
    // next tabs or the line's end to overwrite (columns past `stored` are
    // never read). Tabs are as many in a chunk as the fields are short, so
    // a loop over them would end at a place no branch foresees.
    void close_all(std::size_t at, unsigned tabs) {
        const __m128i zero = _mm_setzero_si128();
        const auto low = tabs & 0xffu, high = (tabs >> 8) & 0xffu;
        const int low_count = kBitPlaces.count[low];
        const int high_count = kBitPlaces.count[high];
        const __m128i base = _mm_set1_epi32(static_cast<int>(at + 1));
        auto put = [&](unsigned byte, __m128i from, std::uint32_t* to) {
            const __m128i places =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kBitPlaces.places[byte])), zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_add_epi32(_mm_unpacklo_epi16(places, zero), from));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_add_epi32(_mm_unpackhi_epi16(places, zero), from));
        };
        put(low, base, after + field);
        put(high, _mm_add_epi32(base, _mm_set1_epi32(8)), after + field + low_count);
        field += low_count + high_count;
    }
#endif
    // Closes the column at the tab at byte `at`.
    void close_one(std::size_t at) {
        if (field < 50)
            after[field++] = static_cast<std::uint32_t>(at + 1);
        else
            ++uncounted_tabs;
    }
    // Ends the last column at the line's end, `size` bytes from its start.
    void finish(SplitLine& out, std::size_t size) const {
        if (field < 50) {
            after[field] = static_cast<std::uint32_t>(size + 1);
            out.stored = field;
        } else {
            out.stored = 49;
        }
        out.columns = field + uncounted_tabs;
    }
};

#if defined(__SSE2__)
// Bit k set where byte k of the sixteen at `p` is `c`.
unsigned bytes_equal(const char* p, __m128i c) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, c)));
}
#endif

#if defined(QUENTAR_WIDE_SPLIT)
// Thirty-two bytes at a time where the processor has the instructions for
// it (asked once, when the first line is read): the same column bounds as
// the sixteen-byte steps, in half the steps.
bool wide_split_available() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    }();
    return available;
}

// Reads the line at `begin` (`avail` bytes left) in whole 32-byte steps into
// `columns`, up to its end when a step holds it (then `size` is set and true
// is given). Gives false with `i` at the first byte left for the narrower
// steps.
[[gnu::target("avx2,popcnt")]] bool wide_steps(const char* begin, std::size_t avail, std::size_t& i, std::size_t& size,
                                               ColumnBounds& columns) {
    const __m256i tab = _mm256_set1_epi8('\t');
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i lf = _mm256_set1_epi8('\n');
    for (; i + 32 <= avail; i += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(begin + i));
        auto tabs = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, tab)));
        const auto ends = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(bytes, cr), _mm256_cmpeq_epi8(bytes, lf))));
        const auto end = static_cast<unsigned>(std::countr_zero(ends));
        if (ends != 0) tabs &= (1u << end) - 1;
        // Each byte of the mask writes eight bounds, as close_all does, the
        // last byte's up to column 49 at most while the tabs leave the
        // column count at 42 or below. The count is kept in a local: the
        // bounds are unsigned ints and might, for all the compiler knows,
        // overlap it.
        if (int field = columns.field; field + std::popcount(tabs) <= 42) {
            const __m256i base = _mm256_set1_epi32(static_cast<int>(i + 1));
            std::uint32_t* const after = columns.after;
            for (unsigned k = 0; k < 4; ++k) {
                const unsigned byte = (tabs >> (8 * k)) & 0xffu;
                const __m256i places =
                    _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kBitPlaces.places[byte])));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(after + field),
                                    _mm256_add_epi32(places, _mm256_add_epi32(base, _mm256_set1_epi32(8 * k))));
                field += kBitPlaces.count[byte];
            }
            columns.field = field;
        } else {
            columns.close_at(i, tabs & 0xffffu);
            columns.close_at(i + 16, tabs >> 16);
        }
        if (ends != 0) {
            size = i + end;
            return true;
        }
    }
    return false;
}
#endif

}  // namespace

SplitLine splittabs(std::string_view line) {
    SplitLine out;
    if (line.empty()) return out;
    const char* const begin = line.data();
    const std::size_t size = line.size();
    out.text = begin;
    ColumnBounds columns(out);
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: the raw fields are short, and a search call
    // for each would cost more than the field.
    const __m128i tab = _mm_set1_epi8('\t');
    for (; i + 16 <= size; i += 16) columns.close_at(i, bytes_equal(begin + i, tab));
    // The rest of a line of 16 bytes or more: the last sixteen, less the
    // bytes already read.
    if (i < size && size >= 16) {
        columns.close_at(i, bytes_equal(begin + size - 16, tab) >> (16 - (size - i)));
        i = size;
    }
#endif
    for (; i < size; ++i)
        if (begin[i] == '\t') columns.close_one(i);
    columns.finish(out, size);
    return out;
}

bool TabbedLines::next(SplitLine& out) {
    if (pos_ >= size_) return false;
    const char* const begin = data_ + pos_;
    const std::size_t avail = size_ - pos_;
    ColumnBounds columns(out);
    // The line's length: up to its CR or LF, or to the end of the bytes.
    std::size_t size = avail;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    // Sixteen bytes at a time, then the last sixteen of the bytes for the
    // rest of them (less the bytes already read); a scalar reading only when
    // all the bytes are fewer.
    bool ended = false;
#if defined(QUENTAR_WIDE_SPLIT)
    if (wide_split_available()) ended = wide_steps(begin, avail, i, size, columns);
#endif
    auto chunk = [&](const char* at, unsigned shift) {
        const unsigned tabs = bytes_equal(at, tab) >> shift;
        const unsigned ends = (bytes_equal(at, cr) | bytes_equal(at, lf)) >> shift;
        if (ends == 0) {
            columns.close_at(i, tabs);
            return;
        }
        const auto end = static_cast<unsigned>(std::countr_zero(ends));
        columns.close_at(i, tabs & ((1u << end) - 1));
        size = i + end;
        ended = true;
    };
    for (; !ended && i + 16 <= avail; i += 16) {
        chunk(begin + i, 0);
        if (ended) break;
    }
    if (!ended && i < avail && size_ >= 16) {
        chunk(data_ + size_ - 16, static_cast<unsigned>(16 - (avail - i)));
        ended = true;
    }
    if (!ended)
#endif
        for (; i < avail; ++i) {
            const char c = begin[i];
            if (c == '\r' || c == '\n') {
                size = i;
                break;
            }
            if (c == '\t') columns.close_one(i);
        }
    // Past the line end, a CR LF taken as one.
    pos_ += size + 1;
    if (size < avail && begin[size] == '\r' && pos_ < size_ && data_[pos_] == '\n') ++pos_;
    if (size == 0) {
        out.text = nullptr;
        out.stored = 0;
        out.columns = 0;
    } else {
        out.text = begin;
        columns.finish(out, size);
    }
    return true;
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

namespace {

// Upper-cases eight plain ASCII bytes at once: a to z lose their 0x20.
std::uint64_t ascii_upper(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    // With every byte below 0x80 no sum carries into the next byte; the top
    // bit of a byte tells whether it reached 'a', or passed 'z'.
    const std::uint64_t from_a = word + ones * (0x80 - 'a');
    const std::uint64_t past_z = word + ones * (0x80 - 'z' - 1);
    return word ^ ((from_a & ~past_z & ones * 0x80) >> 2);
}

}  // namespace

CleanedName::CleanedName(std::string_view raw) {
    const std::string_view t = trimmed(raw);
    char* out = small_.data();
    if (t.size() > small_.size()) {
        large_.resize(t.size());
        out = large_.data();
    }
    auto upper_each = [&](std::size_t from) {
        for (std::size_t i = from; i < t.size(); ++i) {
            // The names are mostly plain ASCII, whose only pairs are a to z.
            const char c = t[i];
            if (static_cast<unsigned char>(c) >= 0x80)
                out[i] = platform::ucase(c);
            else
                out[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
        }
    };
    // Eight bytes at a time while they are plain ASCII, the rest one by one.
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, t.data() + i, sizeof word);
        if ((word & 0x8080808080808080) != 0) break;
        word = ascii_upper(word);
        std::memcpy(out + i, &word, sizeof word);
    }
    upper_each(i);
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
    std::size_t size = 16;
    while (size < 2 * static_cast<std::size_t>(count)) size *= 2;
    slots_.assign(size, 0);
    codes_.resize(static_cast<std::size_t>(count) + 1);
    for (int p = 1; p <= count; ++p) {
        const std::string_view code = trimmed(t.idplant(p).pfcode.view());
        codes_[static_cast<std::size_t>(p)] = code;
        std::size_t i = TextHash{}(code) & (size - 1);
        while (slots_[i] != 0 && codes_[static_cast<std::size_t>(slots_[i])] != code) i = (i + 1) & (size - 1);
        slots_[i] = p;  // the last plant with the code counts
    }
}

int PlantCodeIndex::plant_of(std::string_view code) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = TextHash{}(code)&mask; slots_[i] != 0; i = (i + 1) & mask)
        if (codes_[static_cast<std::size_t>(slots_[i])] == code) return slots_[i];
    return 0;
}

int PlantCodeIndex::look_up(std::string_view code) const {
    const CleanedName name(code);
    int answer = 0;
    if (!name.view().empty()) answer = plant_of(cut_to(name.view(), 20));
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

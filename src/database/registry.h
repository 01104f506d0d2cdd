#pragma once
// The code registry: turns the names of the raw exports (plant codes, unit
// ids, fuels, reported boiler and control names, model categories) into the
// small codes the tables store, registering new names in the first empty
// slot, and turns fuel codes back into text. Also the tab splitter that every
// raw-data importer uses.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/tables.h"

namespace database {

// The fields of one split raw line (the field array CTXT$): columns 1 to 49.
// Every field is the raw text between two tabs, blanks and quotes kept, as a
// view into the line.
struct SplitLine {
    // The line, and where its columns start: bounds[k] is one past the tab
    // or the line end that closes column k (bounds[0] is 0), so column k runs
    // from bounds[k - 1] to bounds[k] - 1. The elements past `stored` are
    // never set: a line is split for every raw line read, and clearing them
    // each time would cost more than the splitting. The exports are at most
    // 256 MB, so the offsets fit.
    const char* text = nullptr;
    std::array<std::uint32_t, 50> bounds;
    // Columns 1 to `stored` are set; the others read as empty.
    int stored = 0;
    // Columns the raw line has (tabs + 1; 0 for an empty line), counted past
    // the 49 that are stored, so that a short line can be told apart.
    int columns = 0;

    // Any column past the stored ones, 0 and 50 included, reads as an empty text.
    [[nodiscard]] std::string_view operator[](int column) const {
        // One comparison for both ends: column 0 and below wrap past `stored`.
        if (static_cast<unsigned>(column) - 1u >= static_cast<unsigned>(stored)) return {};
        const std::uint32_t start = bounds[static_cast<std::size_t>(column - 1)];
        return {text + start, bounds[static_cast<std::size_t>(column)] - 1 - start};
    }
};

// Splits at tabs. At most 49 fields are stored: from the 50th on the rest of
// the line is dropped. Two tabs in a row give an empty field; a trailing
// empty field is not stored (its element stays empty); an empty line sets none.
// The fields are views into `line`, which must outlive them.
[[nodiscard]] SplitLine splittabs(std::string_view line);

// The lines of a whole export, each split as splittabs splits it, found in
// the same pass as their tabs. A line ends at a CR, an LF or a CR LF; the
// bytes after the last line end make a last line when there are any. The
// fields are views into `bytes`, which must outlive them.
class TabbedLines {
public:
    explicit TabbedLines(std::string_view bytes) : data_(bytes.data()), size_(bytes.size()) {}
    // Splits the next line into `out`; false when no line is left.
    [[nodiscard]] bool next(SplitLine& out);

private:
    const char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;  // where the next line starts
};

// Trims blanks, upper-cases, then drops one trailing and then one leading
// double quote; blanks inside the quotes stay.
void cleanname(std::string& name);

// Import state that getcode reads.
struct RegistryState {
    // Plant whose units kind boiler_ID searches; the fuel-use import sets it.
    std::int16_t curplant = 0;
    // 1 while a test summary is read: category names are then looked up only.
    std::int16_t readingtests = 0;
};

// The ten kinds of name getcode serves, each with its table.
enum class CodeKind {
    pfcode,     // plant code, plants 1 to the plant count; never registers
    boiler_ID,  // unit id among the units of plant curplant; never registers
    fuel,       // fuel names 1 to 100
    boilers,    // reported boiler names 1 to 300
    pms,        // reported particulate control names 1 to 300
    scrubs,     // reported SO2 scrubber names 1 to 300
    noxs,       // reported NOx control names 1 to 400
    boiler,     // boiler/NOx category names, emfactor group 0
    so2,        // SO2 control category names, group 1
    pm,         // particulate control category names, group 2
};

// The slot (from 1) of `name` in the table of `kind`, or 0. Cleans `name` in
// the caller's variable first; an empty cleaned name gives 0 for every kind.
// A name not yet known takes the first empty slot where the kind registers
// (the category kinds not while readingtests is 1); a full table gives 0.
// pfcode gives the last matching plant. boiler_ID gives the unit's place
// (1 to 35) in plant curplant, skipping places that hold no unit; a curplant
// outside the plant table gives 0. A fuel name is compared and stored cut to
// 35 characters; the caller keeps the uncut cleaned name.
[[nodiscard]] int getcode(Tables& tables, const RegistryState& state, CodeKind kind, std::string& name);
// As above on a copy of the name.
[[nodiscard]] int getcode(Tables& tables, const RegistryState& state, CodeKind kind, std::string_view name);

// The last few raw names looked up and their answers: consecutive export
// lines mostly repeat their neighbours' codes, which then cost a compare.
class RecentNames {
public:
    // The answer kept for the raw name, or -1.
    [[nodiscard]] int find(std::string_view raw) const {
        for (const Entry& e : entries_)
            if (e.code >= 0 && same(e.raw, raw)) return e.code;
        return -1;
    }
    void keep(std::string_view raw, int code) {
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        e.raw.assign(raw);
        e.code = code;
    }

private:
    struct Entry {
        std::string raw;
        int code = -1;
    };
    // The names are short: compared in line a word at a time, the last word
    // overlapping the one before, which costs less than a call.
    template <class Word>
    static bool same_word(const char* a, const char* b) {
        Word x{}, y{};
        std::memcpy(&x, a, sizeof x);
        std::memcpy(&y, b, sizeof y);
        return x == y;
    }
    static bool same(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        const char* p = a.data();
        const char* q = b.data();
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8)
                if (!same_word<std::uint64_t>(p + i, q + i)) return false;
            return same_word<std::uint64_t>(p + n - 8, q + n - 8);
        }
        if (n >= 4) return same_word<std::uint32_t>(p, q) && same_word<std::uint32_t>(p + n - 4, q + n - 4);
        if (n >= 2) return same_word<std::uint16_t>(p, q) && same_word<std::uint16_t>(p + n - 2, q + n - 2);
        return n == 0 || *p == *q;
    }
    std::array<Entry, 4> entries_{};
    std::size_t next_ = 0;
};

// A name as cleanname leaves it, cleaned without a copy on the heap for the
// names the exports hold: the lookups clean a name or two on every line.
class CleanedName {
public:
    explicit CleanedName(std::string_view raw);
    CleanedName(const CleanedName&) = delete;
    CleanedName& operator=(const CleanedName&) = delete;
    [[nodiscard]] std::string_view view() const { return view_; }

private:
    std::array<char, 64> small_;
    std::string large_;
    std::string_view view_;
};

// Hashing for maps keyed by text that are searched with views.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

// The plant codes of plants 1 to the plant count, indexed for an import that
// looks up one code a line while the plant table does not change (the index
// views the codes in it). find() gives what getcode of kind pfcode gives
// (the last plant carrying the code, after the same cleaning of the name);
// it costs the same for any number of plants.
class PlantCodeIndex {
public:
    explicit PlantCodeIndex(const Tables& tables);
    [[nodiscard]] int find(std::string_view name) const {
        if (int kept = recent_.find(name); kept >= 0) return kept;
        return look_up(name);
    }

private:
    // Finds a name that is not among the recent ones, and keeps it there.
    [[nodiscard]] int look_up(std::string_view name) const;

    // The plant of a trimmed code, 0 when no plant carries it.
    [[nodiscard]] int plant_of(std::string_view code) const;

    // Each plant's trimmed code, by plant number.
    std::vector<std::string_view> codes_;
    // Open addressing over the codes: each slot holds the last plant with
    // its code, or 0 when it is free. Twice as many slots as plants at least,
    // a power of two.
    std::vector<int> slots_;
    mutable RecentNames recent_;
};

// The names of one kind that registers (fuel, or a category kind: boiler,
// so2, pm), indexed once for an import that looks up names on every line.
// code() gives what getcode gives and registers a new name in the table as
// getcode does, so the index and the table stay alike; while the import
// runs, its names of the kind go through the index only.
class NameIndex {
public:
    NameIndex(Tables& tables, CodeKind kind);
    [[nodiscard]] int code(const RegistryState& state, std::string_view name) {
        // A name once answered keeps its answer: a registration only fills a
        // free slot for a name that had none.
        if (int kept = recent_.find(name); kept >= 0) return kept;
        return look_up(state, name);
    }

private:
    // code() of a name that is not among the recent ones, which keeps it there.
    [[nodiscard]] int look_up(const RegistryState& state, std::string_view name);
    // Calls `f` with the name field of slot n.
    template <class F>
    decltype(auto) with_slot(int n, F f);
    void advance_free();
    [[nodiscard]] int code_of(const RegistryState& state, std::string_view name);

    Tables& t_;
    CodeKind kind_;
    int group_ = 0;
    int slots_;
    std::size_t width_;
    TextMap<int> first_;  // each stored name and its first slot
    int free_ = 0;        // the first empty slot, or 0 when there is none
    RecentNames recent_;  // answers that no registration can change
};

// The unit ids of each plant's units, indexed for the fuel-use import: find()
// gives what getcode of kind boiler_ID gives with curplant `plant`. The unit
// table must not change while the index lives.
class UnitPlaceIndex {
public:
    explicit UnitPlaceIndex(const Tables& tables) : t_(tables) {}
    [[nodiscard]] int find(int plant, std::string_view name);

private:
    [[nodiscard]] int place_of(int plant, std::string_view name);

    const Tables& t_;
    // Per plant, built at its first look-up: cleaned unit id and place.
    std::unordered_map<int, std::vector<std::pair<std::string, int>>> plants_;
    int recent_plant_ = -1;
    RecentNames recent_;
};

// The text of a fuel code 100 x first + second: a part whose name contains
// "NONE" or "NOTHING BURNED" is left out, two named parts are joined by
// three blanks. -1 to -100 give that fuel's name alone; codes below -100 or
// with a part above 100 give "unknown". A part without a name (fuel 0)
// gives the other part's name alone.
[[nodiscard]] std::string fuelname(const Tables& tables, int code);

// The short text of a fuel code from the fixed short names of fuels 0 to 13:
// first part 2 gives the second part's name alone, otherwise both joined by
// a blank; "unknown" for a part above 100; an empty text for any other code
// (parts outside 0 to 13, negative codes).
[[nodiscard]] std::string fuelshortname(int code);

}  // namespace database

#include "factors/census.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "database/column_line.h"
#include "database/registry.h"
#include "factors/bins.h"
#include "factors/table_types.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace factors {

namespace {

using CountTable = decltype(database::Tables::bincount);

constexpr int kFuelSlots = database::kCensusFuelSlots;
constexpr int kListedFuelSlots = database::kCensusListedFuelSlots;
constexpr int kBoilerCategories = database::kCensusBoilers;
constexpr int kPmCategories = database::kCensusPms;
constexpr int kSo2Categories = database::kCensusSo2s;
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

// Writes a tab at the column and the text after it, cut at the line's end.
inline void put_tab(database::ColumnLine& line, int column, std::string_view text) { line.put_after_tab(column, text); }

// The same for a fixed field, whose NULs (a field never written) show as blanks.
template <std::size_t N>
inline void put_tab(database::ColumnLine& line, int column, const platform::FixedText<N>& field) {
    if (!field.has_nul())
        line.put_after_tab(column, field);
    else
        put_tab(line, column, field_text(field));
}

// A tab at the column and the number after it, written in place.
template <class N>
void put_tab(database::ColumnLine& line, int column, const platform::FormatPattern& pattern, N value) {
    line.put(column, '\t').put_number(column + 1, pattern, value);
}

// Appends the line, whose last text, `kept`, ends in no blank and was put
// at `column` with every earlier text ending before it: the line ends where
// that text does, unless the text is empty or cut at the line's end, when
// its end is looked for.
void add_ending_with(database::ReportBuffer& report, const database::ColumnLine& line, int column,
                     std::string_view kept) {
    const std::size_t length = static_cast<std::size_t>(column - 1) + kept.size();
    if (!kept.empty() && length <= line.text().size())
        add_plain(report, line, length);
    else
        add_plain(report, line);
}

// The same for a last text put after a tab at `column`: the line ends with
// the tab where the text is empty.
void add_ending_after_tab(database::ReportBuffer& report, const database::ColumnLine& line, int column,
                          std::string_view kept) {
    if (kept.empty())
        add_plain(report, line, static_cast<std::size_t>(column));
    else
        add_ending_with(report, line, column + 1, kept);
}

// The numbers whose texts a run renders once: every census index (a fuel
// slot or category) and nearly every unit count lies in 0 to 50.
constexpr int kFewUnits = kFuelSlots;

// The patterns of the report and the texts of the numbers 0 to kFewUnits in
// the patterns of the indexes and unit counts, which are the same for every
// run: made once.
struct FixedTexts {
    platform::FormatPattern cell_number = platform::parse_format("000");
    platform::FormatPattern kg = platform::parse_format("########.###");
    platform::FormatPattern units = platform::parse_format("###");
    platform::FormatPattern index = platform::parse_format("##");
    platform::FormatPattern emf = platform::parse_format("#.####");
    platform::FormatPattern tons = platform::parse_format("###########");
    platform::FormatPattern unit_number = platform::parse_format("####   ");
    std::vector<std::string> indexes, few_units;  // of 0 to kFewUnits
    // The same in fields of the width they have room for on a line of the
    // census table (blanks after them), each written in one fixed copy.
    std::vector<platform::FixedText<2>> index_fields;
    std::vector<platform::FixedText<3>> few_unit_fields;

    FixedTexts() {
        for (int v = 0; v <= kFewUnits; ++v) {
            indexes.push_back(rendered(index, v));
            few_units.push_back(rendered(units, v));
            index_fields.emplace_back().assign(indexes.back());
            few_unit_fields.emplace_back().assign(few_units.back());
        }
    }

    static const FixedTexts& kept() {
        static const FixedTexts texts;
        return texts;
    }

private:
    static std::string rendered(const platform::FormatPattern& pattern, int v) {
        std::array<char, 32> text;
        return std::string(text.data(), platform::render_to(text.data(), text.size(), pattern, v));
    }
};

// The texts of a run: the fixed ones, and the category and fuel names taken
// once per run rather than once per line.
struct ReportTexts {
    const FixedTexts& fixed = FixedTexts::kept();
    const platform::FormatPattern& cell_number = fixed.cell_number;
    const platform::FormatPattern& kg = fixed.kg;
    const platform::FormatPattern& units = fixed.units;
    const platform::FormatPattern& emf = fixed.emf;
    const platform::FormatPattern& tons = fixed.tons;
    const platform::FormatPattern& unit_number = fixed.unit_number;
    const std::vector<std::string>& indexes = fixed.indexes;
    const std::vector<platform::FixedText<2>>& index_fields = fixed.index_fields;
    const std::vector<platform::FixedText<3>>& few_unit_fields = fixed.few_unit_fields;
    // The category names: their fields in the tables, or a copy in `named`
    // with the NULs of a field never written as blanks.
    using Name = platform::FixedText<25>;
    std::vector<const Name*> boiler_field, pm_field, so2_field;
    std::vector<std::string_view> nox;        // by boiler/NOx category
    std::vector<std::string> fuel;            // by census fuel slot, empty for a free one
    std::vector<std::string_view> fuel_kept;  // the same without trailing blanks
    std::vector<std::string_view> so2_kept;   // the SO2 names without trailing blanks
    std::vector<int> code;                    // by census fuel slot, 0 for a free one

    explicit ReportTexts(const database::Tables& t) {
        // Reserved, so that the views of the copies stay good.
        named.reserve(kBoilerCategories + kPmCategories + kSo2Categories + 3);
        auto category_name = [&](int category, int group) -> const Name* {
            // The row as emfactor_row gives it, read in place.
            const database::emfactorrec* row = t.emfactor.find(category, group);
            if (row != nullptr && !row->efname.has_nul()) return &row->efname;
            return &named.emplace_back(field_text(emfactor_row(t.emfactor, category, group).efname));
        };
        for (int c = 0; c <= kBoilerCategories; ++c) {
            boiler_field.push_back(category_name(c, kBoilerGroup));
            nox.push_back(nox_text(boiler_field.back()->view()));
        }
        for (int c = 0; c <= kPmCategories; ++c) pm_field.push_back(category_name(c, kPmGroup));
        for (int c = 0; c <= kSo2Categories; ++c) so2_field.push_back(category_name(c, kSo2Group));
        for (const Name* name : so2_field) so2_kept.push_back(platform::rtrim_view(name->view()));
        for (int k = 0; k <= kFuelSlots; ++k) {
            code.push_back(t.bincount(k, 0, 0, 0, 0));
            fuel.push_back(code.back() == 0 ? std::string() : database::fuelname(t, code.back()));
            // The first slot of a code is the one slot_of gives.
            if (k >= 1 && code.back() >= 0 && code.back() <= kLastFuelCode &&
                slot_by_code[static_cast<std::size_t>(code.back())] == 0)
                slot_by_code[static_cast<std::size_t>(code.back())] = static_cast<std::int8_t>(k);
        }
        for (const std::string& name : fuel) fuel_kept.push_back(platform::rtrim_view(name));
    }

    // The census slot of a code: the first of slots 1 to 50 that holds it.
    [[nodiscard]] std::optional<int> slot_of(int c) const {
        if (c >= 0 && c <= kLastFuelCode) {
            const int k = slot_by_code[static_cast<std::size_t>(c)];
            if (k == 0) return std::nullopt;
            return k;
        }
        for (int k = 1; k <= kFuelSlots; ++k)
            if (code[static_cast<std::size_t>(k)] == c) return k;
        return std::nullopt;
    }

private:
    std::vector<Name> named;
    static_assert(kFuelSlots <= INT8_MAX);
    // The first slot holding each code 0 to kLastFuelCode, 0 for none.
    std::array<std::int8_t, kLastFuelCode + 1> slot_by_code{};
};

// The text str gives a whole number (a blank or "-" before the digits),
// written without building a string.
class SignBlank {
public:
    explicit SignBlank(int n) {
        text_[0] = ' ';
        const std::to_chars_result r = std::to_chars(text_.data() + 1, text_.data() + text_.size(), n);
        first_ = n < 0 ? 1 : 0;
        size_ = static_cast<std::size_t>(r.ptr - text_.data()) - first_;
    }
    operator std::string_view() const { return {text_.data() + first_, size_}; }  // NOLINT: used as its text

private:
    std::array<char, 16> text_;
    std::size_t first_, size_;
};

std::string sign_blank(int n) { return std::string(std::string_view(SignBlank(n))); }

// The slot that holds the code or the first free one, which takes it. The
// slots are read through the const table, so that only the slot taken
// counts as written.
std::optional<int> take_slot(CountTable& count, int code) {
    for (int k = 1; k <= kFuelSlots; ++k) {
        const int held = std::as_const(count)(k, 0, 0, 0, 0);
        if (held == code) return k;
        if (held == 0) {
            count(k, 0, 0, 0, 0) = static_cast<database::Integer>(code);
            return k;
        }
    }
    return std::nullopt;
}

// take_slot with the slot each code 0 to kLastFuelCode has taken kept: a
// slot once holding a code keeps it, and every slot before it is taken by
// another code, so take_slot would give that slot again.
class SlotTaker {
public:
    explicit SlotTaker(CountTable& count) : count_(count) {}

    [[nodiscard]] std::optional<int> take(int code) {
        if (code < 0 || code > kLastFuelCode) return take_slot(count_, code);
        std::int8_t& kept = kept_[static_cast<std::size_t>(code)];
        if (kept != 0) return kept;
        const std::optional<int> k = take_slot(count_, code);
        if (k) kept = static_cast<std::int8_t>(*k);
        return k;
    }

private:
    static_assert(kFuelSlots <= INT8_MAX);
    CountTable& count_;
    std::array<std::int8_t, kLastFuelCode + 1> kept_{};
};

bool in_census(int b, int m, int s) {
    return b >= 0 && b <= kBoilerCategories && m >= 0 && m <= kPmCategories && s >= 0 && s <= kSo2Categories;
}

// True when the unit burned the code in a month 1 to 12 in one of its fuel slots.
bool burned(const database::Tables& t, int u, int code) {
    for (int month = 1; month <= database::kMonths; ++month) {
        const database::unitcoalrec& use = t.unitcoal(u, month);
        for (std::size_t f = 1; f <= 4; ++f)
            if (use.fuel[f] == code) return true;
    }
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

// Counts the units into the census and gives the cells that received a
// count in plane 0, each once.
std::vector<Cell> count_units(database::Tables& t, database::ErrorLog& log, platform::Progress& progress,
                              Totals& totals) {
    std::vector<Cell> counted;
    SlotTaker slots(t.bincount);
    const int units = t.unit_count();
    const long step = std::lround(units / 100.0 + 2);
    for (int u = 1; u <= units; ++u) {
        progress.set(static_cast<double>(u) / static_cast<double>(step));
        const std::optional<int> p = plant_of(t, u, log);
        if (!p) continue;
        const database::unitcrec& unit = t.unitc(u);
        const int b = unit.boiler, m = unit.pm, s = unit.so2;
        if (!in_census(b, m, s)) {
            log.errorlog("unit type report: unit" + sign_blank(u) + " has a category outside the census; left out");
            continue;
        }
        const int cls = capacity_class(unit.mw);
        // Months 1 to 12 of the unit lie side by side, the last index of the
        // table varying fastest.
        const database::unitcoalrec* months = &std::as_const(t.unitcoal)(u, 1);
        (void)std::as_const(t.unitcoal)(u, database::kMonths);  // its bounds checked
        const auto& fuelno = t.plant(*p).fuelno;
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            const int code = fuelno[static_cast<std::size_t>(j)];
            if (code <= 0) continue;
            const std::optional<int> k = slots.take(code);
            if (!k) {
                log.errorlog("unit type report: fuel code" + sign_blank(code) + " of unit" + sign_blank(u) +
                             " finds no free census fuel slot; left out");
                continue;
            }
            float& mercury = t.binmercury(*k, b, m, s);
            for (std::size_t f = 1; f <= 4; ++f)
                for (std::size_t month = 1; month <= database::kMonths; ++month) {
                    const database::unitcoalrec& use = months[month - 1];
                    if (use.fuel[f] != code) continue;
                    const double kg = kKgPerTonPpm * use.burn[f] * use.conc[f];
                    mercury = static_cast<float>(mercury + kg);
                    totals.mercury += kg;
                    totals.coal += use.burn[f];
                    if (code <= kLastFuelCode) totals.fuel_use[static_cast<std::size_t>(code)] += use.burn[f];
                    if (code == kBituminous) totals.bituminous[static_cast<std::size_t>(u)] += use.burn[f];
                }
            // Plane 0 of the cell with all categories 0 holds the slot's code.
            if (b != 0 || m != 0 || s != 0) {
                database::Integer& units = t.bincount(*k, b, m, s, 0);
                if (units == 0) counted.push_back(Cell{*k, b, m, s});
                add_count(units);
            }
            add_count(t.bincount(*k, b, m, s, cls));
        }
    }
    return counted;
}

// The cells the census table and the bin listing show, in their order:
// those of fuel slots 1 to 25 with no category 0 that hold units.
std::vector<Cell> listed_cells(std::vector<Cell> counted) {
    std::erase_if(counted,
                  [](const Cell& c) { return c.slot > kListedFuelSlots || c.boiler == 0 || c.pm == 0 || c.so2 == 0; });
    auto key = [](const Cell& c) { return std::tuple(c.slot, c.boiler, c.pm, c.so2); };
    std::sort(counted.begin(), counted.end(), [&](const Cell& a, const Cell& b) { return key(a) < key(b); });
    return counted;
}

// The text of a number in a pattern, kept to be written again.
class NumberText {
public:
    template <class N>
    NumberText(const platform::FormatPattern& pattern, N value) {
        size_ = platform::render_to(chars_.data(), chars_.size(), pattern, value);
    }
    // False where the text may have been cut.
    [[nodiscard]] bool whole() const { return size_ < chars_.size(); }
    operator std::string_view() const { return {chars_.data(), size_}; }  // NOLINT: used as its text

private:
    std::array<char, 48> chars_;
    std::size_t size_ = 0;
};

// The texts of the bins' emission factors, each rendered once: the bin
// listing shows a bin's factor for every cell it holds. A text is kept with
// the factor it shows and given again only for the same factor.
class FactorTexts {
public:
    explicit FactorTexts(const platform::FormatPattern& pattern) : pattern_(pattern), texts_(database::kBinRows + 1) {}

    // The text of the factor of the bin, or none where it may have been cut
    // or the bin lies outside the rows.
    [[nodiscard]] const NumberText* of(int bin, float factor) {
        if (bin < 0 || bin > database::kBinRows) return nullptr;
        std::optional<Kept>& kept = texts_[static_cast<std::size_t>(bin)];
        const auto bits = std::bit_cast<std::uint32_t>(factor);
        if (!kept || kept->bits != bits) kept.emplace(Kept{bits, NumberText(pattern_, factor)});
        return kept->text.whole() ? &kept->text : nullptr;
    }

private:
    struct Kept {
        std::uint32_t bits;
        NumberText text;
    };
    const platform::FormatPattern& pattern_;
    std::vector<std::optional<Kept>> texts_;
};

// The census table, with the mercury of each listed cell in the kg pattern,
// in the order of the cells, as the bin listing shows it again.
void section_census(database::ReportBuffer& report, database::Tables& t, platform::Progress& progress,
                    const CaptionLine& caption_line, const Totals& totals, const ReportTexts& text,
                    const std::vector<Cell>& cells, std::vector<NumberText>& cell_kg) {
    report.addline("FUEL TYPE SUMMARY OF COAL USE");
    std::string row;  // reused by every line of the summary
    for (int c = 1; c <= kLastFuelCode; ++c) {
        const float use = totals.fuel_use[static_cast<std::size_t>(c)];
        if (use <= 0) continue;
        // A code and a number's text: never a page break, end marker or column directive.
        row.clear();
        platform::render_append(row, text.unit_number, static_cast<double>(c));
        row += '\t';
        row += platform::str(use);
        report.add_plain_line(row);
    }
    report.addline("BITUNINIOUS COAL USE BY UNIT");
    database::ColumnLine line(152);  // reused by every line of the section
    for (std::size_t u = 1; u < totals.bituminous.size(); ++u) {
        const float use = totals.bituminous[u];
        if (use <= 0) continue;
        const int unit = static_cast<int>(u);
        line.reset(80);
        line.put_number(2, text.unit_number, unit);
        put_tab(line, 8, text.tons, use);
        const int p = t.idunit(unit).plantno;
        if (decltype(t.idplant)::in_bounds(p)) put_tab(line, 20, t.idplant(p).name);
        const auto& name = t.idunit(unit).unitname;
        put_tab(line, 50, name);
        if (name.has_nul())
            add_plain(report, line);
        else
            add_ending_after_tab(report, line, 50, platform::rtrim_view(name.view()));
    }
    report.addline(std::string(61, '='));
    report.addline("");
    caption_line("Preparing text for display ");

    database::ColumnLine heads(150);
    heads.put(2, "ID\t No.");
    const std::pair<int, const char*> columns[] = {{12, "kg Hg"},     {22, "fuel types"}, {62, "boiler type"},
                                                   {82, "PM contr."}, {102, "SO2 cont."}, {115, "NOx cont."},
                                                   {125, "Large"},    {130, "Medium"},    {135, "Small"}};
    for (const auto& [column, head] : columns) put_tab(heads, column, head);
    add(report, heads);

    int number = 0;
    int shown_slot = 0;
    for (const Cell& c : cells) {
        if (c.slot != shown_slot) {
            shown_slot = c.slot;
            progress.set(2.0 * c.slot);
        }
        ++number;
        t.bincount(c.slot, c.boiler, c.pm, c.so2, 4) = static_cast<database::Integer>(std::min(number, INT16_MAX + 0));
        // The cell's five planes lie side by side.
        const database::Integer* planes = &std::as_const(t.bincount)(c.slot, c.boiler, c.pm, c.so2, 0);
        auto put_units = [&](int column, int plane) {
            const int n = planes[plane];
            if (n >= 0 && n <= kFewUnits)
                line.put_after_tab(column, text.few_unit_fields[static_cast<std::size_t>(n)]);
            else
                put_tab(line, column, text.units, n);
        };
        auto index = [&](int v) -> const platform::FixedText<2>& {
            return text.index_fields[static_cast<std::size_t>(v)];
        };
        line.reset(152);
        line.put_number(1, text.cell_number, number);
        put_tab(line, 5, SignBlank(planes[0]));
        cell_kg.emplace_back(text.kg, std::as_const(t.binmercury)(c.slot, c.boiler, c.pm, c.so2));
        if (cell_kg.back().whole())
            put_tab(line, 12, cell_kg.back());
        else
            put_tab(line, 12, text.kg, std::as_const(t.binmercury)(c.slot, c.boiler, c.pm, c.so2));
        put_tab(line, 22, text.fuel[static_cast<std::size_t>(c.slot)]);
        line.put_after_tab(62, *text.boiler_field[static_cast<std::size_t>(c.boiler)]);
        line.put_after_tab(82, *text.pm_field[static_cast<std::size_t>(c.pm)]);
        line.put_after_tab(102, *text.so2_field[static_cast<std::size_t>(c.so2)]);
        put_tab(line, 115, text.nox[static_cast<std::size_t>(c.boiler)]);
        put_units(125, 3);
        put_units(130, 2);
        put_units(135, 1);
        line.put_after_tab(140, index(c.slot));
        line.put_after_tab(143, index(c.boiler));
        line.put_after_tab(146, index(c.pm));
        line.put_after_tab(149, index(c.so2));
        add_ending_after_tab(report, line, 149, text.indexes[static_cast<std::size_t>(c.so2)]);
    }

    report.addline("Total coal burned " + platform::format(totals.coal, "###########") + " short tons (dry)");
    report.addline("Total mercury in coal " + platform::format(totals.mercury, "########") + "kg (" +
                   platform::format(totals.mercury / kKgPerShortTon, "###.##") + " tons)");
    report.addline(" a large unit is >600 MW and a medium unit is >100 MW.");
    report.addline("#");
}

// Kept out of cmdunittype, where inlined its loop was compiled into more steps.
[[gnu::noinline]] void section_units(database::ReportBuffer& report, const database::Tables& t,
                                     const ReportTexts& text) {
    report.addline("A listing of units by unit type codes");
    database::ColumnLine heads(120);
    heads.put(2, "ID");
    heads.put(10, "\tunit");
    heads.put(25, "\tplant");
    heads.put(70, "\tfuel");
    add(report, heads);
    const int units = t.unit_count();
    database::ColumnLine line(120);  // reused by every line of the section
    for (int u = 1; u <= units; ++u) {
        const int p = t.idunit(u).plantno;
        if (!decltype(t.plant)::in_bounds(p)) continue;
        const database::unitcrec& unit = t.unitc(u);
        const auto& fuelno = t.plant(p).fuelno;
        for (int j = 1; j <= database::kPlantFuelSlots; ++j) {
            const int code = fuelno[static_cast<std::size_t>(j)];
            if (code <= 0 || !burned(t, u, code)) continue;
            int number = 0;
            const std::optional<int> k = text.slot_of(code);
            if (k && in_census(unit.boiler, unit.pm, unit.so2))
                number = t.bincount(*k, unit.boiler, unit.pm, unit.so2, 4);
            line.reset(120);
            line.put(2, SignBlank(number));
            put_tab(line, 10, t.idunit(u).unitname);
            if (decltype(t.idplant)::in_bounds(p)) put_tab(line, 25, t.idplant(p).name);
            if (k) {
                const std::string_view fuel = text.fuel_kept[static_cast<std::size_t>(*k)];
                put_tab(line, 70, fuel);
                add_ending_after_tab(report, line, 70, fuel);
            } else {
                put_tab(line, 70, database::fuelname(t, code));
                add_plain(report, line);
            }
        }
    }
    report.addline("#");
}

// The first unit-configuration row (1 to 300) that lists no fuel, boiler or
// particulate category, from the row after the last one it gave.
class FreeRows {
public:
    explicit FreeRows(const BinindexTable& binindex) : binindex_(binindex) {}

    [[nodiscard]] std::optional<int> next() {
        for (; next_ <= database::kBinRows; ++next_) {
            const database::binindexrec& row = binindex_(next_);
            if (row.unitpm == 0 && row.unitfuel == 0 && row.unitboiler == 0) return next_;
        }
        return std::nullopt;
    }

private:
    const BinindexTable& binindex_;
    int next_ = 1;
};

void section_bins(database::ReportBuffer& report, database::Tables& t, database::ErrorLog& log,
                  platform::Progress& progress, const ReportTexts& text, const std::vector<Cell>& cells,
                  const std::vector<NumberText>& cell_kg) {
    database::ColumnLine heads(120);
    heads.put(2, "Number");
    heads.put(8, " kg Hg in");
    heads.put(22, "emf");
    heads.put(32, "kg Hg stack");
    heads.put(50, "control type");
    add(report, heads);

    // The rows are indexed once, before the listing adds any: each cell is
    // looked up once, and no two cells share a configuration (no two fuel
    // slots hold the same code), so a row the listing adds is never looked
    // up again; and the free row it overwrites lists boiler category 0,
    // which no listed cell has. The index answers as the rows stand.
    const ConfigurationIndex rows(t.binindex);
    FreeRows free_rows(t.binindex);
    double coal_mercury = 0;
    double emissions = 0;
    int n = 0;
    database::ColumnLine line(140);  // reused by every line of the section
    FactorTexts factor_texts(text.emf);
    int shown_slot = 0;
    for (const Cell& c : cells) {
        if (c.slot != shown_slot) {
            shown_slot = c.slot;
            progress.set(3.0 * c.slot);
        }
        ++n;
        const int code = text.code[static_cast<std::size_t>(c.slot)];
        const float kg = std::as_const(t.binmercury)(c.slot, c.boiler, c.pm, c.so2);
        const std::optional<int> match = rows.row(code, c.boiler, c.so2, c.pm);
        if (!match) {
            const std::optional<int> free = free_rows.next();
            if (!free) {
                log.errorlog("unit type report: no free unit-configuration row for census cell" + sign_blank(n) +
                             "; no row added");
                continue;
            }
            add_configuration_row(t.binindex, *free, code, c.boiler, c.pm, c.so2);
            continue;
        }
        const int bin = t.binindex(*match).unitcode;
        const float emf = listed_factor(t.binindex, bin, true);
        line.reset(140);
        line.put_number(1, text.units, n);
        line.put(4, SignBlank(std::as_const(t.bincount)(c.slot, c.boiler, c.pm, c.so2, 0)));
        if (const NumberText& kg_text = cell_kg[static_cast<std::size_t>(n - 1)]; kg_text.whole())
            line.put(9, kg_text);
        else
            line.put_number(9, text.kg, kg);
        if (const NumberText* emf_text = factor_texts.of(bin, emf))
            line.put(22, *emf_text);
        else
            line.put_number(22, text.emf, emf);
        line.put_number(32, text.kg, kg * emf);
        line.put(50, SignBlank(bin));
        line.put(55, text.fuel[static_cast<std::size_t>(c.slot)]);
        line.put(95, *text.boiler_field[static_cast<std::size_t>(c.boiler)]);
        line.put(115, *text.pm_field[static_cast<std::size_t>(c.pm)]);
        line.put(130, *text.so2_field[static_cast<std::size_t>(c.so2)]);
        add_ending_with(report, line, 130, text.so2_kept[static_cast<std::size_t>(c.so2)]);
        emissions += static_cast<double>(kg * emf);
        coal_mercury += kg;
    }

    report.addline("Total national mercury in coal " + platform::format(coal_mercury, "########") + "kg (" +
                   platform::format(coal_mercury / kKgPerShortTon, "###.##") + " tons)");
    report.addline("Total national mercury emissions " + platform::format(emissions, "########") + "kg (" +
                   platform::format(emissions / kKgPerShortTon, "###.##") + " tons)");
    report.addline("#");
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
                 platform::Progress& progress, const CaptionLine& caption_line) {
    tables.bincount.reset();
    tables.binmercury.reset();
    progress.caption("calculating unit type data ");
    report.start_titled(2);
    report.addline("  Number of units for Fuel Types, Boilers, PM controls, and SO2 controls. ");
    report.addline("");
    report.addline("  ");

    Totals totals;
    const std::vector<Cell> cells = listed_cells(count_units(tables, log, progress, totals));
    const ReportTexts text(tables);
    std::vector<NumberText> cell_kg;
    cell_kg.reserve(cells.size());
    section_census(report, tables, progress, caption_line, totals, text, cells, cell_kg);
    section_units(report, tables, text);
    section_bins(report, tables, log, progress, text, cells, cell_kg);
    progress.done();
}

}  // namespace factors

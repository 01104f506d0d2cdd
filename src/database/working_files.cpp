#include "database/working_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>

#include "database/record_layouts.h"
#include "platform/convert.h"
#include "platform/file_presence.h"
#include "platform/record_file.h"
#include "platform/text_input.h"
#include "platform/text_output.h"

namespace database {

std::string_view file_name(WorkingFile file) {
    switch (file) {
        case WorkingFile::idfuel: return "idfuel.dat";
        case WorkingFile::binnumber: return "binnumber.dat";
        case WorkingFile::partfactors1: return "partfactors1.dat";
        case WorkingFile::coalsupply: return "coalsupply.dat";
        case WorkingFile::partfactors2: return "partfactors2.dat";
        case WorkingFile::idplant: return "idplant.dat";
        case WorkingFile::idunit: return "idunit.dat";
        case WorkingFile::unit: return "unit.dat";
        case WorkingFile::plant: return "plant.dat";
        case WorkingFile::meas: return "meas.dat";
        case WorkingFile::owner: return "owner.dat";
        case WorkingFile::operator_: return "operator.dat";
        case WorkingFile::bins: return "bins.dat";
        case WorkingFile::fueluse: return "fueluse.dat";
        case WorkingFile::boiler: return "boiler.dat";
        case WorkingFile::pm: return "pm.dat";
        case WorkingFile::scrub: return "scrub.dat";
        case WorkingFile::nox: return "nox.dat";
        case WorkingFile::test: return "test.dat";
        case WorkingFile::emfactor: return "emfactor.dat";
        case WorkingFile::emfactorf: return "emfactorf.dat";
        case WorkingFile::emfactorfs: return "emfactorfs.dat";
    }
    return "";
}

std::string LoadIssue::message() const { return std::string(file_name(file)) + ": " + detail; }

std::vector<LoadIssue> LoadReport::lost() const {
    std::vector<LoadIssue> out;
    for (const LoadIssue& i : issues)
        if (i.lost_data()) out.push_back(i);
    return out;
}

namespace {

std::filesystem::path path_of(std::string_view programdir, WorkingFile file) {
    return std::filesystem::path(std::string(programdir)) / std::string(file_name(file));
}

// ---- reading -------------------------------------------------------------

// The path as a plain string, as the reader opens it: the program folder
// ends with a separator.
std::string path_text(std::string_view programdir, WorkingFile file) {
    std::string path(programdir);
    if (!path.empty() && path.back() != '/') path += '/';
    path += file_name(file);
    return path;
}

// One buffer, kept for the next file: a load reads its files one after
// another and decodes each before the next.
platform::ReadBuffer& load_buffer() {
    thread_local platform::ReadBuffer buffer;
    return buffer;
}

// Names the issue of a file that could not be read. Only a name that nothing
// has is missing: a link to nothing or a loop of links is there and cannot be
// read, like a folder or a FIFO.
void report_unread(const std::string& path, WorkingFile file, LoadReport& report) {
    if (platform::name_is_free(path))
        report.issues.push_back({file, LoadIssueKind::missing, "not found; nothing loaded"});
    else
        report.issues.push_back({file, LoadIssueKind::unreadable, "cannot be read; nothing loaded"});
}

// The bytes of a working file, or the issue that keeps it from being read.
// They stay in the load's buffer until the next call.
std::optional<std::span<const std::uint8_t>> read_bytes(std::string_view programdir, WorkingFile file,
                                                        LoadReport& report) {
    platform::ReadBuffer& buffer = load_buffer();
    const std::string path = path_text(programdir, file);
    if (!platform::read_regular_file(path.c_str(), buffer)) return buffer.bytes();
    report_unread(path, file, report);
    return std::nullopt;
}

// A record file's whole records, with the trailing partial record reported.
struct Records {
    platform::RecordFile file;
    std::size_t whole;
    std::span<const std::uint8_t> bytes;
    // The bytes of the first n whole records.
    [[nodiscard]] std::span<const std::uint8_t> first(std::size_t n, std::size_t length) const {
        return bytes.first(n * length);
    }
};

// Opening a record file for random access creates it when it is missing, so
// a missing record file is there, empty, after the load. A folder that takes
// no new file leaves it missing; the load goes on either way.
void create_empty(std::string_view programdir, WorkingFile file, LoadReport& report) {
    LoadIssue& issue = report.issues.back();
    const bool created = platform::create_empty_file(path_of(programdir, file)) == 0;
    issue.detail = created ? "not found; created empty" : "not found and could not be created; nothing loaded";
}

template <class R>
std::optional<Records> open_records(std::string_view programdir, WorkingFile file, LoadReport& report) {
    auto bytes = read_bytes(programdir, file, report);
    if (!bytes) {
        if (!report.issues.empty() && report.issues.back().kind == LoadIssueKind::missing)
            create_empty(programdir, file, report);
        return std::nullopt;
    }
    platform::RecordFile rf(*bytes, record_length<R>);
    std::size_t whole = rf.size_bytes() / record_length<R>;
    report.records[file] = whole;
    if (rf.ends_mid_record())
        report.issues.push_back({file, LoadIssueKind::partial_record,
                                 "ends inside record " + std::to_string(whole + 1) + "; that record was not loaded"});
    return Records{std::move(rf), whole, *bytes};
}

void report_surplus(WorkingFile file, std::size_t held, std::size_t loaded, std::string_view what, LoadReport& report) {
    if (held > loaded)
        report.issues.push_back({file, LoadIssueKind::too_many_records,
                                 "holds " + std::to_string(held) + " " + std::string(what) + "; only the first " +
                                     std::to_string(loaded) + " fit the table and were loaded"});
}

// Records whose rows may be their bytes and nothing more, which the file is
// then read straight into (when the copy plan says the record is the row).
// Rows longer than their records, for alignment, are decoded from the
// load's buffer: moving the records out to their rows after the read costs
// more than the copy.
template <class R>
inline constexpr bool rows_as_long = layout_detail::copied_by_runs<R> && sizeof(R) == record_length<R>;

// Reads the whole records of a record file into `rows` in turn, as many as
// fit, straight from the file. The read writes into the rows before it
// knows it will succeed, so a file that fails part-way leaves the rows it
// was to fill at their start values (as they were in the fresh tables of
// the start-up), and one cut short while it is read leaves so the row after
// its last whole record.
template <class R>
std::optional<std::size_t> read_rows_in_place(WorkingFile file, std::string_view programdir, std::span<R> rows,
                                              LoadReport& report) {
    constexpr std::size_t length = record_length<R>;
    static_assert(sizeof(R) == length);
    auto* base = reinterpret_cast<std::uint8_t*>(rows.data());
    std::size_t fit = 0;
    auto head = [&](std::size_t size) {
        fit = std::min(size / length, rows.size());
        return std::span<std::uint8_t>(base, fit * length);
    };
    platform::ReadBuffer& rest = load_buffer();
    std::size_t got = 0;
    const std::string path = path_text(programdir, file);
    if (platform::read_regular_file(path.c_str(), head, got, rest)) {
        std::memset(static_cast<void*>(base), 0, fit * length);
        report_unread(path, file, report);
        if (report.issues.back().kind == LoadIssueKind::missing) create_empty(programdir, file, report);
        return std::nullopt;
    }
    const std::size_t size = got + rest.size();
    const std::size_t whole = size / length;
    const std::size_t loaded = std::min(whole, fit);
    // The bytes of a record cut short lie in the row after the last whole one.
    if (got > loaded * length) std::memset(base + loaded * length, 0, length);
    report.records[file] = whole;
    if (size % length != 0)
        report.issues.push_back({file, LoadIssueKind::partial_record,
                                 "ends inside record " + std::to_string(whole + 1) + "; that record was not loaded"});
    report_surplus(file, whole, loaded, "records", report);
    return loaded;
}

// Record r into rows[r - 1] while a further whole record fits; the count of
// rows filled, or nothing when the file is not read.
template <class R>
std::optional<std::size_t> load_rows(WorkingFile file, std::string_view programdir, std::span<R> rows,
                                     LoadReport& report) {
    if constexpr (rows_as_long<R>)
        if (layout_detail::copy_plan<R>().whole) return read_rows_in_place(file, programdir, rows, report);
    auto recs = open_records<R>(programdir, file, report);
    if (!recs) return std::nullopt;
    std::size_t n = std::min(recs->whole, rows.size());
    decode_all(recs->first(n, record_length<R>), rows.first(n));
    report_surplus(file, recs->whole, n, "records", report);
    return n;
}

// Counted files: record r into element r while a further whole record fits.
template <class R, int Upper>
int load_counted(WorkingFile file, std::string_view programdir, BoundedTable<R, Upper>& table, LoadReport& report) {
    return static_cast<int>(load_rows(file, programdir, table.elements().subspan(1), report).value_or(0));
}

// Fixed files: element e from record number(e); records beyond the file's end
// leave their elements as they were.
template <class R, class Element>
void load_fixed(WorkingFile file, std::string_view programdir, std::size_t records_read, LoadReport& report,
                Element&& element_of_record) {
    auto recs = open_records<R>(programdir, file, report);
    if (!recs) return;
    std::size_t n = std::min(recs->whole, records_read);
    for (std::size_t r = 1; r <= n; ++r) {
        R* target = element_of_record(static_cast<int>(r));
        if (target) decode(recs->file.template whole_record<record_length<R>>(r), *target);
    }
    report_surplus(file, recs->whole, records_read, "records", report);
}

void load_fueluse(std::string_view programdir, Tables& t, LoadReport& report) {
    // Record r is (unit (r - 1) / 13 + 1, month (r - 1) mod 13): the
    // elements in turn from (1, 0).
    auto n = load_rows(WorkingFile::fueluse, programdir, t.unitcoal.elements().subspan(13), report);
    if (!n) return;
    // The count is the number of whole units, also when the file holds less
    // than one unit: record 1 brings back the saved count, which must not
    // outlive the records it counted.
    t.set_lastunit(static_cast<int>(*n / 13));
}

template <int Upper>
void load_names(WorkingFile file, std::string_view programdir, NameList<Upper>& list, LoadReport& report) {
    auto bytes = read_bytes(programdir, file, report);
    if (!bytes) return;
    std::vector<std::string> lines =
        platform::split_lines(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    std::size_t n = std::min<std::size_t>(lines.size(), Upper);
    for (std::size_t k = 1; k <= n; ++k) list(k) = std::move(lines[k - 1]);
    set_name_count(list, static_cast<int>(n));
    report_surplus(file, lines.size(), n, "lines", report);
}

// A plain decimal of at most 15 digits, such as the census writes: "-12.5",
// ".4636411", "0". Its digits and its power of ten are both exact doubles,
// so their quotient is the correctly rounded value, as the full reader
// gives. No value for any other form.
std::optional<double> plain_decimal(std::string_view field) {
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = field.size() > 0 && field[0] == '-' ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0, fraction = -1;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '.' && fraction < 0) {
            fraction = 0;
        } else if (c >= '0' && c <= '9' && count < 15) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            if (fraction >= 0) ++fraction;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const double v = static_cast<double>(digits) / powers[fraction < 0 ? 0 : fraction];
    return field[0] == '-' ? -v : v;
}

// A number as the census writes it: optional sign, digits with or without a
// decimal point, an optional exponent. No value for anything else.
std::optional<double> census_number(std::string_view field) {
    if (std::optional<double> v = plain_decimal(field)) return v;
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A census cell index or count: a whole number rounded half to even, when it
// fits an Integer. The census writes them as plain digits, read directly.
std::optional<Integer> census_integer(std::string_view field) {
    if (!field.empty() && field.size() <= 4 &&
        std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int v = 0;
        for (char c : field) v = v * 10 + (c - '0');
        return static_cast<Integer>(v);
    }
    std::optional<double> v = census_number(field);
    if (!v) return std::nullopt;
    platform::Checked<std::int16_t> c = platform::cint(*v);
    if (c.overflow) return std::nullopt;
    return c.value;
}

// Stores one census entry when its numbers are sound and its cell lies in
// the census; false otherwise.
bool store_census_entry(Tables& t, const std::array<std::optional<Integer>, 5>& whole, std::optional<double> kg) {
    bool ok = kg && std::abs(*kg) <= 3.4e38;
    for (const auto& w : whole) ok = ok && w.has_value();
    if (!ok || !t.binmercury.in_bounds(*whole[0], *whole[1], *whole[2], *whole[3])) return false;
    t.bincount(*whole[0], *whole[1], *whole[2], *whole[3], 0) = *whole[4];
    t.binmercury(*whole[0], *whole[1], *whole[2], *whole[3]) = static_cast<Single>(*kg);
    return true;
}

// The census as it writes itself: every line five whole numbers of at most
// four digits and a number, parted by commas, with no blank, quote or empty
// line, each line ended by CR LF or LF (the last perhaps by the end). Stores
// the entries in turn; false at the first thing outside that form or an
// entry that is not stored, which the full reading then reports.
bool load_written_census(std::string_view text, Tables& t) {
    auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::array<std::optional<Integer>, 5> whole;
        for (auto& w : whole) {
            int v = 0;
            std::size_t start = pos;
            while (pos < text.size() && is_digit(text[pos]) && pos - start < 4) v = v * 10 + (text[pos++] - '0');
            if (pos == start || pos >= text.size() || text[pos] != ',') return false;
            ++pos;
            w = static_cast<Integer>(v);
        }
        std::size_t start = pos;
        while (pos < text.size() && (is_digit(text[pos]) || text[pos] == '.' || text[pos] == '-' || text[pos] == '+' ||
                                     text[pos] == 'e' || text[pos] == 'E'))
            ++pos;
        if (pos == start) return false;
        const std::string_view number = text.substr(start, pos - start);
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos++] != '\n') return false;
        if (!store_census_entry(t, whole, census_number(number))) return false;
    }
    return true;
}

void load_census(std::string_view programdir, Tables& t, LoadReport& report) {
    auto bytes = read_bytes(programdir, WorkingFile::binnumber, report);
    if (!bytes) return;
    // The entries read again from the start store the same cells alike.
    if (load_written_census(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), t)) return;
    // Fields are taken as text and checked here, so a garbled number is
    // reported instead of reading as 0.
    platform::CommaReader reader(std::string(bytes->begin(), bytes->end()));
    std::size_t g = 0;
    std::size_t leftover = 0;
    for (;; ++g) {
        std::array<std::string_view, 6> fields;
        std::size_t got = 0;
        while (got < 6 && reader.text_view(fields[got])) ++got;
        if (got < 6) {
            leftover = got;
            break;
        }
        std::array<std::optional<Integer>, 5> whole;
        for (std::size_t k = 0; k < 5; ++k) whole[k] = census_integer(fields[k]);
        if (!store_census_entry(t, whole, census_number(fields[5]))) {
            report.issues.push_back({WorkingFile::binnumber, LoadIssueKind::bad_line,
                                     "census entry " + std::to_string(g + 1) +
                                         " has a garbled number or a cell outside the census; skipped"});
        }
    }
    if (leftover != 0)
        report.issues.push_back({WorkingFile::binnumber, LoadIssueKind::bad_line,
                                 "ends inside census entry " + std::to_string(g + 1) + "; that entry was skipped"});
}

// ---- writing -------------------------------------------------------------

std::string as_text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Record r of a file being built; RecordBuilder zero-fills records skipped over.
template <class R>
void put(platform::RecordBuilder& out, int r, const R& rec) {
    encode(rec, out.record(static_cast<std::size_t>(r)));
}

template <class R, int Upper>
std::string counted_bytes(const BoundedTable<R, Upper>& table, int count) {
    platform::RecordBuilder out(record_length<R>);
    for (int r = 1; r <= count; ++r) put(out, r, table(r));
    return as_text(out.bytes());
}

template <int Upper>
std::string names_text(const NameList<Upper>& list) {
    platform::TextOutput out;
    int n = name_count(list);
    for (int k = 1; k <= n; ++k) out.print(list(k));
    return out.text();
}

std::string census_text(const Tables& t) {
    platform::TextOutput out;
    for (int a = 0; a <= kCensusFuelSlots; ++a)
        for (int b = 0; b <= kCensusBoilers; ++b)
            for (int c = 0; c <= kCensusPms; ++c)
                for (int d = 0; d <= kCensusSo2s; ++d) {
                    Integer count = t.bincount(a, b, c, d, 0);
                    Single kg = t.binmercury(a, b, c, d);
                    if (kg > 0 || count > 0) out.write({a, b, c, d, count, kg});
                }
    return out.text();
}

}  // namespace

void preset_idfuel(Tables& t) {
    // Element 0 is blank as well, so a fuel code whose first part is 0 names
    // only its second fuel.
    for (int k = 0; k <= 100; ++k) {
        t.idfuel(k).fuelindex = static_cast<Byte>(k);
        t.idfuel(k).name = "";
    }
}

LoadReport load_file(WorkingFile file, std::string_view dir, Tables& t) {
    LoadReport report;
    switch (file) {
        case WorkingFile::idfuel:
            preset_idfuel(t);
            load_fixed<idfuelrec>(file, dir, 100, report, [&](int r) { return &t.idfuel(r); });
            break;
        case WorkingFile::binnumber: load_census(dir, t, report); break;
        case WorkingFile::partfactors1:
            load_fixed<partfactors1rec>(file, dir, 51, report, [&](int r) { return &t.partfactors1(r); });
            break;
        case WorkingFile::partfactors2:
            load_fixed<partfactors2rec>(file, dir, 13, report, [&](int r) { return &t.partfactors2(r); });
            break;
        case WorkingFile::coalsupply: t.set_coalsupply_count(load_counted(file, dir, t.coalsupply, report)); break;
        case WorkingFile::idplant: (void)load_counted(file, dir, t.idplant, report); break;
        case WorkingFile::idunit: (void)load_counted(file, dir, t.idunit, report); break;
        case WorkingFile::unit: t.set_unit_count(load_counted(file, dir, t.unitc, report)); break;
        case WorkingFile::plant: t.set_plant_count(load_counted(file, dir, t.plant, report)); break;
        case WorkingFile::meas: t.set_meas_count(load_counted(file, dir, t.meas, report)); break;
        case WorkingFile::owner: t.set_owner_count(load_counted(file, dir, t.owner, report)); break;
        case WorkingFile::operator_: t.set_operator_count(load_counted(file, dir, t.operator_, report)); break;
        case WorkingFile::test: t.set_test_count(load_counted(file, dir, t.test, report)); break;
        case WorkingFile::bins:
            load_fixed<binindexrec>(file, dir, 301, report, [&](int r) { return &t.binindex(r - 1); });
            break;
        case WorkingFile::fueluse: load_fueluse(dir, t, report); break;
        case WorkingFile::boiler: load_names(file, dir, t.boilers, report); break;
        case WorkingFile::pm: load_names(file, dir, t.pms, report); break;
        case WorkingFile::scrub: load_names(file, dir, t.scrubs, report); break;
        case WorkingFile::nox: load_names(file, dir, t.noxs, report); break;
        case WorkingFile::emfactor:
            // record 3i + j - 2 = element (i, j)
            load_fixed<emfactorrec>(file, dir, 90, report,
                                    [&](int r) { return &t.emfactor((r + 2) / 3, (r + 2) % 3); });
            break;
        case WorkingFile::emfactorf:
            // record 30f + i + 1 = element (f, i); record 1 carries no data
            load_fixed<emfactorrec>(file, dir, 361, report, [&](int r) {
                return r < 2 ? nullptr : &t.emfactorf((r - 2) / 30, (r - 2) % 30 + 1);
            });
            break;
        case WorkingFile::emfactorfs:
            // record 20f + s + 1 = element (f, s); record 1 carries no data
            load_fixed<emfactorrec>(file, dir, 241, report, [&](int r) {
                return r < 2 ? nullptr : &t.emfactorfs((r - 2) / 20, (r - 2) % 20 + 1);
            });
            break;
    }
    return report;
}

std::vector<std::span<const std::byte>> load_storage(const Tables& t) {
    platform::ReadBuffer& buffer = load_buffer();
    buffer.room(1, 0);  // its first storage when it has none; what it holds stays
    std::vector<std::span<const std::byte>> storage{std::as_bytes(buffer.storage())};
    auto add = [&storage](const auto&... table) { (storage.push_back(std::as_bytes(table.elements())), ...); };
    add(t.idfuel, t.partfactors1, t.coalsupply, t.partfactors2, t.idplant, t.idunit, t.unitc, t.plant, t.meas, t.owner,
        t.operator_, t.binindex, t.unitcoal, t.test, t.emfactor, t.emfactorf, t.emfactorfs);
    return storage;
}

LoadReport load_all(std::string_view programdir, Tables& tables) {
    LoadReport report;
    for (WorkingFile f : load_order) report.append(load_file(f, programdir, tables));
    return report;
}

std::string file_bytes(WorkingFile file, const Tables& t) {
    static_assert(record_length<binindexrec> == 57 && record_length<emfactorrec> == 57);
    platform::RecordBuilder out(57);
    switch (file) {
        case WorkingFile::idfuel: return counted_bytes(t.idfuel, 100);
        case WorkingFile::partfactors1: return counted_bytes(t.partfactors1, 51);
        case WorkingFile::partfactors2: return counted_bytes(t.partfactors2, 13);
        case WorkingFile::coalsupply: return counted_bytes(t.coalsupply, t.coalsupply_count());
        case WorkingFile::idplant: return counted_bytes(t.idplant, t.plant_count());
        case WorkingFile::idunit: return counted_bytes(t.idunit, t.unit_count());
        case WorkingFile::unit: return counted_bytes(t.unitc, t.unit_count());
        case WorkingFile::plant: return counted_bytes(t.plant, t.plant_count());
        case WorkingFile::meas: return counted_bytes(t.meas, t.meas_count());
        case WorkingFile::owner: return counted_bytes(t.owner, t.owner_count());
        case WorkingFile::operator_: return counted_bytes(t.operator_, t.operator_count());
        case WorkingFile::test: return counted_bytes(t.test, t.test_count());
        case WorkingFile::fueluse: {
            platform::RecordBuilder fuel(record_length<unitcoalrec>);
            for (int u = 1; u <= t.lastunit(); ++u)
                for (int m = 0; m <= kMonths; ++m) put(fuel, fueluse_record(u, m), t.unitcoal(u, m));
            return as_text(fuel.bytes());
        }
        case WorkingFile::boiler: return names_text(t.boilers);
        case WorkingFile::pm: return names_text(t.pms);
        case WorkingFile::scrub: return names_text(t.scrubs);
        case WorkingFile::nox: return names_text(t.noxs);
        case WorkingFile::binnumber: return census_text(t);
        // The last four are 57-byte records.
        case WorkingFile::bins:
            for (int e = 0; e <= kBinRows; ++e) put(out, bins_record(e), t.binindex(e));
            break;
        case WorkingFile::emfactor:
            for (int i = 1; i <= kCategories; ++i)
                for (int j = 0; j <= 2; ++j) put(out, emfactor_record(i, j), t.emfactor(i, j));
            break;
        case WorkingFile::emfactorf:
            // Record 1 carries no data and is written as zero bytes.
            for (int f = 0; f <= kFuelNumbers; ++f)
                for (int i = 1; i <= kCategories; ++i) put(out, emfactorf_record(f, i), t.emfactorf(f, i));
            break;
        case WorkingFile::emfactorfs:
            for (int f = 0; f <= kFuelNumbers; ++f)
                for (int s = 1; s <= kCoalClasses; ++s) put(out, emfactorfs_record(f, s), t.emfactorfs(f, s));
            break;
    }
    return as_text(out.bytes());
}

platform::IoStatus save_file(WorkingFile file, std::string_view programdir, const Tables& tables) {
    return platform::atomic_save(path_of(programdir, file), file_bytes(file, tables));
}

platform::SetSaveResult cmdsaveallupdate(std::string_view programdir, const Tables& tables,
                                         platform::FileSystem& files) {
    // One set: a folder never holds new files beside old ones, so a plant
    // renamed in the new data has one name in every file.
    std::vector<platform::FileToSave> set;
    set.reserve(save_order.size());
    for (WorkingFile f : save_order) set.push_back({path_of(programdir, f), file_bytes(f, tables)});
    return platform::save_as_one(files, set);
}

std::vector<LoadIssue> disagreements(const LoadReport& loaded) {
    std::vector<LoadIssue> out;
    auto held = [&](WorkingFile f) -> std::optional<std::size_t> {
        auto it = loaded.records.find(f);
        if (it == loaded.records.end()) return std::nullopt;
        return it->second;
    };
    auto pair = [&](WorkingFile counted, std::string_view what, WorkingFile ids, std::string_view id_what) {
        auto a = held(counted), b = held(ids);
        if (a && b && *a != *b)
            out.push_back({ids, LoadIssueKind::disagrees,
                           "holds " + std::to_string(*b) + " " + std::string(id_what) + ", but " +
                               std::string(file_name(counted)) + " holds " + std::to_string(*a) + " " +
                               std::string(what)});
    };
    pair(WorkingFile::plant, "plants", WorkingFile::idplant, "plant identifications");
    pair(WorkingFile::unit, "units", WorkingFile::idunit, "unit identifications");
    if (auto f = held(WorkingFile::fueluse)) {
        if (*f % 13 != 0)
            out.push_back({WorkingFile::fueluse, LoadIssueKind::disagrees,
                           "ends inside the 13 months of unit " + std::to_string(*f / 13 + 1) + " (" +
                               std::to_string(*f % 13) + " of its records)"});
        if (auto u = held(WorkingFile::unit); u && *f / 13 > *u)
            out.push_back({WorkingFile::fueluse, LoadIssueKind::disagrees,
                           "holds the fuel use of " + std::to_string(*f / 13) + " units, but unit.dat holds " +
                               std::to_string(*u) + " units"});
    }
    return out;
}

namespace {

bool blank_text(std::string_view s) {
    return s.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// The highest element above `count` that holds something, or `count`.
template <class Table, class Holds>
int highest_held(const Table& table, int count, Holds holds) {
    for (int i = Table::upper[0]; i > count; --i)
        if (holds(table(i))) return i;
    return count;
}

}  // namespace

std::vector<std::string> save_would_drop(const Tables& t) {
    std::vector<std::string> out;
    auto drops = [&](WorkingFile f, int count, int highest, std::string_view what, std::string_view counted_by) {
        if (highest > count)
            out.push_back(std::string(file_name(f)) + " would keep " + std::to_string(std::max(count, 0)) + " of the " +
                          std::to_string(highest) + " " + std::string(what) + " in memory (" + std::string(counted_by) +
                          ")");
    };
    const int plants = t.plant_count(), units = t.unit_count(), last = t.lastunit();
    drops(WorkingFile::idplant, plants,
          highest_held(t.idplant, plants,
                       [](const idplantrec& r) {
                           for (auto u : r.units)
                               if (u != 0) return true;
                           return !blank_text(r.pfcode.view());
                       }),
          "plant identifications", "the plant count of plant.dat");
    drops(WorkingFile::idunit, units,
          highest_held(t.idunit, units,
                       [](const idunitrec& r) { return r.plantno != 0 || !blank_text(r.unitname.view()); }),
          "unit identifications", "the unit count of unit.dat");
    int highest_use = last;
    for (int u = decltype(t.unitcoal)::upper[0]; u > last && highest_use == last; --u)
        for (int m = 0; m <= kMonths; ++m) {
            const unitcoalrec& r = t.unitcoal(u, m);
            for (std::size_t s = 1; s <= 4; ++s)
                if (r.fuel[s] != 0 || r.burn[s] != 0) highest_use = u;
        }
    drops(WorkingFile::fueluse, last, highest_use, "units with fuel use", "the whole units that fueluse.dat held");
    return out;
}

void cmderase(Tables& t) {
    t.unitc.reset();
    t.plant.reset();
    t.operator_.reset();
    t.owner.reset();
    t.emfactor.reset();
    t.emfactorf.reset();
    t.unitcoal.reset();
    t.meas.reset();
    t.idfuel.reset();
    t.idunit.reset();
    t.idplant.reset();
    t.pms.reset();
    t.scrubs.reset();
    t.noxs.reset();
    t.boilers.reset();
    // Unused entries get blank names, which the code registry takes as free.
    // (The plant identifications from 501 on keep their NUL names.)
    for (int k = 0; k <= kPlants; ++k) {
        t.owner(k).name = "";
        t.operator_(k).name = "";
        t.plant(k).name = "";
        t.idplant(k).name = "";
    }
    for (int k = 0; k <= kUnits; ++k) t.idunit(k).unitname = "";
    for (int k = 0; k <= kFuels; ++k) t.idfuel(k).name = "";
    for (int i = 1; i <= kCategories; ++i)
        for (int j = 0; j <= 2; ++j) t.emfactor(i, j).efname = "";
}

}  // namespace database

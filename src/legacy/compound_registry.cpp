/*
 * Keeps compounds under one number in three places: entry k - 1 of List1, slot k of the registry's
 * table and record k of compound.dat. Single additions and changes pass through store, which
 * undoes its work in the list and the table when write_compound cannot get the record into the
 * file. The two imports read a whole export first and check compound.dat before they change
 * anything; cmdemisf rebuilds the list and saves at the end, while cmdcompdtype writes record by
 * record. A write failure kept in registry.writes blocks further single writes until that state is
 * reset.
 */
#include "legacy/compound_registry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "legacy/fixed_columns.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace legacy {
namespace {

constexpr std::size_t emisdata_buffer = 1250;
constexpr std::size_t compounds_buffer = 250;

// The last list entry (1-based) equal to the name, 0 when none is.
int find_compound(const platform::ListBox& List1, std::string_view name) {
    int found = 0;
    // List entries count from 0 and slots from 1, so entry j stands for slot j + 1. The comparison
    // is exact, so callers trim the name first.
    for (int j = 0; j < List1.list_count(); ++j)
        if (List1.list(j) == name) found = j + 1;
    return found;
}

// Puts the name into slot k; a slot that held another name starts afresh.
void take_slot(compoundrec& slot, std::string_view name) {
    // A slot with the same name keeps its other fields, so a compound that returns to its old
    // number after List1 was cleared does not lose its type.
    if (platform::rtrim(slot.compname.view()) != name) slot = compoundrec{};
    slot.compname = name;
}

// Registers a new name in List1 and the table without writing the file;
// 0 (with an error-log line) when the table is full.
int register_name(CompoundRegistry& registry, platform::ListBox& List1, std::string_view name,
                  database::ErrorLog& log) {
    // The next number follows from the list's length: three entries make the new compound number
    // 4. An entry added to List1 by another way would shift this numbering.
    const int k = List1.list_count() + 1;
    if (k > compound_limit) {
        log.errorlog("compound " + std::string(name) + " not registered: the compound list holds " +
                     std::to_string(compound_limit) + " compounds");
        return 0;
    }
    take_slot(registry.compound(k), name);
    List1.add_item(name);
    return k;
}

// A line cut by its buffer is noted, whatever becomes of it then.
void log_cut_line(database::ImportResult& result, database::ErrorLog& log, std::string_view path, int file_line,
                  std::size_t width) {
    ++result.noted;
    log.errorlog(database::line_problem(path, file_line,
                                        "longer than " + std::to_string(width) + " characters; read up to there"));
}

// Returns an optional so that parseemisline can pass it on as its own result; it always holds a
// text, which is why cmdcompdtype can dereference it directly.
std::optional<std::string> integer_overflow(int first, int last) {
    return "the number in columns " + std::to_string(first) + "-" + std::to_string(last) + " does not fit an Integer";
}

}  // namespace

std::filesystem::path CompoundRegistry::compound_file() const {
    return platform::join_path(programdir, "compound.dat");
}

bool compound_file_usable(const CompoundRegistry& registry, database::ImportResult& result, database::ErrorLog& log) {
    std::string bytes;
    // The bytes are dropped; the read serves only to find out, before an import changes the table
    // or the list, whether the file can be read.
    platform::IoStatus error = read_existing(registry.compound_file(), bytes);
    if (!error) return true;
    log.errorlog("cannot read " + error->message());
    result.file_error = std::move(error);
    return false;
}

bool stopped_by_failure(CompoundRegistry& registry, std::string_view file, int file_line) {
    if (!registry.writes.failure) return false;
    registry.writes.stopped_file = std::string(file);
    registry.writes.stopped_line = file_line;
    return true;
}

bool write_compound(CompoundRegistry& registry, int k) {
    CompoundWrites& writes = registry.writes;
    // After one failure every later write is refused, so the recorded failure stays the first one.
    if (writes.failure) return false;
    platform::IoStatus saved =
        write_record(registry.compound_file(), static_cast<std::size_t>(k), registry.compound(k));
    // A status can report an error and still have replaced set; the record then counts as being in
    // the file, and the caller must not undo it.
    const bool in_file = !saved || saved->replaced;
    if (in_file && std::find(writes.written.begin(), writes.written.end(), k) == writes.written.end())
        writes.written.push_back(k);
    if (saved) {
        // The flag is copied before the status is moved from.
        writes.failed_record_saved = saved->replaced;
        writes.failure = std::move(saved);
    }
    return in_file;
}

namespace {

// Finds or registers the name and writes its element when `change` asks
// for it or the name is new; a record that does not reach the file is
// undone in the table and the list.
int store(CompoundRegistry& registry, platform::ListBox& List1, std::string_view name, database::ErrorLog& log,
          const std::function<void(compoundrec&)>* change) {
    const std::string trimmed = platform::rtrim(name);
    int k = find_compound(List1, trimmed);
    const bool added = k == 0;
    if (!added && !change) return k;
    // A new name is refused here, before the list or table is touched. A change to a known name
    // goes on to write_compound, which refuses it, and is then undone below.
    if (added && registry.writes.failure) return 0;
    const int slot = added ? List1.list_count() + 1 : k;
    // The copy must be taken before register_name, which may clear the slot. With a full list the
    // slot lies one past the limit, so the table is not read.
    const compoundrec before = slot <= compound_limit ? registry.compound(slot) : compoundrec{};
    if (added && (k = register_name(registry, List1, trimmed, log)) == 0) return 0;
    if (change) (*change)(registry.compound(k));
    if (write_compound(registry, k)) return k;
    registry.compound(k) = before;
    // The new entry is the last one, so removing it shifts no other number: compound 4 goes as
    // entry 3.
    if (added) List1.remove_item(k - 1);
    return 0;
}

}  // namespace

int addcompound(CompoundRegistry& registry, platform::ListBox& List1, std::string_view name, database::ErrorLog& log) {
    return store(registry, List1, name, log, nullptr);
}

int store_compound(CompoundRegistry& registry, platform::ListBox& List1, std::string_view name, database::ErrorLog& log,
                   const std::function<void(compoundrec&)>& change) {
    return store(registry, List1, name, log, &change);
}

std::optional<std::string> parseemisline(CompoundRegistry& registry, std::string_view line, int n) {
    // Works on a copy that is stored only after all four numbers have passed, so a rejected line
    // leaves record n as it was.
    emisfrec work = registry.emisf(n);
    const auto spare1 = column_integer(line, 21, 28);
    if (!spare1) return integer_overflow(21, 28);
    const double factor = column_number(line, 69, 82);
    // The size is tested while the factor is still a double, because converting a value beyond the
    // float range has no defined result.
    if (std::fabs(factor) > std::numeric_limits<float>::max())
        return std::string("the factor in columns 69-82 does not fit a Single");
    const auto devno = column_integer(line, 83, 90);
    if (!devno) return integer_overflow(83, 90);
    const auto compno = column_integer(line, 91, 98);
    if (!compno) return integer_overflow(91, 98);
    work.devname = column_text(line, 1, 20);
    work.spare1 = *spare1;
    work.compname = column_text(line, 29, 68);
    work.factor = static_cast<Single>(factor);
    work.devno = *devno;
    work.compno = *compno;
    registry.emisf(n) = work;
    return std::nullopt;
}

EmisfLoad cmdemisf(CompoundRegistry& registry, platform::ListBox& List1, platform::ListBox& List2,
                   database::ErrorLog& log) {
    EmisfLoad load;
    const std::string path = database::export_path(registry.programdir, "EMISDATA.prn");
    const auto lines = database::read_export(path, log, load.result);
    if (!lines || !compound_file_usable(registry, load.result, log)) return load;

    for (std::size_t i = 1; i < lines->lines.size(); ++i) {
        const int file_line = static_cast<int>(i) + 1;
        ++load.result.lines;
        const BufferedLine buffered = buffered_line(lines->lines[i], emisdata_buffer);
        if (buffered.cut) log_cut_line(load.result, log, path, file_line, emisdata_buffer);
        // The loop goes on when the table is full, so each line left over is still counted and
        // logged.
        if (load.count == emisf_limit) {
            database::skip_line(load.result, log, path, file_line,
                                "the table holds " + std::to_string(emisf_limit) + " records");
            continue;
        }
        // The count moves on only after a good line, so a rejected line leaves no gap and the next
        // one takes the same record number.
        if (auto problem = parseemisline(registry, buffered.text, load.count + 1)) {
            database::skip_line(load.result, log, path, file_line, *problem);
            continue;
        }
        ++load.count;
        ++load.result.stored;
    }

    // Cleared only now, so the early return above leaves both lists as the user last saw them.
    List1.clear();
    List2.clear();
    List2.add_item("No Controls");
    for (int i = 1; i <= load.count; ++i) {
        emisfrec& rec = registry.emisf(i);
        const std::string name = platform::rtrim(rec.compname.view());
        int compno = find_compound(List1, name);
        if (compno == 0) compno = register_name(registry, List1, name, log);
        // The number read from the export is replaced by the position in List1: names A, B, A get
        // 1, 2, 1. A name that found the table full gets 0.
        rec.compno = static_cast<Integer>(compno);
    }

    std::vector<compoundrec> compounds;
    for (int k = 1; k <= List1.list_count(); ++k) compounds.push_back(registry.compound(k));
    platform::IoStatus saved = write_records<compoundrec>(registry.compound_file(), compounds, true);
    load.compounds_saved = !saved || saved->replaced;
    // The factor records refer to compounds by number, so they are written only when the compound
    // file was saved without any error; otherwise that first error is the one reported.
    if (!saved) {
        std::vector<emisfrec> records;
        for (int i = 1; i <= load.count; ++i) records.push_back(registry.emisf(i));
        saved = write_records<emisfrec>(platform::join_path(registry.programdir, "emisf.dat"), records, false);
        load.factors_saved = !saved || saved->replaced;
    }
    load.save_error = std::move(saved);

    // Goes by device number, not record order, and takes the name from the first record that has
    // it: devno values 5, 2, 5 add two entries, that of device 2 first.
    for (int d = 1; d <= 100; ++d) {
        for (int i = 1; i <= load.count; ++i) {
            if (registry.emisf(i).devno == d) {
                List2.add_item(registry.emisf(i).devname.view());
                break;
            }
        }
    }
    return load;
}

database::ImportResult cmdcompdtype(CompoundRegistry& registry, platform::ListBox& List1, std::string_view datadir,
                                    database::ErrorLog& log) {
    database::ImportResult result;
    const std::string path = database::export_path(datadir, "compounds.prn");
    const auto lines = database::read_export(path, log, result);
    if (!lines || !compound_file_usable(registry, result, log)) return result;
    // Without this reset, a failure left from an earlier run would make each write of this import
    // fail.
    registry.writes = {};
    for (std::size_t i = 0; i < lines->lines.size(); ++i) {
        const int file_line = static_cast<int>(i) + 1;
        ++result.lines;
        const BufferedLine buffered = buffered_line(lines->lines[i], compounds_buffer);
        if (buffered.cut) log_cut_line(result, log, path, file_line, compounds_buffer);
        const auto type = column_integer(buffered.text, 41, 48);
        if (!type) {
            database::skip_line(result, log, path, file_line, *integer_overflow(41, 48));
            continue;
        }
        // Each record is written as its line is read, so the lines before a failure stay stored.
        // The result is 0 when the list is full or the record did not reach the file.
        const int k = store_compound(registry, List1, column_text(buffered.text, 1, 40), log,
                                     [&](compoundrec& c) { c.comptype = *type; });
        if (k > 0) ++result.stored;
        // Tested after the count, so a record that reached the file in spite of the reported error
        // is still counted before the import stops.
        if (stopped_by_failure(registry, path, file_line)) break;
    }
    return result;
}

std::string no_emission_data_set(int emisset) {
    return "There is no emission data set " + std::to_string(emisset) + ".";
}

EmisfRead loademisf(CompoundRegistry& registry, int emisset) {
    EmisfRead read;
    if (emisset != 1 && emisset != 2) {
        read.message = no_emission_data_set(emisset);
        return read;
    }
    const std::string name = emisset == 1 ? "emisf.dat" : "emisf2.dat";
    const std::vector<emisfrec> records =
        read_records<emisfrec>(platform::join_path(registry.programdir, name), emisf_limit);
    // Only the first read.count records are replaced; those above keep their earlier content, so
    // callers must go by the count.
    for (std::size_t i = 0; i < records.size(); ++i) registry.emisf(static_cast<int>(i) + 1) = records[i];
    read.count = static_cast<int>(records.size());
    return read;
}

}  // namespace legacy

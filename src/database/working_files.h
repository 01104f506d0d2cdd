#pragma once
// The working files: the unit database as it lives between runs in the
// program folder. Loading reads one file at a time in the start-up order, so
// the start-up can show its progress texts between files; it never writes a
// file. Saving writes every file atomically in a fixed order; erasing clears
// the tables in memory only.

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"
#include "platform/file_system.h"
#include "platform/io_error.h"

namespace database {

enum class WorkingFile {
    idfuel,
    binnumber,
    partfactors1,
    coalsupply,
    partfactors2,
    idplant,
    idunit,
    unit,
    plant,
    meas,
    owner,
    operator_,
    bins,
    fueluse,
    boiler,
    pm,
    scrub,
    nox,
    test,
    emfactor,
    emfactorf,
    emfactorfs,
};

// The file name in the program folder, such as "unit.dat" for WorkingFile::unit.
[[nodiscard]] std::string_view file_name(WorkingFile file);

// The start-up reads all 22 files in this order.
inline constexpr std::array<WorkingFile, 22> load_order{
    WorkingFile::idfuel,       WorkingFile::binnumber,  WorkingFile::partfactors1, WorkingFile::coalsupply,
    WorkingFile::partfactors2, WorkingFile::idplant,    WorkingFile::idunit,       WorkingFile::unit,
    WorkingFile::plant,        WorkingFile::meas,       WorkingFile::owner,        WorkingFile::operator_,
    WorkingFile::bins,         WorkingFile::fueluse,    WorkingFile::boiler,       WorkingFile::pm,
    WorkingFile::scrub,        WorkingFile::nox,        WorkingFile::test,         WorkingFile::emfactor,
    WorkingFile::emfactorf,    WorkingFile::emfactorfs,
};

// The save writes these 20 files in this order; the two method-2 files are
// written only by the method-2 import.
inline constexpr std::array<WorkingFile, 20> save_order{
    WorkingFile::idplant, WorkingFile::idunit,    WorkingFile::idfuel,     WorkingFile::meas,
    WorkingFile::owner,   WorkingFile::operator_, WorkingFile::coalsupply, WorkingFile::unit,
    WorkingFile::plant,   WorkingFile::fueluse,   WorkingFile::boiler,     WorkingFile::pm,
    WorkingFile::scrub,   WorkingFile::nox,       WorkingFile::binnumber,  WorkingFile::bins,
    WorkingFile::test,    WorkingFile::emfactor,  WorkingFile::emfactorf,  WorkingFile::emfactorfs,
};

// Record numbers (from 1) of the table elements in their files.
[[nodiscard]] constexpr int bins_record(int element) { return element + 1; }
[[nodiscard]] constexpr int fueluse_record(int unit, int month) { return 13 * (unit - 1) + month + 1; }
[[nodiscard]] constexpr int emfactor_record(int category, int group) { return 3 * category + group - 2; }
[[nodiscard]] constexpr int emfactorf_record(int fuel, int category) { return 30 * fuel + category + 1; }
[[nodiscard]] constexpr int emfactorfs_record(int fuel, int cls) { return 20 * fuel + cls + 1; }

enum class LoadIssueKind {
    missing,           // the file is not there; its tables stay as they were, and a
                       // record file is created empty
    unreadable,        // the file is there but cannot be read; a record file that
                       // fails part-way leaves the rows it was to fill at their
                       // start values
    partial_record,    // the file ends inside a record, which is not loaded
    too_many_records,  // more records or lines than the table holds; the rest is not loaded
    bad_line,          // a census line with an out-of-range cell or a garbled number, skipped
    disagrees,         // the file's count disagrees with the file it goes with
};

struct LoadIssue {
    WorkingFile file;
    LoadIssueKind kind;
    std::string detail;  // what was loaded or left out, in plain words

    // True when something the file holds did not reach the tables.
    [[nodiscard]] bool lost_data() const { return kind != LoadIssueKind::missing; }
    // "meas.dat: " followed by the detail.
    [[nodiscard]] std::string message() const;
};

struct LoadReport {
    std::vector<LoadIssue> issues;
    // The whole records each record file held, for the files that were there.
    std::map<WorkingFile, std::size_t> records;

    [[nodiscard]] bool clean() const { return issues.empty(); }
    // The issues where data was left out (a missing file loses nothing).
    [[nodiscard]] std::vector<LoadIssue> lost() const;
    void append(const LoadReport& other) {
        issues.insert(issues.end(), other.issues.begin(), other.issues.end());
        records.insert(other.records.begin(), other.records.end());
    }
};

// Loads one working file from `programdir` (ending with a separator) into its
// tables and sets its count. Whole records are read as far as the file goes;
// what lies beyond the table's bounds, a trailing partial record and garbled
// census lines are left out and named in the report.
[[nodiscard]] LoadReport load_file(WorkingFile file, std::string_view programdir, Tables& tables);
// The storage that loading the working files on this thread fills: the
// load's read buffer, taken here at its first size if it was not yet, then
// every table of plain records in load order. The census tables, of which a
// load writes scattered cells only, are not among them. Giving these their
// pages beforehand (platform::populate_pages) changes no byte, so it may
// run on another thread while the load does.
[[nodiscard]] std::vector<std::span<const std::byte>> load_storage(const Tables& tables);
// All 22 files in load order.
[[nodiscard]] LoadReport load_all(std::string_view programdir, Tables& tables);

// The files of a loaded set whose counts disagree, one issue each: plant.dat
// and idplant.dat must hold as many records, unit.dat and idunit.dat too,
// and fueluse.dat 13 records a unit for no more units than unit.dat holds.
// Only files that were there are compared.
[[nodiscard]] std::vector<LoadIssue> disagreements(const LoadReport& loaded);

// What a save would leave out of the tables in memory: plant identifications
// above the plant count, unit identifications above the unit count and fuel
// use of units above the last unit counted, as a set that disagreed at load
// holds them. One line for each file that would shrink; none after an
// import, which rebuilds the tables to their counts.
[[nodiscard]] std::vector<std::string> save_would_drop(const Tables& tables);

// The bytes `file` would be saved with; tables are not changed.
[[nodiscard]] std::string file_bytes(WorkingFile file, const Tables& tables);
// Writes one working file atomically: the old file stays whole on failure.
[[nodiscard]] platform::IoStatus save_file(WorkingFile file, std::string_view programdir, const Tables& tables);

// "Save update of processed files in set": saves the 20 files in save order
// as one set (platform::save_as_one), through a journal and under the
// program folder's lock: every file is written to a temporary first, and
// only when all are written are they renamed into place and the folder
// flushed. The outcome says truly what the folder holds, and the error
// names the file that failed.
[[nodiscard]] platform::SetSaveResult cmdsaveallupdate(std::string_view programdir, const Tables& tables,
                                                       platform::FileSystem& files = platform::local_files());

// "Erase all data": empties the tables that the imports refill and blanks
// their name fields so the code registry can register into them. Leaves the
// coal suppliers, the bin table, the test runs, emfactorfs, the census and the
// method-2 tables alone, and touches no file.
void cmderase(Tables& tables);

// The fuel names before idfuel.dat is read: element k gets fuelindex k and a
// name of blanks, element 0 included, so a missing file leaves empty names.
void preset_idfuel(Tables& tables);

}  // namespace database

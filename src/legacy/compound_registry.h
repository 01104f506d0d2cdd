#pragma once
// The compound registry of the compound model: the hidden compound list
// (the main window's List1, entry n being compound n), the table `compound`
// mirrored by compound.dat, the emission-factor records `emisf` read from
// EMISDATA.prn into emisf.dat, and the control-device list (List2).
//
// compound.dat always lives in the program folder, whichever command writes
// it, and every write of it replaces the file atomically. A compound.dat
// that is there but cannot be read is never taken for empty: a command that
// writes it refuses to start. A slot that a different name takes starts
// afresh: its concentration, spare bytes and type go back to 0; a slot that
// keeps its name keeps them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/bounded_table.h"
#include "database/error_log.h"
#include "database/raw_export.h"
#include "legacy/records.h"
#include "platform/io_error.h"
#include "platform/list_box.h"

namespace legacy {

inline constexpr int compound_limit = 300;  // compounds 1 to 300
inline constexpr int emisf_limit = 3000;    // EMISDATA.prn data lines 1 to 3000

// What a command has written of compound.dat record by record; each such
// command starts it afresh. Once a write fails nothing more is written and
// the command takes no further line, so the file keeps its earlier contents
// but for the records in `written`; the caller says so.
struct CompoundWrites {
    std::vector<int> written;  // the records written, each once, in the order first written
    platform::IoStatus failure;
    // The failed write's record is in the file all the same (only the flush
    // of the folder failed), and its line was taken.
    bool failed_record_saved = false;
    // The input file and the line at which the failure stopped the command.
    std::string stopped_file;
    int stopped_line = 0;
};

struct CompoundRegistry {
    database::BoundedTable<compoundrec, compound_limit> compound;  // element 0 is not used
    database::BoundedTable<emisfrec, emisf_limit> emisf;           // element 0 is not used
    // The program folder, which holds compound.dat, emisf.dat and emisf2.dat.
    std::string programdir;
    CompoundWrites writes;

    [[nodiscard]] std::filesystem::path compound_file() const;
};

// True when compound.dat can take a command's records: it is readable, or
// nothing has its name. Otherwise its error goes into result.file_error and
// the log, and the command must change nothing.
[[nodiscard]] bool compound_file_usable(const CompoundRegistry& registry, database::ImportResult& result,
                                        database::ErrorLog& log);

// True after a failed write of compound.dat; notes the line of the input
// file at which the command then stops.
[[nodiscard]] bool stopped_by_failure(CompoundRegistry& registry, std::string_view file, int file_line);

// Writes compound(k) as record k of compound.dat unless an earlier write
// failed; a failure is kept in `writes`. True when the file holds the record.
bool write_compound(CompoundRegistry& registry, int k);

// Returns the compound number of the name without its trailing blanks,
// registering a new name (exact, case-sensitive comparison; the last equal
// entry wins): it joins List1, takes the next element of `compound` and is
// written as that record of compound.dat. A 301st name is not registered:
// the result is 0 and an error-log line says so. A new name whose record
// cannot be written is not registered either (result 0), so the list and
// the table never hold a compound that the file lacks.
[[nodiscard]] int addcompound(CompoundRegistry& registry, platform::ListBox& List1, std::string_view name,
                              database::ErrorLog& log);

// As addcompound, then `change` is applied to the compound's element and the
// element is written, once, as its record; when that write fails, the change
// and a new registration are undone and the result is 0.
[[nodiscard]] int store_compound(CompoundRegistry& registry, platform::ListBox& List1, std::string_view name,
                                 database::ErrorLog& log, const std::function<void(compoundrec&)>& change);

// Why an EMISDATA.prn line is not taken, or no value when it is.
// Fills record n from the line's fixed columns, leaving its spare2: device
// name 1-20, spare number 21-28, compound name 29-68, factor 69-82, device
// number 83-90 and compound number 91-98, the three numbers rounded to
// Integers. A number too large for an Integer rejects the line and leaves
// the record as it was.
[[nodiscard]] std::optional<std::string> parseemisline(CompoundRegistry& registry, std::string_view line, int n);

struct EmisfLoad {
    int count = 0;  // data lines taken
    database::ImportResult result;
    // compound.dat or emisf.dat could not be written; emisf.dat is written
    // only after compound.dat was.
    platform::IoStatus save_error;
    // Which files hold the new data, a failed save whose folder flush alone
    // failed included.
    bool compounds_saved = false;
    bool factors_saved = false;
};

// "Load emission factor data": reads programdir/EMISDATA.prn (heading line
// skipped; each line through a 1250-character buffer) into emisf 1, 2, ...;
// rebuilds List1 from the records' compound names and sets each record's
// compound number; writes compound.dat and emisf.dat (records 1 to count),
// each in one atomic replacement; and rebuilds List2 as "No Controls"
// followed by the device name of the first record of each device number
// 1 to 100 present, in number order. A line that cannot be taken, that is
// cut by the buffer (also counted as noted), or that the tables cannot hold
// is logged; a missing EMISDATA.prn, or a compound.dat that is there but
// cannot be read, changes nothing.
[[nodiscard]] EmisfLoad cmdemisf(CompoundRegistry& registry, platform::ListBox& List1, platform::ListBox& List2,
                                 database::ErrorLog& log);

// "update compound type": for each line of datadir/compounds.prn (through a
// 250-character buffer: name 1-40 without trailing blanks, type 41-48
// rounded to an Integer) registers the name when new and sets its type in
// `compound` and compound.dat, one write per line. A type too large for an
// Integer rejects the line with an error-log line. A missing file, or a
// compound.dat that is there but cannot be read, changes nothing; a write
// that fails stops the command at its line (see CompoundWrites).
[[nodiscard]] database::ImportResult cmdcompdtype(CompoundRegistry& registry, platform::ListBox& List1,
                                                  std::string_view datadir, database::ErrorLog& log);

// Reads the emission data set in force into emisf 1, 2, ...: emisf.dat for
// emisset 1, emisf2.dat for 2, as far as the file goes (at most 3000
// records). Returns the number of records read, or the message for another
// emisset.
struct EmisfRead {
    int count = 0;
    std::optional<std::string> message;
};
[[nodiscard]] EmisfRead loademisf(CompoundRegistry& registry, int emisset);

// The message for an emission data set option with no file.
[[nodiscard]] std::string no_emission_data_set(int emisset);

}  // namespace legacy

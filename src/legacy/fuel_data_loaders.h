#pragma once
// The loaders of older fuel-composition data: trace data files register
// their compounds, combustion data files register theirs and widen the
// concentration ranges of one fuel. Both kinds are *.PRN files of fixed
// columns whose first line is a heading, read through a 250-character
// buffer. No loader deletes a file. A loader that registers compounds
// changes nothing when compound.dat is there but cannot be read, and stops
// at the line whose record it could not write (see CompoundWrites).

#include <optional>
#include <string>
#include <string_view>

#include "database/bounded_table.h"
#include "database/error_log.h"
#include "database/raw_export.h"
#include "legacy/compound_registry.h"
#include "platform/common_dialog.h"
#include "platform/host.h"
#include "platform/list_box.h"
#include "platform/progress.h"

namespace legacy {

// concrange(c, s, 0) is the lowest positive and concrange(c, s, 1) the
// highest concentration of compound c (0 to 300) in fuel slot s; cells start
// at 0 and live while the program runs.
using ConcentrationRanges = database::BoundedTable<double, compound_limit, 2, 1>;

// The fuel slot of a fuel code: 48 gives 1 (oil), 47 gives 2 (gas), any
// other code 0 (coal).
[[nodiscard]] int fuel_slot(int nk);

// The file dialog of the loaders: CommonDialog1 opened in datadir with the
// filter "Data set files (*.PRN) ", file name "*.PRN", flags 0 and filter
// index 2. No value on a cancel or a name that still holds "*".
[[nodiscard]] std::optional<std::string> choose_data_set_file(platform::CommonDialog& dialog, platform::Host& host,
                                                              std::string_view datadir);

// One trace-data line: registers the compound named in columns 17-36 and,
// for fuel code 46 only, stores the concentration of columns 49-54 as the
// compound's gas concentration in `compound` and compound.dat.
void transloilc(CompoundRegistry& registry, platform::ListBox& List1, std::string_view line, int k,
                database::ErrorLog& log);

// One combustion-data line: the compound named in columns 21-60, registered
// when new (its number in columns 83-90 is replaced by the registry's), and
// the concentration of columns 61-74.
struct CombustionValue {
    int compn = 0;
    double conc1 = 0;
};
[[nodiscard]] CombustionValue transcombfile(CompoundRegistry& registry, platform::ListBox& List1, std::string_view line,
                                            database::ErrorLog& log);

// Reads a combustion data file for fuel code nk: the lowest values of
// compounds 1 to 150 in the fuel's slot start again from 5000, then every
// positive value below a compound's lowest lowers it and every value above
// its highest raises it. At most 30 values of one compound are taken from
// one file; a further one is left out with an error-log line. Lets the
// window system run before it reads the lines. An unreadable file changes
// nothing.
[[nodiscard]] database::ImportResult coalfileload(CompoundRegistry& registry, platform::ListBox& List1,
                                                  ConcentrationRanges& concrange, const std::string& file, int nk,
                                                  platform::Progress& progress, database::ErrorLog& log);

// "update oil data" once a file is chosen: every data line goes through
// transloilc with fuel code 49, so it registers names and stores no
// concentration.
[[nodiscard]] database::ImportResult cmdupdatetraceoil(CompoundRegistry& registry, platform::ListBox& List1,
                                                       const std::string& file, database::ErrorLog& log);

// "update coal data" once a file is chosen: reads the file's lines and
// stores nothing. It deletes no file: concen.dat stays, since nothing writes
// a replacement for it.
[[nodiscard]] database::ImportResult cmdupdcoal(const std::string& file, database::ErrorLog& log);

}  // namespace legacy

#pragma once
// The method-2 factor import: the text file database2\partfactors.txt of the
// program folder into the speciation rows (partfactors1) and the control
// devices (partfactors2), both written at once to partfactors1.dat and
// partfactors2.dat. The text is read and checked whole before any table or
// file changes.

#include <optional>
#include <string>
#include <string_view>

#include "database/tables.h"
#include "platform/file_system.h"
#include "platform/io_error.h"

namespace evaluation {

inline constexpr std::string_view partfactors_text = "database2\\partfactors.txt";

using Partfactors1Table = decltype(database::Tables::partfactors1);
using Partfactors2Table = decltype(database::Tables::partfactors2);

struct Method2Tables {
    Partfactors1Table partfactors1;
    Partfactors2Table partfactors2;
};

struct Method2Read {
    std::optional<Method2Tables> tables;
    std::string error;  // why the text was refused
};

// The tables after the text: two heading lines, then data line n = 1, 2, ...
// split at tabs. A line numbered below 52 whose third field (trailing blanks
// cut) is shorter than 5 characters is speciation row n: fields 1 to 4 the
// keys, rounded half to even, each 0 to 255; fields 10 to 12 the fractions.
// Any other line is a device: field 1 the device number 0 to 14, field 3
// the name (cut or padded to 12), fields 5 to 7 the captured fractions. Rows
// no line names keep what `before` holds. Fewer than two lines, a key or a
// device number out of range refuse the whole text.
[[nodiscard]] Method2Read read_partfactors(std::string_view text, const Method2Tables& before);

// Writes records 1 to 51 of partfactors1 and 1 to 13 of partfactors2 over
// the start of each file in the program folder, keeping any records beyond
// them. Both are saved as one set (platform::save_as_one): when either
// cannot be written, both keep their old contents.
[[nodiscard]] platform::SetSaveResult write_method2_files(std::string_view programdir, const Method2Tables& tables,
                                                          platform::FileSystem& files = platform::local_files());

}  // namespace evaluation

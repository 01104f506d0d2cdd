/*
 * Parses the method-2 factor text into two record tables and encodes such tables into two .dat
 * files. The two entry points share only Method2Tables: read_partfactors touches no file, and
 * write_method2_files parses nothing. A refused text leaves the tables unset and fills the error,
 * while a failed read or save comes back in the SetSaveResult.
 */
#include "evaluation/method2_import.h"

#include <cmath>
#include <vector>

#include "database/record_layouts.h"
#include "database/registry.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/strings.h"
#include "platform/text_input.h"

namespace evaluation {
namespace {

// Must agree with the reader's test n < 52: raising one alone would leave parsed rows unwritten or
// write rows that no line can fill.
constexpr int kSpeciationRows = 51;
constexpr int kDeviceRows = 13;

// A number field rounded half to even, as an integer field takes it.
double rounded(std::string_view field) { return std::nearbyint(platform::val(field)); }

std::string line_error(int file_line, const std::string& what) {
    return std::string(partfactors_text) + ", line " + std::to_string(file_line) + ": " + what +
           ". No method-2 factor was changed.";
}

// The file's bytes with records 1 to `rows` written over its start, the
// records beyond them kept. A file that is there but cannot be read is
// refused, never taken as empty, so that its later records are not lost.
template <class Record, class Table>
platform::IoStatus file_with_records(const std::string& path, const Table& table, int rows, std::string& bytes) {
    constexpr std::size_t length = database::record_length<Record>;
    bytes.clear();
    if (platform::local_files().look(path).exists)
        if (platform::IoStatus failed = platform::read_regular_file(path, bytes)) return failed;
    // A missing or short file is padded up to the rows about to be written; a longer one keeps its
    // length and so its tail. The span below must be taken after this, since growing the string
    // can move its bytes.
    if (bytes.size() < length * static_cast<std::size_t>(rows)) bytes.resize(length * static_cast<std::size_t>(rows));
    std::span<std::uint8_t> all(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    for (int r = 1; r <= rows; ++r)
        database::encode(table(r), all.subspan(length * static_cast<std::size_t>(r - 1), length));
    return std::nullopt;
}

// Matches the name in whatever case it has on disk, so a save replaces that file; without a match
// the plain joined path names a new one.
std::string working_path(std::string_view programdir, std::string_view name) {
    return platform::find_file_case_insensitive(programdir, name).value_or(platform::join_path(programdir, name));
}

}  // namespace

Method2Read read_partfactors(std::string_view text, const Method2Tables& before) {
    Method2Read result;
    std::vector<std::string> lines = platform::split_lines(text);
    if (lines.size() < 2) {
        result.error =
            std::string(partfactors_text) + " holds fewer than its two heading lines. No method-2 factor was changed.";
        return result;
    }
    // The edits go to a copy, so a refusal halfway also drops the rows already parsed.
    Method2Tables t = before;
    const char* key_names[] = {"boiler", "NOx", "control", "fuel"};
    for (std::size_t i = 2; i < lines.size(); ++i) {
        int n = static_cast<int>(i) - 1;
        int file_line = static_cast<int>(i) + 1;
        database::SplitLine f = database::splittabs(lines[i]);
        if (n < 52 && platform::rtrim(f[3]).size() < 5) {
            double keys[4];
            for (int k = 0; k < 4; ++k) {
                keys[k] = rounded(f[k + 1]);
                // Rounding comes first, so 255.4 passes as 255 and 255.5 is refused as 256. The
                // negated test also refuses a value that is not a number; the casts to Byte below
                // rely on it.
                if (!(keys[k] >= 0 && keys[k] <= 255)) {
                    result.error = line_error(file_line, "the " + std::string(key_names[k]) + " key " +
                                                             platform::trim(f[k + 1]) + " lies outside 0 to 255");
                    return result;
                }
            }
            database::partfactors1rec& row = t.partfactors1(n);
            row.boilerkey = static_cast<database::Byte>(keys[0]);
            row.noxkey = static_cast<database::Byte>(keys[1]);
            row.controlkey = static_cast<database::Byte>(keys[2]);
            row.fuelkey = static_cast<database::Byte>(keys[3]);
            row.specpart = static_cast<float>(platform::val(f[10]));
            row.specoxid = static_cast<float>(platform::val(f[11]));
            row.specelem = static_cast<float>(platform::val(f[12]));
        } else {
            double k = rounded(f[1]);
            if (!(k >= 0 && k <= 14)) {
                result.error =
                    line_error(file_line, "the device number " + platform::trim(f[1]) + " lies outside 0 to 14");
                return result;
            }
            // A device line is placed by its own number, not its position, so the later of two
            // lines with the same number wins.
            database::partfactors2rec& device = t.partfactors2(static_cast<int>(k));
            device.devname = f[3];
            device.effpart = static_cast<float>(platform::val(f[5]));
            device.effoxid = static_cast<float>(platform::val(f[6]));
            device.effelem = static_cast<float>(platform::val(f[7]));
        }
    }
    result.tables = std::move(t);
    return result;
}

platform::SetSaveResult write_method2_files(std::string_view programdir, const Method2Tables& tables,
                                            platform::FileSystem& files) {
    std::vector<platform::FileToSave> set(2);
    set[0].path = working_path(programdir, "partfactors1.dat");
    set[1].path = working_path(programdir, "partfactors2.dat");
    platform::IoStatus failed =
        file_with_records<database::partfactors1rec>(set[0].path, tables.partfactors1, kSpeciationRows, set[0].bytes);
    if (!failed)
        failed =
            file_with_records<database::partfactors2rec>(set[1].path, tables.partfactors2, kDeviceRows, set[1].bytes);
    if (failed) return {failed, platform::SetOutcome::kept_old, std::nullopt};
    return platform::save_as_one(files, set);
}

}  // namespace evaluation

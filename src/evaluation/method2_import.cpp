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

constexpr int kSpeciationRows = 51;
constexpr int kDeviceRows = 13;

// A number field rounded half to even, as an integer field takes it.
double rounded(std::string_view field) { return std::nearbyint(platform::val(field)); }

std::string line_error(int file_line, const std::string& what) {
    return std::string(partfactors_text) + ", line " + std::to_string(file_line) + ": " + what +
           ". No method-2 factor was changed.";
}

template <class Record, class Table>
std::vector<std::uint8_t> file_with_records(const std::string& path, const Table& table, int rows) {
    constexpr std::size_t length = database::record_length<Record>;
    std::vector<std::uint8_t> bytes = platform::read_file_bytes(path).value_or(std::vector<std::uint8_t>{});
    if (bytes.size() < length * static_cast<std::size_t>(rows)) bytes.resize(length * static_cast<std::size_t>(rows));
    for (int r = 1; r <= rows; ++r)
        database::encode(table(r), std::span<std::uint8_t>(bytes).subspan(length * static_cast<std::size_t>(r - 1),
                                                                           length));
    return bytes;
}

std::string working_path(std::string_view programdir, std::string_view name) {
    return platform::find_file_case_insensitive(programdir, name).value_or(platform::join_path(programdir, name));
}

}  // namespace

Method2Read read_partfactors(std::string_view text, const Method2Tables& before) {
    Method2Read result;
    std::vector<std::string> lines = platform::split_lines(text);
    if (lines.size() < 2) {
        result.error = std::string(partfactors_text) +
                       " holds fewer than its two heading lines. No method-2 factor was changed.";
        return result;
    }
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

platform::IoStatus write_method2_files(std::string_view programdir, const Method2Tables& tables) {
    const std::string first = working_path(programdir, "partfactors1.dat");
    const std::string second = working_path(programdir, "partfactors2.dat");
    auto text = [](const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    return platform::save_as_one(
               platform::local_files(),
               {{first, text(file_with_records<database::partfactors1rec>(first, tables.partfactors1, kSpeciationRows))},
                {second, text(file_with_records<database::partfactors2rec>(second, tables.partfactors2, kDeviceRows))}})
        .error;
}

}  // namespace evaluation

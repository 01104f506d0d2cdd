#include "platform/paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(Paths, TrailingSeparatorAndJoin) {
    struct Row {
        int line;
        std::string folder;
        std::string name;
        std::string folder_expected;
        std::string joined;
    } rows[] = {
        {__LINE__, "/opt/q", "states.prn", "/opt/q/", "/opt/q/states.prn"},
        {__LINE__, "/opt/q/", "database2\\partfactors.txt", "/opt/q/", "/opt/q/database2/partfactors.txt"},
        {__LINE__, "/", "a\\b\\c.dat", "/", "/a/b/c.dat"},
        {__LINE__, "/opt/q/", "\\nox.dat", "/opt/q/", "/opt/q/nox.dat"},  // no doubled separator
        {__LINE__, "", "pm.dat", "", "pm.dat"},                           // empty folder: the current one, not the root
        {__LINE__, "/opt/back\\slash", "x", "/opt/back\\slash/", "/opt/back\\slash/x"},  // the folder is kept as given
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(platform::ensure_trailing_separator(row.folder), row.folder_expected);
        EXPECT_EQ(platform::join_path(row.folder, row.name), row.joined);
    }
}

TEST(Paths, FindsFilesWithoutRegardToCase) {
    testsupport::TempDir dir;
    dir.write("Boiler.DAT", "");
    dir.write("pm.dat", "");
    dir.write("PM.DAT", "");
    dir.write("Scrub.dat", "");
    dir.write("SCRUB.DAT", "");
    dir.write("Database2/PartFactors.txt", "");
    dir.write("nox.dat/inside", "");  // a folder of that name is no file
    const std::string f = dir.folder();
    struct Row {
        int line;
        std::string name;
        std::optional<std::string> expected;
    } rows[] = {
        {__LINE__, "boiler.dat", f + "Boiler.DAT"},
        {__LINE__, "pm.dat", f + "pm.dat"},  // an exact match comes first
        {__LINE__, "Pm.Dat", f + "PM.DAT"},  // of several matches, the first in byte order
        {__LINE__, "scrub.dat", f + "SCRUB.DAT"},
        {__LINE__, "database2\\partfactors.txt", f + "Database2/PartFactors.txt"},
        {__LINE__, "nox.dat", std::nullopt},
        {__LINE__, "database2", std::nullopt},
        {__LINE__, "states.prn", std::nullopt},
        {__LINE__, "boiler.dat\\x", std::nullopt},
        {__LINE__, "", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(platform::find_file_case_insensitive(f, row.name), row.expected);
    }
    // The folder text may lack its separator.
    EXPECT_EQ(platform::find_file_case_insensitive(dir.path().string(), "BOILER.dat"), f + "Boiler.DAT");
}

}  // namespace

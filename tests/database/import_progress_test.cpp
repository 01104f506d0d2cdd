// The progress display of the importers, recorded through the scripted host:
// where each shows it, on which lines it moves the bar and to what value,
// and where it hides it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/analysis_import.h"
#include "database/fuel_use_import.h"
#include "database/test_import.h"
#include "database/unit_import.h"
#include "import_test_support.h"
#include "platform/model_text.h"
#include "platform/scripted_host.h"

namespace {

std::string bar(double value) { return "progress " + platform::number_text(value) + "\n"; }
std::string bars(const std::vector<double>& values) {
    std::string out;
    for (double v : values) out += bar(v);
    return out;
}

struct ImportProgress : importtest::ImportFixture {
    platform::ScriptedHost host;

    std::vector<std::string> lines(int n, const std::string& line) { return std::vector<std::string>(n, line); }
};

TEST_F(ImportProgress, EachImporterMovesTheBarOnItsOwnLines) {
    // Three units of one plant, the second line repeating the first.
    std::vector<importtest::UnitLine> units = importtest::plant_units("PLANT A", "P1", 3);
    units.insert(units.begin() + 1, units.front());
    dir.write("partIIExport.txt", importtest::unit_export(units));
    const std::string unit_path = dir.folder() + "partIIExport.txt";

    // 23 analyses, line 5 blank: the row number of line 11 is 10.
    std::vector<std::string> analyses = lines(23, importtest::tsv(19, {{1, "row"}, {2, "P1"}, {17, "0.1"}}));
    analyses[4] = "";
    const std::string hg_path = importtest::write_export(dir, "hg1Qdatashort.txt", 1, analyses);
    // 12 lines of fuel use, whether stored or left out.
    const std::string use_path =
        importtest::write_export(dir, "fuelusageexport.txt", 1, lines(12, importtest::tsv(8, {{2, "NONE"}})));
    // 23 test runs: 10 read before line 11, 21 before line 22.
    const std::string test_path =
        importtest::write_export(dir, "boilertest.txt", 2, lines(23, importtest::tsv(19, {{1, "PC/NOX"}})));

    struct Row {
        int line;
        std::function<void()> run;
        std::string calls;
    };
    const Row rows[] = {
        // The first pass sets the bar on every line to the number the line
        // would take / 12 and leaves the display shown; the second does the
        // same on the display as it is and hides it.
        {__LINE__, [&] { (void)database::processunits(*t, registry, unit_path, log, host.progress); },
         "progress \"reading " + platform::right(unit_path, 18) + "\"\n" +
             bars({1 / 12.0, 2 / 12.0, 2 / 12.0, 3 / 12.0})},
        {__LINE__,
         [&] {
             (void)database::processunits2(*t, registry, unit_path, log, database::SkippedLines::logged, host.progress);
         },
         bars({1 / 12.0, 2 / 12.0, 2 / 12.0, 3 / 12.0}) + "progress done\n"},
        // The analyses and the test runs on every eleventh line.
        {__LINE__, [&] { (void)database::processHg(*t, registry, hg_path, log, host.progress); },
         "progress \"reading " + platform::right(hg_path, 18) + "\"\n" + bars({10 / 500.0, 21 / 500.0}) +
             "progress done\n"},
        {__LINE__, [&] { (void)database::processtests(*t, registry, 1, test_path, log, host.progress); },
         "progress \"reading " + platform::right(test_path, 18) + "\"\n" + bars({1, 2.1}) + "progress done\n"},
        // The fuel use on every line from the tenth on.
        {__LINE__, [&] { (void)database::processcoal(*t, registry, use_path, log, host.progress); },
         "progress \"reading " + platform::right(use_path, 18) + "\"\n" + bars({10 / 160.0, 11 / 160.0, 12 / 160.0}) +
             "progress done\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        host.calls.clear();
        row.run();
        EXPECT_EQ(host.calls_text(), row.calls);
    }
}

TEST_F(ImportProgress, AFileThatCannotBeReadLeavesTheDisplayHidden) {
    const std::string missing = dir.folder() + "partIIExport.txt";
    (void)database::processunits(*t, registry, missing, log, host.progress);
    (void)database::processcoal(*t, registry, missing, log, host.progress);
    (void)database::processHg(*t, registry, missing, log, host.progress);
    EXPECT_EQ(host.calls_text(), "progress \"reading " + platform::right(missing, 18) + "\"\nprogress done\n" +
                                     "progress \"reading " + platform::right(missing, 18) + "\"\nprogress done\n");
}

}  // namespace

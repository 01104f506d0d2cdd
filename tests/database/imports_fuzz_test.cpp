// Feeds every importer truncated and garbled copies of its fixture lines:
// nothing may throw or crash, every line left out must have its error-log
// line, and the counts must stay within their tables. The checks then run
// on whatever was stored.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "database/analysis_import.h"
#include "database/bin_table_import.h"
#include "database/burn_check.h"
#include "database/concentration_fill.h"
#include "database/fuel_use_import.h"
#include "database/test_balance_check.h"
#include "database/test_import.h"
#include "database/unit_import.h"
#include "import_test_support.h"
#include "platform/text_input.h"

namespace {

// Ends in a slash because the names are appended as they stand, including one with a subfolder,
// "database2/coal suppliers.txt".
const std::string kFixtures = std::string(QUENTAR_FIXTURES) + "/imports/";

// EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns a
// value: an unreadable fixture is reported by name and the run goes on with empty text.
std::vector<std::string> fixture_lines(const std::string& name) {
    auto bytes = platform::read_text_file(kFixtures + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return platform::split_lines(bytes.value_or(""));
}

// Prefixes of the line and copies with a few bytes replaced, dropped or
// doubled, from a fixed seed so that every run feeds the same lines.
std::vector<std::string> variants(const std::string& line, std::mt19937& rng) {
    // An array of characters, not a string literal, so sizeof counts exactly the entries and the
    // '\0' among them is an ordinary choice. It holds neither CR nor LF: an edit cannot split a
    // line, which keeps the line count of write_fuzzed right.
    static constexpr char kPool[] = {'\t', '"', ' ', 'x',  'X',    'N', 'D', '(', ')', '9',
                                     '-',  '.', 'e', '\0', '\xff', '/', ':', 'E', '&', 'H'};
    std::vector<std::string> out;
    // Spreads the cuts over the line: 300 bytes give step 20 and prefixes of 0, 20 up to 280
    // bytes. Below 15 bytes the division gives 0, and the lower bound of 1 keeps the loop moving.
    const std::size_t step = std::max<std::size_t>(1, line.size() / 15);
    for (std::size_t n = 0; n < line.size(); n += step) out.push_back(line.substr(0, n));
    for (int copy = 0; copy < 24; ++copy) {
        std::string s = line;
        const int edits = 1 + static_cast<int>(rng() % 4);
        // Erasing can empty a short string before the edits are used up; the check on s then
        // prevents a remainder by zero when the position is drawn.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const std::size_t at = rng() % s.size();
            switch (rng() % 3) {
                case 0: s[at] = kPool[rng() % sizeof kPool]; break;
                case 1: s.erase(at, 1); break;
                default: s.insert(at, 1, s[at]); break;
            }
        }
        out.push_back(s);
    }
    return out;
}

// Writes `name` into the folder: the fixture's header lines, its data lines
// and the variants of each data line. Returns the number of lines.
int write_fuzzed(const testsupport::TempDir& dir, const std::string& name, int headers) {
    // Seeded anew on each call, so the variants of a file depend on its own lines and not on which
    // files were written before it.
    std::mt19937 rng(20240601u);
    const auto lines = fixture_lines(name);
    // Headers are copied unchanged, so the importers skip the same number of lines as in the
    // fixture. The minimum keeps the range inside a fixture shorter than its headers.
    std::vector<std::string> out(lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), headers));
    for (std::size_t i = static_cast<std::size_t>(headers); i < lines.size(); ++i) {
        out.push_back(lines[i]);
        for (auto& v : variants(lines[i], rng)) out.push_back(v);
    }
    dir.write(name, importtest::join_lines(out));
    // Headers count too, which makes this the highest line number a log line may name.
    return static_cast<int>(out.size());
}

// Each line left out has its log line, naming the file and a line within it.
void expect_logged(const database::ImportResult& r, const database::ErrorLog& log, std::size_t from,
                   const std::string& path, int file_lines) {
    EXPECT_FALSE(r.file_error.has_value()) << path;
    int logged = 0;
    const std::string tail = " of " + path + ": ";
    // The log grows through the whole test and the unit export is read twice, so the path alone
    // would not tell the two passes apart; `from` leaves out the entries of earlier runs.
    for (std::size_t i = from; i < log.lines().size(); ++i) {
        const std::string l(log.lines()[i]);
        if (l.rfind("skipped line ", 0) != 0 || l.find(tail) == std::string::npos) continue;
        ++logged;
        const int n = std::stoi(l.substr(13));
        EXPECT_GE(n, 1) << l;
        EXPECT_LE(n, file_lines) << l;
    }
    EXPECT_EQ(logged, r.skipped) << path;
    // Not an equality: a line may be read and be neither stored nor reported as skipped.
    EXPECT_LE(r.stored + r.skipped, r.lines) << path;
}

// The counts sit in row 0 of each table, in whichever field carries them: text for units, owners
// and operators, which leading_number turns into a number, and numeric fields for the rest.
void expect_counts_within_tables(const database::Tables& t) {
    EXPECT_LE(database::leading_number(t.unitc(0).boilerid.view()), 2000);
    EXPECT_LE(database::leading_number(t.owner(0).name.view()), 500);
    EXPECT_LE(database::leading_number(t.operator_(0).name.view()), 500);
    EXPECT_GE(t.plant(0).index, 0);
    EXPECT_LE(t.plant(0).index, 500);
    EXPECT_LE(t.meas(0).mercury, 55000.0f);
    EXPECT_LE(t.test(0).hgpartin, 500.0f);
    EXPECT_LE(t.coalsupply(0).ash, 2000.0f);
    EXPECT_LE(t.unitcoal(1, 0).lastunit, 2000);
}

// One set of tables, one registry and one log serve all the steps, so each importer works on what
// the garbled files before it left behind. For each checked import the mark is taken just before
// the call, and expect_logged then looks only at the entries added since.
TEST(ImportsFuzz, GarbledLinesAreLoggedAndNothingBreaks) {
    testsupport::TempDir dir;
    auto t = testsupport::erased_tables();
    database::RegistryState registry;
    database::ErrorLog log{dir.folder()};
    const std::string folder = dir.folder();
    auto path = [&](const std::string& name) { return folder + name; };

    // The units first, so that the later files find plants and units.
    int n = write_fuzzed(dir, "partIIExport.txt", 2);
    std::size_t mark = log.lines().size();
    database::UnitImportResult units;
    ASSERT_NO_THROW(units = database::processunits(*t, registry, path("partIIExport.txt"), log));
    expect_logged(units, log, mark, path("partIIExport.txt"), n);
    mark = log.lines().size();
    database::ImportResult second;
    ASSERT_NO_THROW(second = database::processunits2(*t, registry, path("partIIExport.txt"), log));
    expect_logged(second, log, mark, path("partIIExport.txt"), n);
    EXPECT_EQ(second.stored, units.stored);  // both passes numbered the same lines
    // Guards against an empty success: expect_logged would also pass if every line were skipped.
    EXPECT_GT(units.stored, 4);

    // Before the loop, not inside it, so the count is not set back between the four files.
    t->set_meas_count(0);
    for (const char* q : {"hg1Qdatashort.txt", "hg2Qdatashort.txt", "hg3Qdatashort.txt", "hg4Qdatashort.txt"}) {
        n = write_fuzzed(dir, q, 1);
        mark = log.lines().size();
        database::ImportResult r;
        ASSERT_NO_THROW(r = database::processHg(*t, registry, path(q), log));
        expect_logged(r, log, mark, path(q), n);
    }

    n = write_fuzzed(dir, "fuelusageexport.txt", 1);
    mark = log.lines().size();
    database::FuelUseImportResult use;
    ASSERT_NO_THROW(use = database::processcoal(*t, registry, path("fuelusageexport.txt"), log));
    expect_logged(use, log, mark, path("fuelusageexport.txt"), n);
    EXPECT_GT(use.stored, 0);

    const int boiler = write_fuzzed(dir, "boilertest.txt", 2);
    const int pm = write_fuzzed(dir, "pmtest.txt", 2);
    const int so2 = write_fuzzed(dir, "so2test.txt", 2);
    mark = log.lines().size();
    database::MakeEFResult tests;
    // The command gets only the folder, so all three files must be written first. One mark is
    // enough for them, as expect_logged picks out the entries by path.
    ASSERT_NO_THROW(tests = database::cmdmakeEF(*t, registry, folder, log));
    expect_logged(tests.boiler, log, mark, path("boilertest.txt"), boiler);
    expect_logged(tests.pm, log, mark, path("pmtest.txt"), pm);
    expect_logged(tests.so2, log, mark, path("so2test.txt"), so2);
    // The same file is read under each type number, whatever columns that type expects; only the
    // absence of an exception is checked, not the counts.
    for (int type : {0, 1, 2, 3}) {
        database::TestImportResult r;
        ASSERT_NO_THROW(r = database::processtests(*t, registry, type, path("so2test.txt"), log));
    }

    const int ef = write_fuzzed(dir, "efsummary.txt", 2);
    const int tt = write_fuzzed(dir, "translation table.txt", 1);
    const int tt2 = write_fuzzed(dir, "translation table 2.txt", 2);
    mark = log.lines().size();
    database::BinLoadResult bins;
    ASSERT_NO_THROW(bins = database::cmdloadbin(*t, folder, log));
    expect_logged(bins.efsummary, log, mark, path("efsummary.txt"), ef);
    expect_logged(bins.translation, log, mark, path("translation table.txt"), tt);
    expect_logged(bins.translation2, log, mark, path("translation table 2.txt"), tt2);

    n = write_fuzzed(dir, "tavrel factors.txt", 2);
    mark = log.lines().size();
    database::ImportResult factors;
    ASSERT_NO_THROW(factors = database::read_bin_factors(*t, path("tavrel factors.txt"), log));
    expect_logged(factors, log, mark, path("tavrel factors.txt"), n);

    n = write_fuzzed(dir, "database2/coal suppliers.txt", 1);
    mark = log.lines().size();
    database::SupplierLoadResult suppliers;
    ASSERT_NO_THROW(suppliers = database::cmdloadsupplier(*t, folder, log));
    // The path must match the log's text character for character, so the subfolder is joined with
    // the same forward slash.
    expect_logged(suppliers, log, mark, path("database2/coal suppliers.txt"), n);

    expect_counts_within_tables(*t);
    database::ReportBuffer report;
    // These run last, on rows that came from damaged lines; their results are dropped because only
    // a throw or a crash matters here.
    EXPECT_NO_THROW((void)database::cmdupdateconc(*t, report, log));
    EXPECT_NO_THROW(database::cmdworkunit(*t, report));
    EXPECT_NO_THROW(database::cmdmercury_conc(*t, report));
    EXPECT_FALSE(log.failure().has_value());
}

}  // namespace

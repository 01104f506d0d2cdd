/*
 * Turns the lines of the test summaries into records of the test run table. cmdmakeEF empties the
 * run count and calls processtests for each summary in turn; each call continues at the count the
 * one before left in the table. Within a call, a line is split into columns, its numbers are
 * gathered through one FieldCheck, and only a line without a failure is stored, with its category,
 * method and fuel texts turned into codes. The readingtests flag of the registry is up during the
 * category lookups and down again at the end.
 */
#include "database/test_import.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/strings.h"

namespace database {

namespace {

constexpr int kHeaderLines = 2;

bool contains(std::string_view text, std::string_view what) { return text.find(what) != std::string_view::npos; }

bool contains_any(std::string_view text, std::initializer_list<std::string_view> whats) {
    for (auto w : whats)
        if (contains(text, w)) return true;
    return false;
}

// Every type other than 1 and 2 maps to the particulate group, so type 0 has to be resolved before
// this is called.
CodeKind kind_of(int type) { return type == 1 ? CodeKind::boiler : type == 2 ? CodeKind::so2 : CodeKind::pm; }

// The type of a summary from its first category name: boiler, then
// particulate control, then SO2 control; 0 when no group holds it.
int find_type(Tables& t, const RegistryState& registry, std::string_view name) {
    // A name held by more than one group takes the type of the first lookup that succeeds.
    if (getcode(t, registry, CodeKind::boiler, name) > 0) return 1;
    if (getcode(t, registry, CodeKind::pm, name) > 0) return 3;
    if (getcode(t, registry, CodeKind::so2, name) > 0) return 2;
    return 0;
}

// A measured field, read by the non-detect rule: a plain number as any
// number column, a non-detect as half its limit (999 without one).
double measured(FieldCheck& check, const SplitLine& f, int column) {
    if (!contains(f[column], "ND")) return check.number(column);
    double v = ndvalue(f[column]);
    // Written as a negated comparison so that a NaN fails as well as a value too large for the
    // later cast to float. The value is still returned, but the failed check keeps the run out of
    // the table.
    if (!(std::fabs(v) <= FLT_MAX))
        check.fail("column " + std::to_string(column) + " is out of range: \"" + std::string(f[column]) + "\"");
    return v;
}

// The text is matched as a substring, so a longer text must stand before a shorter one it
// contains: "7371/1631)" comes before "1631", otherwise a method naming both would get 1631
// instead of 7371.
struct MethodRule {
    std::string_view text;
    int code;
};

// The first rule whose text the method text contains gives the code.
constexpr std::array<MethodRule, 8> kMethodRules = {{{"5430", 5430},
                                                     {"6414", 6414},
                                                     {"3684", 3684},
                                                     {"7371/1631)", 7371},
                                                     {"3051/3052/7471", 3051},
                                                     {"1631", 1631},
                                                     {"Proposed", 1},
                                                     {"7471)", 7471}}};

// Ties a test type and its file to the member of MakeEFResult that receives the outcome, so one
// loop can serve all three summaries.
struct Summary {
    int type;
    std::string_view file;
    TestImportResult MakeEFResult::*slot;
};

// The summaries in the order they are read: boiler, particulate, SO2 tests.
constexpr std::array<Summary, 3> kSummaries = {{{1, "boilertest.txt", &MakeEFResult::boiler},
                                                {3, "pmtest.txt", &MakeEFResult::pm},
                                                {2, "so2test.txt", &MakeEFResult::so2}}};

}  // namespace

double ndvalue(std::string_view text) {
    if (!contains(text, "ND")) return platform::val(text);
    std::size_t open = text.find('(');
    std::size_t a = open == std::string_view::npos ? 0 : open + 1;
    std::size_t b = text.find(')', a);
    // "ND(0.4)" gives a = 3 and b = 6, so "0.4" is read and 0.2 returned. "ND" has no closing
    // bracket and "ND()" has nothing between the brackets; both end at 999.
    if (b != std::string_view::npos && b > a) return platform::val(text.substr(a, b - a)) / 2;
    return 999;
}

int hgmethodcode(std::string_view text) {
    for (const MethodRule& r : kMethodRules)
        if (contains(text, r.text)) return r.code;
    return 9;
}

int fuelcodefromtext(std::string_view text, double sulfur) {
    // The order matters: the blends and the waste coals come before the
    // shorter names they contain.
    if (contains(text, "Lignite")) return 5;
    // Without this test "Waste Bit" would fall through to the plain "Bit" test and get 3 or 6.
    if (contains_any(text, {"Waste Bit", "Waste bit", "Waste Anth", "Waste anth"})) return 8;
    if (contains(text, "Waste Sub")) return 9;
    if (contains(text, "Sub - bit")) return 4;
    // Must precede the plain "Sub-bit" test, which would give this blend 4.
    if (contains_any(text, {"Sub-bit/bit", "Sub-bit/Bit"})) return 14;
    if (contains(text, "Sub-bit/pet coke")) return 16;
    if (contains(text, "Sub-bit")) return 4;
    if (contains_any(text, {"Coal gas", "Coal Gas"})) return 62;
    if (contains(text, "Anth")) return 10;
    if (contains(text, "Petroleum Coke")) return 7;
    if (contains(text, "Bit/sub")) return 15;
    if (contains(text, "Sub")) return 4;
    if (contains_any(text, {"Bit-Pet", "Bit - Pet Coke", "Bit/pet coke"})) return 17;
    // The sulfur limit is exclusive: 0.59 gives 6 and 0.6 gives 3. An empty sulfur column reads as
    // 0 and so gives 6.
    if (contains_any(text, {"bit", "Bit"})) return sulfur < 0.6 ? 6 : 3;
    return 2;
}

TestImportResult processtests(Tables& tables, RegistryState& registry, int type, const std::string& path, ErrorLog& log,
                              platform::Progress& progress) {
    TestImportResult result;
    result.testtype = type;
    auto lines = read_export(path, log, result);
    if (!lines) return result;
    show_reading(progress, path);
    // The count is advanced in this local copy and written back after the loop. A file that cannot
    // be read returns before this point and leaves the stored count alone.
    int n = tables.test_count();
    int line_number = 1;
    bool unrecognised = false;
    // The category names of the type, indexed once the type is known.
    std::optional<NameIndex> categories;
    EveryEleventhLine bar;
    for (std::size_t i = kHeaderLines; i < lines->lines.size(); ++i) {
        const int file_line = static_cast<int>(i) + 1;
        ++line_number;
        ++result.lines;
        if (bar.next()) progress.set(n / 10.0);
        const SplitLine f = splittabs(lines->lines[i]);
        // Raised before the first lookup, since find_type already consults the registry.
        registry.readingtests = 1;
        if (f[1].find_first_not_of(' ') == std::string_view::npos) continue;

        // The first line with a name settles the type for the whole file; later lines skip this
        // block.
        if (type == 0) {
            type = find_type(tables, registry, f[1]);
            if (type == 0) {
                result.messages.emplace_back(
                    "The name of the a test unit type is not recognized.  Review the test data");
                result.messages.emplace_back("This test set will not be processed.");
                unrecognised = true;
                break;
            }
            result.testtype = type;
        }

        // Collects the problems of all columns, so the line is judged once, after the last number
        // has been read.
        FieldCheck check(f);
        testrec run;
        run.burnrate = static_cast<float>(check.number(4));
        run.col5 = static_cast<float>(check.unread_number(5));
        const double sulfur = check.number(6);
        run.sulfur = static_cast<float>(sulfur);
        run.o2in = static_cast<float>(check.number(7));
        run.hgpartin = static_cast<float>(measured(check, f, 8));
        run.hgoxin = static_cast<float>(measured(check, f, 9));
        // Column 9 fills both fields; cmdmercury_conc reads hgcoal as the coal mercury of a boiler
        // run.
        run.hgcoal = run.hgoxin;
        run.hgelemin = static_cast<float>(measured(check, f, 10));
        run.gasrate = static_cast<float>(check.number(11));
        run.col12 = static_cast<float>(check.unread_number(12));
        run.col13 = static_cast<float>(check.unread_number(13));
        run.o2out = static_cast<float>(check.number(14));
        run.hgpartout = static_cast<float>(measured(check, f, 15));
        run.hgoxout = static_cast<float>(measured(check, f, 16));
        run.hgelemout = static_cast<float>(measured(check, f, 17));
        // Checked before n is advanced, so n stays within the table: with 500 runs stored, each
        // further valid line is logged and skipped.
        if (check.ok() && n >= kTestRuns)
            check.fail("the test run table is full (" + std::to_string(kTestRuns) + " runs)");
        if (!check.ok()) {
            skip_line(result, log, path, file_line, check.problem());
            continue;
        }

        note_line(result, log, path, file_line, check);
        // Advanced only for an accepted line, so skipped lines leave no gaps between the stored
        // runs.
        ++n;
        // Built at the first accepted line, when type can no longer be 0, and reused for the rest
        // of the file.
        if (!categories) categories.emplace(tables, kind_of(type));
        const int row = categories->code(registry, f[1]);
        if (row == 0)
            result.messages.push_back(path + " has a bad unit name Line " +
                                      platform::str(static_cast<std::int16_t>(line_number)));
        run.testtype = static_cast<std::uint8_t>(type);
        run.unittype = static_cast<std::uint8_t>(row);
        run.testsite = f[2];
        run.runid = f[3];
        run.hgmethod = static_cast<std::int16_t>(hgmethodcode(f[18]));
        run.fuelnumber = static_cast<std::int16_t>(fuelcodefromtext(f[19], sulfur));
        // Replaces the whole record, so nothing of an earlier load remains in this element.
        tables.test(n) = run;
        ++result.stored;
    }
    if (!unrecognised) tables.set_test_count(n);
    registry.readingtests = 0;
    progress.done();
    return result;
}

MakeEFResult cmdmakeEF(Tables& tables, RegistryState& registry, std::string_view datadir, ErrorLog& log,
                       platform::Progress& progress) {
    MakeEFResult result;
    // Makes the first summary start at element 1 again; the old records stay in place until they
    // are overwritten or cleared below.
    tables.set_test_count(0);
    for (const Summary& s : kSummaries) {
        TestImportResult& r = result.*s.slot;
        r = processtests(tables, registry, s.type, export_path(datadir, s.file), log, progress);
        // Leaves the loop but not the function, so the count and the clearing below still cover
        // the summaries already read.
        if (r.file_error) {
            result.messages.emplace_back("Files not processed.....");
            break;
        }
    }
    registry.readingtests = 0;
    result.runs = tables.test_count();
    // After a load of 120 runs, elements 121 to 500 are cleared. The loop starts at 1 or higher,
    // so the count in element 0 is kept.
    for (int i = result.runs + 1; i <= kTestRuns; ++i) tables.test(i) = {};
    return result;
}

}  // namespace database

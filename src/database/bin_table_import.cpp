/*
 * Loads tab-separated tables into the bin table and the supplier table. Each reader hands
 * read_table a callback that checks one split line, stores it and says what became of it;
 * read_table does the counting and logging for all of them. Callbacks write to the tables only
 * after the whole line has passed its checks, so a line left out changes nothing. The bin table's
 * rows are shared: each reader sets its own fields, and read_bin_factors relies on the testcode
 * values that read_translation stored before it.
 */
#include "database/bin_table_import.h"

#include <array>
#include <climits>
#include <cstdint>

#include "platform/paths.h"
#include "platform/strings.h"

namespace database {

namespace {

// The largest value of the signed 16-bit fields; -kInteger - 1 gives the smallest, -32768.
constexpr int kInteger = 32767;

// What became of one data line.
struct Outcome {
    enum class Kind { stored, passed_over, left_out } kind;
    std::string reason;  // why a line was left out, or what was noted of a stored one
};

Outcome stored(const FieldCheck& check) { return {Outcome::Kind::stored, check.notes()}; }
Outcome passed_over() { return {Outcome::Kind::passed_over, {}}; }
Outcome passed_over(const FieldCheck& check) { return {Outcome::Kind::passed_over, check.notes()}; }
Outcome left_out(std::string reason) { return {Outcome::Kind::left_out, std::move(reason)}; }

// Reads the data lines after `headers`, handing each with its data line
// number j (from 1) to `on_line`; a line left out gets its error-log line.
template <class OnLine>
ImportResult read_table(const std::string& path, int headers, ErrorLog& log, OnLine on_line) {
    ImportResult result;
    auto lines = read_export(path, log, result);
    if (!lines) return result;
    int j = 0;
    for (std::size_t i = static_cast<std::size_t>(headers); i < lines->lines.size(); ++i) {
        ++j;
        ++result.lines;
        const SplitLine f = splittabs(lines->lines[i]);
        const Outcome outcome = on_line(f, j);
        if (outcome.kind == Outcome::Kind::left_out) {
            skip_line(result, log, path, static_cast<int>(i) + 1, outcome.reason);
            continue;
        }
        if (outcome.kind == Outcome::Kind::stored) ++result.stored;
        // A line passed over can carry notes too; they are logged and counted here although the
        // line does not count as stored.
        if (!outcome.reason.empty()) {
            ++result.noted;
            log.errorlog(line_problem(path, static_cast<int>(i) + 1, outcome.reason));
        }
    }
    return result;
}

bool blank(const SplitLine& f) { return f.columns == 0; }

// A bin number column: 0 or less passes the line over, above 300 is a problem.
int bin_number(FieldCheck& check, int column) {
    // The full int range lets 0 and negative bins through without a problem, so callers test for b
    // <= 0 themselves, after check.ok().
    int b = check.whole(column, INT_MIN, INT_MAX);
    if (check.ok() && b > kBinRows) check.fail("bin " + std::to_string(b) + " is above " + std::to_string(kBinRows));
    return b;
}

ImportResult read_efsummary(Tables& t, const std::string& path, ErrorLog& log) {
    return read_table(path, 2, log, [&](const SplitLine& f, int) -> Outcome {
        // Tested before the field checks, which would note the missing bin number of an empty line
        // in the log.
        if (blank(f)) return passed_over();
        FieldCheck check(f);
        const int b = bin_number(check, 3);
        if (!check.ok()) return left_out(check.problem());
        if (b <= 0) return passed_over(check);
        t.binindex(b).Code = f[1];
        return stored(check);
    });
}

ImportResult read_translation(Tables& t, const std::string& path, ErrorLog& log) {
    // Cleared before the file is opened, so a missing file leaves these fields empty. Code and
    // efactor belong to other readers and are not touched.
    for (int j = 1; j <= kBinRows; ++j) {
        auto& row = t.binindex(j);
        row.testname.clear();
        row.testcode = 0;
        row.testunit = 0;
        row.testline = 0;
        row.testfuel = 0;
    }
    return read_table(path, 1, log, [&](const SplitLine& f, int j) -> Outcome {
        FieldCheck check(f);
        const int code = check.whole(2, -kInteger - 1, kInteger);
        const int unit = check.whole(4, -kInteger - 1, kInteger);
        const int line = check.whole(5, 0, 255);
        const int fuel = check.whole(7, -kInteger - 1, kInteger);
        if (check.ok() && j > kBinRows)
            check.fail("the translation rows are full (" + std::to_string(kBinRows) + " rows)");
        if (!check.ok()) return left_out(check.problem());
        auto& row = t.binindex(j);
        row.testname = f[1];
        row.testcode = static_cast<std::int16_t>(code);
        row.testunit = static_cast<std::int16_t>(unit);
        row.testline = static_cast<std::uint8_t>(line);
        row.testfuel = static_cast<std::int16_t>(fuel);
        return stored(check);
    });
}

ImportResult read_translation2(Tables& t, const std::string& path, ErrorLog& log) {
    for (int j = 1; j <= kBinRows; ++j) {
        auto& row = t.binindex(j);
        row.unitcode = 0;
        row.unitfuel = 0;
        row.unitboiler = 0;
        row.unitpm = 0;
        row.unitso2 = 0;
    }
    return read_table(path, 2, log, [&](const SplitLine& f, int j) -> Outcome {
        FieldCheck check(f);
        const int c = check.whole(3, 0, 255);
        const int fuel = check.whole(5, -kInteger - 1, kInteger);
        const int boiler = check.whole(21, 0, 255);
        const int pm = check.whole(22, 0, 255);
        const int so2 = check.whole(23, 0, 255);
        if (check.ok() && j > kBinRows)
            check.fail("the unit-configuration rows are full (" + std::to_string(kBinRows) + " rows)");
        if (!check.ok()) return left_out(check.problem());
        t.binindex(c).Code = f[2];
        auto& row = t.binindex(j);
        row.unitcode = static_cast<std::uint8_t>(c);
        row.unitfuel = static_cast<std::int16_t>(fuel);
        row.unitboiler = static_cast<std::uint8_t>(boiler);
        row.unitpm = static_cast<std::uint8_t>(pm);
        row.unitso2 = static_cast<std::uint8_t>(so2);
        return stored(check);
    });
}

// start must be exactly five characters long, since supplier_fueltype compares it for equality,
// case included, with the first five of the rank.
struct RankRule {
    std::string_view start;
    int fueltype;
};

constexpr std::array<RankRule, 6> kRanks = {
    {{"Subbi", 4}, {"Bitum", 3}, {"Ligni", 5}, {"Waste", 8}, {"Tires", 12}, {"Petro", 7}}};

}  // namespace

BinLoadResult cmdloadbin(Tables& tables, std::string_view datadir, ErrorLog& log) {
    BinLoadResult result;
    result.efsummary = read_efsummary(tables, export_path(datadir, "efsummary.txt"), log);
    result.translation = read_translation(tables, export_path(datadir, "translation table.txt"), log);
    result.translation2 = read_translation2(tables, export_path(datadir, "translation table 2.txt"), log);
    return result;
}

ImportResult read_bin_factors(Tables& tables, const std::string& path, ErrorLog& log) {
    return read_table(path, 2, log, [&](const SplitLine& f, int) -> Outcome {
        if (blank(f)) return passed_over();
        FieldCheck check(f);
        const int b = bin_number(check, 1);
        const double factor = check.number(2);
        if (!check.ok()) return left_out(check.problem());
        // This must come before the loop below: cleared translation rows have testcode 0, so a bin
        // of 0 would mark all of them.
        if (b <= 0) return passed_over(check);
        tables.binindex(b).efactor = static_cast<float>(factor);
        // Several rows may carry the same testcode, so the whole table is searched. Running
        // read_translation afterwards would wipe these marks.
        for (int i = 1; i <= kBinRows; ++i)
            if (tables.binindex(i).testcode == b) tables.binindex(i).testline = 2;
        return stored(check);
    });
}

int supplier_fueltype(std::string_view rank) {
    // A shorter rank is taken whole and matches no rule: "Bituminous" gives "Bitum" and 3, while
    // "Sub" or an empty text falls through to 2.
    const std::string_view start = rank.substr(0, 5);
    for (const RankRule& r : kRanks)
        if (start == r.start) return r.fueltype;
    return 2;
}

SupplierLoadResult cmdloadsupplier(Tables& tables, std::string_view appdir, ErrorLog& log) {
    SupplierLoadResult result;
    int n = 0;
    const std::string path = export_path(appdir, "database2\\coal suppliers.txt");
    // Assigns only the ImportResult part of the result; suppliers is set separately at the end.
    static_cast<ImportResult&>(result) = read_table(path, 1, log, [&](const SplitLine& f, int) -> Outcome {
        FieldCheck check(f);
        coalsupplyrec s;
        s.sulfur = static_cast<float>(check.number(5));
        s.btu = static_cast<float>(check.number(6));
        s.ash = static_cast<float>(check.number(7));
        s.mercury = static_cast<float>(check.number(8));
        s.chlorine = static_cast<float>(check.number(9));
        if (check.ok() && n >= kSuppliers)
            check.fail("the supplier table is full (" + std::to_string(kSuppliers) + " suppliers)");
        if (!check.ok()) return left_out(check.problem());
        s.name1 = f[1];
        s.name2 = f[2];
        s.name3 = f[3];
        s.fueltype = static_cast<std::int16_t>(supplier_fueltype(f[4]));
        tables.coalsupply(++n) = s;
        return stored(check);
    });
    // Returning here keeps the stored supplier count and skips the clearing below, so a failed
    // read does not empty the table, unlike the translation readers.
    if (result.file_error) return result;
    tables.set_coalsupply_count(n);
    for (int i = n + 1; i <= kSuppliers; ++i) tables.coalsupply(i) = {};
    result.suppliers = n;
    return result;
}

}  // namespace database

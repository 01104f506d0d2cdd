#pragma once
// Helpers for the importer tests: raw export lines built column by column,
// and export files in a temporary folder.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/error_log.h"
#include "database/registry.h"
#include "database/tables.h"
#include "database/working_files.h"
#include "platform/strings.h"
#include "support/temp_dir.h"
#include "support/unit_database.h"

namespace importtest {

// What every importer test starts from: a folder for the exports and the
// error log, fresh tables and the registry state.
struct ImportFixture : ::testing::Test {
    testsupport::TempDir dir;
    std::unique_ptr<database::Tables> t = testsupport::erased_tables();
    database::RegistryState registry;
    database::ErrorLog log{dir.folder()};
};

// A tab-separated line of `width` columns; the columns not given are empty.
inline std::string tsv(int width, const std::map<int, std::string>& columns) {
    std::string line;
    for (int c = 1; c <= width; ++c) {
        if (c > 1) line += '\t';
        auto it = columns.find(c);
        if (it != columns.end()) line += it->second;
    }
    return line;
}

// Lines joined with CR LF, each ended by one.
inline std::string join_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// Writes an export into the folder: `headers` header lines, then the data
// lines. Returns its path.
inline std::string write_export(const testsupport::TempDir& dir, std::string_view name, int headers,
                                const std::vector<std::string>& data) {
    std::vector<std::string> lines;
    for (int h = 1; h <= headers; ++h) lines.push_back("header " + std::to_string(h));
    lines.insert(lines.end(), data.begin(), data.end());
    dir.write(name, join_lines(lines));
    return dir.folder() + std::string(name);
}

// The text cut or padded with blanks to a field's width.
inline std::string pad(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

// One line of the unit export with the columns the passes read.
struct UnitLine {
    std::string owner = "OWNER A";
    std::string operator_ = "OPERATOR A";
    std::string plant = "PLANT A";
    std::string pfcode = "P1";
    std::string state = "OH";
    std::string unit = "1";
    std::string mw = "100";
    std::string coal = "x";  // column 30, bituminous
    std::string otherfuel;   // column 28
    std::string boiler_name = "DRY BOTTOM";
    std::string nox_name = "LNB";
    std::string scrub_name = "NONE";
    std::string pm_name = "ESP";
    std::string boiler_category = "PC/NOX";
    std::string so2_category = "NONE";
    std::string pm_category = "CESP";

    [[nodiscard]] std::string text() const {
        return tsv(46, {{1, owner},
                        {2, operator_},
                        {3, "info1"},
                        {8, "street op"},
                        {13, plant},
                        {14, pfcode},
                        {15, "street pl"},
                        {18, state},
                        {28, otherfuel},
                        {30, coal},
                        {33, unit},
                        {34, mw},
                        {37, boiler_name},
                        {38, nox_name},
                        {39, scrub_name},
                        {40, pm_name},
                        {41, boiler_category},
                        {42, so2_category},
                        {43, pm_category},
                        {44, "unit " + unit},
                        {45, "40.1"},
                        {46, "-81.2"}});
    }
};

// The unit export with its two header lines.
inline std::string unit_export(const std::vector<UnitLine>& units) {
    std::vector<std::string> lines = {"header 1", "header 2"};
    for (const auto& u : units) lines.push_back(u.text());
    return join_lines(lines);
}

// `n` units of one plant with ids 1 to n.
inline std::vector<UnitLine> plant_units(std::string_view plant, std::string_view code, int n) {
    std::vector<UnitLine> out;
    for (int k = 1; k <= n; ++k) {
        UnitLine u;
        u.plant = plant;
        u.pfcode = code;
        u.unit = std::to_string(k);
        out.push_back(u);
    }
    return out;
}

// True when the tables the code registry can change are equal.
inline bool same_registry_tables(const database::Tables& a, const database::Tables& b) {
    return a.idfuel == b.idfuel && a.emfactor == b.emfactor && a.boilers == b.boilers && a.pms == b.pms &&
           a.scrubs == b.scrubs && a.noxs == b.noxs && a.idplant == b.idplant && a.unitc == b.unitc;
}

// The error-log lines that contain `text`.
inline std::vector<std::string> log_lines_with(const database::ErrorLog& log, std::string_view text) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.find(text) != std::string_view::npos) out.emplace_back(l);
    return out;
}

}  // namespace importtest

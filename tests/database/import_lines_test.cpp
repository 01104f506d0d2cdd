// Which raw-export lines the imports keep and which they leave out: a number
// column read by val (text reads as 0), a column missing at the end read as
// empty, and a line left out only where the import's own rule leaves it out,
// where a key it looks up is not found, where it holds no field, or where a
// value does not fit its field. One table of kept lines and one of lines
// left out, each across every kind of export.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/analysis_import.h"
#include "database/bin_table_import.h"
#include "database/fuel_use_import.h"
#include "database/test_import.h"
#include "database/unit_import.h"
#include "import_test_support.h"

namespace {

using importtest::tsv;
using importtest::UnitLine;

// The line cut after its n-th column, as an export that leaves out the
// trailing columns writes it.
std::string first_columns(const std::string& line, int n) {
    std::size_t pos = 0;
    for (int c = 0; c < n && pos != std::string::npos; ++c) pos = line.find('\t', pos + (c == 0 ? 0 : 1));
    return pos == std::string::npos ? line : line.substr(0, pos);
}

std::string hg(std::string mercury, std::string date = "5/5/1999", std::string col14 = "1", std::string col19 = "2") {
    return tsv(19, {{1, "row"},
                    {2, "P1"},
                    {4, std::move(date)},
                    {10, "BIT"},
                    {14, std::move(col14)},
                    {16, "3"},
                    {17, std::move(mercury)},
                    {19, std::move(col19)}});
}

std::string use(std::string code, std::string unit, std::string date, std::string tons, std::string percent = "10") {
    return tsv(8, {{1, "x"},
                   {2, std::move(code)},
                   {3, std::move(unit)},
                   {4, std::move(date)},
                   {5, "BIT"},
                   {7, std::move(tons)},
                   {8, std::move(percent)}});
}

std::string run(std::string out_ox = "1.5", std::string burn = "1000") {
    return tsv(19, {{1, "PC/NOX"},
                    {2, "SITE"},
                    {3, "R1"},
                    {4, std::move(burn)},
                    {6, "0.7"},
                    {8, "0.1"},
                    {9, "0.2"},
                    {10, "0.3"},
                    {11, "20000"},
                    {14, "7"},
                    {15, "0.4"},
                    {16, std::move(out_ox)},
                    {17, "0.6"},
                    {18, "1631"},
                    {19, "Bituminous"}});
}

// One raw file and the lines after its headers.
struct Input {
    std::string file;
    int headers;
    std::vector<std::string> lines;
};

struct Case {
    int line;
    Input input;
    // The error-log lines the import writes, "{path}" standing for the file.
    std::vector<std::string> logged;
    std::function<void(const database::Tables&)> stored;
};

struct ImportLines : importtest::ImportFixture {
    // Plant P1 with units 1 and 2, its categories and the fuel BIT.
    void SetUp() override {
        dir.write("partIIExport.txt", importtest::unit_export(importtest::plant_units("PLANT A", "P1", 2)));
        (void)database::cmdupdateplant(*t, registry, dir.folder(), log);
        (void)database::getcode(*t, registry, database::CodeKind::fuel, std::string_view("BIT"));
        for (const char* name : {"efsummary.txt", "translation table.txt", "translation table 2.txt"})
            dir.write(name, "header\r\nheader\r\n");
    }

    // Writes the input, runs the import that reads it and gives the
    // error-log lines it wrote.
    std::vector<std::string> import(const Input& in) {
        const std::string path = importtest::write_export(dir, in.file, in.headers, in.lines);
        const std::size_t mark = log.lines().size();
        const std::string& f = in.file;
        if (f == "partIIExport.txt") {
            (void)database::cmdupdateplant(*t, registry, dir.folder(), log);
        } else if (f == "hg1Qdatashort.txt") {
            t->set_meas_count(0);
            (void)database::processHg(*t, registry, path, log);
        } else if (f == "fuelusageexport.txt") {
            (void)database::processcoal(*t, registry, path, log);
        } else if (f == "boilertest.txt") {
            t->set_test_count(0);
            (void)database::processtests(*t, registry, 1, path, log);
        } else if (f == "tavrel factors.txt") {
            (void)database::read_bin_factors(*t, path, log);
        } else if (f == "database2/coal suppliers.txt") {
            (void)database::cmdloadsupplier(*t, dir.folder(), log);
        } else {
            (void)database::cmdloadbin(*t, dir.folder(), log);
        }
        std::vector<std::string> out(log.lines().begin() + static_cast<std::ptrdiff_t>(mark), log.lines().end());
        for (std::string& l : out) {
            const std::size_t at = l.find(path);
            if (at != std::string::npos) l.replace(at, path.size(), "{path}");
        }
        return out;
    }

    void run_cases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.line);
            t = testsupport::erased_tables();
            registry = {};
            SetUp();
            EXPECT_EQ(import(c.input), c.logged);
            if (c.stored) c.stored(*t);
        }
    }
};

std::string text(const auto& field) { return platform::trim(field.view()); }

TEST_F(ImportLines, LinesTheImportsKeep) {
    UnitLine na;
    na.unit = "2";
    na.mw = "N/A";
    UnitLine short_unit;
    short_unit.unit = "2";
    short_unit.mw = "250";
    const std::vector<Case> cases = {
        // A capacity that is no number: the unit and its fuel use stay.
        {__LINE__,
         {"partIIExport.txt", 2, {UnitLine{}.text(), na.text()}},
         {"line 4 of {path}: column 34 is not a number: \"N/A\", read as 0"},
         [](const database::Tables& t) {
             EXPECT_EQ(t.unit_count(), 2);
             EXPECT_EQ(t.unitc(2).mw, 0.0f);
             EXPECT_EQ(text(t.unitc(2).boilerid), "2");
         }},
        // A unit line without its last two columns (latitude, longitude).
        {__LINE__,
         {"partIIExport.txt", 2, {UnitLine{}.text(), first_columns(short_unit.text(), 44)}},
         {},
         [](const database::Tables& t) {
             EXPECT_EQ(t.unit_count(), 2);
             EXPECT_EQ(t.unitc(2).mw, 250.0f);
             EXPECT_EQ(text(t.unitc(2).description), "unit 2");
             EXPECT_EQ(text(t.plant(1).latitude), "");
         }},
        // "NA" and "<0.01" in columns that nothing reads: no note at all.
        {__LINE__,
         {"hg1Qdatashort.txt", 1, {hg("0.08", "5/5/1999", "NA", "<0.01")}},
         {},
         [](const database::Tables& t) {
             EXPECT_EQ(t.meas_count(), 1);
             EXPECT_FLOAT_EQ(t.meas(1).mercury, 0.08f);
             EXPECT_EQ(t.meas(1).col14, 0.0f);
             EXPECT_EQ(t.meas(1).col19, 0.0f);
             EXPECT_EQ(t.meas(1).month, 5);
         }},
        // An analysis cut after its mercury: no non-detect flag, no column 19.
        {__LINE__,
         {"hg1Qdatashort.txt", 1, {first_columns(hg("0.08"), 17)}},
         {},
         [](const database::Tables& t) {
             EXPECT_FLOAT_EQ(t.meas(1).mercury, 0.08f);
             EXPECT_EQ(t.meas(1).ndflag, 0);
         }},
        // A mercury that is no number, a date that is no date.
        {__LINE__,
         {"hg1Qdatashort.txt", 1, {hg("n/a", "2/30/1999")}},
         {"line 2 of {path}: column 4 is not a date: \"2/30/1999\", read as month 0; column 17 is not a number: "
          "\"n/a\", read as 0"},
         [](const database::Tables& t) {
             EXPECT_EQ(t.meas_count(), 1);
             EXPECT_EQ(t.meas(1).mercury, 0.0f);
             EXPECT_EQ(t.meas(1).month, 0);
             EXPECT_EQ(t.meas(1).year, 0);
             EXPECT_EQ(t.meas(1).plantno, 1);
         }},
        // A fuel-use line without its percent column: all of it is dry.
        {__LINE__,
         {"fuelusageexport.txt", 1, {first_columns(use("P1", "2", "3/31/1999", "1000"), 7)}},
         {},
         [](const database::Tables& t) {
             EXPECT_EQ(t.unitcoal(2, 3).fuel[1], 1);
             EXPECT_FLOAT_EQ(t.unitcoal(2, 3).burn[1], 1000);
         }},
        // A date that is no date and tons that are no number.
        {__LINE__,
         {"fuelusageexport.txt", 1, {use("P1", "1", "March", "1000"), use("P1", "2", "3/31/1999", "lots")}},
         {"line 2 of {path}: column 4 is not a date: \"March\", read as month 0",
          "line 3 of {path}: column 7 is not a number: \"lots\", read as 0"},
         [](const database::Tables& t) {
             EXPECT_FLOAT_EQ(t.unitcoal(1, 0).burn[1], 900);
             EXPECT_EQ(t.unitcoal(2, 3).fuel[1], 1);
             EXPECT_EQ(t.unitcoal(2, 3).burn[1], 0.0f);
         }},
        // A lower-case non-detect reads as a plain number, 0; the run stays.
        {__LINE__,
         {"boilertest.txt", 2, {run("nd(0.2)")}},
         {"line 3 of {path}: column 16 is not a number: \"nd(0.2)\", read as 0"},
         [](const database::Tables& t) {
             EXPECT_EQ(t.test_count(), 1);
             EXPECT_EQ(t.test(1).hgoxout, 0.0f);
             EXPECT_FLOAT_EQ(t.test(1).hgelemout, 0.6f);
         }},
        // A run without its method and fuel description.
        {__LINE__,
         {"boilertest.txt", 2, {first_columns(run(), 17)}},
         {},
         [](const database::Tables& t) {
             EXPECT_EQ(t.test_count(), 1);
             EXPECT_EQ(t.test(1).hgmethod, 9);
             EXPECT_EQ(t.test(1).fuelnumber, 2);
         }},
        // A translation row without its fuel code, a configuration row
        // without its SO2 category, a bin number that is no number.
        {__LINE__,
         {"translation table.txt", 1, {"SITE\t4\t\t7\t1"}},
         {},
         [](const database::Tables& t) {
             EXPECT_EQ(text(t.binindex(1).testname), "SITE");
             EXPECT_EQ(t.binindex(1).testcode, 4);
             EXPECT_EQ(t.binindex(1).testline, 1);
             EXPECT_EQ(t.binindex(1).testfuel, 0);
         }},
        {__LINE__,
         {"translation table 2.txt",
          2,
          {first_columns(tsv(23, {{2, "BCN"}, {3, "1"}, {5, "203"}, {21, "4"}, {22, "2"}}), 22)}},
         {},
         [](const database::Tables& t) {
             EXPECT_EQ(t.binindex(1).unitcode, 1);
             EXPECT_EQ(t.binindex(1).unitpm, 2);
             EXPECT_EQ(t.binindex(1).unitso2, 0);
         }},
        {__LINE__,
         {"efsummary.txt", 2, {"BCN\tx\tone", "BHN\tx\t4"}},
         {"line 3 of {path}: column 3 is not a number: \"one\", read as 0"},
         [](const database::Tables& t) { EXPECT_EQ(text(t.binindex(4).Code), "BHN"); }},
        {__LINE__,
         {"tavrel factors.txt", 2, {"12\tn/a"}},
         {"line 3 of {path}: column 2 is not a number: \"n/a\", read as 0"},
         [](const database::Tables& t) { EXPECT_EQ(t.binindex(12).efactor, 0.0f); }},
        // A supplier whose sulfur is text and whose last columns are missing.
        {__LINE__,
         {"database2/coal suppliers.txt", 1, {"MINE\tCO\tSEAM\tBitum\tlow"}},
         {"line 2 of {path}: column 5 is not a number: \"low\", read as 0"},
         [](const database::Tables& t) {
             EXPECT_EQ(t.coalsupply_count(), 1);
             EXPECT_EQ(t.coalsupply(1).fueltype, 3);
             EXPECT_EQ(t.coalsupply(1).mercury, 0.0f);
         }},
    };
    run_cases(cases);
}

TEST_F(ImportLines, LinesTheImportsLeaveOut) {
    UnitLine huge;
    huge.unit = "2";
    huge.mw = "1e39";
    const std::vector<Case> cases = {
        {__LINE__,
         {"partIIExport.txt", 2, {UnitLine{}.text(), "", huge.text()}},
         {"skipped line 4 of {path}: the line holds no field",
          "skipped line 5 of {path}: column 34 is out of range: \"1e39\""},
         [](const database::Tables& t) { EXPECT_EQ(t.unit_count(), 1); }},
        {__LINE__,
         {"hg1Qdatashort.txt", 1, {hg("1e39")}},
         {"skipped line 2 of {path}: column 17 is out of range: \"1e39\""},
         [](const database::Tables& t) { EXPECT_EQ(t.meas_count(), 0); }},
        {__LINE__,
         {"fuelusageexport.txt",
          1,
          {use("NOPE", "1", "3/31/1999", "10"), use("P1", "9", "3/31/1999", "10"), "",
           use("P1", "1", "3/31/1999", "3e38", "-1e10")}},
         {"skipped line 2 of {path}: missing pf code NOPE", "skipped line 3 of {path}: missing unit id 9 at plant P1",
          "skipped line 4 of {path}: the line holds no field",
          "skipped line 5 of {path}: the dry tons are out of range"},
         [](const database::Tables& t) { EXPECT_EQ(t.lastunit(), 0); }},
        {__LINE__,
         {"boilertest.txt", 2, {run("1.5", "1e39")}},
         {"skipped line 3 of {path}: column 4 is out of range: \"1e39\""},
         [](const database::Tables& t) { EXPECT_EQ(t.test_count(), 0); }},
        {__LINE__,
         {"translation table.txt", 1, {"SITE\t4\t\t7\t256"}},
         {"skipped line 2 of {path}: column 5 is outside 0 to 255: \"256\""},
         nullptr},
        {__LINE__, {"efsummary.txt", 2, {"BCN\tx\t301"}}, {"skipped line 3 of {path}: bin 301 is above 300"}, nullptr},
    };
    run_cases(cases);
}

}  // namespace

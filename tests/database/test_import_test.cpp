/*
 * Writes small test summary files, imports them with processtests or cmdmakeEF, and checks the
 * stored runs, the returned messages and the log. The fixture registers the control names first,
 * because a run's category is matched against them to get its unit type. The later tests call the
 * text rules for non-detects, mercury methods and fuels directly, with tables of inputs whose
 * order of matching matters.
 */
#include "database/test_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_test_support.h"

namespace {

// A test run line: category, site, run id, and the measured columns.
std::string run(std::string category, std::string site = "SITE A", std::string fuel = "Bituminous",
                std::string hg_coal = "0.1", std::string out_elem = "2.5") {
    // The parameters are the columns that the tests vary. The fixed columns 8 and 10 hold the two
    // forms of a non-detect: "ND(0.2)" is stored as 0.1 and a bare "ND" as 999.
    return importtest::tsv(19, {{1, std::move(category)},
                                {2, std::move(site)},
                                {3, "R1"},
                                {4, "1000"},
                                {5, "5"},
                                {6, "0.55"},
                                {7, "6.5"},
                                {8, "ND(0.2)"},
                                {9, std::move(hg_coal)},
                                {10, "ND"},
                                {11, "20000"},
                                {12, "12"},
                                {13, "13"},
                                {14, "7.5"},
                                {15, "0.3"},
                                {16, "1.5"},
                                {17, std::move(out_elem)},
                                {18, "ASTM D6414"},
                                {19, std::move(fuel)}});
}

// Codes count from 1 within each kind, in the order of registration: PC/NOX is boiler code 1 and
// CYCLONE 2, while CESP and WET FGD are both code 1 of their own kinds. The unit types expected
// below depend on this order.
struct TestImport : importtest::ImportFixture {
    void SetUp() override {
        for (const char* name : {"PC/NOX", "CYCLONE"})
            (void)database::getcode(*t, registry, database::CodeKind::boiler, std::string_view(name));
        (void)database::getcode(*t, registry, database::CodeKind::pm, std::string_view("CESP"));
        (void)database::getcode(*t, registry, database::CodeKind::so2, std::string_view("WET FGD"));
    }
    // The returned path goes to processtests. cmdmakeEF gets just the folder, so for it the file
    // name passed here must be the one it looks for.
    std::string write(std::string_view name, const std::vector<std::string>& data) {
        return importtest::write_export(dir, name, 2, data);
    }
};

TEST_F(TestImport, RunsAreStoredFieldByField) {
    // The category is in lower case and still has to match the registered CYCLONE. The site name
    // is longer than its field and is cut to 20 characters, while the run id "R1" is padded with
    // blanks to 4.
    const std::string path =
        write("boilertest.txt", {run("cyclone", "A VERY LONG SITE NAME OF A PLANT", "Sub-bituminous")});
    auto r = database::processtests(*t, registry, 1, path, log);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(t->test_count(), 1);
    const auto& x = t->test(1);
    EXPECT_EQ(x.testtype, 1);
    EXPECT_EQ(x.unittype, 2);
    EXPECT_EQ(x.testsite.str(), "A VERY LONG SITE NAM");
    EXPECT_EQ(x.runid.str(), "R1  ");
    EXPECT_FLOAT_EQ(x.burnrate, 1000);
    EXPECT_FLOAT_EQ(x.col5, 5);
    EXPECT_FLOAT_EQ(x.sulfur, 0.55f);
    EXPECT_FLOAT_EQ(x.o2in, 6.5f);
    EXPECT_FLOAT_EQ(x.hgpartin, 0.1f);  // ND with its limit in brackets: half of it
    EXPECT_FLOAT_EQ(x.hgoxin, 0.1f);
    EXPECT_FLOAT_EQ(x.hgcoal, 0.1f);  // column 9 fills both
    EXPECT_FLOAT_EQ(x.hgelemin, 999);
    EXPECT_FLOAT_EQ(x.gasrate, 20000);
    EXPECT_FLOAT_EQ(x.col12, 12);
    EXPECT_FLOAT_EQ(x.col13, 13);
    EXPECT_FLOAT_EQ(x.o2out, 7.5f);
    EXPECT_FLOAT_EQ(x.hgpartout, 0.3f);
    EXPECT_FLOAT_EQ(x.hgoxout, 1.5f);
    EXPECT_FLOAT_EQ(x.hgelemout, 2.5f);
    // The method number is taken out of the text "ASTM D6414" in column 18.
    EXPECT_EQ(x.hgmethod, 6414);
    EXPECT_EQ(x.fuelnumber, 4);
    // readingtests must be 0 once an import returns; the tests of a missing summary and of an
    // unrecognized first name check the same after an import that stopped early.
    EXPECT_EQ(registry.readingtests, 0);
    EXPECT_TRUE(r.messages.empty());
}

TEST_F(TestImport, AnUnknownCategoryIsReportedAndRegisteredNowhere) {
    const std::string path = write("boilertest.txt", {run("PC/NOX"), run("CYCLONE"), run("STOKER")});
    // The copy has to be taken before the import, as it is the reference that shows STOKER added
    // nothing to emfactor. The run itself is still stored, with unit type 0.
    auto before = *t;
    auto r = database::processtests(*t, registry, 1, path, log);
    EXPECT_EQ(r.stored, 3);
    EXPECT_EQ(t->test(3).unittype, 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], path + " has a bad unit name Line  4");
    EXPECT_TRUE(t->emfactor == before.emfactor);
}

// Blank lines between runs are passed over, so the files give 3, 2 and 4 runs. They are stored one
// after another: boiler runs as 1 to 3, particulate runs as 4 and 5, SO2 runs as 6 to 9.
TEST_F(TestImport, MakeEFReadsTheThreeSummariesInOrder) {
    write("boilertest.txt", {run("PC/NOX"), "", run("PC/NOX"), run("CYCLONE")});
    write("pmtest.txt", {run("CESP"), "  ", run("CESP")});
    write("so2test.txt", {run("WET FGD"), run("WET FGD"), "", run("WET FGD"), run("WET FGD")});
    // Stands for an earlier, longer import: run 100 lies within the old count of 120 but above the
    // new count of 9, and has to be cleared.
    t->set_test_count(120);
    t->test(100).burnrate = 5;
    auto r = database::cmdmakeEF(*t, registry, dir.folder(), log);
    EXPECT_EQ(r.runs, 9);
    EXPECT_TRUE(r.messages.empty());
    // Entry 0 is a filler, so that types[i] belongs to run i. Type 3 comes before type 2 because
    // pmtest.txt is read before so2test.txt.
    const int types[] = {0, 1, 1, 1, 3, 3, 2, 2, 2, 2};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(t->test(i).testtype, types[i]) << "run " << i;
    EXPECT_EQ(t->test(5).unittype, 1);
    EXPECT_EQ(t->test(9).unittype, 1);
    EXPECT_TRUE(t->test(100) == database::testrec{});  // nothing of an earlier import above the count
}

// Without pmtest.txt and so2test.txt the command stops with its message, but the two boiler runs
// already read stay in the count.
TEST_F(TestImport, AMissingSummaryStopsWithTheMessage) {
    write("boilertest.txt", {run("PC/NOX"), run("PC/NOX")});
    auto r = database::cmdmakeEF(*t, registry, dir.folder(), log);
    EXPECT_EQ(r.messages, std::vector<std::string>{"Files not processed....."});
    EXPECT_EQ(r.runs, 2);
    EXPECT_EQ(registry.readingtests, 0);
}

// Type 0 asks the import to find the type itself. The first run names CESP, a registered pm
// control, so both runs become type 3; the blank line ahead of them does not count as a first
// name.
TEST_F(TestImport, TypeZeroIsFoundFromTheFirstName) {
    const std::string path = write("t.txt", {"", run("CESP"), run("CESP")});
    auto r = database::processtests(*t, registry, 0, path, log);
    EXPECT_EQ(r.testtype, 3);
    EXPECT_EQ(t->test(2).testtype, 3);

    t->set_test_count(0);
    // The first name decides for the whole file: the CESP line after it would be recognized, yet
    // nothing is stored.
    const std::string unknown = write("u.txt", {run("NO SUCH CONTROL"), run("CESP")});
    auto u = database::processtests(*t, registry, 0, unknown, log);
    EXPECT_EQ(u.testtype, 0);
    EXPECT_EQ(u.messages,
              (std::vector<std::string>{"The name of the a test unit type is not recognized.  Review the test data",
                                        "This test set will not be processed."}));
    EXPECT_EQ(t->test_count(), 0);
    EXPECT_EQ(registry.readingtests, 0);
}

TEST_F(TestImport, RunsPastTheTableAreLogged) {
    const std::string path = write("boilertest.txt", {run("PC/NOX", "S", "Bit", "0.1", "ND (0.4")});
    auto r = database::processtests(*t, registry, 1, path, log);
    EXPECT_EQ(r.stored, 1);
    EXPECT_FLOAT_EQ(t->test(1).hgelemout, 999);  // ND without its closing bracket

    // Runs are added behind the current count, so 499 leaves one place in a table of 500. The
    // first run fills it and the second is logged.
    t->set_test_count(499);
    auto full = database::processtests(*t, registry, 1, write("b.txt", {run("PC/NOX"), run("PC/NOX")}), log);
    EXPECT_EQ(full.stored, 1);
    EXPECT_EQ(t->test_count(), 500);
    EXPECT_EQ(importtest::log_lines_with(log, "the test run table is full").size(), 1u);
}

// The value is half the limit in brackets, wherever the brackets stand: "(0.4) ND" gives 0.2. ND
// without a readable limit gives 999. Case counts, so "nd(0.2)" is read as a plain number and
// gives 0, as does empty text.
TEST(Ndvalue, NonDetectsAndPlainNumbers) {
    struct Row {
        int line;
        std::string text;
        double value;
    };
    const Row rows[] = {
        {__LINE__, "0.31", 0.31}, {__LINE__, "ND(0.2)", 0.1},  {__LINE__, "ND (0.2)", 0.1},
        {__LINE__, "ND", 999},    {__LINE__, "ND(0.2", 999},   {__LINE__, "ND()", 999},
        {__LINE__, "nd(0.2)", 0}, {__LINE__, "(0.4) ND", 0.2}, {__LINE__, "", 0},
    };
    for (const Row& row : rows) {
        // The row carries its own source line, so a failure in the shared loop points to the table
        // entry that caused it.
        SCOPED_TRACE(row.line);
        EXPECT_DOUBLE_EQ(database::ndvalue(row.text), row.value);
    }
}

// When a text names several methods, the order of the rules decides: "3051/3052/7471" gives 3051.
// The number 7471 counts in "SW (7471)" but not when it stands alone, which gives 9, the code for
// text that no rule matches.
TEST(Hgmethodcode, FirstRuleThatMatches) {
    struct Row {
        int line;
        std::string text;
        int code;
    };
    const Row rows[] = {
        {__LINE__, "ASTM 6414 and 3684", 6414}, {__LINE__, "D5430", 5430},     {__LINE__, "EPA (7371/1631)", 7371},
        {__LINE__, "3051/3052/7471", 3051},     {__LINE__, "1631 only", 1631}, {__LINE__, "Proposed", 1},
        {__LINE__, "SW (7471)", 7471},          {__LINE__, "7471", 9},         {__LINE__, "", 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(database::hgmethodcode(row.text), row.code);
    }
}

// Narrow rules have to come before broad ones: "Waste Sub-bit" must give 9 and not the 4 of plain
// sub-bituminous. In a blend the fuel named first matters, 14 against 15. The sulfur value
// separates plain bituminous coal, with 0.55 giving 6 and 0.6 giving 3. Empty text gives 2.
TEST(Fuelcodefromtext, FirstRuleThatMatches) {
    struct Row {
        int line;
        std::string text;
        double sulfur;
        int fuel;
    };
    const Row rows[] = {
        {__LINE__, "Texas Lignite", 1, 5},      {__LINE__, "Waste Anth", 1, 8},
        {__LINE__, "Waste Sub-bit", 1, 9},      {__LINE__, "Sub - bit", 1, 4},
        {__LINE__, "Sub-bit/Bit blend", 1, 14}, {__LINE__, "Sub-bit/pet coke", 1, 16},
        {__LINE__, "Sub-bituminous", 1, 4},     {__LINE__, "Coal Gas", 1, 62},
        {__LINE__, "Anthracite", 1, 10},        {__LINE__, "Petroleum Coke", 1, 7},
        {__LINE__, "Bit/subbit blend", 1, 15},  {__LINE__, "Subbit", 1, 4},
        {__LINE__, "Bit/pet coke", 1, 17},      {__LINE__, "bituminous", 0.55, 6},
        {__LINE__, "Bituminous", 0.6, 3},       {__LINE__, "", 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(database::fuelcodefromtext(row.text, row.sulfur), row.fuel);
    }
}

}  // namespace

/*
 * Checks the loading of the bin tables, the bin factors and the coal suppliers from tab-separated
 * files. Each fixture test writes small files, some after planting old values in the tables, runs
 * a load and compares rows, counts and log lines. The binindex table serves two purposes at once:
 * code letters and factors are found by bin number, while the test and unit fields are found by
 * the line's place in its file. Many expectations turn on that difference. The last test calls the
 * rank lookup alone.
 */
#include "database/bin_table_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_test_support.h"

namespace {

struct BinTableImport : importtest::ImportFixture {
    // The header count differs by file: the tests use 1 for the first translation table and 2 for
    // the second, the summary and the factors.
    std::string write(std::string_view name, int headers, const std::vector<std::string>& data) {
        return importtest::write_export(dir, name, headers, data);
    }
    // A line of translation table 2: code letters, bin, fuel code, categories.
    static std::string config(std::string code, std::string bin, std::string fuel, std::string boiler, std::string pm,
                              std::string so2) {
        return importtest::tsv(23, {{2, std::move(code)},
                                    {3, std::move(bin)},
                                    {5, std::move(fuel)},
                                    {21, std::move(boiler)},
                                    {22, std::move(pm)},
                                    {23, std::move(so2)}});
    }
    // A line of the first translation table. Its values come back in testname, testcode, testunit,
    // testline and testfuel of the row at the line's place.
    static std::string translation(std::string site, std::string bin, std::string unit, std::string line,
                                   std::string fuel) {
        return importtest::tsv(7, {{1, std::move(site)},
                                   {2, std::move(bin)},
                                   {4, std::move(unit)},
                                   {5, std::move(line)},
                                   {7, std::move(fuel)}});
    }
};

TEST_F(BinTableImport, LoadsCodesTranslationRowsAndConfigurationRows) {
    t->binindex(5).efactor = 0.7f;
    t->binindex(3).Code = "OLD";
    // Only bins 5 and 7 are stored; the blank line and the bins 0 and -2 are passed over without a
    // message.
    write("efsummary.txt", 2, {"AB\tx\t5", "ZZ\tx\t0", "", "QQ\tx\t-2", "CD\tx\t7"});
    write("translation table.txt", 1,
          {translation("SITE ONE", "5", "12", "1", "203"), "", translation("SITE TWO", "7", "13", "0", "304")});
    // The first line shows both uses of binindex: its bin 7 goes to unitcode of row 1, while its
    // letters go to Code of row 7, replacing the "CD" just loaded there.
    write("translation table 2.txt", 2,
          {config("EF", "7", "203", "1", "2", "3"), config("GH", "5", "304", "4", "5", "6")});
    auto r = database::cmdloadbin(*t, dir.folder(), log);
    EXPECT_EQ(r.efsummary.stored, 2);
    EXPECT_EQ(r.translation.stored, 3);
    EXPECT_EQ(r.translation2.stored, 2);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(t->binindex(5).Code.str(), "GH ");  // translation table 2 comes last
    EXPECT_EQ(t->binindex(7).Code.str(), "EF ");
    // No file names bin 3, so its letters stay, although row 3 takes the third translation line.
    EXPECT_EQ(t->binindex(3).Code.str(), "OLD");
    EXPECT_EQ(t->binindex(0).Code.str(), std::string(3, '\0'));  // bin 0 is passed over
    EXPECT_FLOAT_EQ(t->binindex(5).efactor, 0.7f);               // the factors stay

    const auto& row1 = t->binindex(1);
    // Names are padded with blanks to 20 characters, here 8 + 12. A row never written holds null
    // characters instead, which lets the tests tell a blank line's row from an untouched one.
    EXPECT_EQ(row1.testname.str(), "SITE ONE" + std::string(12, ' '));
    EXPECT_EQ(row1.testcode, 5);
    EXPECT_EQ(row1.testunit, 12);
    EXPECT_EQ(row1.testline, 1);
    EXPECT_EQ(row1.testfuel, 203);
    EXPECT_EQ(row1.unitcode, 7);
    EXPECT_EQ(row1.unitfuel, 203);
    EXPECT_EQ(row1.unitboiler, 1);
    EXPECT_EQ(row1.unitpm, 2);
    EXPECT_EQ(row1.unitso2, 3);
    // A blank line takes its row, with an empty name and zeros.
    EXPECT_EQ(t->binindex(2).testname.str(), std::string(20, ' '));
    EXPECT_EQ(t->binindex(2).testcode, 0);
    // The blank line has used up row 2, so the second site stands in row 3.
    EXPECT_EQ(t->binindex(3).testcode, 7);
    EXPECT_EQ(t->binindex(2).unitso2, 6);
}

TEST_F(BinTableImport, ReloadingLeavesNoRowsOfTheEarlierTables) {
    write("efsummary.txt", 2, {});
    write("translation table.txt", 1, {translation("A", "1", "1", "0", "203"), translation("B", "2", "2", "0", "203")});
    write("translation table 2.txt", 2,
          {config("A", "1", "203", "1", "1", "1"), config("B", "2", "203", "2", "2", "2")});
    (void)database::cmdloadbin(*t, dir.folder(), log);
    // Both tables shrink from two lines to one, so row 2 must lose what the first load put there.
    // Its null characters show a reset row, not one written from a blank line.
    write("translation table.txt", 1, {translation("A", "1", "1", "0", "203")});
    write("translation table 2.txt", 2, {config("A", "1", "203", "1", "1", "1")});
    (void)database::cmdloadbin(*t, dir.folder(), log);
    EXPECT_EQ(t->binindex(2).testcode, 0);
    EXPECT_EQ(t->binindex(2).testname.str(), std::string(20, '\0'));
    EXPECT_EQ(t->binindex(2).unitcode, 0);
    EXPECT_EQ(t->binindex(2).unitfuel, 0);
    // Letters belong to the bin and are only replaced, never cleared, by a load; bin 2 is no
    // longer named and keeps its own.
    EXPECT_EQ(t->binindex(2).Code.str(), "B  ");  // a bin's letters stay
}

TEST_F(BinTableImport, BinFactorsMarkTheBinsTranslationRows) {
    // Rows 1 and 4 share bin 12, so its one factor must set testline to 2 in both. Row 2 points to
    // bin 11, which gets no factor, and keeps its 1.
    t->binindex(1).testcode = 12;
    t->binindex(4).testcode = 12;
    t->binindex(2).testcode = 11;
    t->binindex(2).testline = 1;
    const std::string path = write("tavrel factors.txt", 2, {"12\t0.35", "0\t0.9", "", "13.5\t0.2"});
    auto r = database::read_bin_factors(*t, path, log);
    EXPECT_EQ(r.stored, 2);
    EXPECT_FLOAT_EQ(t->binindex(12).efactor, 0.35f);
    EXPECT_FLOAT_EQ(t->binindex(14).efactor, 0.2f);  // 13.5 rounds to the even 14
    EXPECT_FLOAT_EQ(t->binindex(0).efactor, 0);
    EXPECT_EQ(t->binindex(1).testline, 2);
    EXPECT_EQ(t->binindex(4).testline, 2);
    EXPECT_EQ(t->binindex(2).testline, 1);
}

TEST_F(BinTableImport, BadLinesAndBoundsAreLogged) {
    write("efsummary.txt", 2, {"AB\tx\t301", "AB\tx\tmany"});
    // One line more than the 300 rows hold. The fourth is refused for its 256 but still uses up
    // row 4, so the last line finds no room: 301 - 2 = 299 are stored.
    std::vector<std::string> rows(301, translation("S", "1", "1", "0", "203"));
    rows[3] = translation("S", "1", "1", "256", "203");
    const std::string tt = write("translation table.txt", 1, rows);
    // Bin 300 is refused here, although the summary's message sets its own limit at above 300.
    write("translation table 2.txt", 2, {config("A", "300", "203", "1", "1", "1")});
    auto r = database::cmdloadbin(*t, dir.folder(), log);
    EXPECT_EQ(r.efsummary.skipped, 1);
    EXPECT_EQ(r.efsummary.noted, 1);  // "many" reads as bin 0, which is passed over
    EXPECT_EQ(r.translation.stored, 299);
    EXPECT_EQ(r.translation.skipped, 2);
    EXPECT_EQ(r.translation2.skipped, 1);
    EXPECT_EQ(t->binindex(4).testname.str(), std::string(20, '\0'));
    EXPECT_EQ(log.lines()[2], "skipped line 5 of " + tt + ": column 5 is outside 0 to 255: \"256\"");
    EXPECT_EQ(log.lines()[3], "skipped line 302 of " + tt + ": the translation rows are full (300 rows)");
    EXPECT_EQ(importtest::log_lines_with(log, "bin 301 is above 300").size(), 1u);
}

TEST_F(BinTableImport, CoalSuppliersAreCountedAndTypedByRank) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 150; ++n)
        lines.push_back(importtest::tsv(9, {{1, "MINE " + std::to_string(n)},
                                            {2, "CO"},
                                            {3, "SEAM"},
                                            {4, n == 1   ? "Subbituminous"
                                                : n == 2 ? "subbituminous"
                                                : n == 3 ? ""
                                                         : "Lignite"},
                                            {5, "0.5"},
                                            {6, "8800"},
                                            {7, "6.2"},
                                            {8, "0.07"},
                                            {9, "120"}}));
    // The eleventh line holds a number beyond the range of a float, about 3.4e38, and is left out.
    // The suppliers after it move up one place, and 149 of 150 remain.
    lines[10] = "MINE\tCO\tSEAM\tBitum\t1e39";
    (void)importtest::write_export(dir, "database2/coal suppliers.txt", 1, lines);
    // Stands for an earlier, longer load: row 180 lies past the 149 new suppliers and must be back
    // at its default afterwards.
    t->set_coalsupply_count(200);
    t->coalsupply(180).mercury = 1;
    auto r = database::cmdloadsupplier(*t, dir.folder(), log);
    EXPECT_EQ(r.suppliers, 149);
    EXPECT_EQ(t->coalsupply_count(), 149);
    EXPECT_EQ(t->coalsupply(1).fueltype, 4);
    EXPECT_EQ(t->coalsupply(2).fueltype, 2);
    // A missing rank gives type 2, as an unknown one does, and neither is logged: the single
    // message belongs to the line left out.
    EXPECT_EQ(t->coalsupply(3).fueltype, 2);
    EXPECT_EQ(t->coalsupply(4).fueltype, 5);
    EXPECT_EQ(t->coalsupply(11).name1.str(), "MINE 12" + std::string(13, ' '));  // the line left out took no row
    EXPECT_FLOAT_EQ(t->coalsupply(1).btu, 8800);
    EXPECT_FLOAT_EQ(t->coalsupply(1).chlorine, 120);
    EXPECT_TRUE(t->coalsupply(180) == database::coalsupplyrec{});
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SupplierFueltype, FirstFiveCharacters) {
    struct Row {
        int line;
        std::string rank;
        int fueltype;
    };
    // The comparison respects case and needs all five characters: "Subbi" gives 4, but "SUBBI" and
    // the four letters "Subb" fall to 2. "Tires" is just long enough.
    const Row rows[] = {{__LINE__, "Subbituminous", 4}, {__LINE__, "Bituminous", 3}, {__LINE__, "Lignite", 5},
                        {__LINE__, "Waste coal", 8},    {__LINE__, "Tires", 12},     {__LINE__, "Petroleum coke", 7},
                        {__LINE__, "SUBBITUMINOUS", 2}, {__LINE__, "Subb", 2},       {__LINE__, "", 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(database::supplier_fueltype(row.rank), row.fueltype);
    }
}

}  // namespace

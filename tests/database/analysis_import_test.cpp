/*
 * Checks the import of the quarterly mercury analysis files and the reading of their dates. The
 * fixture first imports two plants and numbers seven fuel names, because analysis lines refer to
 * both by text. Each fixture test then writes lines built by hg, runs the import over one file or
 * the whole folder, and compares table rows, counts and log lines. The date test needs no fixture
 * and calls the parser directly.
 */
#include "database/analysis_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/unit_import.h"
#include "import_test_support.h"

namespace {

// An analysis line: plant code, date, the two fuel names, mercury, flag.
std::string hg(std::string code, std::string date, std::string fuel1, std::string fuel2, std::string mercury,
               std::string flag = "", std::string col19 = "0.5") {
    // Columns count from 1. The fixed 1.5 and 2.5 must come back as col14 and col16, which shows
    // that neighbouring columns are not mixed up.
    return importtest::tsv(19, {{1, "row"},
                                {2, std::move(code)},
                                {4, std::move(date)},
                                {10, std::move(fuel1)},
                                {11, std::move(fuel2)},
                                {14, "1.5"},
                                {16, "2.5"},
                                {17, std::move(mercury)},
                                {18, std::move(flag)},
                                {19, std::move(col19)}});
}

// P1 is imported before P2, so the tests expect them as plants 1 and 2.
struct AnalysisImport : importtest::ImportFixture {
    void SetUp() override {
        std::vector<importtest::UnitLine> units = importtest::plant_units("PLANT A", "P1", 1);
        auto b = importtest::plant_units("PLANT B", "P2", 1);
        units.insert(units.end(), b.begin(), b.end());
        dir.write("partIIExport.txt", importtest::unit_export(units));
        (void)database::cmdupdateplant(*t, registry, dir.folder(), log);
        // Fuel names get numbers 1 to 7 in this order.
        for (const char* name : {"F1", "F2", "F3", "F4", "F5", "F6", "F7"})
            (void)database::getcode(*t, registry, database::CodeKind::fuel, std::string_view(name));
    }
    // Writes the data under one header line and returns the path, which processHg takes and its
    // log messages repeat.
    std::string write(std::string_view name, const std::vector<std::string>& data) {
        return importtest::write_export(dir, name, 1, data);
    }
};

TEST_F(AnalysisImport, QuartersFollowEachOtherAndBlankLinesTakeNoRow) {
    write("hg1Qdatashort.txt", {hg("P1", "1/15/1999", "F7", "F3", "0.1"), "", hg("P1", "2/1/1999", "F3", "F7", "0.2"),
                                hg("P2", "3/3/1999", "F3", "", "0.3")});
    // Four of these five lines count, since one of blanks and a tab is as good as empty. They take
    // rows 4 to 7, directly after the three of the first quarter; the line without a date is kept
    // as row 5.
    write("hg2Qdatashort.txt",
          {hg("P2", "4/1/1999", "F1", "F2", "0.4"), "  \t", hg("P2", "", "F1", "F2", "0.5"),
           hg("P1", "1999-06-30", "F1", "F2", "0.6"), hg("P1", "6/30/99 0:00:00", "F1", "F2", "0.7")});
    t->set_meas_count(40);  // an earlier import; the command starts again at row 1
    t->meas(30).mercury = 9;
    auto r = database::cmdreadhganalysis(*t, registry, dir.folder(), log);
    EXPECT_EQ(r.rows, 7);
    EXPECT_EQ(t->meas_count(), 7);
    EXPECT_EQ(r.quarters[0].stored, 3);
    EXPECT_EQ(r.quarters[1].stored, 4);
    EXPECT_TRUE(r.quarters[2].file_error.has_value());  // quarters 3 and 4 are missing
    // Row 30 lies beyond the seven new rows, so finding it at its default shows that the earlier
    // import was wiped and not just overwritten from the top.
    EXPECT_TRUE(t->meas(30) == database::measrec{});

    const auto& first = t->meas(1);
    EXPECT_EQ(first.plantno, 1);
    EXPECT_EQ(first.month, 1);
    EXPECT_EQ(first.year, 1999);
    // Two fuels pack into one code, the lower number times 100 plus the higher: F7 and F3 give 3 *
    // 100 + 7 = 307, whatever their order in the line.
    EXPECT_EQ(first.fuel, 307);
    EXPECT_FLOAT_EQ(first.mercury, 0.1f);
    EXPECT_FLOAT_EQ(first.col14, 1.5f);
    EXPECT_FLOAT_EQ(first.col16, 2.5f);
    EXPECT_FLOAT_EQ(first.col19, 0.5f);
    EXPECT_EQ(first.ndflag, 0);
    EXPECT_EQ(t->meas(2).fuel, 307);  // the same names in the other order
    EXPECT_EQ(t->meas(3).fuel, 3);    // one name alone
    EXPECT_EQ(t->meas(3).plantno, 2);
    EXPECT_EQ(t->meas(5).month, 0);  // no date
    EXPECT_EQ(t->meas(5).year, 0);
    EXPECT_EQ(t->meas(6).month, 6);
    EXPECT_EQ(t->meas(7).month, 6);
    EXPECT_EQ(t->meas(7).year, 1999);
    // The blank lines and the missing date leave no message.
    EXPECT_EQ(log.lines().size(), 2u);  // the two missing quarters
}

TEST_F(AnalysisImport, NonDetectsStoreHalfTheLimit) {
    struct Row {
        int line;
        std::string flag;
        float mercury;
        int ndflag;
    };
    const Row rows[] = {
        {__LINE__, "X", 0.04f, 1},
        {__LINE__, "", 0.08f, 0},
        {__LINE__, "x", 0.08f, 0},  // lower case is no mark
        {__LINE__, "0.02", 0.08f, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // processHg appends after the current count, so each case must start from 0 to find its
        // line in row 1.
        t->set_meas_count(0);
        const std::string path = write("q.txt", {hg("P1", "5/5/1999", "F1", "", "0.08", row.flag, "0.4")});
        (void)database::processHg(*t, registry, path, log);
        EXPECT_FLOAT_EQ(t->meas(1).mercury, row.mercury);
        EXPECT_EQ(t->meas(1).ndflag, row.ndflag);
        EXPECT_EQ(t->meas(1).ndflag19, row.ndflag);
        EXPECT_FLOAT_EQ(t->meas(1).col19, row.ndflag ? 0.2f : 0.4f);
    }
}

TEST_F(AnalysisImport, UnknownPlantCodeIsStoredWithPlantZeroAndLogged) {
    t->set_meas_count(11);
    const std::string path = write("q.txt", {hg("NOPE", "5/5/1999", "F1", "", "0.1")});
    auto r = database::processHg(*t, registry, path, log);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(t->meas(12).plantno, 0);
    ASSERT_EQ(log.lines().size(), 1u);
    // The number in the message is the table row, 11 + 1 = 12, and not the place in the file,
    // where the line is the second after the header.
    EXPECT_EQ(log.lines()[0], "missing pf code for line  12  in file " + path);
}

TEST_F(AnalysisImport, AFullTableLeavesTheRestOutWithOneLineEach) {
    // One row is left free of 55000: the first line fills it, and the other two are counted as
    // skipped without raising the count.
    t->set_meas_count(54999);
    const std::string path =
        write("q.txt", {hg("P1", "", "F1", "", "0.1"), hg("P1", "", "F1", "", "0.2"), hg("P1", "", "F1", "", "0.3")});
    auto r = database::processHg(*t, registry, path, log);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(t->meas_count(), 55000);
    EXPECT_EQ(importtest::log_lines_with(log, "the analysis table is full").size(), 2u);
}

TEST(ExportDate, CalendarDatesOnly) {
    struct Row {
        int line;
        std::string text;
        int year, month, day;  // 0 0 0: not a date
    };
    // The leap-year rows cover the century rule: 1900 has no 29 February, 2000 has one. Two-digit
    // years fall in both centuries, 99 as 1999 and 05 as 2005, while a three-digit year is
    // refused. A time of day may follow the date, but other words may not.
    const Row rows[] = {
        {__LINE__, "3/15/1999", 1999, 3, 15},
        {__LINE__, "01/04/1999", 1999, 1, 4},
        {__LINE__, "12/31/1999", 1999, 12, 31},
        {__LINE__, "02/30/1999", 0, 0, 0},
        {__LINE__, "00/10/1999", 0, 0, 0},
        {__LINE__, "13/01/1999", 0, 0, 0},
        {__LINE__, "04/31/1999", 0, 0, 0},
        {__LINE__, "02/29/2000", 2000, 2, 29},
        {__LINE__, "02/29/1900", 0, 0, 0},
        {__LINE__, "02/29/2004", 2004, 2, 29},
        {__LINE__, "01/00/1999", 0, 0, 0},
        {__LINE__, "01/04/199x", 0, 0, 0},
        {__LINE__, "03-15-1999", 1999, 3, 15},
        {__LINE__, "1999-03-15", 1999, 3, 15},
        {__LINE__, "12/31/99", 1999, 12, 31},
        {__LINE__, "1/1/05", 2005, 1, 1},
        {__LINE__, "2/29/2000", 2000, 2, 29},
        {__LINE__, "3/15/1999 12:30:00 PM", 1999, 3, 15},
        {__LINE__, " 3/15/1999 0:00 ", 1999, 3, 15},
        {__LINE__, "2/29/1999", 0, 0, 0},
        {__LINE__, "13/1/1999", 0, 0, 0},
        {__LINE__, "3/15", 0, 0, 0},
        {__LINE__, "March 1999", 0, 0, 0},
        {__LINE__, "3/15/1999 noon", 0, 0, 0},
        {__LINE__, "3/15/199", 0, 0, 0},
        {__LINE__, "0", 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        auto d = database::parse_export_date(row.text);
        if (row.year == 0) {
            EXPECT_FALSE(d.has_value());
            continue;
        }
        // Stops the test before an empty result is dereferenced; the rows after a failing one are
        // then not tried.
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->year, row.year);
        EXPECT_EQ(d->month, row.month);
        EXPECT_EQ(d->day, row.day);
    }
}

}  // namespace

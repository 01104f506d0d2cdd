/*
 * Checks the report lines that four print functions write for the chosen options, states, upgrades
 * and columns. Each test walks a table of rows and hands every row a fresh ReportBuffer, so no row
 * sees lines left by another. The text is read back through body(), or straight from one line for
 * the columns, and compared whole, so a stray blank or line feed fails. Rows carry their own
 * source line, which SCOPED_TRACE adds to a failure to tell which row broke.
 */
#include "legacy/options_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lines 1 to linecount of the buffer, each with a line feed.
std::string body(const database::ReportBuffer& report) {
    std::string out;
    // Lines count from 1, so the loop runs up to and including linecount. An empty line still adds
    // its line feed, which is how a blank line shows up in the expected texts.
    for (int k = 1; k <= report.linecount; ++k) out += std::string(report.line(k)) + "\n";
    return out;
}

// Makes count entries whose two-letter codes count up like digits of base 26: 0 gives AA, 25 gives
// AZ, and 40 = 1 x 26 + 14 gives BO. The indexes in selected start at 0 and must be below count,
// since the list is indexed without a check.
std::vector<legacy::StateChoice> states(int count, std::vector<int> selected) {
    std::vector<legacy::StateChoice> list;
    for (int i = 0; i < count; ++i)
        list.push_back(
            {std::string(1, static_cast<char>('A' + i / 26)) + static_cast<char>('A' + i % 26) + "   (1)", false});
    for (int s : selected) list[static_cast<std::size_t>(s)].selected = true;
    return list;
}

TEST(Printoptions, OptionValuesGiveTheirLines) {
    struct Row {
        int line;
        database::Options options;
        std::string lines;
    };
    const std::string start =
        "     Database 90;  1990 plant data base used for calculations.\n"
        "     Emis set 1;  1990 emission control data base was used.\n"
        "     Calc mode 1;  1990 calculation procedure was used.\n"
        "     The log mean emission modification factor was used for calculations.\n"
        "     Conc set: 1 1990 combustion concentration set was used.\n"
        "     The median combustion concentration was used for calculations.\n";
    // Options that a row does not name keep their start values. The last row names three, so its
    // log mean and Conc lines are those of the first row. A concset of 0 together with a
    // concmedian of 2 drops both Conc lines, and a negative number takes the blank before it, as
    // in "Emis set-1;".
    const Row rows[] = {
        {__LINE__, {}, start},  // the start values
        {__LINE__,
         {.database = 97, .emisset = 3, .calcmode = 4, .eflogmean = 0, .concmedian = 0, .concset = 2},
         "     Database 97;\n"  // no text for 97: the semicolon ends the line (its blank is trimmed)
         "     Emis set 3;  1999 emission control test data base was used.\n"
         "     Calc mode 4;  The 1999 direct calculation procedure was used.\n"
         "     The average emission modification factor was used for calculations.\n"
         "     Conc set: 2 The updated 1997 combustion concentration set was used.\n"
         "     The average combustion concentration was used for calculations.\n"},
        {__LINE__,
         {.database = 1999, .emisset = 2, .calcmode = 2, .concmedian = 2, .concset = 0},
         "     Database 1999;  plant reported data used for calculations.\n"
         "     Emis set 2;  1997 emission control data base was used.\n"
         "     Calc mode 2;  The updated 1997 calculation procedure was used.\n"
         "     The log mean emission modification factor was used for calculations.\n"},
        {__LINE__,
         {.database = 2010, .emisset = -1, .calcmode = 3},
         "     Database 2010;  2010 plant data base used for calculations.\n"
         "     Emis set-1;\n"
         "     Calc mode 3;  The 2010 calculation procedure was used.\n"
         "     The log mean emission modification factor was used for calculations.\n"
         "     Conc set: 1 1990 combustion concentration set was used.\n"
         "     The median combustion concentration was used for calculations.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        database::ReportBuffer report;
        // The three states are all selected, a choice printstates writes nothing for, so the
        // option lines stand alone in the report.
        legacy::printoptions(report, {row.options, states(3, {0, 1, 2}), {}});
        EXPECT_EQ(body(report), row.lines);
    }
}

TEST(Printstates, SelectedStatesInLinesOfAtMostTwentyOne) {
    const std::string codes21 = "AA; AB; AC; AD; AE; AF; AG; AH; AI; AJ; AK; AL; AM; AN; AO; AP; AQ; AR; AS; AT; AU;";
    std::vector<int> first21;
    // Indexes 0 to 20 are the codes AA to AU, the same 21 that codes21 spells out.
    for (int i = 0; i < 21; ++i) first21.push_back(i);
    std::vector<int> all;
    for (int i = 0; i < 50; ++i) all.push_back(i);
    struct Row {
        int line;
        std::vector<legacy::StateChoice> states;
        std::string lines;
    };
    // Selecting everything writes no lines at all, not even the heading. For the mixed row, 3
    // gives AD, 17 gives AR and 40 gives BO; the count in brackets after a code is not printed.
    const Row rows[] = {
        {__LINE__, states(50, all), ""},
        {__LINE__, {}, ""},  // an empty list counts as all selected
        {__LINE__, states(50, {3, 17, 40}), " States used in the calculations\n   AD; AR; BO;\n"},
        // After the 21st code the line is full; the last item closes a line of three blanks.
        {__LINE__, states(50, first21), " States used in the calculations\n   " + codes21 + "\n\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        database::ReportBuffer report;
        legacy::printstates(report, row.states);
        EXPECT_EQ(body(report), row.lines);
    }
}

TEST(Printupgrades, TheButtonsThatAreOn) {
    struct Row {
        int line;
        legacy::Upgrades upgrades;
        std::string lines;
    };
    // Option13 adds its words to another upgrade's text and has none of its own. The last row
    // fills its members by position, so reordering the members of Upgrades would change what it
    // tests; its three texts share one line.
    const Row rows[] = {
        {__LINE__, {}, ""},
        {__LINE__, {.Option13 = true}, ""},  // "Change all" alone writes nothing
        {__LINE__, {.Option7 = true, .Option13 = true}, " Coal BH;  upgrade all.\n"},
        {__LINE__, {false, true, true, true, false}, " coal DS; coal WS; oil ESP;\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        database::ReportBuffer report;
        legacy::printupgrades(report, row.upgrades);
        EXPECT_EQ(body(report), row.lines);
    }
}

TEST(Printcolumns, TextsUpToTheLargestColumnStoredUntrimmed) {
    struct Row {
        int line;
        std::array<legacy::ColumnText, 6> pairs;
        std::string stored;
    };
    // The stored line is as long as the largest column plus the length of its text. In the first
    // row that is 78 + 0, so one blank follows GAS, which ends in column 77. In the third row it
    // is 7 + 3 = 10, and XY at column 3 replaces the cd of abcdef. When no column is above 0 the
    // line is stored empty.
    const Row rows[] = {
        {__LINE__,
         {{{1, "No."}, {5, "COMPOUND"}, {45, "COAL"}, {60, "OIL"}, {75, "GAS"}, {78, ""}}},
         "No." + std::string(1, ' ') + "COMPOUND" + std::string(32, ' ') + "COAL" + std::string(11, ' ') + "OIL" +
             std::string(12, ' ') + "GAS" + std::string(1, ' ')},
        // The largest column first: only its text, in a line as long as column plus text.
        {__LINE__, {{{9, "AB  "}, {1, "x"}, {3, "y"}, {4, "z"}, {5, "w"}, {6, "v"}}}, std::string(8, ' ') + "AB   "},
        // The largest in the third pair: pairs 4 to 6 are left out; a later text overwrites.
        {__LINE__, {{{1, "abcdef"}, {3, "XY"}, {7, "end"}, {2, "q"}, {1, "r"}, {6, "s"}}}, "abXYefend "},
        {__LINE__, {{{0, "a"}, {0, "b"}, {-1, "c"}, {0, ""}, {0, ""}, {0, ""}}}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        database::ReportBuffer report;
        // Starting from four lines shows that the text goes into the line after the current last
        // one and that the count rises by exactly one.
        report.linecount = 4;
        legacy::printcolumns(report, row.pairs);
        EXPECT_EQ(report.linecount, 5);
        EXPECT_EQ(report.line(5), row.stored);
    }
}

}  // namespace

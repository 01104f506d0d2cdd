/*
 * Checks the text format in which an evaluation's inputs are saved and read back. The first line
 * holds the unit and the mode, and four rows follow with a fuel position, two quoted texts and a
 * control position. Reading checks the unit and the positions against SetFileLimits and returns
 * either a complete set or an error naming the first thing wrong.
 */
#include "evaluation/set_file.h"

#include <gtest/gtest.h>

namespace {

using evaluation::EvaluationSet;

EvaluationSet sample() {
    EvaluationSet set;
    set.unit = 12;
    set.newunit = 1;
    // The rows hold the awkward values: a comma inside a text, leading blanks, an empty text, and
    // -1 for a box with nothing selected. The 17 and the last 5 are the highest positions their
    // boxes allow.
    set.rows = {{{2, ".0512", " 1234.5", 0}, {1, "1,5", "0", 4}, {17, " 20", "", 3}, {-1, "x", "y", 5}}};
    return set;
}

TEST(SetFile, WritesFiveLinesOfQuotedTextsAndPlainNumbersAndReadsThemBack) {
    EvaluationSet set = sample();
    std::string bytes = evaluation::set_file_text(set);
    EXPECT_EQ(bytes,
              "12,1\r\n"
              "2,\".0512\",\" 1234.5\",0\r\n"
              "1,\"1,5\",\"0\",4\r\n"
              "17,\" 20\",\"\",3\r\n"
              "-1,\"x\",\"y\",5\r\n");
    evaluation::SetFileLimits limits;
    // Equal to the sample's unit, so this also shows that the highest unit is accepted.
    limits.units = 12;
    evaluation::SetFileRead read = evaluation::read_set_file(bytes, limits);
    ASSERT_TRUE(read.set) << read.error;
    EXPECT_EQ(*read.set, set);
}

TEST(SetFile, RefusesAFileThatWouldPutAnyBoxOutOfItsList) {
    evaluation::SetFileLimits limits;
    limits.units = 12;
    struct Row {
        int line;
        std::string bytes;
        std::string error;
    };
    // One row short on purpose: a case adds its own row before or after these three, and without
    // one the file ends too early. The last number belongs to a different box in each row, such as
    // the boiler type in row 1 and the particulate control in row 2, so its upper limit depends on
    // the row.
    const std::string good_rows = "2,\".1\",\"1\",0\r\n2,\".1\",\"1\",1\r\n2,\".1\",\"1\",2\r\n";
    const std::string not_a_set_file = "The file is not an evaluation set file: ";
    const Row rows[] = {
        {__LINE__, "12,0\r\n" + good_rows,
         not_a_set_file + "it ends before the unit, the mode and the four rows of inputs."},
        {__LINE__, "", not_a_set_file + "it ends before the unit, the mode and the four rows of inputs."},
        {__LINE__, "12,0\r\n2,\".1\",\"1\",NOX\r\n" + good_rows,
         not_a_set_file + "its field 6 should be a whole number and reads \"NOX\"."},
        {__LINE__, "13,0\r\n" + good_rows + "2,\".1\",\"1\",0\r\n",
         "The evaluation file names unit 13; the database holds units 1 to 12."},
        {__LINE__, "-1,0\r\n" + good_rows + "2,\".1\",\"1\",0\r\n",
         "The evaluation file names unit -1; the database holds units 1 to 12."},
        {__LINE__, "1,0\r\n" + good_rows + "18,\".1\",\"1\",0\r\n",
         "The evaluation file gives the fuel position 18 in row 4; the fuel boxes hold positions -1 to 17."},
        {__LINE__, "1,0\r\n5,\".1\",\"1\",5\r\n" + good_rows,
         "The evaluation file gives the boiler type the position 5 in row 1; its box holds positions -1 to 4."},
        {__LINE__, "1,0\r\n" + good_rows + "2,\".1\",\"1\",6\r\n",
         "The evaluation file gives the NOx control the position 6 in row 4; its box holds positions -1 to 5."},
        {__LINE__, "1,0\r\n2,\".1\",\"1\",0\r\n2,\".1\",\"1\",21\r\n2,\".1\",\"1\",0\r\n2,\".1\",\"1\",0\r\n",
         "The evaluation file gives the particulate control the position 21 in row 2; its box holds positions -1 "
         "to 20."},
    };
    // Fields are counted through the whole file: two on the first line and four in row 1 make
    // "NOX" field 6.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        evaluation::SetFileRead read = evaluation::read_set_file(row.bytes, limits);
        EXPECT_FALSE(read.set);
        EXPECT_EQ(read.error, row.error);
    }
    // Unit 0 and rounded positions are fine.
    evaluation::SetFileRead read = evaluation::read_set_file("0,0\r\n" + good_rows + "2.4,\".1\",\"1\",0\r\n", limits);
    ASSERT_TRUE(read.set) << read.error;
    // Unit 0 is accepted although the error message speaks of units from 1.
    EXPECT_EQ(read.set->unit, 0);
    EXPECT_EQ(read.set->rows[3].fuel, 2);
    // A double quote inside a text ends it early: what follows is lost,
    // which is why the window takes quotes out of its numeric boxes.
    read = evaluation::read_set_file("1,0\r\n" + good_rows + "2,\"1\"5\",\"1\",0\r\n", limits);
    ASSERT_TRUE(read.set) << read.error;
    // The text "1"5" is cut to 1, yet the fields after it still fall into place and the file is
    // accepted.
    EXPECT_EQ(read.set->rows[3].ppm, "1");
}

}  // namespace

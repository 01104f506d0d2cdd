#include "platform/text_input.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using platform::CommaReader;
using Lines = std::vector<std::string>;

struct LinesRow {
    int line;
    std::string input;
    Lines expected;
};

TEST(SplitLines, EndsAtCrLfOrCrLfPair) {
    const LinesRow rows[] = {
        {__LINE__, "", {}},
        {__LINE__, "a", {"a"}},  // a last line without its end counts
        {__LINE__, "a\r\nb\r\n", {"a", "b"}},
        {__LINE__, "a\rb\nc\r\nd", {"a", "b", "c", "d"}},  // mixed line ends
        {__LINE__, "\r\n\r\n", {"", ""}},
        {__LINE__, "a\n\rb", {"a", "", "b"}},    // LF CR is two line ends
        {__LINE__, "a\r\n\r", {"a", ""}},        // a lone CR at the very end
        {__LINE__, "a\r\r\nb", {"a", "", "b"}},  // CR, then CR LF
        {__LINE__, "\n", {""}},
        {__LINE__, "\rb\r\n\nc", {"", "b", "", "c"}},
        {__LINE__, "\f\r\nx, \"y\"\t", {"\f", "x, \"y\"\t"}},  // other bytes stay as they are
        {__LINE__, std::string("n\0l\n", 4), {std::string("n\0l", 3)}},
    };
    for (const LinesRow& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(platform::split_lines(row.input), row.expected);
    }
}

Lines all_texts(std::string input) {
    CommaReader reader(std::move(input));
    Lines fields;
    while (!reader.at_end()) fields.push_back(reader.text().value());
    return fields;
}

TEST(CommaReader, TextFields) {
    const LinesRow rows[] = {
        {__LINE__, "", {}},
        {__LINE__, "AK 10\r\nWY  8\r\n", {"AK 10", "WY  8"}},  // blanks inside a field stay
        {__LINE__, "  a , b\t,c  ", {"a", "b", "c"}},
        {__LINE__, "\"x, y\",\"\",z\r\n", {"x, y", "", "z"}},      // commas inside quotes
        {__LINE__, "\"abc\" junk ,d", {"abc", "d"}},               // text after the closing quote dropped
        {__LINE__, "\"two\r\nlines\",e", {"two\r\nlines", "e"}},   // a quoted field spans line ends
        {__LINE__, "a\r\rb\n\nc\r\n\r\nd", {"a", "b", "c", "d"}},  // empty lines give no field
        {__LINE__, ",x,,y", {"", "x", "", "y"}},
        {__LINE__, "q\"uote,r", {"q\"uote", "r"}},  // a quote inside an unquoted field
        {__LINE__, "\"open, end", {"open, end"}},   // a quote that never closes
        {__LINE__, "a\r\n  \r\n\t", {"a"}},         // trailing blank lines are no field
        {__LINE__, "WY 8\r\n\x1a", {"WY 8"}},       // a DOS end-of-file mark
        {__LINE__, "\"s1\",\"t\"\r\n\"s2\",\"u\"", {"s1", "t", "s2", "u"}},
    };
    for (const LinesRow& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(all_texts(row.input), row.expected);
    }
}

TEST(CommaReader, NumberFields) {
    struct Row {
        int line;
        std::string input;
        std::vector<double> expected;
    } rows[] = {
        {__LINE__, "0,1,2,3,4,1.5E+03\r\n1,0,0,0,102,0\r\n", {0, 1, 2, 3, 4, 1500, 1, 0, 0, 0, 102, 0}},
        {__LINE__, " -2 , .5 ,3.,+4", {-2, 0.5, 3, 4}},
        {__LINE__, "1 2\r\n", {1, 2}},  // a number ends at a blank too
        {__LINE__, "1.25e-2,1D2,7E", {0.0125, 100, 7}},
        {__LINE__, "abc,4,-,.", {0, 4, 0, 0}},  // no leading number reads as 0
        {__LINE__, "\" 1 5\",\"x\"", {15, 0}},  // a quoted number: blanks inside ignored
        {__LINE__, "12abc,3", {12, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        CommaReader reader(row.input);
        std::vector<double> numbers;
        while (!reader.at_end()) numbers.push_back(reader.number().value());
        EXPECT_EQ(numbers, row.expected);
    }
}

TEST(CommaReader, MixedRecordAndReadingPastTheEnd) {
    CommaReader reader("12,0\r\n1,\"1.5\",\" 3,00\",2\r\n");
    EXPECT_EQ(reader.number(), 12);
    EXPECT_EQ(reader.number(), 0);
    EXPECT_EQ(reader.number(), 1);
    EXPECT_EQ(reader.text(), "1.5");
    EXPECT_EQ(reader.text(), " 3,00");  // blanks inside quotes are kept
    EXPECT_EQ(reader.number(), 2);
    EXPECT_TRUE(reader.at_end());
    EXPECT_EQ(reader.text(), std::nullopt);
    EXPECT_EQ(reader.number(), std::nullopt);
    EXPECT_EQ(platform::input_past_end, "Input past end of file");
}

TEST(CommaReader, MarksAQuotedFieldThatIsNotWellFormed) {
    CommaReader reader("\"ok\" ,plain,\"abc\" junk,\"fine\"\r\n\"open, end");
    std::vector<bool> marks;
    while (reader.text()) marks.push_back(reader.malformed());
    EXPECT_EQ(marks, (std::vector<bool>{false, false, true, false, true}));
}

// Garbled bytes never crash the readers, and every field read moves on, so a
// loop until `at_end` always ends.
TEST(CommaReader, GarbledInputAlwaysEnds) {
    const std::string alphabet = "a1 .,\"\r\n\t-E\x1a\xff";
    std::mt19937 random(20240611);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 24, ' ');
        for (char& c : bytes) c = alphabet[random() % alphabet.size()];
        CommaReader reader(bytes);
        std::size_t reads = 0;
        while (!reader.at_end() && reads <= bytes.size()) {
            bool ok = (random() % 2) ? reader.text().has_value() : reader.number().has_value();
            ASSERT_TRUE(ok);
            ++reads;
        }
        ASSERT_TRUE(reader.at_end()) << "no progress on: " << bytes;
        std::size_t lines = platform::split_lines(bytes).size();
        ASSERT_LE(lines, bytes.size());
    }
}

TEST(ReadTextFile, BytesAsTheyAreAndMissingFile) {
    testsupport::TempDir dir;
    const std::string bytes("AK 10\r\n\xe9\0z", 9);
    dir.write("states.prn", bytes);
    EXPECT_EQ(platform::read_text_file(dir.path() / "states.prn"), bytes);
    EXPECT_EQ(platform::read_text_file(dir.path() / "missing.prn"), std::nullopt);
}

}  // namespace

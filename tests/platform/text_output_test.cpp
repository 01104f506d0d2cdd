/*
 * Checks how TextOutput turns values into comma-separated lines held in memory, how WriteField
 * words each kind of number, and that the result survives a round trip. The fields are read back
 * through CommaReader in the order they were written, and a saved file is compared with the same
 * text, so text() is the reference for both.
 */
#include "platform/text_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/text_input.h"
#include "support/temp_dir.h"

namespace {

using platform::TextOutput;
using platform::WriteField;

TEST(TextOutput, PrintAndWriteLines) {
    TextOutput out;
    out.write({12, 0});
    out.write({1, "1.5", std::string(" 300"), std::int16_t{2}});
    // Quotes inside a text go out undoubled, and 0.5 loses its leading zero.
    out.write({"", "a,b", "say \"hi\"", -3, 0.5, 1500.5f});
    out.print("BOILER, WALL FIRED");
    out.print("\f");
    // An empty print still ends a line.
    out.print("");
    EXPECT_EQ(out.text(),
              "12,0\r\n"
              "1,\"1.5\",\" 300\",2\r\n"
              "\"\",\"a,b\",\"say \"hi\"\",-3,.5,1500.5\r\n"
              "BOILER, WALL FIRED\r\n"
              "\f\r\n"
              "\r\n");
}

TEST(TextOutput, NumberTexts) {
    struct Row {
        int line;
        WriteField field;
        std::string expected;
    } rows[] = {
        {__LINE__, std::int16_t{-32768}, "-32768"},
        {__LINE__, 2147483647, "2147483647"},
        {__LINE__, 0.0f, "0"},
        {__LINE__, -0.0, "0"},
        {__LINE__, 0.1f, ".1"},  // a Single gives 7 digits, not its binary tail
        {__LINE__, -0.25, "-.25"},
        {__LINE__, 1234567.0f, "1234567"},
        {__LINE__, 12345678.0f, "1.234568E+07"},  // 8 digits need the exponent form
        {__LINE__, 1e-5f, "1E-05"},
        {__LINE__, 0.0001f, ".0001"},
        {__LINE__, 1.0 / 3.0, ".333333333333333"},  // a Double gives 15 digits
        {__LINE__, 1e15, "1E+15"},
        {__LINE__, 123456789012345.0, "123456789012345"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(row.field.written(), row.expected);
    }
}

TEST(TextOutput, ReadsBackAndSavesWhole) {
    TextOutput out;
    // The comma inside the first text must not split it. A line end separates fields as a comma
    // does, so the read after 2.5e-7 gives "second".
    out.write({"x, y", "", 7, 2.5e-7f});
    out.write({"second", -1});
    platform::CommaReader reader(out.text());
    EXPECT_EQ(reader.text(), "x, y");
    EXPECT_EQ(reader.text(), "");
    EXPECT_EQ(reader.number(), 7);
    EXPECT_FLOAT_EQ(static_cast<float>(reader.number().value()), 2.5e-7f);
    EXPECT_EQ(reader.text(), "second");
    EXPECT_EQ(reader.number(), -1);
    EXPECT_TRUE(reader.at_end());

    testsupport::TempDir dir;
    // Saving must replace a file that is already there, not add to it.
    dir.write("set.eva", "older and longer contents");
    EXPECT_EQ(out.save(dir.path() / "set.eva"), std::nullopt);
    EXPECT_EQ(dir.read("set.eva"), out.text());

    // The parent folder does not exist, and the status names the bare file, not its path.
    platform::IoStatus failed = out.save(dir.path() / "no folder" / "set.eva");
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->file, "set.eva");
}

}  // namespace

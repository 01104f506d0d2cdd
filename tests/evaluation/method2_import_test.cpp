/*
 * Checks how the text of method-2 factors is turned into two tables, one of speciation rows and
 * one of control devices. A speciation row is stored under its data line number, a device under
 * the number in its first field. The reader starts from the tables passed in, so entries that the
 * text does not name keep their values. A key or device number out of range gives an error and no
 * tables at all.
 */
#include "evaluation/method2_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using evaluation::Method2Tables;

// A data line of tab-separated fields 1 onward.
std::string line(std::initializer_list<const char*> fields) {
    // A tab is added only once the string holds something, so the first field must not be empty or
    // the later ones would move one place left.
    std::string out;
    for (const char* f : fields) out += std::string(out.empty() ? "" : "\t") + f;
    return out + "\r\n";
}

const std::string headings = "method 2 factors\r\nboiler\tnox\tcontrol\tfuel\r\n";

std::unique_ptr<Method2Tables> before() {
    auto t = std::make_unique<Method2Tables>();
    t->partfactors1(2).specpart = 0.5f;  // line 2 is a device line: row 2 keeps this
    t->partfactors1(4).fuelkey = 9;      // no line 4
    t->partfactors2(7).effpart = 0.75f;  // no device 7
    return t;
}

TEST(ReadPartfactors, StoresSpeciationRowsByLineNumberAndDevicesByTheirNumber) {
    std::string text = headings + line({"0", "3", "4", "2.5", "", "", "", "", "", ".25", ".5", ".25"}) +
                       line({"1", "x", "ESP CS", "", ".9", ".3", ".05"}) +  // device 1 among the speciation lines
                       "\r\n" +                                             // line 3: all zeros
                       "";
    // The pass for 4 adds nothing, so 47 lines follow the three above and take the numbers 4 to
    // 50.
    for (int n = 4; n <= 51; ++n) text += n == 4 ? "" : line({"5", "6", "0", "3", "", "", "", "", "", "0.1"});
    // Line 4 is missing above, so every later line is numbered one lower.
    text += line({"14", "", "A VERY LONG DEVICE NAME", "", "1", "1", "1"});  // line 51: device 14
    text += line({"0", "", "x", "", ".2", ".2", ".2"});                      // line 52: always a device
    auto t = before();
    evaluation::Method2Read read = evaluation::read_partfactors(text, *t);
    ASSERT_TRUE(read.tables) << read.error;
    const Method2Tables& r = *read.tables;
    // The fuel key 2.5 is stored as 2, since halves round to the even number.
    EXPECT_EQ(r.partfactors1(1), (database::partfactors1rec{0, 3, 4, 2, 0.25f, 0.5f, 0.25f}));
    EXPECT_EQ(r.partfactors1(2).specpart, 0.5f);
    EXPECT_EQ(r.partfactors1(3), database::partfactors1rec{});
    // The whole row is replaced, including the fuel key 9 that before() had put there.
    EXPECT_EQ(r.partfactors1(4), (database::partfactors1rec{5, 6, 0, 3, 0.1f, 0, 0}));
    EXPECT_EQ(r.partfactors1(50).boilerkey, 5);
    EXPECT_EQ(r.partfactors1(51), database::partfactors1rec{});
    // Device names are held at twelve characters: shorter ones are padded with blanks and longer
    // ones cut.
    EXPECT_EQ(r.partfactors2(1).devname.view(), "ESP CS      ");
    EXPECT_FLOAT_EQ(r.partfactors2(1).effoxid, 0.3f);
    EXPECT_EQ(r.partfactors2(14).devname.view(), "A VERY LONG ");
    EXPECT_FLOAT_EQ(r.partfactors2(0).effelem, 0.2f);
    EXPECT_FLOAT_EQ(r.partfactors2(7).effpart, 0.75f);
}

TEST(ReadPartfactors, RefusesTheWholeTextForABadKeyOrDeviceNumber) {
    struct Row {
        int line;
        std::string text;
        std::string error;
    };
    const std::string tail = ". No method-2 factor was changed.";
    const Row rows[] = {
        {__LINE__, "one heading\r\n", "database2\\partfactors.txt holds fewer than its two heading lines" + tail},
        {__LINE__, headings + line({"0", "0", "0", "3"}) + line({"256", "0", "0", "3"}),
         "database2\\partfactors.txt, line 4: the boiler key 256 lies outside 0 to 255" + tail},
        {__LINE__, headings + line({"0", "-1", "0", "3"}),
         "database2\\partfactors.txt, line 3: the NOx key -1 lies outside 0 to 255" + tail},
        {__LINE__, headings + line({"0", "0", "0", "255.5"}),  // rounds to 256
         "database2\\partfactors.txt, line 3: the fuel key 255.5 lies outside 0 to 255" + tail},
        {__LINE__, headings + line({"15", "", "DEVICE", "", "1", "1", "1"}),
         "database2\\partfactors.txt, line 3: the device number 15 lies outside 0 to 14" + tail},
    };
    // In the second case a good line comes before the bad one, and still no tables come back.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        evaluation::Method2Read read = evaluation::read_partfactors(row.text, *before());
        EXPECT_FALSE(read.tables);
        EXPECT_EQ(read.error, row.error);
    }
    // 254.5 rounds to the even 254.
    evaluation::Method2Read read = evaluation::read_partfactors(headings + line({"254.5", "0", "0", "3"}), *before());
    ASSERT_TRUE(read.tables);
    // The tables from before() lasted only for the call, so the result has to hold its own.
    EXPECT_EQ(read.tables->partfactors1(1).boilerkey, 254);
}

}  // namespace

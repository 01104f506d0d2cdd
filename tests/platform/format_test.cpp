#include "platform/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::format;

struct Row {
    int line;
    double value;
    std::string_view pattern;
    std::string_view expected;
};

void check_rows(const Row* begin, const Row* end) {
    for (const Row* row = begin; row != end; ++row) {
        SCOPED_TRACE(row->line);
        EXPECT_EQ(format(row->value, row->pattern), row->expected) << "pattern \"" << row->pattern << '"';
    }
}

// Every pattern the program's reports, windows and listings use, with the
// texts the report rules give for them.
TEST(Format, EveryPatternInUse) {
    const Row rows[] = {
        // whole numbers
        {__LINE__, 0, "##", ""},
        {__LINE__, 7, "##", "7"},
        {__LINE__, 123, "##", "123"},  // more digits than places: all shown
        {__LINE__, 0, "###", ""},
        {__LINE__, 1234, "###", "1234"},
        {__LINE__, 12.5, "####", "13"},
        {__LINE__, 12345.4, "#####", "12345"},
        {__LINE__, 0.6, "######", "1"},
        {__LINE__, 1234.5, "########", "1235"},
        {__LINE__, 0, "#########", ""},
        {__LINE__, 98765432.1, "###########", "98765432"},
        {__LINE__, 7, "000", "007"},
        {__LINE__, 1234, "000", "1234"},
        {__LINE__, 0.4, "##0", "0"},
        {__LINE__, 12, "##0", "12"},
        {__LINE__, 0, "#####0", "0"},
        {__LINE__, 2.5, "#####0", "3"},
        // "#" decimals: trailing zeros dropped, the point kept, no leading 0
        {__LINE__, 0, "##.##", "."},
        {__LINE__, -2.5, "##.##", "-2.5"},
        {__LINE__, 0, "###.##", "."},
        {__LINE__, 3.14159, "###.##", "3.14"},
        {__LINE__, 0, "######.##", "."},
        {__LINE__, 1234.567, "######.##", "1234.57"},
        {__LINE__, 123.45, "#####.##", "123.45"},
        {__LINE__, 0.25, "###.#", ".3"},
        {__LINE__, 1234.56, "#######.#", "1234.6"},
        {__LINE__, 12345678.9, "########.#", "12345678.9"},
        {__LINE__, 0.5, "#.###", ".5"},
        {__LINE__, 1.23456, "##.###", "1.235"},
        {__LINE__, 0.5, "##.###", ".5"},
        {__LINE__, 1234.5678, "####.###", "1234.568"},
        {__LINE__, 1.5, "#####.###", "1.5"},
        {__LINE__, 7.25, "######.###", "7.25"},
        {__LINE__, 1234.5678, "########.###", "1234.568"},
        {__LINE__, 0, "########.###", "."},
        {__LINE__, 0.6594, "#.####", ".6594"},
        {__LINE__, 0.15, "#.####", ".15"},
        {__LINE__, 1, "#.####", "1."},
        {__LINE__, 0.12345678, "##.####", ".1235"},
        {__LINE__, 0.5, "###.####", ".5"},
        {__LINE__, 12.34567, "####.####", "12.3457"},
        {__LINE__, 12.345678, "######.####", "12.3457"},
        {__LINE__, 0, "######.####", "."},
        {__LINE__, 0.125, "#.#####", ".125"},
        {__LINE__, 1.5, "#.#####", "1.5"},
        {__LINE__, 2, "#.#####", "2."},
        {__LINE__, 0, "#.#####", "."},
        {__LINE__, 0.25, "##.#####", ".25"},
        {__LINE__, 1, "##.#####", "1."},
        {__LINE__, 0.0123456, "###.#####", ".01235"},
        {__LINE__, 0, "#####.#####", "."},
        {__LINE__, 1.000004, "#####.#####", "1."},
        {__LINE__, 0.1, "#.######", ".1"},
        {__LINE__, 0.1234567, "##.######", ".123457"},
        // fmtfixed's patterns: at least one integer digit
        {__LINE__, 5, "#####0.#", "5."},
        {__LINE__, 0.25, "#####0.##", "0.25"},
        {__LINE__, 1.0005, "#####0.###", "1.001"},
        {__LINE__, 12.34567, "#####0.####", "12.3457"},
        {__LINE__, 1000, "#####0.####", "1000."},
        {__LINE__, 0.05, "#####0.#####", "0.05"},
        {__LINE__, 0.0012345, "#####0.######", "0.001235"},
        // "0" before or after the point
        {__LINE__, 5, "##0.###", "5."},
        {__LINE__, 100, "##0.###", "100."},
        {__LINE__, 12.34567, "##0.###", "12.346"},
        {__LINE__, 0.25, "##0.####", "0.25"},
        {__LINE__, 0.25, "0.####", "0.25"},
        {__LINE__, 0.123456, "0.####", "0.1235"},
        {__LINE__, 1, "0.####", "1."},
        {__LINE__, 1.5, "0.000", "1.500"},
        {__LINE__, 0.5, "0.0000", "0.5000"},
        {__LINE__, 0, "##.#000", ".0000"},
        {__LINE__, 1.23456, "##.#000", "1.2346"},
        {__LINE__, 0.1, "##.#000", ".1000"},
        // exponent forms
        {__LINE__, 2000, "#.###e+0", "2.e+3"},
        {__LINE__, 54321, "#.###e+0", "5.432e+4"},
        {__LINE__, 0.0005, "#.###e+##", "5.e-4"},
        {__LINE__, 0.000123456, "#.###e+##", "1.235e-4"},
        {__LINE__, 0.005, "0.000e+0", "5.000e-3"},
        {__LINE__, -3, "0.000e+0", "-3.000e+0"},
        {__LINE__, 1234, "0.00e+00", "1.23e+03"},
        {__LINE__, 0, "0.00e+00", "0.00e+00"},
        {__LINE__, 0.00512, "#.##e+00", "5.12e-03"},
        {__LINE__, 0.005, "#.##e+00", "5.e-03"},
        {__LINE__, 1234.5, "#.###e+00", "1.235e+03"},
        {__LINE__, 0.000123456, "#.####e+00", "1.2346e-04"},
        // literal characters stand as they are
        {__LINE__, 0.256, "###%", "26%"},
        {__LINE__, 0, "###%", "%"},
        {__LINE__, 0.256, "###%)", "26%)"},
        {__LINE__, 0.25, "### %", "25 %"},
        {__LINE__, 0.75, "( ##0.0% remov.)", "( 75.0% remov.)"},
        {__LINE__, 1, "( ##0.0% remov.)", "( 100.0% remov.)"},
        {__LINE__, 1, "0.###  (", "1.  ("},
        {__LINE__, 0, "#0.0%)", "0.0%)"},
        {__LINE__, 0.123, "#0.0%)", "12.3%)"},
        {__LINE__, 12, "####   ", "12   "},
        {__LINE__, 5, " #0 ", " 5 "},
        {__LINE__, 45, " #0 ", " 45 "},
        {__LINE__, 0, "## ", " "},
        {__LINE__, 12, "## ", "12 "},
        {__LINE__, 0.123456, " 0.#####", " 0.12346"},
        {__LINE__, 0.5, "  #.###", "  .5"},
        {__LINE__, 1.25, "  #.###", "  1.25"},
    };
    check_rows(std::begin(rows), std::end(rows));
}

// The whole-number path's widest forms: all the integer zeros a pattern may
// ask for, whole numbers on both sides of 32 bits and of fifteen digits, and
// a fraction whose digits start far after the point.
TEST(Format, WholeNumberPathAtItsLimits) {
    const Row rows[] = {
        {__LINE__, 1.5, "00000000000000000000.0", "00000000000000000001.5"},
        {__LINE__, 0, "00000000000000000000.00", "00000000000000000000.00"},
        {__LINE__, 123456789012345, "#.##", "123456789012345."},
        {__LINE__, 4294967295, "#", "4294967295"},  // the widest 32-bit whole number
        {__LINE__, 4294967296, "#", "4294967296"},
        {__LINE__, 42949672.96, "#.##", "42949672.96"},
        {__LINE__, -98765432.125, "#.###", "-98765432.125"},
        {__LINE__, 0.00000001234, "#.#################", ".00000001234"},
        {__LINE__, 0.00000001234, "0.00000000000", "0.00000001234"},
        {__LINE__, -0.004, "#.##", "."},
    };
    check_rows(std::begin(rows), std::end(rows));
}

TEST(Format, RoundsAHalfAwayFromZero) {
    const Row rows[] = {
        {__LINE__, 2.5, "#", "3"},
        {__LINE__, -2.5, "#", "-3"},
        {__LINE__, 0.5, "#", "1"},
        {__LINE__, 0.49, "#", ""},
        {__LINE__, 0.125, "#.##", ".13"},
        {__LINE__, -0.125, "#.##", "-.13"},
        {__LINE__, 2.675, "#.##", "2.68"},  // rounds as the decimal reads
        {__LINE__, 1.005, "0.00", "1.01"},
        {__LINE__, 0.045, "0.00", "0.05"},
        {__LINE__, 9.995, "#.##", "10."},  // carry into the integer part
        {__LINE__, 0.99999, "#.###", "1."},
        {__LINE__, 999.5, "###", "1000"},
        {__LINE__, 0.30000000000000004, "#.#################", ".3"},  // 15 significant digits
    };
    check_rows(std::begin(rows), std::end(rows));
}

TEST(Format, CarriesTheMantissaIntoTheExponent) {
    const Row rows[] = {
        {__LINE__, 9999.7, "#.###e+0", "1.e+4"},
        {__LINE__, 9.9996, "0.000e+0", "1.000e+1"},
        {__LINE__, 0.00099996, "#.###e+##", "1.e-3"},
        {__LINE__, 9.5, "0e+0", "1e+1"},
        {__LINE__, 9.4, "0e+0", "9e+0"},
    };
    check_rows(std::begin(rows), std::end(rows));
}

TEST(Format, NegativeValues) {
    const Row rows[] = {
        {__LINE__, -1234.567, "######.##", "-1234.57"},
        {__LINE__, -0.5, "#.###", "-.5"},
        {__LINE__, -7, "000", "-007"},
        {__LINE__, -0.001, "##.##", "."},  // rounds to zero: no minus sign
        {__LINE__, -0.4, "##", ""},
        {__LINE__, -12345, "#.###e+0", "-1.235e+4"},
        {__LINE__, -0.5, "( ##0.0% remov.)", "( -50.0% remov.)"},  // after the literal prefix
        {__LINE__, -0.25, " 0.#####", " -0.25"},
    };
    check_rows(std::begin(rows), std::end(rows));
}

TEST(Format, ExponentLettersAndSigns) {
    const Row rows[] = {
        {__LINE__, 1234, "0.0e-0", "1.2e3"},  // "e-" writes only a minus
        {__LINE__, 0.00123, "0.0e-0", "1.2e-3"},
        {__LINE__, 1234, "0.0E+00", "1.2E+03"},
        {__LINE__, 1.5e-12, "0.0e+000", "1.5e-012"},
        {__LINE__, 1e123, "0.0e+0", "1.0e+123"},
        {__LINE__, 5, "#.###e+##", "5.e+0"},  // a zero exponent keeps one digit
        {__LINE__, 0, "#.###e+0", ".e+0"},
        {__LINE__, 12, "0.0e+", "12.0e+"},         // no exponent placeholder: literal text
        {__LINE__, 0.5, "0.0%e+00", "50.0%e+00"},  // an exponent must follow the digits
    };
    check_rows(std::begin(rows), std::end(rows));
}

TEST(Format, GroupingAndPatternsWithoutNumber) {
    const Row rows[] = {
        {__LINE__, 1234567, "#,##0", "1,234,567"},
        {__LINE__, 1234.5, "#,##0.00", "1,234.50"},
        {__LINE__, 0, "#,##0", "0"},
        {__LINE__, 123, "#,##0", "123"},
        {__LINE__, 12, "##,", "12,"},  // a trailing comma is literal
        {__LINE__, 12.5, "", "12.5"},  // empty pattern: general number text
        {__LINE__, -3, "", "-3"},
        {__LINE__, 12, "abc", "abc"},
        {__LINE__, 123456789, "##.##", "123456789."},
        {__LINE__, 1e20, "#", "100000000000000000000"},
    };
    check_rows(std::begin(rows), std::end(rows));
}

TEST(Format, SingleValuesKeepSevenDigits) {
    EXPECT_EQ(format(0.1f, "#.######"), ".1");
    EXPECT_EQ(format(0.1f, "#.##########"), ".1");  // no binary tail of the float
    EXPECT_EQ(format(0.1, "#.#################"), ".1");
    EXPECT_EQ(format(2.675f, "#.##"), "2.68");
    EXPECT_EQ(format(1.23455f, "#####0.####"), "1.2346");
    EXPECT_EQ(format(16777217.0f, "#"), "16777220");
    EXPECT_EQ(format(0.256f, "###%"), "26%");
}

// The significant digits come by whole-number arithmetic where it reaches
// and by general rounding beyond; values at the edges of the two.
TEST(Format, SignificantDigitsAtEveryMagnitude) {
    const Row rows[] = {
        {__LINE__, 1000000000000005.0, "#", "1000000000000000"},  // a tie at the 16th digit: to even
        {__LINE__, 1000000000000015.0, "#", "1000000000000020"},
        {__LINE__, 123456789012345.6, "#", "123456789012346"},
        {__LINE__, 0.1234567890123456, "#.################", ".123456789012346"},
        {__LINE__, 1.5e-12, "#.##############", ".0000000000015"},
        {__LINE__, 2.2250738585072014e-308, "0.000e+0", "2.225e-308"},  // smallest normal value
        {__LINE__, 4.9406564584124654e-324, "0.000e+0", "4.941e-324"},  // smallest subnormal value
        {__LINE__, 1.7976931348623157e308, "0.000e+0", "1.798e+308"},
        {__LINE__, 0.000123456789, "0.000000000e+0", "1.234567890e-4"},
        {__LINE__, 1.2345678901234567e-8, "0.00000000000000e+0", "1.23456789012346e-8"},  // 22 places
        {__LINE__, 1.2345678901234567e-9, "0.00000000000000e+0", "1.23456789012346e-9"},  // 23 places
    };
    check_rows(std::begin(rows), std::end(rows));
    EXPECT_EQ(format(1234568.5f, "#"), "1234568");  // a tie at the 7th digit: to even
    EXPECT_EQ(format(1234567.5f, "#"), "1234568");
    EXPECT_EQ(format(0.0001234565f, "0.000000e+0"), "1.234565e-4");
    EXPECT_EQ(format(9999999.5f, "#"), "10000000");
}

// format keeps the patterns it has parsed; whatever it holds, the text is
// that of the pattern parsed afresh, also when a pattern's text changes in
// the same place or more patterns pass than it keeps.
TEST(Format, KeptPatternsGiveTheTextOfAFreshParse) {
    const double values[] = {0, -0.5, 2.675, 1234.5678, 9999.7, 0.00012};
    std::string pattern;
    for (int round = 0; round < 2; ++round)
        for (int decimals = 0; decimals < 40; ++decimals)
            for (const char* lead : {"#", "0", "#,##0", "( ##0", "#.###e+"}) {
                pattern.assign(lead);
                if (lead[1] != '.') pattern += '.';
                pattern.append(static_cast<std::size_t>(decimals % 7), decimals % 2 ? '#' : '0');
                if (decimals >= 20) pattern += "% x)";
                const platform::FormatPattern fresh = platform::parse_format(pattern);
                for (double v : values) {
                    EXPECT_EQ(format(v, pattern), platform::render(fresh, v)) << '"' << pattern << '"';
                    EXPECT_EQ(format(static_cast<float>(v), pattern), platform::render(fresh, static_cast<float>(v)))
                        << '"' << pattern << '"';
                }
            }
}

TEST(Format, WholeNumbersAndParsedPatterns) {
    EXPECT_EQ(format(7, "000"), "007");
    EXPECT_EQ(format(std::int16_t{-5}, "##"), "-5");
    EXPECT_EQ(format(std::uint8_t{45}, " #0 "), " 45 ");

    platform::FormatPattern p = platform::parse_format("( ##0.0% remov.)");
    EXPECT_EQ(p.prefix, "( ");
    EXPECT_EQ(p.integer_zeros, 1);
    EXPECT_EQ(p.decimals, 1);
    EXPECT_EQ(p.min_decimals, 1);
    EXPECT_TRUE(p.percent);
    EXPECT_EQ(p.suffix, "% remov.)");
    EXPECT_EQ(platform::render(p, 0.5), "( 50.0% remov.)");
}

// The whole-number path and the writing in place give the text of the
// general digit path for every pattern and value: patterns of every mix of
// placeholders, prefixes, suffixes and percent, values of every magnitude,
// halves at the last decimal and their neighbours, and the same written into
// a stretch too short for them, which keeps the text's start.
TEST(Format, ShortcutsGiveTheTextOfTheGeneralPath) {
    std::mt19937_64 random(27);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
    auto placeholders = [&](int n) {
        std::string out;
        for (int k = 0; k < n; ++k) out += pick(3) == 0 ? '0' : '#';
        return out;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text = pick(4) == 0 ? "( " : "";
        text += placeholders(pick(22));
        const int decimals = pick(4) == 0 ? 0 : pick(19);
        if (decimals > 0 || pick(2) == 0) text += '.' + placeholders(decimals);
        if (text.empty()) text = "#";
        if (pick(8) == 0) text += "% x)";
        const platform::FormatPattern pattern = platform::parse_format(text);
        for (int k = 0; k < 20; ++k) {
            double value = 0;
            switch (pick(5)) {
                case 0: value = static_cast<double>(pick(2000000)) / 1000; break;  // few decimals
                case 1:
                    value = std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, pick(40) - 20);
                    break;
                case 2: {  // a half at one of the pattern's last decimals, and its neighbours
                    const double half = (static_cast<double>(pick(100000)) + 0.5) / std::pow(10.0, pick(8));
                    value = std::nextafter(half, pick(3) == 0 ? 0.0 : pick(2) == 0 ? half : 1e300);
                    break;
                }
                case 3: value = static_cast<double>(random() >> pick(64)); break;  // whole numbers
                default: value = pick(2) == 0 ? 0.0 : std::pow(10.0, pick(44) - 22); break;
            }
            if (pick(3) == 0) value = -value;
            const std::string general = platform::detail::render_general(pattern, value);
            ASSERT_EQ(platform::render(pattern, value), general) << '"' << text << "\" " << value;
            const auto single = static_cast<float>(value);
            const std::string general_single = platform::detail::render_general(pattern, single);
            ASSERT_EQ(platform::render(pattern, single), general_single) << '"' << text << "\" " << single;
            char stretch[400];
            for (std::size_t room : {sizeof stretch, general.size(), static_cast<std::size_t>(pick(12))}) {
                std::memset(stretch, '~', sizeof stretch);
                const std::size_t n = platform::render_to(stretch, room, pattern, value);
                ASSERT_EQ(std::string_view(stretch, n), std::string_view(general).substr(0, room))
                    << '"' << text << "\" " << value << " room " << room;
                ASSERT_EQ(stretch[n], '~');  // nothing past it is touched
                std::memset(stretch, '~', sizeof stretch);
                const std::size_t m = platform::render_to(stretch, room, pattern, single);
                ASSERT_EQ(std::string_view(stretch, m), std::string_view(general_single).substr(0, room))
                    << '"' << text << "\" " << single << " room " << room;
                ASSERT_EQ(stretch[m], '~');
            }
            // A whole number as a Double of its value.
            const int whole = pick(4) == 0   ? (pick(2) == 0 ? INT_MIN : INT_MAX)
                              : pick(2) == 0 ? pick(2001) - 1000
                                             : static_cast<int>(static_cast<std::uint32_t>(random()));
            const std::string general_whole = platform::detail::render_general(pattern, static_cast<double>(whole));
            for (std::size_t room : {sizeof stretch, general_whole.size(), static_cast<std::size_t>(pick(12))}) {
                std::memset(stretch, '~', sizeof stretch);
                const std::size_t n = platform::render_to(stretch, room, pattern, whole);
                ASSERT_EQ(std::string_view(stretch, n), std::string_view(general_whole).substr(0, room))
                    << '"' << text << "\" " << whole << " room " << room;
                ASSERT_EQ(stretch[n], '~');
            }
        }
    }
}

// Writes `value` in place through `pattern` into rooms of every size that
// matters (plenty, exactly its general text's length, one short) and checks
// each against the general path's text, cut to the room, and that nothing
// past it is written.
template <typename Value>
void expect_in_place_as_general(const std::string& text, const platform::FormatPattern& pattern, Value value,
                                const std::string& general) {
    char stretch[40];
    for (std::size_t room : {sizeof stretch - 1, general.size(), general.empty() ? 0 : general.size() - 1}) {
        std::memset(stretch, '~', sizeof stretch);
        const std::size_t n = platform::render_to(stretch, room, pattern, value);
        ASSERT_EQ(std::string_view(stretch, n), std::string_view(general).substr(0, room))
            << '"' << text << "\" " << value << " room " << room;
        ASSERT_EQ(stretch[n], '~');
    }
}

// A pattern of placeholders alone with few decimals is written by the
// shortest path: at its bounds (values near 0 and 10^9, six and seven
// decimals, a prefix or suffix) and at halves it gives the general text, for
// a Double and for a Single.
TEST(Format, BarePatternsInPlaceGiveTheTextOfTheGeneralPath) {
    const std::vector<std::string> patterns = {"#########", "######.##", "######.####", "0.000000",
                                               "#.#######", "x#.##",     "#.##x",       "#,###.##"};
    std::vector<double> values = {1e-300, 0.004999999, 0.005, 0.015, 2.5, 31.15, 1425234.5, 999999999.4,
                                  std::nextafter(1e9, 0.0), 1e9, 1e9 + 0.5, -2.5,
                                  // ties of a Single at its seventh digit and at the last decimal
                                  1048576.5, 1048577.5, 8388607.5, 131072.25, 131072.75, 1.5, 9.5};
    std::mt19937_64 random(41);
    for (int k = 0; k < 2000; ++k) {
        const double half =
            (static_cast<double>(random() % 1000000) + 0.5) / std::pow(10.0, static_cast<int>(random() % 8));
        values.push_back(std::nextafter(half, k % 3 == 0 ? 0.0 : k % 3 == 1 ? half : 1e300));
    }
    for (const std::string& text : patterns) {
        const platform::FormatPattern pattern = platform::parse_format(text);
        EXPECT_EQ(pattern.bare, text.find_first_of("x,") == std::string::npos && text != "#.#######") << text;
        auto check = [&](auto value) {
            expect_in_place_as_general(text, pattern, value, platform::detail::render_general(pattern, value));
        };
        for (double value : values) {
            check(value);
            check(static_cast<float>(value));  // a Single, to its 7 digits
        }
    }
    // Whole numbers in integer placeholders, as a Double of their value: 0
    // (which "#" shows as nothing), every digit count, leading zeros, a text
    // after them, and a room too small.
    for (const std::string text : {"#", "##", "###", "000", "0#", "####################0", "####   ", "00 kg"}) {
        const platform::FormatPattern pattern = platform::parse_format(text);
        for (int value :
             {0, 1, 7, 9, 10, 99, 100, 249, 999, 1000, 65535, 999999999, 1000000000, INT_MAX, -1, -250, INT_MIN}) {
            expect_in_place_as_general(text, pattern, value,
                                       platform::detail::render_general(pattern, static_cast<double>(value)));
        }
    }
}

}  // namespace

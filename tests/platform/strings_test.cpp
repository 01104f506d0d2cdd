#include "platform/strings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace platform;

TEST(Val, ReadsTheLeadingNumberByBasicRules) {
    struct Row {
        int line;
        std::string_view text;
        double expected;
    };
    const Row rows[] = {
        {__LINE__, "", 0},
        {__LINE__, "   12", 12},
        {__LINE__, "1 2 3", 123},  // embedded blanks are skipped, not a stop
        {__LINE__, "\t-4.5", -4.5},
        {__LINE__, "\n5", 5},  // line feeds are skipped too
        {__LINE__, "\r5", 0},  // a carriage return is not
        {__LINE__, "- 7", -7},
        {__LINE__, "+7", 7},
        {__LINE__, "--5", 0},
        {__LINE__, "12abc", 12},
        {__LINE__, "1,000", 1},  // no thousands separator
        {__LINE__, ".5", 0.5},
        {__LINE__, "5.", 5},
        {__LINE__, ".", 0},
        {__LINE__, "1.2.3", 1.2},
        {__LINE__, "-.5e1", -5},
        {__LINE__, "1.5D3", 1500},  // D marks a Double exponent
        {__LINE__, "1.5d-2", 0.015},
        {__LINE__, "2E 3", 2000},
        {__LINE__, "1e", 1},  // an exponent without digits is dropped
        {__LINE__, "1e+", 1},
        {__LINE__, "1e999", 0},  // beyond Double: 0, never infinity
        {__LINE__, "1e-999", 0},
        {__LINE__, "abc", 0},
        {__LINE__, "$5", 0},
        {__LINE__, "&HFF", 255},
        {__LINE__, "&hffff", -1},  // four hex digits read as an Integer
        {__LINE__, "&H8000", -32768},
        {__LINE__, "&H10000", 65536},  // wider values read as a Long
        {__LINE__, "&HFFFFFFFF", -1},
        {__LINE__, "&H100000000", 0},  // beyond a Long
        {__LINE__, "& H 1F", 31},
        {__LINE__, "&HFFZZ", 255},
        {__LINE__, "&O17", 15},
        {__LINE__, "&o177777", -1},
        {__LINE__, "&O8", 0},
        {__LINE__, "&H", 0},
        {__LINE__, "&X1", 0},
        // The borders of the quick reading of plain decimals and the full one.
        {__LINE__, "+2.5", 2.5},
        {__LINE__, "-0", 0},
        {__LINE__, "-", 0},
        {__LINE__, "+.", 0},
        {__LINE__, " 2.5", 2.5},
        {__LINE__, "2.5 ", 2.5},
        {__LINE__, "2 .5", 2.5},
        {__LINE__, "2.5e2", 250},
        {__LINE__, "2.5E-1", 0.25},
        {__LINE__, "2d(", 2},  // an exponent mark without digits
        {__LINE__, "nd(0.02)", 0},
        {__LINE__, "0.02nd(", 0.02},
        {__LINE__, "12.5%", 12.5},
        {__LINE__, "3.25)", 3.25},
        {__LINE__, "1e400", 0},
        {__LINE__, "-1e400", 0},
        {__LINE__, "1&H10", 1},
        {__LINE__, "1234567890123456789", 1234567890123456789.0},  // more digits than the quick reading takes
        {__LINE__, "0.00000000000000000000001", 1e-23},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(val(row.text), row.expected);
    }
}

TEST(Str, WritesTheGeneralNumberText) {
    struct Row {
        int line;
        std::string actual;
        std::string_view expected;
    };
    const Row rows[] = {
        {__LINE__, str(std::int16_t{0}), " 0"},
        {__LINE__, str(std::int16_t{-32768}), "-32768"},
        {__LINE__, str(std::int16_t{32767}), " 32767"},
        {__LINE__, str(std::int32_t{-2147483647 - 1}), "-2147483648"},
        {__LINE__, str(std::int32_t{2147483647}), " 2147483647"},
        {__LINE__, str(17), " 17"},
        {__LINE__, str(0.5), " .5"},  // no 0 before the point
        {__LINE__, str(-0.5), "-.5"},
        {__LINE__, str(-0.0), " 0"},
        {__LINE__, str(100.0), " 100"},
        {__LINE__, str(2.5f), " 2.5"},
        {__LINE__, str(0.1f), " .1"},  // seven digits hide the binary tail
        {__LINE__, str(1.0f / 3.0f), " .3333333"},
        {__LINE__, str(1.0 / 3.0), " .333333333333333"},
        {__LINE__, str(1234567.0f), " 1234567"},
        {__LINE__, str(12345678.0f), " 1.234568E+07"},  // exponent form from 10^7 up
        {__LINE__, str(812345000.0f), " 8.12345E+08"},
        {__LINE__, str(123456789012345.0), " 123456789012345"},
        {__LINE__, str(1e15), " 1E+15"},
        {__LINE__, str(0.0001), " .0001"},
        {__LINE__, str(0.00001), " 1E-05"},  // and below 0.0001
        {__LINE__, str(-1.5e-7f), "-1.5E-07"},
        {__LINE__, str(1e-100), " 1E-100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST(Trim, RemovesBlanksOnly) {
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(ltrim("  a  "), "a  ");
    EXPECT_EQ(rtrim("  a  "), "  a");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim("\ta\t"), "\ta\t");
    EXPECT_EQ(rtrim(std::string("ab\0\0", 4)), std::string("ab\0\0", 4));
    EXPECT_EQ(rtrim(std::string("ab\0 ", 4)), std::string("ab\0", 3));
}

// rtrim reads eight characters at a time: every length of text and of the
// blanks after it, with the last character one a word compare could take
// for a blank (a NUL, a character with the high bit, "!", a tab).
TEST(Trim, RtrimFindsTheLastOtherCharacterAtEveryPlace) {
    for (char last : {'a', '\0', '\xa0', '!', '\t'})
        for (std::size_t text = 0; text <= 20; ++text)
            for (std::size_t trailing = 0; trailing <= 20; ++trailing) {
                std::string kept(text, ' ');
                if (text > 0) kept.back() = last;
                if (text > 1) kept.front() = 'x';
                EXPECT_EQ(rtrim_view(kept + std::string(trailing, ' ')), text > 0 ? kept : "")
                    << int{last} << " " << text << " " << trailing;
            }
}

TEST(Mid, TakesCharactersFromAOneBasedPosition) {
    EXPECT_EQ(mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(mid("abcdef", 5, 10), "ef");
    EXPECT_EQ(mid("abcdef", 3), "cdef");
    EXPECT_EQ(mid("abcdef", 7, 1), "");
    EXPECT_EQ(mid("abcdef", 7), "");
    EXPECT_EQ(mid("abcdef", 1, 0), "");
    EXPECT_EQ(mid("abcdef", 2, -1), "");
    EXPECT_EQ(mid("abcdef", 0, 2), "ab");
    EXPECT_EQ(mid("abcdef", -5), "abcdef");
}

TEST(MidAssign, OverwritesWithoutChangingTheLength) {
    struct Row {
        int line;
        int start;
        int len;  // -1: the statement without a length
        std::string_view replacement;
        std::string_view expected;
    };
    const Row rows[] = {
        {__LINE__, 3, -1, "XY", "abXYef"},   {__LINE__, 3, 1, "XY", "abXdef"},  // the length limits the copy
        {__LINE__, 5, -1, "XYZW", "abcdXY"},                                    // the target's end cuts it
        {__LINE__, 1, 10, "", "abcdef"},     {__LINE__, 7, -1, "X", "abcdef"},  // past the end: unchanged
        {__LINE__, 0, -1, "X", "abcdef"},    {__LINE__, 2, 0, "X", "abcdef"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        std::string s = "abcdef";
        if (row.len < 0)
            mid_assign(s, row.start, row.replacement);
        else
            mid_assign(s, row.start, row.len, row.replacement);
        EXPECT_EQ(s, row.expected);
    }
}

TEST(LeftRight, CutToTheText) {
    EXPECT_EQ(left("abc", 2), "ab");
    EXPECT_EQ(left("abc", 5), "abc");
    EXPECT_EQ(left("abc", -1), "");
    EXPECT_EQ(right("abcdef", 18), "abcdef");
    EXPECT_EQ(right("abcdef", 2), "ef");
    EXPECT_EQ(right("abc", 0), "");
}

TEST(Instr, FindsOneBasedPositions) {
    struct Row {
        int line;
        int start;
        std::string_view s;
        std::string_view find;
        int expected;
    };
    const Row rows[] = {
        {__LINE__, 1, "abcabc", "bc", 2},
        {__LINE__, 3, "abcabc", "bc", 5},
        {__LINE__, 6, "abcabc", "bc", 0},
        {__LINE__, 1, "abc", "x", 0},
        {__LINE__, 1, "abc", "ABC", 0},  // case counts
        {__LINE__, 2, "abc", "", 2},     // an empty find is found at the start
        {__LINE__, 4, "abc", "", 0},
        {__LINE__, 1, "", "", 0},
        {__LINE__, 1, "", "a", 0},
        {__LINE__, 0, "abc", "a", 1},
        {__LINE__, 1, "x@NEW PAGEL", "@NEW PAGE", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(instr(row.start, row.s, row.find), row.expected);
    }
    EXPECT_EQ(instr("abcabc", "ca"), 3);
}

// Every byte of Windows-1252 goes through both directions: the letters pair
// up, and every other byte stays as it is.
TEST(Case, SweepsAllOfWindows1252) {
    std::string lower = "abcdefghijklmnopqrstuvwxyz\x9a\x9c\x9e\xff";
    std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8a\x8c\x8e\x9f";
    for (int c = 0xE0; c <= 0xFE; ++c) {
        if (c == 0xF7) continue;  // the division sign pairs with the multiplication sign: no letters
        lower.push_back(static_cast<char>(c));
        upper.push_back(static_cast<char>(c - 0x20));
    }
    ASSERT_EQ(lower.size(), 60u);
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        char c = static_cast<char>(b);
        std::size_t li = lower.find(c);
        std::size_t ui = upper.find(c);
        EXPECT_EQ(ucase(c), li == std::string::npos ? c : upper[li]);
        EXPECT_EQ(lcase(c), ui == std::string::npos ? c : lower[ui]);
    }
    EXPECT_EQ(ucase("stra\xdf"
                    "e \xb5m"),
              "STRA\xdf"
              "E \xb5M");  // sharp s and micro stay
    EXPECT_EQ(lcase("\xc9TAT"), "\xe9tat");
}

TEST(SpaceAndString, NeverGoNegative) {
    EXPECT_EQ(space(3), "   ");
    EXPECT_EQ(space(0), "");
    EXPECT_EQ(space(-4), "");
    EXPECT_EQ(string_of(3, '_'), "___");
    EXPECT_EQ(string_of(-1, '_'), "");
}

}  // namespace

namespace {

// Plain decimal texts, the bulk of every export, read exactly as the
// correctly rounded reading of the C library reads them: up to 15 digits,
// around 2^53 and up to 20 digits (where the quick reading hands over to the
// full one), with leading zeros, down to 22 decimals, with a unit or a
// bracket after them or not.
TEST(Val, PlainDecimalsAreReadCorrectlyRounded) {
    std::mt19937_64 rng(19990101u);
    const std::uint64_t two_53 = std::uint64_t{1} << 53;
    for (int n = 0; n < 40000; ++n) {
        std::uint64_t whole = 0;
        switch (rng() % 4) {
            case 0: whole = rng() % 10000000000000000000ull; break;
            case 1: whole = two_53 - 8 + rng() % 16; break;
            default: whole = rng() % 1000000000000000ull; break;
        }
        std::string digits = std::string(rng() % 4 == 0 ? rng() % 4 : 0, '0') + std::to_string(whole);
        if (rng() % 8 == 0) digits += std::to_string(rng() % 10);
        std::string text = (rng() % 3 == 0 ? "-" : "") + digits;
        const std::size_t point = rng() % (digits.size() + 8);
        if (point <= digits.size()) text.insert(text.size() - digits.size() + point, ".");
        if (point > digits.size())
            text.insert(text.size() - digits.size(), "0." + std::string(point - digits.size(), '0'));
        const std::string tail = rng() % 2 ? "" : std::string(1, ")%,/x"[rng() % 5]);
        SCOPED_TRACE(text + tail);
        EXPECT_EQ(platform::val(text + tail), std::strtod(text.c_str(), nullptr));
    }
}

// The quick reading gives, bit for bit (the sign of a zero included), what
// the full reading gives for every text it takes: short texts of digits,
// signs, points, blanks, exponent marks and radix prefixes. Its form for
// the callers that read a 0 another way gives the same, less the zeros.
TEST(Val, QuickReadingIsTheFullReading) {
    std::mt19937_64 rng(27u);
    constexpr std::string_view alphabet = "0123456789000.-+ eEdD&Hx";
    int taken = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string text(rng() % 24, ' ');
        for (char& c : text) c = alphabet[rng() % alphabet.size()];
        const std::optional<double> quick = platform::quick_val(text);
        double nonzero = 0;
        ASSERT_EQ(platform::quick_nonzero_val(text, nonzero), quick && *quick != 0) << text;
        if (quick && *quick != 0) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(nonzero), std::bit_cast<std::uint64_t>(*quick));
        }
        if (!quick) continue;
        ++taken;
        SCOPED_TRACE(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*quick), std::bit_cast<std::uint64_t>(platform::full_val(text)));
    }
    EXPECT_GT(taken, 10000);
}

}  // namespace

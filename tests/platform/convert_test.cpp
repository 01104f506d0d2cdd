/*
 * Checks the conversions from double to 16-bit, 32-bit and unsigned 8-bit integers. Each rounds
 * first, with halves going to the even neighbour, and tests the range afterwards. On overflow the
 * result is the nearest bound with the flag set, and cint turns a NaN into a flagged 0.
 */
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using namespace platform;

template <class I>
struct Row {
    int line;
    double input;
    I value;
    bool overflow;
};

template <class I>
void check(const Row<I>& row, Checked<I> got) {
    SCOPED_TRACE(row.line);
    // The value is compared on overflow too, because the bound it is held at is part of the
    // result.
    EXPECT_EQ(got.value, row.value);
    EXPECT_EQ(got.overflow, row.overflow);
}

TEST(Cint, RoundsHalfToEvenAndReportsOverflow) {
    const Row<std::int16_t> rows[] = {
        {__LINE__, 2.5, 2, false},           {__LINE__, 3.5, 4, false},
        {__LINE__, -2.5, -2, false},         {__LINE__, -3.5, -4, false},
        {__LINE__, 0.5, 0, false},           {__LINE__, 2.5000001, 3, false},
        {__LINE__, 2.4999999, 2, false},     {__LINE__, -0.4, 0, false},
        {__LINE__, 32767.4, 32767, false},   {__LINE__, 32767.5, 32767, true},  // rounds to 32768 first
        {__LINE__, -32768.5, -32768, false},                                    // -32768 is even
        {__LINE__, -32768.6, -32768, true},  {__LINE__, 1e10, 32767, true},
        {__LINE__, -1e300, -32768, true},    {__LINE__, std::numeric_limits<double>::infinity(), 32767, true},
        {__LINE__, std::nan(""), 0, true},
    };
    for (const auto& row : rows) check(row, cint(row.input));
}

TEST(Clng, CoversBothBounds) {
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int
    // before the minus applies. At the top, 2147483647.5 rounds up to the even 2147483648 and
    // overflows; at the bottom, -2147483648.5 rounds to the bound itself.
    const Row<std::int32_t> rows[] = {
        {__LINE__, 2147483646.5, 2147483646, false},      {__LINE__, 2147483647.0, 2147483647, false},
        {__LINE__, 2147483647.5, 2147483647, true},       {__LINE__, -2147483648.5, -2147483647 - 1, false},
        {__LINE__, -2147483649.0, -2147483647 - 1, true}, {__LINE__, 70000.5, 70000, false},
    };
    for (const auto& row : rows) check(row, clng(row.input));
}

TEST(Cbyte, CoversBothBounds) {
    // 254.5 goes down to the even 254, but 255.5 goes up to 256 and overflows. -0.6 rounds to -1
    // and is held at 0 with the flag set.
    const Row<std::uint8_t> rows[] = {
        {__LINE__, 254.5, 254, false}, {__LINE__, 255.4, 255, false}, {__LINE__, 255.5, 255, true},
        {__LINE__, -0.5, 0, false},  // rounds to 0
        {__LINE__, -0.6, 0, true},     {__LINE__, -1, 0, true},       {__LINE__, 1.5, 2, false},
    };
    for (const auto& row : rows) check(row, cbyte(row.input));
}

}  // namespace

/*
 * Formats report dates and times from plain integer fields in fixed layouts, and turns day serials
 * into calendar dates with std::chrono.
 */
#include "platform/datetime.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace platform {

namespace {

constexpr std::array<const char*, 12> month_names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string two_digits(int n) {
    char buf[16];
    // The width is a minimum, so 7 gives "07" but 123 keeps its three digits.
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

std::string date_text(const DateTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", t.year);
    return two_digits(t.month) + "-" + two_digits(t.day) + "-" + buf;
}

std::string time_text(const DateTime& t) {
    return two_digits(t.hour) + ":" + two_digits(t.minute) + ":" + two_digits(t.second);
}

std::string month_abbreviation(int month) {
    if (month < 1 || month > 12) return {};
    return month_names[static_cast<std::size_t>(month - 1)];
}

DateTime date_from_serial(int serial) {
    using namespace std::chrono;
    // Counting in sys_days leaves month lengths and leap years to chrono: serial 60 is 28 February
    // 1900 and 61 is 1 March.
    constexpr sys_days day0 = year{1899} / December / 30;
    year_month_day ymd{day0 + days{serial}};
    // A chrono month or day converts only to unsigned, hence the double casts.
    return DateTime{static_cast<int>(ymd.year()),
                    static_cast<int>(static_cast<unsigned>(ymd.month())),
                    static_cast<int>(static_cast<unsigned>(ymd.day())),
                    0,
                    0,
                    0};
}

}  // namespace platform

#pragma once
// Date and time texts of the report headings. The clock value is always
// passed in (the host reads the clock), so a report's text depends on no
// machine setting.

#include <string>

namespace platform {

// A moment on the 24-hour clock; month 1 to 12, day 1 to 31.
struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "mm-dd-yyyy", each part zero-padded ("07-04-1999").
[[nodiscard]] std::string date_text(const DateTime& t);

// "hh:mm:ss" on the 24-hour clock ("14:05:09").
[[nodiscard]] std::string time_text(const DateTime& t);

// The English three-letter month name, "Jan" to "Dec" (the "mmm" form); an
// empty text for a month outside 1 to 12.
[[nodiscard]] std::string month_abbreviation(int month);

// The calendar date of a legacy date serial number: whole days counted from
// day 0, the 30th of December 1899 (serial 30 is the 29th of January 1900;
// negative serials count back). The time of day is 00:00:00.
[[nodiscard]] DateTime date_from_serial(int serial);

}  // namespace platform

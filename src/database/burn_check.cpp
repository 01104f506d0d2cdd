/*
 * Writes the monthly fuel burn report. For each unit the four burn figures of a month are added
 * up, the twelve totals give a monthly average, and the months are then compared with it, so the
 * totals must be complete before any month line is written.
 */
#include "database/burn_check.h"

#include <array>
#include <string>
#include <string_view>

#include "database/report_fields.h"
#include "platform/strings.h"

namespace database {

namespace {

// Month names as the date format "mmm" gives them; they do not follow the
// machine's language.
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

void cmdworkunit(const Tables& t, ReportBuffer& report) {
    report.start_after_empty_line();
    report.addline("Error form for monthly fuel burn");
    report.addline("____part 1 no fuel any type reported in month__________________");
    report.addline("");
    for_each_plant_unit(t, [&](int, int u) {
        // Indexed by month from 1; element 0 stays unused.
        std::array<float, 13> total{};
        float year = 0;
        for (std::size_t m = 1; m <= kMonths; ++m) {
            const auto& month = t.unitcoal(u, static_cast<int>(m));
            total[m] = month.burn[1] + month.burn[2] + month.burn[3] + month.burn[4];
            year += total[m];
        }
        const float a = year / 12;
        const std::string head = unit_plant_name(t, u) + "  " + t.idunit(u).unitname.str() + " ";
        // The return ends only this unit's turn, and it keeps the division by a below from meeting
        // zero.
        if (a == 0) {
            report.addline(head + " no fuel reported in year");
            return;
        }
        for (std::size_t m = 1; m <= kMonths; ++m) {
            const std::string month_head = head + std::string(kMonthNames[m - 1]);
            // With an average of 100, a month of 0 is listed as no burn, 49 as low, and 50 is not
            // listed.
            if (total[m] == 0)
                report.addline(month_head + " no burn   year avg.=  " + platform::str(a));
            else if (total[m] / a < 0.5f)
                report.addline(month_head + "  " + platform::str(total[m]) +
                               " burned,   year avg.=  " + platform::str(a));
        }
    });
    report.addline(" ");
    report.addline("#");
}

}  // namespace database

/*
 * Passes over the test run table once per unit type and picks out the boiler runs of that type, so
 * the report comes out grouped without sorting. Each usable run adds its outlet-to-inlet ratio to
 * a running sum, which the closing lines turn into the average.
 */
#include "database/test_balance_check.h"

#include <cstdint>
#include <string>

#include "database/column_line.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace database {

void cmdmercury_conc(const Tables& t, ReportBuffer& report) {
    report.start_after_empty_line();
    report.addline("Error form for coal mercury-gas concentration mismatch");
    report.addline("");
    double sum = 0;
    int number = 0;
    const int runs = t.test_count();
    for (int c = 1; c <= kCategories; ++c)
        for (int i = 1; i <= runs; ++i) {
            const testrec& run = t.test(i);
            // A run stored with unittype 0, because its category name was not found, matches no c
            // and is not listed.
            if (run.testtype != 1 || run.unittype != c) continue;
            const double hgin = static_cast<double>(run.hgcoal) * run.burnrate / 1000;
            // With outlet fractions adding up to 10 and a gasrate of 385.3 this gives 200.59 * 10
            // / 1000000 = 0.0020059.
            const double hgout =
                200.59 * ((static_cast<double>(run.hgpartout) + run.hgoxout + run.hgelemout) * run.gasrate / 385.3) /
                1000000;
            // Tested before the division below, which needs a non-zero inlet.
            if (hgin == 0) {
                report.addline(run.testsite.str() + "  " + run.runid.str() + " No mercury reported inlet to boiler.");
                continue;
            }
            const double ratio = hgout / hgin;
            sum += ratio;
            ++number;
            ColumnLine line(90);
            line.put(2, run.testsite.view())
                .put(22, run.runid.view())
                .put(30, " in: " + platform::format(hgin, "#.###e+00"))
                .put(45, " out: " + platform::format(hgout, "#.###e+00"))
                .put(65, " ratio=" + platform::format(ratio, "##.###"));
            add(report, line);
        }
    report.addline("_________________________________________");
    // No ratio at all: the average of nothing is shown as 0.
    const double average = number > 0 ? sum / number : 0.0;
    report.addline("Average ratio of outlet to inlet is " + platform::format(average, "##.####"));
    // The count fits 16 bits, since a run matches at most one category and the table holds 500.
    report.addline("This is based upon " + platform::str(static_cast<std::int16_t>(number)) + " measurements");
    report.addline(" ");
    report.addline("#");
}

}  // namespace database

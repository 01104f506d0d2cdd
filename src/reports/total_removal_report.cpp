/*
 * Chains section writers on one shared buffer: 24 category balances, a dated heading, then one
 * more balance whose filter picks the runs with unittype 0, which the loop from 1 never reaches,
 * and last the page end.
 */
#include "reports/total_removal_report.h"

namespace reports {

void cmdtotalremovalreport(database::ReportBuffer& report, const TestData& data, BalanceTallies& tallies,
                           const platform::DateTime& now) {
    for (int k = 1; k <= 24; ++k) printtestdata(report, data, tallies, 3, k);
    report.addline(" Total Removal Factors from Test Reports " + platform::date_text(now) + "  " +
                   platform::time_text(now));
    add_balance_section(report, data.tables, tallies, " Test data for mercury balance in the system  ",
                        [](const database::testrec& run) { return run.unittype == 0; });
    report.addline(" ");
    report.addline("@NEW PAGE");
    report.addline("#");
}

}  // namespace reports

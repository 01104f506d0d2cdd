/*
 * Turns the coal and flue gas figures of boiler tests into mercury flows and prints them as a
 * table with the ratio of outlet to inlet. add_balance_section calls balance_flows for each
 * accepted test and keeps a count and sum of its own for the average line. It also adds to tallies
 * owned by the caller, which carry over from one section to the next and are not reset here.
 */
#include "reports/material_balance.h"

#include <string>

#include "database/column_line.h"
#include "platform/format.h"

namespace reports {

// Coal mercury in ppmw is mg per kg, so the product with kg/hr is mg/hr and 1000 brings it to
// g/hr: 0.1 ppmw at 100000 kg/hr gives 10. The outlet is in ug per DSCM, hence the divisor of a
// million: 8 ug at 1000000 DSCM/hr gives 8.
BalanceFlows balance_flows(const database::testrec& run) {
    const float outlet = run.hgpartout + run.hgoxout + run.hgelemout;
    return {run.hgcoal * run.burnrate / 1000.0f, outlet * run.gasrate / 1000000.0f};
}

void add_balance_section(database::ReportBuffer& report, const database::Tables& tables, BalanceTallies& tallies,
                         std::string_view title, const std::function<bool(const database::testrec&)>& listed) {
    report.addline(" ");
    report.addline(title);
    report.addline(
        "                   ___inlet data_____ _____________outlet data________________  Hg in     Hg out material "
        "balance");
    report.addline(
        "                   Hg coal  burn rate gas rate  Hg part.   Hg ox.    Hg elem.            Hg part.  (gm Hg "
        "out/");
    report.addline(
        " test      run      (ppmw)  dry kg/hr DSCM/hr.  (ug/DSCM) (ug/DSCM) (ug/DSCM)   (g/hr)    (g/hr)    gm Hg "
        "in)");

    int count = 0;
    double sum = 0;
    const int n = tables.test_count();
    for (int i = 1; i <= n; ++i) {
        const database::testrec& run = tables.test(i);
        if (run.testtype != 1 || !listed(run)) continue;
        const BalanceFlows flow = balance_flows(run);
        database::ColumnLine row(110);
        row.put(2, run.testsite.view())
            .put(12, run.runid.view())
            .put(20, platform::format(run.hgcoal, "##.#####"))
            .put(30, platform::format(run.burnrate, "########"))
            .put(39, platform::format(run.gasrate, "########"))
            .put(50, platform::format(run.hgpartout, "##.#####"))
            .put(60, platform::format(run.hgoxout, "##.#####"))
            .put(70, platform::format(run.hgelemout, "##.#####"))
            .put(80, platform::format(flow.in, "0.00e+00"))
            .put(90, platform::format(flow.out, "0.00e+00"));
        // Needing both flows above 0 avoids a division by zero and keeps tests without usable data
        // out of the average; their rows are still printed, with the ratio column blank. Ratios of
        // 0.4, 1.0 and 1.6 average 1.0 and add one low, one high and three in all.
        if (flow.in > 0 && flow.out > 0) {
            const float ratio = flow.out / flow.in;
            row.put(100, platform::format(ratio, "  #.###"));
            ++count;
            sum += ratio;
            if (ratio > 1.5f) {
                ++tallies.mbhighcount;
                tallies.mbhighsum += ratio;
            }
            if (ratio < 0.5f) {
                ++tallies.mblowcount;
                tallies.mblowsum += ratio;
            }
        }
        add(report, row);
    }
    report.addline("_________________________________________  ");
    if (count > 0) {
        add(report, database::ColumnLine(130)
                        .put(1, " average factors for material balance")
                        .put(100, platform::format(sum / count, "#.#####")));
        tallies.mbcount += count;
        tallies.mbsum += sum;
    }
}

}  // namespace reports

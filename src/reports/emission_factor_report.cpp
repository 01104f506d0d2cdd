/*
 * Lays out the emission factor report as a fixed run of sections, leaving the rows of test data to
 * the two section printers. Category sections come first, for boilers, particulate controls and
 * SO2 controls, followed by the mercury balance of the boiler tests and its summary. The summary
 * is not computed from the data here: it is read from the tallies that the printer fills during
 * the balance sections, so the reset, those sections and the summary must stay in this order.
 */
#include "reports/emission_factor_report.h"

#include <string>
#include <string_view>

#include "platform/strings.h"

namespace reports {

namespace {

// A summary line: its label and the plain number text of its count.
std::string count_line(std::string_view label, std::int32_t count) { return std::string(label) + platform::str(count); }

// A summary line with the average of `count` values summing to `sum`; the
// label alone when there is no value to average.
std::string average_line(std::string_view label, double sum, std::int32_t count) {
    std::string line(label);
    // The guard keeps a division of 0 by 0 out of the text. Ratios of 0.9 and 1.2 reach this point
    // as sum 2.1 and count 2 and print as 1.05.
    if (count > 0) line += platform::str(sum / count);
    return line;
}

}  // namespace

void cmdemissfactorrept(database::ReportBuffer& report, const TestData& data, std::int16_t calcmethod,
                        BalanceTallies& tallies) {
    report.start_with_title_block(2);
    report.set_line(1, "  Estimate of Emission Modification Factors for Units ");
    // efmean only picks the wording here: 1 names the geometric mean, and every other value the
    // plain average.
    report.addline(data.efmean == 1 ? " Control performance based upon geometric mean of data set."
                                    : " Control performance based upon average of data set.");
    report.addline("  ");
    report.addline("_________BOILER TYPES ________________");

    // Picks the printer for the three category blocks, so that they all follow the same method.
    // The balance sections further down call printtestdata directly and do not depend on
    // calcmethod.
    const auto section = [&](int kind, int code) {
        if (calcmethod == 0)
            printtotaltestdata(report, data, kind, code);
        else
            printtestdata(report, data, tallies, kind, code);
    };
    for (int k = 1; k <= 23; ++k) section(0, k);
    report.addline("@NEW PAGE");
    report.addline("_________PARTICULATE CONTROL TYPES ________________");
    // The kinds are not in page order: particulate controls are kind 2 and are printed before the
    // SO2 controls, which are kind 1.
    for (int k = 1; k <= 16; ++k) section(2, k);
    report.addline("@NEW PAGE");
    report.addline("_________SO2 CONTROL TYPES ________________");
    for (int k = 1; k <= 12; ++k) section(1, k);

    report.addline("@NEW PAGE");
    report.addline("_________Hg Material Balance in Boiler_____________");
    // printtestdata is handed the same tallies in the category sections above, and the caller's
    // object may hold earlier values, so the counts and sums have to start from zero here.
    tallies = BalanceTallies{};
    for (int k = 1; k <= 24; ++k) printtestdata(report, data, tallies, 3, k);

    report.addline("  ");
    report.addline("Summary of mercury balance on all test data");
    report.addline(" Set of all ratio values________________");
    report.addline(count_line(" number of test Data sets reported ", tallies.mbcount));
    report.addline(average_line(" Average mercury ratio outlet to inlet ", tallies.mbsum, tallies.mbcount));
    report.addline(" High ratio values________________");
    report.addline(count_line(" Material balance >1.5   number of test sets ", tallies.mbhighcount));
    report.addline(
        average_line("  for these, Average mercury ratio outlet to inlet ", tallies.mbhighsum, tallies.mbhighcount));
    report.addline(" Low ratio values________________");
    report.addline(count_line(" Material balance <0.5   number of test sets ", tallies.mblowcount));
    report.addline(
        average_line("  for these, Average mercury ratio outlet to inlet ", tallies.mblowsum, tallies.mblowcount));

    // Comes after the summary lines, which have already turned the tallies into text, so nothing
    // this call does can alter the figures above it.
    printtestdata(report, data, tallies, 4, 1);
    report.addline("@NEW PAGE");
    report.addline("#");
}

}  // namespace reports

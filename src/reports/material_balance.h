#pragma once
// The mercury material balance of boiler tests: the mercury a test's coal
// brings in against the mercury its flue gas carries out, per test and
// averaged over a section, and the tallies of those ratios that the
// emission factor report resets and prints and the total removal test
// report adds to.

#include <cstdint>
#include <functional>
#include <string_view>

#include "database/report_buffer.h"
#include "database/tables.h"

namespace reports {

// The ratios (outlet over inlet mercury flow) of every balance section since
// the tallies were last reset: all of them, those above 1.5 and those below
// 0.5 (a ratio of exactly 1.5 or 0.5 is in neither). The counts are wider
// than the 16-bit counters they stand for, so that a long session of
// repeated reports never makes them wrap.
struct BalanceTallies {
    std::int32_t mbcount = 0;
    double mbsum = 0;
    std::int32_t mbhighcount = 0;
    double mbhighsum = 0;
    std::int32_t mblowcount = 0;
    double mblowsum = 0;
};

// The mercury flows of a boiler test in g/hr: into the boiler with the coal
// and out of it with the flue gas (all three outlet species), both in single
// precision.
struct BalanceFlows {
    float in = 0;
    float out = 0;
};
[[nodiscard]] BalanceFlows balance_flows(const database::testrec& run);

// Appends a balance section over the boiler tests (testtype 1) that `listed`
// accepts, in table order: an empty line, the title, three column heading
// lines, one row of 110 columns a test (coal mercury, burn and gas rate,
// outlet species, both flows and, when both flows are above 0, their
// ratio), the underline and, when a ratio was formed, the section's average.
// Each ratio goes into the high or low tallies at once; mbcount and mbsum
// take the section's ratios when the average is written.
void add_balance_section(database::ReportBuffer& report, const database::Tables& tables, BalanceTallies& tallies,
                         std::string_view title, const std::function<bool(const database::testrec&)>& listed);

}  // namespace reports

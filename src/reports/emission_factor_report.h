#pragma once
// The emission factor report: the test data behind the stored emission
// modification factors of every boiler/NOx, particulate control and SO2
// control category, then the mercury balance of the boiler tests by
// boiler/NOx category with a summary of the balance ratios, and the balance
// of every boiler test.

#include <cstdint>

#include "database/report_buffer.h"
#include "reports/material_balance.h"
#include "reports/test_data_sections.h"

namespace reports {

// Writes the whole report, closed by its end marker, into the buffer it
// replaces. With calcmethod 0 (control effectiveness by total mercury) the
// category sections are those by total mercury. The tallies are reset before
// the balance block and hold its ratios afterwards; an average of the
// summary over no ratio is left blank.
void cmdemissfactorrept(database::ReportBuffer& report, const TestData& data, std::int16_t calcmethod,
                        BalanceTallies& tallies);

}  // namespace reports

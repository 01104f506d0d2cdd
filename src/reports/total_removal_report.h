#pragma once
// The total removal test report: the mercury balance of the boiler tests of
// each boiler/NOx category 1 to 24, then a dated balance section "in the
// system" of the boiler tests whose category was not recognised when the
// test file was read (category 0), which the category sections leave out.

#include "database/report_buffer.h"
#include "platform/datetime.h"
#include "reports/material_balance.h"
#include "reports/test_data_sections.h"

namespace reports {

// Appends the report after whatever the buffer holds: it sets neither the
// title lines nor the line count, and its end marker closes the appended
// lines into pages after those already in the page index. Every ratio is
// added to the tallies, which it never resets.
void cmdtotalremovalreport(database::ReportBuffer& report, const TestData& data, BalanceTallies& tallies,
                           const platform::DateTime& now);

}  // namespace reports

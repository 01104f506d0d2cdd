#pragma once
// The test-data sections of the factor reports: the emission test runs behind
// the stored emission modification factors of one boiler/NOx, SO2 control or
// particulate control category, or the mercury balance of boiler tests.
// A section is appended in the middle of a report: it never opens or closes
// the report buffer and shows nothing.
//
// Kinds (the code is a category of the kind's group):
//   0  speciation of the boiler tests of boiler/NOx category code
//   1  SO2 control category code, as the SO2 control model models it
//   2  particulate control category code, one pass per modelled device
//      (code 16, the coal gas process, becomes the balance of category 21)
//   3  mercury balance of the boiler tests of boiler/NOx category code
//   4  mercury balance of every boiler test (code ignored)
// Any other kind appends only the separator line.

#include <cstdint>

#include "database/report_buffer.h"
#include "database/tables.h"
#include "reports/material_balance.h"

namespace reports {

// What a section reads: the unit tables (test runs, the stored factors of
// emfactor, the fuel names) and efmean, which words the mean and deviation
// labels (1 geometric, otherwise arithmetic).
struct TestData {
    const database::Tables& tables;
    std::int16_t efmean = 0;
};

// The section by mercury species. Only kind-3 sections change the tallies.
// A control test with an inlet species of 0 is left out; one whose outlet O2
// is 21 percent, which has no flow ratio, is listed with its ratio and
// factor columns blank and counts in no total factor.
void printtestdata(database::ReportBuffer& report, const TestData& data, BalanceTallies& tallies, int kind, int code);

// The section by total mercury, for the total-mercury calculation method:
// kinds 0, 1 and 2 only (kind 2 code 16 and every other kind append only the
// separator line). Particulate sections also give the geometric mean of the
// control effectiveness. The tallies are not touched.
void printtotaltestdata(database::ReportBuffer& report, const TestData& data, int kind, int code);

}  // namespace reports

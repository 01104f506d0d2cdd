#include "evaluation/bin_assignment_scan.h"

#include <gtest/gtest.h>

#include <vector>

#include "evaluation/evaluation_window.h"
#include "support/report_text.h"
#include "support/unit_database.h"

namespace {

using testsupport::report_text;

// The codes of the window's fuel box, entry by entry.
const std::vector<int> kFuelBox(evaluation::fuel_box_codes.begin(), evaluation::fuel_box_codes.end());

struct Scan {
    std::unique_ptr<database::Tables> t = testsupport::erased_tables();
    evaluation::BinTable bintable;
    evaluation::BinMatches binmatches;
    database::ReportBuffer report;
    int rows = 0;

    Scan() {
        evaluation::fill_bintable(bintable);
        t->emfactor(1, 0).efname = "DRY BOTTOM/LNB";
        t->emfactor(2, 0).efname = "FBC";
        t->emfactor(1, 2).efname = "ESP-CS";
        t->emfactor(4, 2).efname = "FABRIC FILTER";
        t->emfactor(3, 1).efname = "NONE";
        testsupport::UnitDatabase(*t).fuel(3, "BITUMINOUS").fuel(8, "WASTE COAL").fuel(9, "TIRES").fuel(99, "OTHER");
    }
    // Census fuel slot a holds the fuel code.
    void slot(int a, int code) { t->bincount(a, 0, 0, 0, 0) = static_cast<database::Integer>(code); }
    // The next unit-configuration row assigns the bin to the configuration.
    void row(int bin, int code, int boiler, int pm, int so2) {
        database::binindexrec& r = t->binindex(++rows);
        r.unitcode = static_cast<database::Byte>(bin);
        r.unitfuel = static_cast<database::Integer>(code);
        r.unitboiler = static_cast<database::Byte>(boiler);
        r.unitpm = static_cast<database::Byte>(pm);
        r.unitso2 = static_cast<database::Byte>(so2);
    }
    std::string run() {
        report.start_titled(2);
        report.addline("an earlier report");
        evaluation::bin_assignment_scan(report, *t, bintable, binmatches, kFuelBox);
        return report.to_text();
    }
};

constexpr const char* kHeading = " Number___ bin asgn  bin find     control type";

TEST(BinAssignmentScan, ListsTheCellsWhoseScoredBinDiffersFromTheirRow) {
    Scan s;
    s.slot(1, 203);
    s.slot(2, 608);
    s.slot(3, 999);                    // no fuel box entry carries it
    s.t->bincount(1, 1, 1, 3, 0) = 2;  // 1: scored bin 1, the row says 7
    s.row(7, 203, 1, 1, 3);
    s.t->bincount(1, 1, 4, 3, 0) = 5;  // 2: scored bin 4 as the row says, not listed
    s.row(4, 203, 1, 4, 3);
    s.t->bincount(1, 2, 4, 3, 0) = 1;  // 3: no row, not listed
    s.t->bincount(2, 1, 1, 3, 0) = 3;  // 4: 608 scored and named as 308
    s.row(2, 608, 1, 1, 3);
    s.t->bincount(3, 1, 1, 3, 0) = 4;  // 5: listed without a score, not with the fuel of cell 4
    s.row(5, 999, 1, 1, 3);
    s.t->bincount(26, 1, 1, 3, 0) = 6;  // census slots above 25 are not scanned
    EXPECT_EQ(s.run(), report_text("05", {
                                             "",
                                             kHeading,
                                             "1   2        7.        1.         BITUMINOUS                    DRY "
                                             "BOTTOM/LNB      ESP-CS         NONE",
                                             "4   3        2.        1.         BITUMINOUS   WASTE COAL       DRY "
                                             "BOTTOM/LNB      ESP-CS         NONE",
                                             "5   4        5. fuel not in list  TIRES   OTHER                 DRY "
                                             "BOTTOM/LNB      ESP-CS         NONE",
                                         }));
}

TEST(BinAssignmentScan, WithoutADifferenceOnlyTheHeadingIsWritten) {
    Scan s;
    s.slot(1, 203);
    s.t->bincount(1, 1, 4, 3, 0) = 5;
    s.row(4, 203, 1, 4, 3);
    EXPECT_EQ(s.run(), report_text("02", {"", kHeading}));
}

}  // namespace

/*
 * Runs cmddatascan over small in-memory databases and checks the report it writes. Each test fills
 * the tables first, then runs the scan, then reads the report text back. Two tests compare the
 * whole text with golden files, one for an empty database and one for three units with awkward
 * data. The other two pick numbers out of the report lines by fixed column, to check that totals
 * add up and how capacity is rounded.
 */
#include "reports/data_scan.h"

#include <gtest/gtest.h>

#include "estimate/report_run.h"
#include "platform/strings.h"
#include "support/golden.h"

namespace reports {
namespace {

using database::Byte;
using testsupport::expect_golden;

// The tests read report after the scan, so context() has to lead the scan to these members, and
// the run must outlive the context it hands out.
struct ScanRun {
    std::unique_ptr<database::Tables> tables = testsupport::erased_tables();
    database::ReportBuffer report;
    platform::ScriptedHost host;
    estimatetest::RecordedProgress progress;
    estimate::ReportContext context() { return {report, host, progress}; }
};

// The first three codes index emfactor and the four spec codes index the name tables. The casts to
// Byte are unchecked, so codes must fit one.
void categories(database::unitcrec& u, int boiler, int pm, int so2, int boilerspec, int pmspec, int scrubspec,
                int noxspec, float mw) {
    u.boiler = static_cast<Byte>(boiler);
    u.pm = static_cast<Byte>(pm);
    u.so2 = static_cast<Byte>(so2);
    u.boilerspec = static_cast<Byte>(boilerspec);
    u.pmspec = static_cast<Byte>(pmspec);
    u.scrubspec = static_cast<Byte>(scrubspec);
    u.noxspec = static_cast<Byte>(noxspec);
    u.mw = mw;
}

// Three units of one plant:
//   1  categories 1/1/11, names 1/1/1/2, 250.5 MW; fuel 203 all year
//   2  categories 1/2/0 (no SO2 category: counted in no SO2 row), no MW;
//      fuel 10003 (fuels 100 and 3, a code above 2,400) in three months
//   3  categories 2/1/11, names 2/2/1/1 (a 65-character boiler name),
//      100 MW; fuel 204 without mercury; fuel 205 with no tons; fuel 203 in
//      slot 0 and month 0, which are not read
void three_units(database::Tables& t) {
    testsupport::UnitDatabase db(t);
    db.fuel(3, "BITUMINOUS").fuel(4, "SUBBITUMINOUS").fuel(5, "LIGNITE").fuel(100, "TIRES");
    db.plant(1, "NORTH RIVER", "10002").unit(1, 1, 1, "1").unit(2, 1, 2, "2").unit(3, 1, 3, "3");
    categories(t.unitc(1), 1, 1, 11, 1, 1, 1, 2, 250.5f);
    categories(t.unitc(2), 1, 2, 0, 1, 2, 1, 2, 0);
    categories(t.unitc(3), 2, 1, 11, 2, 2, 1, 1, 100);
    for (int m = 1; m <= 12; ++m) {
        db.burn(1, m, 1, 203, 1000);
        // The conc index is the slot of the burn above it. Unit 3 gets no conc, which makes its
        // fuel 204 the one without mercury.
        t.unitcoal(1, m).conc[1] = 0.1f;
        db.burn(3, m, 1, 204, 200);
        db.burn(3, m, 2, 205, 0);
    }
    for (int m = 1; m <= 3; ++m) {
        db.burn(2, m, 2, 10003, 500);
        t.unitcoal(2, m).conc[2] = 0.2f;
    }
    // The tonnages are large so that a wrong read shows: unit 1 burns 12 x 1000 = 12000 tons of
    // fuel 203, and counting slot 0 would make it 19000.
    db.burn(3, 4, 0, 203, 7000);
    db.burn(3, 0, 1, 203, 9000);
    // The second index picks the kind of category: 0 boiler, 1 SO2, 2 PM. SO2 is named at 11
    // because units 1 and 3 carry that code.
    t.emfactor(1, 0).efname = "PC/NOX";
    t.emfactor(2, 0).efname = "CYCLONE/NONE";
    t.emfactor(1, 2).efname = "ESP-CS";
    t.emfactor(2, 2).efname = "BAGHOUSE";
    t.emfactor(11, 1).efname = "NONE";
    t.boilers(1) = "DRY BOTTOM";
    t.boilers(2) = "WET BOTTOM WITH A NAME THAT RUNS ON PAST THE MEGAWATT COLUMN OF IT";
    t.pms(1) = "ESP COLD SIDE";
    t.pms(2) = "FABRIC FILTER";
    t.scrubs(1) = "NONE";
    t.noxs(1) = "LOW NOX BURNER";
    t.noxs(2) = "OVERFIRE AIR";
    database::set_name_count(t.boilers, 2);
    database::set_name_count(t.pms, 2);
    database::set_name_count(t.scrubs, 1);
    database::set_name_count(t.noxs, 2);
}

TEST(DataScan, EmptyDatabaseListsHeadingsRulesAndZeroTotals) {
    ScanRun run;
    cmddatascan(*run.tables, run.context());
    expect_golden(run.report.to_text(), "data_scan_empty.txt", "reports");
}

TEST(DataScan, ThreeUnitsWithAFuelCodeAboveTwentyFourHundred) {
    ScanRun run;
    three_units(*run.tables);
    cmddatascan(*run.tables, run.context());
    expect_golden(run.report.to_text(), "data_scan.txt", "reports");
}

TEST(DataScan, EachSectionsTotalsAreTheSumsOfItsRows) {
    ScanRun run;
    three_units(*run.tables);
    cmddatascan(*run.tables, run.context());
    // Rows and totals rows carry the count from column 2 and the MW from 80.
    double units = 0, mw = 0;
    int sections = 0;
    bool categories = false;  // past the fuel section
    for (int k = 1; k <= run.report.linecount; ++k) {
        const std::string line(run.report.line(k));
        categories = categories || line.starts_with(" NUMBER ");
        // The length check also keeps substr(79) below within the line.
        if (!categories || line.size() < 80) continue;
        const double count = platform::val(line.substr(1, 18));
        const double sum = platform::val(line.substr(79));
        if (line.substr(19, 6) == "TOTALS") {
            // Exact comparison holds because 250.5, 100 and their sum 350.5 have exact binary
            // values.
            EXPECT_EQ(count, units) << line;
            EXPECT_EQ(sum, mw) << line;
            // Restarts the sums, so a section is checked against its own rows alone.
            units = mw = 0;
            ++sections;
        } else {
            units += count;
            mw += sum;
        }
    }
    // Four name sections and three category sections. Without this check, a report with no totals
    // line would pass.
    EXPECT_EQ(sections, 7);
}

TEST(DataScan, CapacityIsSummedInSinglePrecision) {
    // Summed in double, 100.1 and 93.8 as stored give 193.9000015 and the
    // column shows "193.900001".
    ScanRun run;
    testsupport::UnitDatabase db(*run.tables);
    db.plant(1, "NORTH RIVER", "10002").unit(1, 1, 1, "1").unit(2, 1, 2, "2");
    // Both units share every code, so each section adds the two capacities in a single row.
    categories(run.tables->unitc(1), 1, 1, 11, 1, 1, 1, 1, 100.1f);
    categories(run.tables->unitc(2), 1, 1, 11, 1, 1, 1, 1, 93.8f);
    database::Tables& t = *run.tables;
    t.boilers(1) = "DRY BOTTOM";
    t.pms(1) = "ESP COLD SIDE";
    t.scrubs(1) = "NONE";
    t.noxs(1) = "LOW NOX BURNER";
    database::set_name_count(t.boilers, 1);
    database::set_name_count(t.pms, 1);
    database::set_name_count(t.scrubs, 1);
    database::set_name_count(t.noxs, 1);
    cmddatascan(*run.tables, run.context());
    int totals = 0;
    for (int k = 1; k <= run.report.linecount; ++k) {
        const std::string line(run.report.line(k));
        // A count of 2 selects the rows holding both units and the totals lines.
        if (line.size() < 80 || platform::val(line.substr(1, 18)) != 2) continue;
        SCOPED_TRACE(line);
        EXPECT_EQ(line.substr(79), " 193.9");
        if (line.substr(19, 6) == "TOTALS") ++totals;
    }
    EXPECT_EQ(totals, 7);  // the totals line of each section
}

}  // namespace
}  // namespace reports

#include "reports/database_listings.h"

#include <gtest/gtest.h>

#include "estimate/report_run.h"
#include "reports/supporting_files.h"
#include "support/golden.h"
#include "support/report_text.h"

namespace reports {
namespace {

using estimatetest::ReportRun;
using testsupport::expect_golden;

// Unit 8 of the estimate fixture has no plant (index 0); unit 9's plant
// index lies past the plant table but within the plant identification.
struct ListingRun : ReportRun {
    ListingRun() {
        testsupport::UnitDatabase db(*tables);
        db.unit(8, 0, 1, "NOPLANT");
        db.unit(9, 700, 1, "FARPLANT");
        tables->idplant(700).pfcode = "FAR-700";
        tables->idplant(700).name = "FAR AWAY";
        tables->plant(1).fuelno[3] = 203;  // a fuel code held in two slots
    }
};

TEST(ListOfUnits, WholeBufferOfTheFixture) {
    ListingRun run;
    cmdlistofunits(*run.tables, run.context());
    expect_golden(run.report.to_text(), "list_of_units.txt", "reports");
    EXPECT_EQ(run.progress.calls, (std::vector<std::string>{"caption list of units ", "done"}));
    ASSERT_EQ(run.progress.values.size(), 10u);
    EXPECT_EQ(run.progress.values.front(), 0);
    EXPECT_EQ(run.progress.values.back(), 99);
}

TEST(NamesOfInputData, WholeBufferOfTheFixture) {
    ListingRun run;
    run.tables->boilers(3) = "CELL BURNER";  // boiler 2 has no name: no line
    database::set_name_count(run.tables->boilers, 3);
    run.tables->pms(2) = "";  // the other lists give a line to their count
    database::set_name_count(run.tables->pms, 2);
    cmdnames(*run.tables, run.report);
    expect_golden(run.report.to_text(), "names_of_input_data.txt", "reports");
}

TEST(UnitSpecificationsWithPlants, WholeBufferOfTheFixture) {
    ListingRun run;
    cmdunitspecsplus(*run.tables, run.options, run.report);
    expect_golden(run.report.to_text(), "unit_specifications_with_plants.txt", "reports");
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(DatabaseListings, WithoutUnitsOnlyTheHeadings) {
    auto tables = testsupport::erased_tables();
    ReportRun run;
    cmdlistofunits(*tables, run.context());
    EXPECT_EQ(run.report.to_text(),
              testsupport::report_text("04", {"", "NATIONAL POWER PLANT UNITS", "",
                                              "     Unit" + blanks(16) + "Plant" + blanks(45) + "Plant code"}));
    cmdunitspecsplus(*tables, run.options, run.report);
    EXPECT_EQ(run.report.to_text(),
              testsupport::report_text("04", {"", "NATIONAL COAL FIRED POWER PLANT DATA BASE...  MERCURY", "",
                                              " Unit" + blanks(14) + "Plant" + blanks(20) + "tons coal pf code" +
                                                  blanks(13) + "fuel type"}));
}

TEST(SupportingFiles, WholeTextWithItsPageIndex) {
    ReportRun run;
    cmdsupport(run.report);
    expect_golden(run.report.to_text(), "supporting_files.txt", "reports");
    EXPECT_EQ(run.report.line(0), "0NNND");  // pages close at lines 30, 60, 90 and 110
    EXPECT_EQ(run.report.linecount, 110);
    EXPECT_EQ(run.report.line(110), "@NEW PAGE");
    // The same text whatever the database holds.
    ReportRun other;
    other.tables = testsupport::erased_tables();
    cmdsupport(other.report);
    EXPECT_EQ(other.report.to_text(), run.report.to_text());
}

}  // namespace
}  // namespace reports

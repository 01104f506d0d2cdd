#include "database/burn_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "import_test_support.h"
#include "support/report_text.h"

namespace {

using importtest::pad;

struct BurnCheck : ::testing::Test {
    std::unique_ptr<database::Tables> t = testsupport::erased_tables();
    database::ReportBuffer report;

    testsupport::UnitDatabase db{*t};

    void SetUp() override { db.plant(1, "PLANT A"); }
    // Unit u in place `place` of plant 1, burning tons[m - 1] in month m,
    // split over fuel slots 1 and 4.
    void unit(int u, int place, const std::array<float, 12>& tons) {
        db.unit(u, 1, place, "U" + std::to_string(u));
        for (int m = 1; m <= 12; ++m) {
            const float half = tons[static_cast<std::size_t>(m - 1)] / 2;
            db.burn(u, m, 0, 0, 1000).burn(u, m, 1, 0, half).burn(u, m, 4, 0, half);  // slot 0 does not count
        }
    }
};

TEST_F(BurnCheck, MonthsWithoutOrWithLittleBurn) {
    std::array<float, 12> july_off;
    july_off.fill(100);
    july_off[6] = 0;
    std::array<float, 12> march_low;
    march_low.fill(120);
    march_low[2] = 50;
    std::array<float, 12> march_60 = march_low;
    march_60[2] = 60;  // about 0.52 of the average: no line
    std::array<float, 12> exactly_half;
    exactly_half.fill(23);
    exactly_half[4] = 11;  // 11 / 22 is exactly one half: no line
    unit(1, 1, july_off);
    unit(2, 2, march_low);
    unit(3, 3, march_60);
    unit(4, 21, {});  // places past 20 are checked too
    unit(5, 35, exactly_half);
    cmdworkunit(*t, report);
    const std::string plant = pad("PLANT A", 50) + "  ";
    const std::vector<std::string> lines = {
        "",
        "Error form for monthly fuel burn",
        "____part 1 no fuel any type reported in month__________________",
        "",
        plant + pad("U1", 15) + " Jul no burn   year avg.=   91.66666",
        plant + pad("U2", 15) + " Mar   50 burned,   year avg.=   114.1667",
        plant + pad("U4", 15) + "  no fuel reported in year",
        "",
    };
    EXPECT_EQ(report.to_text(), testsupport::report_text("08", lines));
}

}  // namespace

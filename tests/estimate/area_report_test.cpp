/*
 * Tests the choice of states, regions and substitute categories in the area frame, and the report
 * made from it. A small form supplies the real list boxes; selecting a region runs the frame's
 * click handler, which sets the state selection. take_selection then turns the lists into the
 * AreaSelection that area_report reads along with the fixture database. The report tests that need
 * picks call open() first, because it refills the substitute lists and clears earlier picks.
 */
#include "estimate/area_report.h"

#include <gtest/gtest.h>

#include "estimate/area_frame.h"
#include "estimate/report_run.h"
#include "platform/form.h"
#include "support/golden.h"

namespace estimate {
namespace {

using estimatetest::fixture_states;
using estimatetest::ReportRun;
using testsupport::expect_golden;

// The controls of the area frame on a form of their own, the region list's
// click wired as the main window wires it.
class AreaForm : public platform::Form {
public:
    AreaForm() : platform::Form("frmplants") {
        // The handler captures this and reaches the frame through it, so it is valid only while
        // this form stays at its address.
        List13.Click = [this] { frame.List13_Click(); };
        load();
    }
    void design() override {
        List12.multi_select = 1;
        List13.multi_select = 1;
        for (const std::string& s : fixture_states()) List12.add_item(s);
        for (int k = 1; k <= 10; ++k)
            List13.add_item("Region" + std::string(k < 10 ? "   " : "  ") + std::to_string(k));
        // "no spec." takes index 0, so the list index equals the category number: index 3 is "PM
        // 3". List13 has no such row, so there region k sits at index k - 1.
        List6.add_item("no spec.");
        for (int k = 1; k <= 20; ++k) List6.add_item("PM " + std::to_string(k));
        List7.add_item("no spec.");
        for (int k = 1; k <= 11; ++k) List7.add_item("SO2 " + std::to_string(k));
    }
    platform::Frame Frame4{*this, "Frame4"};
    platform::ListBox List12{*this, "List12"};
    platform::ListBox List13{*this, "List13"};
    platform::ListBox List15{*this, "List15"};
    platform::ListBox List16{*this, "List16"};
    platform::ListBox List6{*this, "List6"};
    platform::ListBox List7{*this, "List7"};
    // Declared after the lists because members are constructed in declaration order, and the frame
    // is given controls that must already exist.
    AreaFrame frame{Frame4, List12, List13, List15, List16, List6, List7};

    // Flags come in the order of fixture_states(): OH, PA, TX, AK.
    [[nodiscard]] std::vector<bool> states() const {
        std::vector<bool> s;
        for (int i = 0; i < List12.list_count(); ++i) s.push_back(List12.selected(i));
        return s;
    }
};

TEST(AreaFrame, RegionsSelectTheirStatesAndReplaceHandPickedOnes) {
    AreaForm f;
    f.List12.set_selected(1, true);  // PA by hand
    f.List13.set_selected(4, true);  // region 5: OH
    // PA is dropped although nothing deselected it: a region click rebuilds the state selection
    // from the regions alone. The next click shows that several selected regions add up.
    EXPECT_EQ(f.states(), (std::vector<bool>{true, false, false, false}));
    f.List13.set_selected(9, true);  // and region 10: AK
    EXPECT_EQ(f.states(), (std::vector<bool>{true, false, false, true}));
    f.frame.Command16_Click();  // ALL
    EXPECT_EQ(f.states(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(f.List13.sel_count(), 10);
    f.frame.Command17_Click();  // NONE
    EXPECT_EQ(f.states(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(f.List13.sel_count(), 0);
}

TEST(AreaFrame, OpeningRefillsTheSubstituteListsAndOkTakesTheChoice) {
    AreaForm f;
    f.frame.open();
    EXPECT_TRUE(f.Frame4.visible);
    // "no spec." and the 20 particulate categories make 21 rows.
    ASSERT_EQ(f.List15.list_count(), 21);
    EXPECT_EQ(f.List16.list(2), "SO2 2");
    f.List15.set_list_index(3);
    f.List12.set_selected(2, true);
    AreaSelection s = f.frame.take_selection();
    EXPECT_FALSE(f.Frame4.visible);
    EXPECT_EQ(s.pm_substitute, 3);
    // List16 was never picked from, which gives the same 0 as choosing "no spec.".
    EXPECT_EQ(s.so2_substitute, 0);
    EXPECT_EQ(s.selected, (std::vector<bool>{false, false, true, false}));
    f.List16.set_list_index(0);  // "no spec."
    // List15 still held index 3 from the first round, so the 0 expected for pm_substitute below
    // proves that open() cleared it.
    f.frame.open();              // and opening again clears the picks
    s = f.frame.take_selection();
    EXPECT_EQ(s.pm_substitute, 0);
    EXPECT_EQ(s.so2_substitute, 0);
}

TEST(AreaReport, SelectionByRegionWholeBuffer) {
    ReportRun run;
    AreaForm f;
    f.frame.open();
    f.List13.set_selected(4, true);  // region 5: OH
    f.List13.set_selected(5, true);  // region 6: TX
    area_report(run.estimator, f.frame.take_selection(), run.context());
    expect_golden(run.report.to_text(), "area_by_region.txt", "estimate");
    EXPECT_TRUE(run.host.message_boxes.empty());
    EXPECT_EQ(run.progress.calls, (std::vector<std::string>{"caption Calculating Display for Region ", "done"}));
}

TEST(AreaReport, SubstituteCategoryWholeBuffer) {
    ReportRun run;
    AreaForm f;
    f.frame.open();
    f.frame.Command16_Click();
    // Every unit computed with particulate category 1 and SO2 category 11:
    // unit 4 leaves the unity bin for bin 5.
    f.List15.set_list_index(1);
    f.List16.set_list_index(11);
    area_report(run.estimator, f.frame.take_selection(), run.context());
    expect_golden(run.report.to_text(), "area_substitute.txt", "estimate");
}

TEST(AreaReport, NothingSelectedGivesTotalsOfNothing) {
    ReportRun run;
    AreaForm f;
    area_report(run.estimator, f.frame.take_selection(), run.context());
    std::string text = run.report.to_text();
    // A zero total prints as a bare decimal point, and the blanks around it keep the width of the
    // number's columns.
    EXPECT_NE(text.find("\n   Region Totals" + std::string(18, ' ') + "." + std::string(9, ' ') +
                        " kg Hg per year, . tons/yr.\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n  Elemental mercury . tons/yr.\n"), std::string::npos);
}

}  // namespace
}  // namespace estimate

// The control-set buttons of the evaluation window: the matching sets of
// control set 1 and the suggestions of control set 2, each click applying
// one alternative and recalculating once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "evaluation_fixture.h"
#include "platform/strings.h"
#include "support/tested_sites.h"

namespace {

using programtest::CalculationRun;

// The window set up on unit 1 (CONV/PC; fuel numbers 3, "NONE", 18 and 5 in
// the fuel boxes) with the tested sites in the database.
struct Open : programtest::OpenEvaluation {
    Open() { testsupport::add_tested_sites(p.tables); }
    // The positions of the particulate, SO2 and NOx boxes.
    [[nodiscard]] std::string boxes() const {
        return std::to_string(f.Combo3[1].list_index()) + "/" + std::to_string(f.Combo3[2].list_index()) + "/" +
               std::to_string(f.Combo3[3].list_index());
    }
};

const std::vector<CalculationRun> one_quiet_run{{1, "N"}};

TEST(ControlSet1, CyclesThroughTheSetsWithOneCalculationPerClick) {
    Open w;
    ASSERT_EQ(w.f.Combo2[3].list_index(), 4);
    struct Row {
        int line;
        std::function<void()> before;
        std::string caption;
        std::string boxes;
    };
    auto nothing = [] {};
    const Row rows[] = {
        {__LINE__, nothing, "Matching bins  1[ 7]", "2/5/1"},
        // Bin 0 is a set like any other; the cycle goes on past it.
        {__LINE__, nothing, "Matching bins  2[ 0]", "8/1/0"},
        {__LINE__, nothing, "Matching bins  3[ 12]", "15/10/0"},
        {__LINE__, nothing, "Matching bins  1[ 7]", "2/5/1"},
        // Without fuel 4 the collection has two sets; the third of the
        // earlier one is gone.
        {__LINE__, [&] { w.f.Combo2[3].click_item(1); }, "Matching bins  2[ 0]", "8/1/0"},
        {__LINE__, nothing, "Matching bins  1[ 7]", "2/5/1"},
        // A click on the boiler-type box starts the sets again.
        {__LINE__, [&] { w.f.Combo3[0].click_item(0); }, "Matching bins  1[ 7]", "2/5/1"},
        // No set for a stoker: row 1 of the emptied table, no controls.
        {__LINE__, [&] { w.f.Combo3[0].click_item(2); }, "Matching bins  1[ 0]", "0/0/0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        row.before();
        w.take_runs();
        w.f.Command2[1].click();
        EXPECT_EQ(w.f.Command2[1].caption, row.caption);
        EXPECT_EQ(w.boxes(), row.boxes);
        EXPECT_EQ(w.take_runs(), one_quiet_run);
        EXPECT_EQ(w.p.evaluation.warnstate, 0);
        EXPECT_EQ(w.f.Label12.caption, "Y");
    }
    EXPECT_EQ(w.f.Combo3[0].list_index(), 2);  // never changed by the button
}

TEST(ControlSet2, StepsThroughTheSuggestionsOfTheBoilerType) {
    Open w;
    const char* conv[] = {"2/1/1", "2/5/1", "1/10/1", "2/1/2", "2/5/2", "1/10/2",
                          "2/1/0", "2/5/0", "1/10/0", "1/1/1", "1/1/2", "1/1/0"};
    for (int i = 1; i <= 13; ++i) {
        SCOPED_TRACE(i);
        w.f.Command4[1].click();
        int p = i > 12 ? 1 : i;
        EXPECT_EQ(w.f.Command4[1].caption, "Suggestion " + platform::str(p));
        EXPECT_EQ(w.boxes(), conv[p - 1]);
        EXPECT_EQ(w.take_runs(), one_quiet_run);
    }
    EXPECT_EQ(w.f.Command4[1].caption, "Suggestion  1");

    // FBC goes on from the position reached, to 9 and back to 1, with SO2
    // category 2 where the others have 1.
    w.f.Combo3[0].click_item(3);
    for (int i = 2; i <= 10; ++i) w.f.Command4[1].click();
    EXPECT_EQ(w.f.Command4[1].caption, "Suggestion  1");
    EXPECT_EQ(w.boxes(), "2/2/1");

    // The position outlives the window.
    w.f.cmdclose.click();
    w.p.frmplants.cmdunitwindow.click();
    w.f.Command4[1].click();
    EXPECT_EQ(w.f.Command4[1].caption, "Suggestion  2");

    // With the warnings off the click leaves them off.
    w.f.Command10.click();
    w.take_runs();
    w.f.Command4[1].click();
    EXPECT_EQ(w.take_runs(), (std::vector<CalculationRun>{{2, "N"}}));
    EXPECT_EQ(w.p.evaluation.warnstate, 2);
}

TEST(ControlSet2, CoalGasHasNoSuggestionsAndSaysSo) {
    Open w;
    w.f.Command4[1].click();
    w.f.Combo3[0].click_item(4);
    w.f.Combo3[3].click_item(1);  // snaps back to NOX
    w.take_runs();
    int position = w.p.evaluation.suggestions.position;
    w.f.Command4[1].click();
    w.f.Command8[1].click();
    EXPECT_EQ(programtest::prompts(w.run.host),
              "There are no control suggestions for the boiler type COAL GAS.|"
              "There are no control suggestions for the boiler type COAL GAS.|");
    EXPECT_EQ(w.f.Command4[1].caption, "Suggestion  1");
    EXPECT_EQ(w.boxes(), "0/0/0");
    EXPECT_EQ(w.p.evaluation.suggestions.position, position);
    EXPECT_TRUE(w.take_runs().empty());
    EXPECT_FALSE(w.f.Picture1.visible);
    EXPECT_TRUE(w.f.Picture1.drawing().items.empty());
}

}  // namespace

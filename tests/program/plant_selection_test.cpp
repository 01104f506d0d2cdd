#include "ui/plant_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "program/startup.h"
#include "program_folder.h"
#include "support/unit_database.h"

namespace {

// The small fixture after start-up with a fourth plant: NORTH RIVER with
// one unit, LAKESIDE with nine, HILLTOP with none and RIVERBEND with two.
struct Picking : programtest::SmallStart {
    ui::frmplants_form& w = p.frmplants;
    ui::Selection& sel = p.selection;

    Picking() {
        program::Main(p);
        database::Tables& t = p.tables;
        testsupport::UnitDatabase db(t);
        db.plant(4, "RIVERBEND");
        w.List3.add_item(t.plant(4).name.str());
        int u = 0;
        for (auto [plant, units] : {std::pair{1, 1}, std::pair{2, 9}, std::pair{4, 2}})
            for (int k = 1; k <= units; ++k) {
                ++u;
                db.unit(u, plant, k, "B" + std::to_string(u));
                t.unitc(u).boilerid = "B" + std::to_string(u);
                t.unitc(u).pm = 20;
            }
    }

    void pick_plant(int item) { w.List3.click_item(item); }
    // Items of the drawing besides the four list captions.
    std::size_t drawn_items() const {
        std::size_t n = 0;
        for (const auto& item : w.Picture1.drawing().items)
            if (!std::holds_alternative<platform::TextItem>(item)) ++n;
        return n;
    }
};

TEST(Label2, ShowsThePlantListOrSaysThereIsNone) {
    Picking s;
    s.w.Label2.click();
    EXPECT_TRUE(s.w.List3.visible);
    EXPECT_TRUE(s.run.host.message_boxes.empty());

    s.w.List3.clear();
    s.w.List3.visible = false;
    s.w.Label2.click();
    EXPECT_FALSE(s.w.List3.visible);
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    const platform::MessageBoxRequest& box = s.run.host.message_boxes[0];
    EXPECT_EQ(box.prompt,
              "You have no plants in your list for this project!\n Try adding compounds or loading a compound list.");
    EXPECT_EQ(box.title, "Problem with request....");
    EXPECT_EQ(box.icon(), platform::vbQuestion);
}

TEST(List3, APlantWithOneUnitIsDrawnAtOnceWithoutAUnitList) {
    Picking s;
    s.w.Label2.click();
    s.pick_plant(0);
    EXPECT_EQ(s.sel.selplant, 1);
    EXPECT_EQ(s.sel.selunitno, 1);
    EXPECT_EQ(s.sel.selunit, 1);
    EXPECT_EQ(s.w.Label2.caption.substr(0, 11), "NORTH RIVER");
    EXPECT_EQ(s.w.Label18.caption, " 1");
    EXPECT_EQ(s.w.Label16.caption.substr(0, 3), "B1 ");
    EXPECT_EQ(s.w.Label17.caption, " 1");
    EXPECT_FALSE(s.w.List3.visible);
    EXPECT_FALSE(s.w.List14.visible);
    EXPECT_EQ(s.w.List14.list_count(), 1);
    EXPECT_GT(s.drawn_items(), 0u);
    EXPECT_EQ(s.w.List6.list_index(), 20);
    EXPECT_GT(s.run.host.do_events_count, 0);
}

TEST(List3, APlantWithManyUnitsOffersItsUnitListAndAPickDrawsTheUnit) {
    Picking s;
    s.pick_plant(1);
    EXPECT_EQ(s.sel.selplant, 2);
    EXPECT_EQ(s.sel.selunit, 2);  // the plant's first unit
    EXPECT_TRUE(s.w.List14.visible);
    ASSERT_EQ(s.w.List14.list_count(), 9);
    EXPECT_EQ(s.w.List14.list(8).substr(0, 3), "B10");
    EXPECT_EQ(s.w.List14.height, 2240);
    EXPECT_EQ(s.drawn_items(), 0u);  // only the captions until a unit is picked

    s.w.List14.click_item(3);
    EXPECT_EQ(s.sel.selunitno, 4);
    EXPECT_EQ(s.sel.selunit, 5);
    EXPECT_FALSE(s.w.List14.visible);
    EXPECT_EQ(s.w.Label16.caption.substr(0, 3), "B5 ");
    EXPECT_EQ(s.w.Label17.caption, " 5");
    EXPECT_GT(s.drawn_items(), 0u);

    // The unit label opens the list again and keeps the unit it shows.
    s.w.Label16.click();
    EXPECT_TRUE(s.w.List14.visible);
    EXPECT_EQ(s.sel.selunit, 5);
    EXPECT_EQ(s.sel.selunitno, 4);
    EXPECT_EQ(s.w.Label16.caption.substr(0, 3), "B5 ");

    // Picking the same plant again starts from its first unit.
    s.pick_plant(1);
    EXPECT_EQ(s.sel.selunit, 2);
    EXPECT_EQ(s.sel.selunitno, 1);
}

TEST(List3, TheUnitListIs280TwipsAUnitUpToEight) {
    Picking s;
    s.pick_plant(3);
    EXPECT_EQ(s.w.List14.list_count(), 2);
    EXPECT_EQ(s.w.List14.height, 560);
    EXPECT_TRUE(s.w.List14.visible);
}

TEST(List3, APlantWithoutUnitsShowsNoUnit) {
    Picking s;
    s.pick_plant(0);
    s.pick_plant(2);
    EXPECT_EQ(s.sel.selplant, 3);
    EXPECT_EQ(s.sel.selunit, 0);
    EXPECT_EQ(s.w.Label16.caption, "");  // not the unit count of element 0
    EXPECT_EQ(s.w.Label17.caption, "");
    EXPECT_EQ(s.w.List14.list_count(), 0);
    EXPECT_FALSE(s.w.List14.visible);
    EXPECT_EQ(s.drawn_items(), 0u);
    EXPECT_EQ(s.w.List6.list_index(), -1);
}

TEST(Search, FindsPlantsForwardsAndBackwardsInAnyCase) {
    Picking s;
    // Before anything is typed: ">" looks for "Search text here".
    s.w.Command8.click();
    EXPECT_EQ(s.w.Label18.caption, "NONE End.");
    EXPECT_EQ(s.sel.searchpos, 4);

    struct Row {
        int line;
        char action;
        std::string text;  // for 't'
        std::string label18;
        int searchpos;
        int selplant;
    } rows[] = {
        {__LINE__, 't', "river", " 1", 1, 1},                                        // small letters find NORTH RIVER
        {__LINE__, '>', "", " 4", 4, 4},                                             // then RIVERBEND
        {__LINE__, '>', "", "NONE End.", 4, 4},                                      // past the last entry
        {__LINE__, '<', "", " 1", 1, 1},                                             // the last counts as current
        {__LINE__, '<', "", "NONE Start", 0, 1},                                     // past the first
        {__LINE__, '<', "", "NONE Start", 0, 1},   {__LINE__, '>', "", " 1", 1, 1},  // from the start again
        {__LINE__, 't', "LAKE", " 2", 2, 2},  // a new text starts from the first entry
        {__LINE__, 't', "", " 1", 1, 1},      // every name holds the empty text
        {__LINE__, '>', "", " 2", 2, 2},           {__LINE__, '<', "", " 1", 1, 1},
        {__LINE__, 't', "xyz", "NONE End.", 4, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        if (row.action == 't')
            s.w.Text5.set_text(row.text);
        else if (row.action == '>')
            s.w.Command8.click();
        else
            s.w.Command3.click();
        EXPECT_EQ(s.w.Label18.caption, row.label18);
        EXPECT_EQ(s.sel.searchpos, row.searchpos);
        EXPECT_EQ(s.sel.selplant, row.selplant);
    }
    EXPECT_FALSE(s.w.List3.visible);
}

TEST(Search, BackwardsKeepsTrailingBlanksAndForwardsDropsThem) {
    Picking s;
    s.w.List3.add_item("ZINC WORKS");
    // "RIVER " lies in "NORTH RIVER" and the blanks after it, not in "RIVERBEND".
    s.w.Text5.set_text("RIVER ");
    EXPECT_EQ(s.sel.selplant, 1);
    s.w.Command8.click();
    EXPECT_EQ(s.sel.selplant, 4);
    s.w.Command8.click();
    EXPECT_EQ(s.w.Label18.caption, "NONE End.");
    EXPECT_EQ(s.sel.searchpos, 5);
    s.w.Command3.click();  // passes RIVERBEND
    EXPECT_EQ(s.w.Label18.caption, " 1");
    EXPECT_EQ(s.sel.selplant, 1);
}

TEST(Search, AnEmptyPlantListReportsNoneStart) {
    Picking s;
    s.w.List3.clear();
    s.w.Text5.set_text("LAKE");
    EXPECT_EQ(s.w.Label18.caption, "NONE Start");
}

TEST(Label3, ShowsTheProjectsFocus) {
    Picking s;
    s.w.Label3.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt,
              "This project is focused primarily on Mercury air emissions from coal and supplemental fuels.");
    EXPECT_EQ(s.run.host.message_boxes[0].title, "Quentar");
}

}  // namespace

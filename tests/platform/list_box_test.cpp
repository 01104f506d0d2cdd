/*
 * Checks a list box on a sample form that logs its events, first with one selected item at a time
 * and then with several. The tests load the form and fill a list, and those that compare the log
 * empty it first, so that it holds only what the steps under test raise. Where a count of clicks
 * is enough, a test puts its own handler in Click. With single selection, an index of -1 means
 * that nothing is selected.
 */
#include "platform/list_box.h"

#include <gtest/gtest.h>

#include "sample_form.h"

namespace {

using platformtest::SampleForm;

// Appends, so the text matches the index only on an empty list: n = 3 gives "item 0" to "item 2"
// at 0 to 2.
void fill(platform::ListBox& list, int n) {
    for (int i = 0; i < n; ++i) list.add_item("item " + std::to_string(i));
}

TEST(ListBox, SettingTheListIndexRaisesClickOnlyWhenItChanges) {
    SampleForm f;
    f.load();
    fill(f.List1, 3);
    f.events.clear();
    EXPECT_TRUE(f.List1.set_list_index(2));
    EXPECT_TRUE(f.List1.set_list_index(2));
    EXPECT_TRUE(f.List1.set_selected(2, true));
    EXPECT_TRUE(f.List1.set_selected(0, false));  // not the selected item: nothing
    // Deselecting the selected item leaves the index at -1 and raises the second Click; setting -1
    // afterwards changes nothing and so stays silent.
    EXPECT_TRUE(f.List1.set_selected(2, false));
    EXPECT_TRUE(f.List1.set_list_index(-1));
    EXPECT_EQ(f.events, (std::vector<std::string>{"List1.Click 2", "List1.Click -1"}));
    EXPECT_FALSE(f.List1.selected(2));
}

TEST(ListBox, AUserClickRaisesClickOnceAlsoOnTheSelectedItem) {
    SampleForm f;
    f.load();
    fill(f.List1, 3);
    f.events.clear();
    // Unlike set_list_index, a click on the item already selected raises Click again.
    f.List1.click_item(1);
    f.List1.click_item(1);
    f.List1.click_item(7);  // no such item: nothing happens
    EXPECT_EQ(f.events, (std::vector<std::string>{"List1.Click 1", "List1.Click 1"}));
}

TEST(ListBox, AnIndexOutsideTheItemsIsRefusedAndReadsEmpty) {
    SampleForm f;
    f.load();
    fill(f.List1, 2);
    f.events.clear();
    EXPECT_FALSE(f.List1.set_list_index(2));
    // -1 is a valid index that clears the selection, so -2 is the first one refused at the low
    // end.
    EXPECT_FALSE(f.List1.set_list_index(-2));
    EXPECT_FALSE(f.List1.set_selected(5, true));
    EXPECT_FALSE(f.List1.add_item("x", 3));
    EXPECT_FALSE(f.List1.remove_item(2));
    EXPECT_FALSE(f.List1.set_item_data(2, 7));
    EXPECT_EQ(f.List1.list(2), "");
    EXPECT_EQ(f.List1.list(-1), "");
    EXPECT_EQ(f.List1.item_data(9), 0);
    EXPECT_EQ(f.List1.list_index(), -1);
    EXPECT_TRUE(f.events.empty());
}

TEST(ListBox, InsertingAndRemovingItemsKeepsTheSelectedItemWithoutEvents) {
    SampleForm f;
    f.load();
    fill(f.List1, 3);
    // The number 42 marks "item 1", so that the test can follow it as its index shifts.
    EXPECT_TRUE(f.List1.set_item_data(1, 42));
    (void)f.List1.set_list_index(1);
    f.events.clear();
    // Inserting at 0 pushes the selected item from 1 to 2, and its data moves with it.
    EXPECT_TRUE(f.List1.add_item("first", 0));
    EXPECT_EQ(f.List1.new_index(), 0);
    EXPECT_EQ(f.List1.list_index(), 2);
    EXPECT_EQ(f.List1.item_data(2), 42);
    EXPECT_TRUE(f.List1.remove_item(0));
    EXPECT_EQ(f.List1.list_index(), 1);
    // Removing the selected item itself drops the selection to -1, still without a Click; "item 0"
    // and "item 2" remain, at 0 and 1.
    EXPECT_TRUE(f.List1.remove_item(1));
    EXPECT_EQ(f.List1.list_index(), -1);
    EXPECT_EQ(f.List1.list(1), "item 2");
    f.List1.clear();
    EXPECT_EQ(f.List1.list_count(), 0);
    EXPECT_TRUE(f.events.empty());
}

TEST(ListBox, MultipleSelection) {
    SampleForm f;
    f.load();
    fill(f.List2, 5);
    int clicks = 0;
    f.List2.Click = [&] { ++clicks; };
    // Each change of one item raises Click and puts the caret there.
    EXPECT_TRUE(f.List2.set_selected(1, true));
    EXPECT_TRUE(f.List2.set_selected(3, true));
    EXPECT_TRUE(f.List2.set_selected(3, true));  // no change
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(f.List2.selected(1));
    EXPECT_TRUE(f.List2.selected(3));
    EXPECT_EQ(f.List2.sel_count(), 2);
    // With multiple selection the index is the caret, the item changed last, and not the only
    // selected one.
    EXPECT_EQ(f.List2.list_index(), 3);
    // Moving the caret selects nothing.
    EXPECT_TRUE(f.List2.set_list_index(0));
    EXPECT_FALSE(f.List2.selected(0));
    // The caret went from 3 to 0, which raises a Click although no selection changed.
    EXPECT_EQ(clicks, 3);
    // Deselecting every item, as a handler clears a list before it selects.
    for (int i = 0; i < f.List2.list_count(); ++i) EXPECT_TRUE(f.List2.set_selected(i, false));
    EXPECT_EQ(f.List2.sel_count(), 0);
    // Only items 1 and 3 were selected, so the five calls raise two Clicks: 3 + 2 = 5.
    EXPECT_EQ(clicks, 5);
    // A user's change raises one Click for the whole selection.
    f.List2.user_select({true, false, true, true}, 2);
    EXPECT_EQ(clicks, 6);
    EXPECT_EQ(f.List2.sel_count(), 3);
    // Four flags were given for five items; the item without a flag ends up unselected.
    EXPECT_FALSE(f.List2.selected(4));
    EXPECT_EQ(f.List2.list_index(), 2);
    // Removing an item keeps the others' selection.
    EXPECT_TRUE(f.List2.remove_item(0));
    // Items 0, 2 and 3 were selected; with 0 gone, the other two move down to 1 and 2.
    EXPECT_TRUE(f.List2.selected(1));
    EXPECT_TRUE(f.List2.selected(2));
    EXPECT_FALSE(f.List2.selected(0));
}

TEST(ListBox, ARegionListSelectingStatesInsideItsClick) {
    // The region list's click clears the state list and selects the states of
    // the selected regions; the state list's own click runs for each change.
    SampleForm f;
    f.load();
    platform::ListBox& regions = f.List1;
    platform::ListBox& states = f.List2;
    // Both regions must be able to stay selected together for the second step below.
    regions.multi_select = 2;
    fill(regions, 2);
    fill(states, 4);
    // Indexed by state: states 0 and 2 belong to region 0, states 1 and 3 to region 1.
    const int region_of_state[] = {0, 1, 0, 1};
    int state_clicks = 0;
    states.Click = [&] { ++state_clicks; };
    regions.Click = [&] {
        for (int s = 0; s < states.list_count(); ++s) (void)states.set_selected(s, false);
        for (int s = 0; s < states.list_count(); ++s)
            if (regions.selected(region_of_state[s])) (void)states.set_selected(s, true);
    };
    // The handler has run by the time this call returns, so the states can be checked at once.
    EXPECT_TRUE(regions.set_selected(1, true));
    EXPECT_FALSE(states.selected(0));
    EXPECT_TRUE(states.selected(1));
    EXPECT_TRUE(states.selected(3));
    // Nothing was selected to clear, so only selecting states 1 and 3 counts.
    EXPECT_EQ(state_clicks, 2);
    EXPECT_TRUE(regions.set_selected(0, true));
    EXPECT_EQ(states.sel_count(), 4);
    EXPECT_EQ(state_clicks, 2 + 2 + 4);  // two cleared, four selected
}

TEST(ListBox, TheRevisionMovesWithTheItemsOnly) {
    SampleForm f;
    f.load();
    int r0 = f.List1.revision();
    fill(f.List1, 2);
    int r1 = f.List1.revision();
    // Only the order of revisions is compared, so the size of each step is left open.
    EXPECT_GT(r1, r0);
    (void)f.List1.set_list_index(1);
    EXPECT_EQ(f.List1.revision(), r1);
    EXPECT_TRUE(f.List1.set_list(0, "renamed"));
    EXPECT_GT(f.List1.revision(), r1);
}

}  // namespace

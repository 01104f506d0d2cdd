/*
 * Checks that the compound and device lists are shown on request if they have entries, that
 * otherwise they stay hidden and a message box says why, and that selunit records which kind of
 * list was opened.
 */
#include "legacy/hidden_items.h"

#include <gtest/gtest.h>

#include "legacy_fixture.h"
#include "platform/scripted_host.h"

namespace {

TEST(HiddenItems, ListsAreShownOrSaidToBeEmpty) {
    legacytest::ListsForm form;
    form.List1.visible = false;
    form.List2.visible = false;
    platform::ScriptedHost host;
    legacy::ListChoice choice;

    legacy::cmdselcompd(form.List1, choice, host);
    legacy::cmdseld(form.List2, choice, host);
    // Both requests were refused, so selunit must keep its starting value.
    EXPECT_EQ(choice.selunit, 0);
    EXPECT_FALSE(form.List1.visible);
    ASSERT_EQ(host.message_boxes.size(), 2u);
    EXPECT_EQ(
        host.message_boxes[0].prompt,
        "You have no compounds in your list for this project!\n Try adding compounds or loading a compound list.");
    EXPECT_EQ(host.message_boxes[0].style, platform::vbQuestion | platform::vbDefaultButton2);
    EXPECT_EQ(host.message_boxes[0].title, "Problem with request....");
    EXPECT_EQ(host.message_boxes[1].prompt,
              "You have no control devices in your list for this project!\n Try adding compounds or loading a compound "
              "list.");

    form.List2.add_item("No Controls");
    legacy::cmdseld(form.List2, choice, host);
    EXPECT_TRUE(form.List2.visible);
    EXPECT_EQ(choice.selunit, 2);
    form.List3.visible = false;
    // Nothing was added to List3, yet it is shown: this command does not ask for entries first.
    legacy::cmdeditprop(form.List3, choice);
    EXPECT_TRUE(form.List3.visible);
    EXPECT_EQ(choice.selunit, 1);
}

}  // namespace

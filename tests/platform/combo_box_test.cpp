/*
 * Checks a combo box in its two styles, through the texts that SampleForm logs for Click and a
 * counter on Change. The drop-down list accepts just the texts of its items, while the editable
 * one takes free text.
 */
#include "platform/combo_box.h"

#include <gtest/gtest.h>

#include "sample_form.h"

namespace {

using platformtest::SampleForm;

TEST(ComboBox, ADropDownListShowsItsListIndexItem) {
    SampleForm f;
    f.load();
    for (const char* s : {"CONV/PC", "CYCLONE", "COAL GAS"}) f.Combo1.add_item(s);
    f.events.clear();
    EXPECT_EQ(f.Combo1.text(), "");
    EXPECT_TRUE(f.Combo1.set_list_index(2));
    EXPECT_TRUE(f.Combo1.set_list_index(2));
    EXPECT_EQ(f.Combo1.text(), "COAL GAS");
    EXPECT_TRUE(f.Combo1.set_text("CYCLONE"));
    EXPECT_FALSE(f.Combo1.set_text("STOKER"));
    EXPECT_EQ(f.Combo1.list_index(), 1);
    // Picking the item already shown raises Click again, whereas setting the same list index twice
    // raised it once.
    f.Combo1.click_item(1);  // a user's pick of the item shown
    EXPECT_EQ(f.events, (std::vector<std::string>{"Combo1.Click 2", "Combo1.Click 1", "Combo1.Click 1"}));
    f.Combo1.clear();
    EXPECT_EQ(f.Combo1.text(), "");
    EXPECT_EQ(f.Combo1.list_index(), -1);
}

TEST(ComboBox, AnEditableComboRaisesChangeForItsText) {
    SampleForm f;
    f.load();
    f.Combo1.style = 0;
    f.Combo1.add_item("NOX");
    f.Combo1.add_item("NONOX");
    int changes = 0;
    f.Combo1.Change = [&] { ++changes; };
    f.events.clear();
    EXPECT_TRUE(f.Combo1.set_text("NON"));
    EXPECT_EQ(f.Combo1.list_index(), -1);
    EXPECT_TRUE(f.Combo1.set_text("NONOX"));
    EXPECT_EQ(f.Combo1.list_index(), 1);  // the item equal to the text, without Click
    EXPECT_TRUE(f.Combo1.set_text("NONOX"));
    // "NON" and "NONOX" each count once; setting "NONOX" a second time changes nothing and raises
    // no event.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(f.events.empty());
    EXPECT_TRUE(f.Combo1.set_list_index(0));
    EXPECT_EQ(f.Combo1.text(), "NOX");
    EXPECT_EQ(f.events, std::vector<std::string>{"Combo1.Click 0"});
}

}  // namespace

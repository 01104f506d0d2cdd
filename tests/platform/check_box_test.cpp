/*
 * Checks that Check1 raises Click when its value changes, stays silent when the same value is set
 * again, and refuses 3.
 */
#include "platform/check_box.h"

#include <gtest/gtest.h>

#include "sample_form.h"

namespace {

using platformtest::SampleForm;

TEST(CheckBox, ValueChangesRaiseClickAndAUserClickToggles) {
    SampleForm f;
    f.load();
    f.events.clear();
    EXPECT_TRUE(f.Check1.set_value(platform::vbChecked));
    EXPECT_TRUE(f.Check1.set_value(platform::vbChecked));
    EXPECT_FALSE(f.Check1.set_value(3));
    EXPECT_TRUE(f.Check1.set_value(platform::vbGrayed));
    // A click on the grayed value 2 clears it to 0; the next one checks it.
    f.Check1.click();
    f.Check1.click();
    EXPECT_EQ(f.events,
              (std::vector<std::string>{"Check1.Click 1", "Check1.Click 2", "Check1.Click 0", "Check1.Click 1"}));
}

}  // namespace

/*
 * Checks that option buttons exclude each other within their own group only, and that Click is
 * raised by a change, not by a repeated click.
 */
#include "platform/option_button.h"

#include <gtest/gtest.h>

#include "sample_form.h"

namespace {

using platformtest::SampleForm;

TEST(OptionButton, TurningOneOnTurnsItsGroupOffAndRaisesItsClickOnce) {
    SampleForm f;
    platform::OptionButton elsewhere(f, "Option9");  // on the form, another group
    f.load();
    elsewhere.set_value(true);
    f.events.clear();
    EXPECT_TRUE(f.Option1[0].value());  // from the design
    f.Option1[1].click();
    f.Option1[1].click();
    EXPECT_FALSE(f.Option1[0].value());
    EXPECT_TRUE(f.Option1[1].value());
    EXPECT_TRUE(elsewhere.value());
    // Turning the button off in code logs nothing and may leave its group with none on.
    f.Option1[1].set_value(false);
    EXPECT_FALSE(f.Option1[1].value());
    EXPECT_EQ(f.events, std::vector<std::string>{"Option1.Click 1"});
}

}  // namespace

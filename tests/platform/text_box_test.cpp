/*
 * Checks when a text box raises Change and how handlers nest. A set that changes the text runs the
 * handler before `set_text` returns, so a handler can set other controls, its own control or even
 * its own handler, and the effects come in call order. The tests load the form first, so they
 * start from the design text "0".
 */
#include "platform/text_box.h"

#include <gtest/gtest.h>

#include "sample_form.h"

namespace {

using platformtest::SampleForm;

TEST(TextBox, SettingTheTextRaisesChangeOnlyWhenItChanges) {
    struct Row {
        int line;
        std::vector<std::string> texts;
        std::vector<std::string> events;
    };
    // In the second row the repeated "1" equals the current text and raises nothing, so three sets
    // give two events.
    const Row rows[] = {
        {__LINE__, {"0"}, {}},  // the design text already
        {__LINE__, {"1", "1", "12"}, {"Text1.Change 1", "Text1.Change 12"}},
        {__LINE__, {"", "0"}, {"Text1.Change ", "Text1.Change 0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        SampleForm f;
        f.load();
        // Drops what loading logged, so that a row lists only the events of its own sets.
        f.events.clear();
        for (const std::string& t : row.texts) f.Text1.set_text(t);
        EXPECT_EQ(f.events, row.events);
    }
}

TEST(TextBox, AHandlerMaySetOtherControlsWhoseHandlersRunInside) {
    SampleForm f;
    f.load();
    // The list's click writes the text box; the text box's change picks a
    // combo item; each handler sees the values set before it ran.
    f.Combo1.add_item("a");
    f.Combo1.add_item("b");
    f.List1.add_item("a");
    f.List1.add_item("b");
    f.List1.Click = [&] {
        f.events.push_back("List1.Click in");
        f.Text1.set_text(f.List1.list(f.List1.list_index()));
        f.events.push_back("List1.Click out");
    };
    f.Text1.Change = [&] {
        f.events.push_back("Text1.Change " + f.Text1.text());
        (void)f.Combo1.set_text(f.Text1.text());
    };
    f.events.clear();
    (void)f.List1.set_list_index(1);
    // Index 1 is "b", which goes into the text box and from there selects combo item 1. The "out"
    // entry comes last because the inner handlers finish before the list's handler goes on.
    EXPECT_EQ(f.events,
              (std::vector<std::string>{"List1.Click in", "Text1.Change b", "Combo1.Click 1", "List1.Click out"}));
}

TEST(TextBox, AHandlerThatSetsItsOwnControlEndsOnceTheValueStops) {
    SampleForm f;
    f.load();
    int runs = 0;
    f.Text1.Change = [&] {
        ++runs;
        // Cuts the text to three characters, as a handler that tidies its input.
        if (f.Text1.text().size() > 3) f.Text1.set_text(f.Text1.text().substr(0, 3));
    };
    // The first run sees "12345" and sets "123", which starts a second run inside it; three
    // characters need no cut, so that run sets nothing and the chain ends.
    f.Text1.set_text("12345");
    EXPECT_EQ(f.Text1.text(), "123");
    EXPECT_EQ(runs, 2);
}

TEST(TextBox, AHandlerMayReplaceItselfWhileItRuns) {
    SampleForm f;
    f.load();
    int first = 0;
    int second = 0;
    f.Text1.Change = [&] {
        ++first;
        f.Text1.Change = [&] { ++second; };
    };
    // The old handler counts this change and installs the new one, which first runs on the next
    // change.
    f.Text1.set_text("a");
    f.Text1.set_text("b");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace

/*
 * Checks which mouse actions on a bin label of the evaluation window bring up an explanation in
 * the viewer. The left and right buttons do so through the MouseDown event, while the middle
 * button and a plain click must leave both viewer and report untouched.
 */
#include "program/evaluation_window.h"

#include <gtest/gtest.h>

#include "evaluation_fixture.h"
#include "platform/input.h"
#include "support/report_text.h"

namespace {

using programtest::EvaluationStart;
using testsupport::report_text;

// The window set up on unit 1, a press on a bin label at hand.
struct OpenWindow : EvaluationStart {
    OpenWindow() { p.frmplants.cmdunitwindow.click(); }
    void press(int index, int button) { platform::raise(p.Form1.Label14[index].MouseDown, button, 0, 60.0, 30.0); }
};

TEST(BinLabelPress, LeftAndRightButtonsExplainTheBinInTheViewer) {
    for (int button : {platform::vbLeftButton, platform::vbRightButton}) {
        SCOPED_TRACE(button);
        // A new window for each button, so that a viewer opened by the left press cannot pass for
        // the right one's.
        OpenWindow s;
        s.p.Form1.Label14[2].caption = "NA";
        s.press(2, button);
        EXPECT_TRUE(s.p.frmDisplay.visible());
        EXPECT_EQ(s.p.report.to_text(),
                  report_text("03", {"", " You have not identified a fuel for evaluation.",
                                     " Please identify a fuel, amount burned, and mercury content."}));
    }
}

TEST(BinLabelPress, TheMiddleButtonAndAClickDoNothing) {
    OpenWindow s;
    s.p.Form1.Label14[0].caption = "NA";
    s.p.report.start_titled(1);
    s.p.report.addline("kept");
    const std::string before = s.p.report.to_text();
    s.press(0, platform::vbMiddleButton);
    s.p.Form1.Label14[0].click();
    // Stricter than not visible: the viewer must not even have been loaded.
    EXPECT_FALSE(s.p.frmDisplay.loaded());
    EXPECT_EQ(s.p.report.to_text(), before);
}

}  // namespace

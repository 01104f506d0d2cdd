/*
 * Drives one form through its real Qt widgets and checks the link in both directions: simulated
 * mouse, key, menu, timer and close events have to reach the form's handlers, and what the
 * handlers change in the models has to show in the widgets. The handlers record what they see in
 * counters and string lists, which the tests compare with the expected events, so order and number
 * count. Where a test changes the models itself, it does so inside `frontend.dispatch`, so that
 * the widgets are refreshed afterwards.
 */
#include "qt/form_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "platform/command_button.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"
#include "qt/frontend.h"
#include "shown_form.h"

namespace {

// A form with one or more controls of each tested kind, wired so that each handler leaves a trace
// a test can read: a changed caption, a counter or a log entry.
class DemoForm : public platform::Form {
public:
    // The menu has to be declared before its two items: members are built in declaration order,
    // and the items take `cmdfile` as their parent.
    platform::MenuItem cmdfile{*this, "cmdfile", "&File"};
    platform::MenuItem cmdexit{cmdfile, "cmdexit", "Exit"};
    platform::MenuItem cmdhidden{cmdfile, "cmdhidden", "Maintainer"};
    platform::Label Label2{*this, "Label2"};
    platform::ListBox List3{*this, "List3"};
    platform::TextBox Text5{*this, "Text5"};
    platform::CommandButton Command1{*this, "Command1"};
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::Label Label19{*this, "Label19"};
    platform::TimerControl Timer1{*this, "Timer1"};

    int exits = 0;
    int ticks = 0;
    std::vector<std::string> changes;
    std::vector<std::string> keys;
    std::vector<std::string> mouse;

    DemoForm() : Form("frmdemo") {
        // Puts the label inside the picture box, so its left and top count from the picture and
        // not from the form.
        Label19.container = &Picture1;
        Command1.Click = [this] { Label2.caption = "picked " + List3.list(List3.list_index()); };
        // Setting the text here runs `Text5.Change` before this handler returns, so one click on
        // the list also adds an entry to `changes`.
        List3.Click = [this] { Text5.set_text(List3.list(List3.list_index())); };
        Text5.Change = [this] { changes.push_back(Text5.text()); };
        cmdexit.Click = [this] { ++exits; };
        // The key code comes by reference: setting it to 0 keeps the key from the control that has
        // the focus, while any other key goes on to that control's own KeyDown.
        KeyDown = [this](int& code, int shift) {
            keys.push_back("form " + std::to_string(code) + " " + std::to_string(shift));
            if (code == platform::vbKeyPageDown) code = 0;  // the form takes the key
        };
        Text5.KeyDown = [this](int& code, int) { keys.push_back("Text5 " + std::to_string(code)); };
        // The character is also passed by reference, so the handler can drop it with 0 or replace
        // it before it is inserted.
        Text5.KeyPress = [](int& ascii) {
            if (ascii == 'x') ascii = 0;  // swallowed
            if (ascii == 'a') ascii = 'A';
        };
        // The position arrives in twips, not pixels: a press 10 pixels from the label's left edge
        // is logged as 150.
        Label2.MouseDown = [this](int button, int, double x, double) {
            mouse.push_back("down " + std::to_string(button) + " at " + std::to_string(static_cast<int>(x)));
        };
        Label2.Click = [this] { mouse.push_back("click"); };
        Picture1.Click = [this] { mouse.push_back("picture click"); };
        // Stops itself on the first tick, so one start of the timer gives exactly one count.
        Timer1.Timer = [this] {
            ++ticks;
            Timer1.set_enabled(false);
        };
    }

protected:
    void design() override {
        caption = "Demo";
        // Without key preview the form's KeyDown would not come before that of the focused
        // control, which the key test depends on.
        key_preview = true;
        // The frame and menu sizes are added on top, which leaves a client area of 6000 by 4500
        // twips, or 400 by 300 pixels at 15 twips each.
        width = 6000 + frame_width;
        height = 4500 + frame_height + menu_height;
        Label2.caption = "mouse click here";
        // The label ends at 4560 + 3135 = 7695 twips, past the 6000 of the client area; that is
        // 513 pixels, the width the window is expected to grow to.
        Label2.left = 4560;
        Label2.top = 240;
        Label2.width = 3135;
        Label2.height = 255;
        Label2.tool_tip = "Click on this box";
        List3.left = 120;
        List3.top = 600;
        List3.width = 2655;
        List3.height = 1500;
        List3.tool_tip = "plants";
        for (const char* plant : {"ALPHA", "BRAVO", "CHARLIE"}) List3.add_item(plant);
        // The Change handler is already set at this point, yet the tests count on this text
        // leaving no entry in `changes`.
        Text5.set_text("Search text here");
        Text5.left = 3000;
        Text5.top = 720;
        Text5.width = 1695;
        Text5.height = 315;
        Command1.caption = "&OK";
        Command1.left = 3000;
        Command1.top = 1200;
        Command1.width = 735;
        Command1.height = 375;
        Picture1.left = 0;
        Picture1.top = 2400;
        Picture1.width = 6000;
        Picture1.height = 2000;
        Label19.caption = " Please wait";
        Label19.left = 360;
        Label19.top = 360;
        Label19.width = 3375;
        Label19.height = 375;
        cmdhidden.visible = false;
        // Kept off until the timer test enables it, so that no other test sees a tick.
        Timer1.set_enabled(false);
        Timer1.set_interval(20);
    }
};

class FormWindowTest : public qttest::ShownForm<DemoForm> {
protected:
    // Converts each of the four numbers by itself with the front end's own scale, so 240 twips
    // give 16 pixels and 3135 give 209.
    QRect px(int left, int top, int width, int height) const {
        const qtfront::Twips& t = frontend.twips();
        return QRect(t.to_pixels(left), t.to_pixels(top), t.to_pixels(width), t.to_pixels(height));
    }
};

TEST_F(FormWindowTest, WidgetsSitAtTheirTwipsPlaces) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Demo");
    EXPECT_EQ(frontend.twips().per_pixel(), 15);  // 96 dpi
    // The design's 400 x 300 client area, widened to show Label2 whole, which
    // the design places partly beyond its right edge.
    EXPECT_EQ(window->client()->size(), QSize(304 + 209, 300));
    auto* label = widget<QLabel>(form.Label2);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), px(4560, 240, 3135, 255));
    // The same place in fixed pixels: the line before converts with the front end's scale on both
    // sides and would not notice a wrong scale.
    EXPECT_EQ(label->geometry(), QRect(304, 16, 209, 17));
    EXPECT_EQ(label->text(), "mouse click here");
    EXPECT_EQ(widget<QListWidget>(form.List3)->geometry(), px(120, 600, 2655, 1500));
    EXPECT_EQ(widget<QLineEdit>(form.Text5)->geometry(), px(3000, 720, 1695, 315));
    EXPECT_EQ(widget<QPushButton>(form.Command1)->geometry(), px(3000, 1200, 735, 375));
    // A contained control sits inside its picture box's two-pixel border.
    QWidget* progress = window->widget_of(form.Label19);
    QWidget* picture = window->widget_of(form.Picture1);
    EXPECT_TRUE(picture->isAncestorOf(progress));
    // Maps the label into the picture's coordinates, whatever widgets lie between: 360 twips are
    // 24 pixels, and the border makes it 26.
    EXPECT_EQ(QRect(progress->mapTo(picture, QPoint(0, 0)), progress->size()),
              px(360, 360, 3375, 375).translated(2, 2));
    EXPECT_EQ(widget<QListWidget>(form.List3)->count(), 3);
    EXPECT_EQ(widget<QLineEdit>(form.Text5)->text(), "Search text here");
}

TEST_F(FormWindowTest, ControlsCarryTheirCaptionsAsAccessibleNames) {
    EXPECT_EQ(window->widget_of(form.Command1)->accessibleName(), "OK");
    EXPECT_EQ(window->widget_of(form.Label2)->accessibleName(), "mouse click here");
    EXPECT_EQ(window->widget_of(form.Label2)->toolTip(), "Click on this box");
    EXPECT_EQ(window->widget_of(form.List3)->accessibleName(), "plants");  // no caption: its tip
    EXPECT_EQ(window->widget_of(form.Text5)->accessibleName(), "Text5");   // nor a tip: its name
}

TEST_F(FormWindowTest, AClickRunsTheHandlerAndItsChangesReachTheWidgets) {
    auto* list = widget<QListWidget>(form.List3);
    // The item's rectangle is in the coordinates of the list's viewport, so the click has to be
    // sent to the viewport and not to the list itself.
    QRect item = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(form.List3.list_index(), 1);
    // The list's Click set the text box, whose Change ran inside it.
    EXPECT_EQ(form.changes, std::vector<std::string>{"BRAVO"});
    EXPECT_EQ(widget<QLineEdit>(form.Text5)->text(), "BRAVO");
    QTest::mouseClick(window->widget_of(form.Command1), Qt::LeftButton);
    EXPECT_EQ(form.Label2.caption, "picked BRAVO");
    EXPECT_EQ(widget<QLabel>(form.Label2)->text(), "picked BRAVO");
    // A click on the item already selected raises Click once more.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(form.changes.size(), 1u);  // the text did not change
}

TEST_F(FormWindowTest, TypingSetsTheTextAndRaisesChange) {
    auto* edit = widget<QLineEdit>(form.Text5);
    edit->setFocus();
    // The expected texts below still begin with the old text, so the emptied widget has to be
    // filled from its model again before the first typed character goes in.
    edit->clear();  // a programmatic clear is no user edit
    EXPECT_EQ(form.Text5.text(), "Search text here");
    // Three keys give two Change events: b is inserted, x becomes 0 and changes nothing, and a
    // arrives as A.
    QTest::keyClicks(edit, "bxa");  // x is swallowed, a typed as A
    EXPECT_EQ(form.Text5.text(), "Search text herebA");
    EXPECT_EQ(form.changes, (std::vector<std::string>{"Search text hereb", "Search text herebA"}));
}

TEST_F(FormWindowTest, TheFormSeesKeysBeforeItsControls) {
    auto* edit = widget<QLineEdit>(form.Text5);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_PageDown);
    // Shift is pressed before F1 and is a key of its own, code 16, so four entries come before
    // Page Down. That key, 34, has no Text5 entry because the form set its code to 0.
    EXPECT_EQ(form.keys, (std::vector<std::string>{"form 16 1", "Text5 16", "form 112 1", "Text5 112", "form 34 0"}));
}

TEST_F(FormWindowTest, ALabelRaisesItsMouseEventsAndClickForEitherButton) {
    QWidget* label = window->widget_of(form.Label2);
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(10, 5));
    EXPECT_EQ(form.mouse, (std::vector<std::string>{"down 2 at 150", "click"}));
    // A label inside the picture keeps its click from the picture.
    form.mouse.clear();
    // `Label19` has no handlers, so an entry here could only come from the picture beneath it.
    QTest::mouseClick(window->widget_of(form.Label19), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(form.mouse.empty());
    QTest::mouseClick(window->widget_of(form.Picture1), Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(form.mouse, std::vector<std::string>{"picture click"});
}

TEST_F(FormWindowTest, MenusFollowTheirModels) {
    QMenuBar* bar = window->menuBar();
    ASSERT_EQ(bar->actions().size(), 1);
    QAction* file = bar->actions().front();
    EXPECT_EQ(file->text(), "&File");
    QList<QAction*> items = file->menu()->actions();
    // The hidden item still has its action, which is merely invisible; both are therefore counted.
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_FALSE(items[1]->isVisible());
    items[0]->trigger();
    EXPECT_EQ(form.exits, 1);
    // The dispatch is what carries the new state to the action, as it refreshes the widgets once
    // the function has run.
    frontend.dispatch([this] { form.cmdexit.enabled = false; });
    EXPECT_FALSE(items[0]->isEnabled());
}

TEST_F(FormWindowTest, ClosingTheWindowUnloadsTheForm) {
    int asked = 0;
    form.QueryUnload = [&](int& cancel, int mode) {
        ++asked;
        // The first close is refused with 1, so form and window have to stay; the second gets 0
        // and goes through, which unloads the form and hides the window.
        cancel = asked == 1 ? 1 : 0;  // refuse once
        EXPECT_EQ(mode, platform::vbFormControlMenu);
    };
    window->close();
    EXPECT_TRUE(form.loaded());
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FormWindowTest, TimersRunOnTheEventLoop) {
    frontend.dispatch([this] { form.Timer1.set_enabled(true); });
    // Waits for the first tick as long as a loaded machine may need; the loop
    // ends as soon as it comes.
    for (int i = 0; i < 1000 && form.ticks == 0; ++i) QTest::qWait(10);
    EXPECT_EQ(form.ticks, 1);
    // Three times the 20 ms interval, long enough for a timer that was still running to tick
    // again.
    QTest::qWait(60);
    EXPECT_EQ(form.ticks, 1);  // the handler stopped it
}

TEST_F(FormWindowTest, ThePictureBoxRepaintsItsDrawing) {
    frontend.dispatch([this] {
        form.Picture1.back_colour = platform::vbWhite;
        // The box covers 1500 by 600 twips, 100 by 40 pixels, so the sample at (40, 20) falls
        // inside it and the one at (300, 100) on the white background.
        form.Picture1.box(0, 0, 1500, 600, platform::rgb(0, 0, 200), platform::BoxFill::filled);
        form.Label19.visible = false;
    });
    // Grabbing makes the widget paint itself afresh, so the box appears only if the picture can
    // repeat what was drawn earlier.
    QImage image = window->widget_of(form.Picture1)->grab().toImage();
    EXPECT_EQ(image.pixelColor(40, 20), QColor(0, 0, 200));
    EXPECT_EQ(image.pixelColor(300, 100), QColor(Qt::white));
}

}  // namespace

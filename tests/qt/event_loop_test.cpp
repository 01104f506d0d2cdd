// The front end's event loop, one test per rule: the user's input is written
// into the model, the model's event runs once, and every widget is then
// refreshed from its model with its signals blocked, so a refresh never
// raises an event again.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/command_button.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "shown_form.h"

namespace {

// A list, a text box and a button whose handlers log each event with the
// model state they see; the button sets the list index and the text from code.
class LoopForm : public platform::Form {
public:
    platform::ListBox List1{*this, "List1"};
    platform::TextBox Text1{*this, "Text1"};
    platform::CommandButton Command1{*this, "Command1"};
    std::vector<std::string> events;

    LoopForm() : Form("frmloop") {
        List1.Click = [this] { events.push_back("List1_Click " + std::to_string(List1.list_index())); };
        Text1.Change = [this] { events.push_back("Text1_Change " + Text1.text()); };
        Command1.Click = [this] {
            events.push_back("Command1_Click");
            List1.set_list_index(2);
            Text1.set_text("set by code");
        };
    }

protected:
    void design() override {
        caption = "Loop";
        width = 6000 + frame_width;
        height = 3000 + frame_height;
        List1.left = 120;
        List1.top = 120;
        List1.width = 2655;
        List1.height = 1500;
        for (const char* item : {"ALPHA", "BRAVO", "CHARLIE"}) List1.add_item(item);
        Text1.left = 3000;
        Text1.top = 120;
        Text1.width = 1695;
        Text1.height = 315;
        Command1.caption = "Set";
        Command1.left = 3000;
        Command1.top = 600;
        Command1.width = 735;
        Command1.height = 375;
    }
};

class EventLoop : public qttest::ShownForm<LoopForm> {
protected:
    void click_row(int row) {
        auto* list = widget<QListWidget>(form.List1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

// Rule 1: the event finds the user's input already in its model.
TEST_F(EventLoop, InputIsInTheModelWhenItsEventRuns) {
    click_row(1);
    EXPECT_EQ(form.List1.list_index(), 1);
    auto* edit = widget<QLineEdit>(form.Text1);
    edit->setFocus();
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(form.Text1.text(), "ab");
    EXPECT_EQ(form.events, (std::vector<std::string>{"List1_Click 1", "Text1_Change a", "Text1_Change ab"}));
}

// Rule 2: one user action runs its model's event once.
TEST_F(EventLoop, EachUserActionRunsItsEventOnce) {
    QTest::mouseClick(widget<QPushButton>(form.Command1), Qt::LeftButton);
    ASSERT_FALSE(form.events.empty());
    EXPECT_EQ(form.events.front(), "Command1_Click");
    form.events.clear();
    click_row(0);
    EXPECT_EQ(form.events, std::vector<std::string>{"List1_Click 0"});
}

// Rule 3: after the event every widget shows its model, and the refresh that
// moves the list's current row raises no second Click: a list index set from
// code raises Click exactly once.
TEST_F(EventLoop, TheRefreshShowsTheModelsAndRaisesNothing) {
    QTest::mouseClick(widget<QPushButton>(form.Command1), Qt::LeftButton);
    EXPECT_EQ(form.events, (std::vector<std::string>{"Command1_Click", "List1_Click 2", "Text1_Change set by code"}));
    EXPECT_EQ(widget<QListWidget>(form.List1)->currentRow(), 2);
    EXPECT_TRUE(widget<QListWidget>(form.List1)->item(2)->isSelected());
    EXPECT_EQ(widget<QLineEdit>(form.Text1)->text(), "set by code");
    // A refresh of its own, with nothing changed, raises nothing either.
    form.events.clear();
    frontend.refresh_all();
    EXPECT_TRUE(form.events.empty());
}

// A second window that the first one's button writes to, hidden or shown.
class NoteForm : public platform::Form {
public:
    platform::Label Label1{*this, "Label1"};
    platform::CommandButton Command1{*this, "Command1"};

    NoteForm() : Form("frmnote") {}

protected:
    void design() override {
        caption = "Note";
        width = 3000 + frame_width;
        height = 1500 + frame_height;
        Label1.move(120, 120, 2000, 315);
        Label1.caption = "at design";
        Command1.move(120, 600, 975, 375);
        Command1.caption = "Close";
        Command1.visible = false;
    }
};

// The loop's form shown, and a second window that its button writes to;
// the front end goes first, before the forms it draws.
class TwoWindows : public ::testing::Test {
protected:
    TwoWindows() {
        qttest::app();
        frontend.add(form);
        frontend.add(note);
        frontend.dispatch([this] { form.show(); });
    }
    template <class W>
    W* widget(const platform::Form& f, const platform::Control& c) {
        return dynamic_cast<W*>(frontend.window(f)->widget_of(c));
    }
    void click_set() { QTest::mouseClick(widget<QPushButton>(form, form.Command1), Qt::LeftButton); }

    LoopForm form;
    NoteForm note;
    qtfront::Frontend frontend;
};

// Rule 4: after an event the windows on the screen are brought up to date;
// a hidden window is left as it is until its form shows it, and is then
// shown up to date, a control that the handler made visible included.
TEST_F(TwoWindows, AHiddenWindowIsBroughtUpToDateWhenItIsShown) {
    frontend.dispatch([&] { note.show(); });
    qtfront::FormWindow* note_window = frontend.window(note);
    frontend.dispatch([&] { note.hide(); });
    ASSERT_FALSE(note_window->isVisible());
    auto* label = widget<QLabel>(note, note.Label1);
    auto* close = widget<QPushButton>(note, note.Command1);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(close, nullptr);

    form.Command1.Click = [&] {
        form.Text1.set_text("noted");
        note.Label1.caption = "while hidden";
        note.Command1.visible = true;
    };
    click_set();
    EXPECT_EQ(widget<QLineEdit>(form, form.Text1)->text(), "noted");
    EXPECT_EQ(label->text(), "at design");  // not drawn while hidden

    form.Command1.Click = [&] { note.show(); };
    click_set();
    EXPECT_TRUE(note_window->isVisible());
    EXPECT_EQ(label->text(), "while hidden");
    EXPECT_TRUE(close->isVisible());
}

// A form loaded and never shown gets its window when it is first shown.
TEST_F(TwoWindows, AFormLoadedHiddenIsDrawnWhenFirstShown) {
    frontend.dispatch([&] {
        note.load();
        note.Label1.caption = "loaded hidden";
    });
    EXPECT_FALSE(frontend.window(note)->isVisible());
    frontend.dispatch([&] { note.show(); });
    ASSERT_TRUE(frontend.window(note)->isVisible());
    auto* label = widget<QLabel>(note, note.Label1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "loaded hidden");
}

}  // namespace

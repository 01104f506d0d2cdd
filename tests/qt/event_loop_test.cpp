// The front end's event loop, one test per rule: the user's input is written
// into the model, the model's event runs once, and every widget is then
// refreshed from its model with its signals blocked, so a refresh never
// raises an event again.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/command_button.h"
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
    EXPECT_EQ(form.events,
              (std::vector<std::string>{"Command1_Click", "List1_Click 2", "Text1_Change set by code"}));
    EXPECT_EQ(widget<QListWidget>(form.List1)->currentRow(), 2);
    EXPECT_TRUE(widget<QListWidget>(form.List1)->item(2)->isSelected());
    EXPECT_EQ(widget<QLineEdit>(form.Text1)->text(), "set by code");
    // A refresh of its own, with nothing changed, raises nothing either.
    form.events.clear();
    frontend.refresh_all();
    EXPECT_TRUE(form.events.empty());
}

}  // namespace

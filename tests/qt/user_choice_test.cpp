// What the user meets on a window: a control that a handler shows comes
// above what it overlaps, and a list raises Click only for the user's own
// choice, never for Qt's focus and refill moves or the refresh from code.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/command_button.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "shown_form.h"

namespace {

// Two lists that the design stacks over a frame and a list they overlap;
// Command1 shows both at once, Command2 shows the label alone.
class ChoiceForm : public platform::Form {
public:
    platform::MenuItem cmdfile{*this, "cmdfile", "File"};
    platform::MenuItem cmdexit{cmdfile, "cmdexit", "Exit"};
    platform::MenuItem cmdfind{*this, "cmdfind", "Find"};
    platform::MenuItem cmdview{*this, "cmdview", "View"};
    platform::MenuItem cmdfilter{*this, "cmdfilter", "Filter"};
    platform::ListBox Plants{*this, "Plants"};
    platform::ListBox Units{*this, "Units"};
    platform::Frame Frame1{*this, "Frame1"};
    platform::ListBox Under{*this, "Under"};
    platform::Label Note{*this, "Note"};
    platform::Label Opener{*this, "Opener"};
    platform::CommandButton Command1{*this, "Command1"};
    std::vector<std::string> clicks;

    ChoiceForm() : Form("frmchoice") {
        Plants.Click = [this] { clicks.push_back("Plants " + std::to_string(Plants.list_index())); };
        Units.Click = [this] { clicks.push_back("Units " + std::to_string(Units.list_index())); };
        Opener.Click = [this] { Plants.visible = true; };
        Command1.Click = [this] {
            Plants.visible = true;
            Units.visible = true;
        };
    }

protected:
    void design() override {
        caption = "Choice";
        width = 6000 + frame_width;
        height = 4000 + frame_height;
        Under.move(120, 120, 3000, 3000);
        Frame1.move(120, 120, 3000, 3000);
        Frame1.caption = "Frame";
        Plants.move(600, 600, 2000, 1500);
        Plants.visible = false;
        Units.move(1200, 1200, 2000, 1500);
        Units.visible = false;
        Units.tool_tip = "Choose a unit";
        for (const char* name : {"ALPHA", "BRAVO", "CHARLIE", "DELTA"}) {
            Plants.add_item(name);
            Units.add_item(name);
        }
        Note.move(600, 600, 2000, 255);
        Note.visible = false;
        Note.caption = "a note";
        Opener.move(4000, 600, 1800, 255);
        Opener.caption = "click here to pick";
        Command1.move(4000, 120, 1000, 375);
        Command1.caption = "Open";
    }
};

class UserChoice : public qttest::ShownForm<ChoiceForm> {
protected:
    QWidget* top_at(const platform::Control& c, int twips_x, int twips_y) {
        const qtfront::Twips& t = frontend.twips();
        QWidget* parent = window->widget_of(c)->parentWidget();
        QWidget* hit = parent->childAt(t.to_pixels(twips_x), t.to_pixels(twips_y));
        while (hit != nullptr && hit->parentWidget() != parent) hit = hit->parentWidget();
        return hit;
    }
    QListWidget* list(const platform::ListBox& l) { return widget<QListWidget>(l); }
    void open() {
        QTest::mouseClick(widget<QPushButton>(form.Command1), Qt::LeftButton);
        form.clicks.clear();
    }
};

TEST_F(UserChoice, ControlsThatAHandlerShowsComeAboveWhatTheyOverlapInTheirOwnOrder) {
    // The design stacks a list above a frame; the frame shown by a handler
    // comes above the list.
    EXPECT_EQ(top_at(form.Under, 300, 2800), list(form.Under));
    frontend.dispatch([this] { form.Frame1.visible = false; });
    frontend.dispatch([this] { form.Frame1.visible = true; });
    EXPECT_EQ(top_at(form.Under, 300, 2800), window->widget_of(form.Frame1));
    open();
    EXPECT_EQ(top_at(form.Plants, 700, 700), list(form.Plants)) << "the shown list lies over the frame";
    EXPECT_EQ(top_at(form.Plants, 1500, 1500), list(form.Units)) << "shown together, they keep their design order";
    // A label never comes above a windowed control.
    frontend.dispatch([this] { form.Note.visible = true; });
    EXPECT_EQ(top_at(form.Note, 700, 700), list(form.Plants));
    // Hidden and shown again, a list comes back above the other.
    frontend.dispatch([this] { form.Plants.visible = false; });
    frontend.dispatch([this] { form.Plants.visible = true; });
    EXPECT_EQ(top_at(form.Plants, 1500, 1500), list(form.Plants));
}

TEST_F(UserChoice, FocusRefillAndCodeRaiseNoClick) {
    open();
    QListWidget* units = list(form.Units);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Focus on the list: Qt makes its first row current, which is no choice.
    units->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(units->hasFocus());
    EXPECT_EQ(units->currentRow(), 0);
    // The list refilled and shown again while it holds the focus.
    frontend.dispatch([this] {
        form.Units.clear();
        for (const char* name : {"ONE", "TWO", "THREE", "FOUR", "FIVE"}) form.Units.add_item(name);
        form.Units.visible = false;
    });
    frontend.dispatch([this] { form.Units.visible = true; });
    units->setFocus();
    EXPECT_TRUE(form.clicks.empty()) << form.clicks.front();
    EXPECT_EQ(form.Units.list_index(), -1);
}

TEST_F(UserChoice, TheUsersMouseAndKeysPickAnEntry) {
    open();
    QListWidget* units = list(form.Units);
    QTest::mouseClick(units->viewport(), Qt::LeftButton, {}, units->visualItemRect(units->item(2)).center());
    EXPECT_EQ(form.clicks, std::vector<std::string>{"Units 2"});
    struct Step {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> clicks;
    };
    const Step steps[] = {
        {"Up moves to the entry above", Qt::Key_Up, {}, {"Units 1"}},
        {"Enter picks the entry under the caret", Qt::Key_Return, {}, {"Units 1"}},
        {"Space picks it too", Qt::Key_Space, {}, {"Units 1"}},
        {"End moves to the last", Qt::Key_End, {}, {"Units 3"}},
        {"Down at the end moves nothing", Qt::Key_Down, {}, {}},
        {"Home moves to the first", Qt::Key_Home, {}, {"Units 0"}},
        {"Ctrl+Down moves the caret alone", Qt::Key_Down, Qt::ControlModifier, {}},
        {"Space then picks the entry under the caret", Qt::Key_Space, {}, {"Units 1"}},
    };
    for (const Step& s : steps) {
        form.clicks.clear();
        QTest::keyClick(units, s.key, s.modifiers);
        EXPECT_EQ(form.clicks, s.clicks) << s.what;
    }
}

TEST_F(UserChoice, MenusOfTheBarGetAccessKeysAndKeepTheirCaptions) {
    QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    std::vector<std::string> texts;
    for (QAction* a : menus) texts.push_back(a->text().toStdString());
    // "Find" and "Filter" cannot start with F: the next free letter serves.
    EXPECT_EQ(texts, (std::vector<std::string>{"&File", "F&ind", "&View", "Fi&lter"}));
    EXPECT_EQ(form.cmdfile.caption, "File");
}

TEST_F(UserChoice, ALabelThatOpensAListIsReachedAndOpenedByKeys) {
    EXPECT_EQ(widget<QLabel>(form.Opener)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(widget<QLabel>(form.Note)->focusPolicy(), Qt::NoFocus) << "a label without a Click takes no focus";
    QTest::keyClick(widget<QLabel>(form.Opener), Qt::Key_Space);
    EXPECT_TRUE(list(form.Plants)->isVisible());
    frontend.dispatch([this] { form.Plants.visible = false; });
    QTest::keyClick(widget<QLabel>(form.Opener), Qt::Key_Return);
    EXPECT_TRUE(list(form.Plants)->isVisible());
}

}  // namespace

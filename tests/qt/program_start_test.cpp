// The real program on the Qt front end, offscreen: it starts on a fixture
// program folder, shows the main window with its lists filled, and ends
// through File > "Exit".

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "database/working_files.h"
#include "qt/form_window.h"
#include "qt_app.h"
#include "quentar_app.h"
#include "support/temp_dir.h"
#include "support/unit_database.h"

namespace {

using testsupport::TempDir;

// A program folder with three states, three plants and a named fuel.
void write_program_folder(const TempDir& dir) {
    // A blank and a right-aligned number follow each two-letter state, and each of the three lines
    // ends in CR LF. The test expects one entry per line in List12.
    dir.write("states.prn", "AL   4\r\nAK  10\r\nOH   5\r\n");
    // The preset runs before the named entries, so BITUMINOUS is put over the preset tables. The
    // fuel list later counts 18 entries although only fuel 1 is named here.
    auto t = std::make_unique<database::Tables>();
    database::preset_idfuel(*t);
    testsupport::UnitDatabase(*t)
        .fuel(1, "BITUMINOUS")
        .plant(1, "NORTH RIVER")
        .plant(2, "LAKESIDE")
        .plant(3, "HILLTOP");
    // ASSERT_FALSE returns from this helper alone: after a failed save the test is marked failed,
    // but the caller still goes on to start the program.
    for (auto file : {database::WorkingFile::idfuel, database::WorkingFile::plant})
        ASSERT_FALSE(database::save_file(file, dir.folder(), *t));
}

program::StartupFolders startup(const TempDir& dir) {
    std::array<std::string, 5> nowhere;
    // All five other folders get a path that should not exist, which leaves the fixture folder as
    // the only source of data.
    nowhere.fill("/nonexistent-quentar-folder/");
    return {dir.folder(), nowhere};
}

// Runs `step` in the event loop once the main window is up.
void when_started(QTimer& poll, app::QuentarApp& quentar, std::function<void()> step) {
    // The slot runs after this function has returned, so step is copied into it. The timer and the
    // program are held by reference and must outlive the connection.
    QObject::connect(&poll, &QTimer::timeout, [&quentar, &poll, step] {
        if (!quentar.program().frmplants.visible()) return;
        // Stopped before the step runs: a message box opened by the step spins its own event loop,
        // where a live timer would start the step again.
        poll.stop();
        step();
    });
    poll.start(10);
}

QListWidget* list_widget(app::QuentarApp& quentar, const platform::Control& list) {
    qtfront::FormWindow* window = quentar.frontend().window(quentar.program().frmplants);
    // Null stands for a missing window as well as for a widget that is no list, so callers assert
    // before they use the result.
    return window ? qobject_cast<QListWidget*>(window->widget_of(list)) : nullptr;
}

QAction* menu_action(QMenuBar* bar, const QString& menu, const QString& item) {
    for (QAction* top : bar->actions()) {
        // The bar marks its menus' access keys ("&File").
        if (QString(top->text()).remove('&') != menu || top->menu() == nullptr) continue;
        // Only the top-level title is stripped of its ampersand; an item must match its whole
        // text.
        for (QAction* action : top->menu()->actions())
            if (action->text() == item) return action;
    }
    return nullptr;
}

TEST(ProgramStart, ShowsTheMainWindowWithThePlantListFilledAndExitEndsIt) {
    qttest::app();
    TempDir dir;
    write_program_folder(dir);
    app::QuentarApp quentar(startup(dir));

    bool checked = false;
    QString question;
    QTimer poll;
    // The body runs inside quentar.run() below. A failed ASSERT leaves only this lambda, so
    // checked stays false and the watchdog has to end the program.
    when_started(poll, quentar, [&] {
        qtfront::FormWindow* window = quentar.frontend().window(quentar.program().frmplants);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(quentar.frontend().window(quentar.program().frmabout)->isVisible());

        QListWidget* plants = list_widget(quentar, quentar.program().frmplants.List3);
        ASSERT_NE(plants, nullptr);
        ASSERT_EQ(plants->count(), 3);
        EXPECT_EQ(plants->item(0)->text().trimmed(), "NORTH RIVER");
        EXPECT_EQ(plants->item(2)->text().trimmed(), "HILLTOP");
        QListWidget* fuels = list_widget(quentar, quentar.program().frmplants.List4);
        ASSERT_NE(fuels, nullptr);
        EXPECT_EQ(fuels->count(), 18);
        EXPECT_TRUE(fuels->isVisible());
        QListWidget* states = list_widget(quentar, quentar.program().frmplants.List12);
        ASSERT_NE(states, nullptr);
        EXPECT_EQ(states->count(), 3);

        QAction* exit = menu_action(window->menuBar(), "File", "Exit");
        ASSERT_NE(exit, nullptr);
        QAction* erase = menu_action(window->menuBar(), "File", "Erase all data");
        EXPECT_TRUE(erase == nullptr || !erase->isVisible());  // hidden by author
        // Set before the exit dialogs, so it vouches for the window checks only; the dialogs are
        // covered by question and by the checks after the run.
        checked = true;

        // Cancel first, then OK.
        int asked = 0;
        // The timer calls it while trigger() is still on the stack, which keeps asked alive. The
        // first call raises asked to 1 and clicks Cancel, the second raises it to 2 and clicks OK.
        std::function<void()> answer = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question = box->text();
            EXPECT_EQ(box->windowTitle(), "Quentar Exit");
            ++asked;
            box->button(asked == 1 ? QMessageBox::Cancel : QMessageBox::Ok)->click();
        };
        // Queued ahead of trigger(), which does not return until the box is closed; the box's own
        // event loop then delivers the answer.
        QTimer::singleShot(0, answer);
        exit->trigger();
        EXPECT_FALSE(quentar.host().ended());
        QTimer::singleShot(0, answer);
        exit->trigger();
    });
    // A program that never ends fails here instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { quentar.host().end(); });
    watchdog.start(20000);

    int code = quentar.run();
    EXPECT_TRUE(checked);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(quentar.host().ended());
    EXPECT_EQ(question, "This will end your work session!\n Have you saved your work?");
}

}  // namespace

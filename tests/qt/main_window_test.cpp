// The main window on the Qt front end, offscreen: a plant found by the
// search text, its unit drawn on the picture box by QPainter, and a
// screenshot of the window (main_window.png in the test's working folder)
// that holds the drawing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "database/working_files.h"
#include "program_run.h"
#include "qt/form_window.h"
#include "qt_app.h"
#include "quentar_app.h"
#include "support/temp_dir.h"
#include "support/unit_database.h"

namespace {

using testsupport::TempDir;

// Four plants: NORTH RIVER with one unit that has particulate and SO2
// controls, LAKESIDE with three bare units, TWIN FORKS with two and
// FIVE MILE with five.
void write_program_folder(const TempDir& dir) {
    dir.write("states.prn", "AL   4\r\nAK  10\r\nOH   5\r\n");
    auto t = testsupport::erased_tables();
    testsupport::UnitDatabase db(*t);
    db.fuel(3, "BITUMINOUS").plant(1, "NORTH RIVER").plant(2, "LAKESIDE").plant(3, "TWIN FORKS").plant(4, "FIVE MILE");
    for (int i = 1; i <= 25; ++i) t->emfactor(i, 0).efname = "BOILER " + std::to_string(i);
    for (int i = 1; i <= 20; ++i) t->emfactor(i, 2).efname = "PARTICULATE " + std::to_string(i);
    for (int i = 1; i <= 11; ++i) t->emfactor(i, 1).efname = "SO2 CONTROL " + std::to_string(i);
    for (int u = 1; u <= 11; ++u) {
        const int plant = u == 1 ? 1 : u <= 4 ? 2 : u <= 6 ? 3 : 4;
        const int place = u == 1 ? 1 : u <= 4 ? u - 1 : u <= 6 ? u - 4 : u - 6;
        db.unit(u, plant, place, std::to_string(u));
        t->unitc(u).boilerid = "UNIT " + std::to_string(u);
        t->unitc(u).boiler = 1;
        t->unitc(u).bituminous = 1;
    }
    t->unitc(1).pm = 3;
    t->unitc(1).so2 = 2;
    t->unitc(1).description = "Tangential-fired dry bottom";
    using database::WorkingFile;
    for (WorkingFile file : {WorkingFile::idfuel, WorkingFile::plant, WorkingFile::idplant, WorkingFile::idunit,
                             WorkingFile::unit, WorkingFile::emfactor})
        ASSERT_FALSE(database::save_file(file, dir.folder(), *t));
}

program::StartupFolders startup(const TempDir& dir) {
    std::array<std::string, 5> nowhere;
    nowhere.fill("/nonexistent-quentar-folder/");
    return {dir.folder(), nowhere};
}

// The share of the image's pixels in the rectangle that are dark.
double dark_share(const QImage& image, QRect area) {
    area = area.intersected(image.rect());
    int dark = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++all)
            if (qGray(image.pixel(x, y)) < 96) ++dark;
    return all == 0 ? 0 : static_cast<double>(dark) / all;
}

TEST(MainWindow, TheSearchTextPicksAPlantAndItsUnitIsDrawn) {
    qttest::app();
    TempDir dir;
    write_program_folder(dir);
    app::QuentarApp quentar(startup(dir));
    program::Program& p = quentar.program();

    int status = -1;
    const bool checked = qttest::run_until_shown(
        quentar,
        [&] {
            qtfront::FormWindow* window = quentar.frontend().window(p.frmplants);
            ASSERT_NE(window, nullptr);
            QApplication::processEvents();
            EXPECT_GT(window->width(), 400) << window->width() << "x" << window->height();
            auto* search = qobject_cast<QLineEdit*>(window->widget_of(p.frmplants.Text5));
            ASSERT_NE(search, nullptr);
            QWidget* picture = window->widget_of(p.frmplants.Picture1);
            const QRect surface(picture->mapTo(window, QPoint(0, 0)), picture->size());
            QImage before = window->grab().toImage();

            search->selectAll();
            QTest::keyClicks(search, "north");
            QApplication::processEvents();
            EXPECT_EQ(p.selection.selplant, 1);
            EXPECT_EQ(p.selection.selunit, 1);
            EXPECT_EQ(p.frmplants.Label18.caption, " 1");
            EXPECT_FALSE(p.frmplants.Picture1.drawing().items.empty());

            QImage shot = window->grab().toImage();
            EXPECT_TRUE(shot.save("main_window.png"));
            // The drawing's lines add dark pixels to the area above the lists.
            const QRect drawing_area(surface.left(), surface.top() + surface.height() / 6, surface.width(),
                                     surface.height() / 4);
            EXPECT_GT(dark_share(shot, drawing_area), dark_share(before, drawing_area) + 0.002);
        },
        20000, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(checked);
}

// The unit list opens for every plant with several units and waits for the
// user: neither the focus it takes when the plant list closes, nor a Tab
// into it, picks a unit; a key the user presses on it does.
TEST(MainWindow, TheUnitListWaitsForTheUsersPick) {
    qttest::app();
    TempDir dir;
    write_program_folder(dir);
    app::QuentarApp quentar(startup(dir));
    program::Program& p = quentar.program();
    ui::frmplants_form& w = p.frmplants;
    const bool checked = qttest::run_until_shown(
        quentar,
        [&] {
            qtfront::FormWindow* window = quentar.frontend().window(w);
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            auto* plants = qobject_cast<QListWidget*>(window->widget_of(w.List3));
            auto* units = qobject_cast<QListWidget*>(window->widget_of(w.List14));
            auto pick_plant = [&](int row) {
                QTest::mouseClick(window->widget_of(w.Label2), Qt::LeftButton);
                ASSERT_TRUE(plants->isVisible());
                plants->setFocus(Qt::MouseFocusReason);
                plants->scrollToItem(plants->item(row));
                QTest::mouseClick(plants->viewport(), Qt::LeftButton, {},
                                  plants->visualItemRect(plants->item(row)).center());
                QApplication::processEvents();
            };
            pick_plant(2);  // TWIN FORKS
            EXPECT_TRUE(units->isVisible());
            EXPECT_EQ(units->count(), 2);
            pick_plant(3);  // FIVE MILE
            ASSERT_TRUE(units->isVisible()) << "the unit list of the second plant stays open";
            EXPECT_EQ(units->count(), 5);
            EXPECT_EQ(p.selection.selunitno, 1);
            // Tab from ">" into the open list.
            window->widget_of(w.Command8)->setFocus(Qt::TabFocusReason);
            units->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_TRUE(units->isVisible()) << "a Tab into the unit list picks nothing";
            EXPECT_EQ(p.selection.selunitno, 1);
            // The keys pick the third unit: Ctrl with Down moves the caret
            // alone, Space picks the entry under it.
            EXPECT_EQ(units->currentRow(), 0);
            QTest::keyClick(units, Qt::Key_Down, Qt::ControlModifier);
            QTest::keyClick(units, Qt::Key_Down, Qt::ControlModifier);
            EXPECT_TRUE(units->isVisible());
            QTest::keyClick(units, Qt::Key_Space);
            EXPECT_FALSE(units->isVisible());
            EXPECT_EQ(p.selection.selunitno, 3);
            EXPECT_EQ(p.selection.selunit, 9);
        },
        20000);
    EXPECT_TRUE(checked);
}

}  // namespace

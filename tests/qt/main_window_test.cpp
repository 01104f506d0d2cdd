// The main window on the Qt front end, offscreen: a plant found by the
// search text, its unit drawn on the picture box by QPainter, and a
// screenshot of the window (main_window.png in the test's working folder)
// that holds the drawing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "database/working_files.h"
#include "qt/form_window.h"
#include "program_run.h"
#include "qt_app.h"
#include "quentar_app.h"
#include "support/temp_dir.h"
#include "support/unit_database.h"

namespace {

using testsupport::TempDir;

// Two plants: NORTH RIVER with one unit that has particulate and SO2
// controls, LAKESIDE with three bare units.
void write_program_folder(const TempDir& dir) {
    dir.write("states.prn", "AL   4\r\nAK  10\r\nOH   5\r\n");
    auto t = testsupport::erased_tables();
    testsupport::UnitDatabase db(*t);
    db.fuel(3, "BITUMINOUS").plant(1, "NORTH RIVER").plant(2, "LAKESIDE");
    for (int i = 1; i <= 25; ++i) t->emfactor(i, 0).efname = "BOILER " + std::to_string(i);
    for (int i = 1; i <= 20; ++i) t->emfactor(i, 2).efname = "PARTICULATE " + std::to_string(i);
    for (int i = 1; i <= 11; ++i) t->emfactor(i, 1).efname = "SO2 CONTROL " + std::to_string(i);
    for (int u = 1; u <= 4; ++u) {
        db.unit(u, u == 1 ? 1 : 2, u == 1 ? 1 : u - 1, std::to_string(u));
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
    const bool checked = qttest::run_until_shown(quentar, [&] {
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
    }, 20000, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(checked);
}

}  // namespace

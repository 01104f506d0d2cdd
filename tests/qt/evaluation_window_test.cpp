// The evaluation window on the Qt front end, offscreen: the program starts
// on the sample program folder of the build, the evaluation window opens on
// a sample unit through its model, and its image is saved beside the build
// (evaluation_window.png) with its frames and boxes filled; Scan 1 on a
// tested unit draws its bars (evaluation_scan1.png); a press on a bin label
// explains the bin in the viewer, and the printed short form lands in a PDF
// as text; its menu item "view the report" and its button for the terms show
// their texts in the report viewer (long_report.png, definitions.png).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "evaluation/bin_matching.h"
#include "evaluation/short_form.h"
#include "factors/bins.h"
#include "pdf_text.h"
#include "platform/strings.h"
#include "program_run.h"
#include "qt/form_window.h"
#include "qt_app.h"
#include "quentar_app.h"
#include "support/report_text.h"
#include "support/temp_dir.h"

namespace {

program::StartupFolders sample_folders() {
    std::array<std::string, 5> nowhere;
    nowhere.fill("/nonexistent-quentar-folder/");
    return {QUENTAR_PROGRAM_FOLDER, nowhere};
}

// The first unit with a fuel burnt in the year.
int unit_with_fuel(const database::Tables& t) {
    for (int u = 1; u <= t.unit_count(); ++u)
        for (int m = 1; m <= 12; ++m)
            for (int k = 1; k <= 4; ++k)
                if (t.unitcoal(u, m).burn[k] > 0 && t.unitcoal(u, m).fuel[k] != 202) return u;
    return 1;
}

// Starts the program on the sample folder, runs `check` once the main
// window shows, and ends the program; true when the check ran.
bool run_on_sample(const std::function<void(app::QuentarApp&)>& check) {
    qttest::app();
    app::QuentarApp quentar(sample_folders());
    return qttest::run_until_shown(
        quentar, [&] { check(quentar); }, 60000);
}

TEST(EvaluationWindow, OpensOnASampleUnitWithItsFramesAndBoxesFilled) {
    EXPECT_TRUE(run_on_sample([](app::QuentarApp& quentar) {
        program::Program& p = quentar.program();
        p.selection.selunit = unit_with_fuel(p.tables);
        quentar.frontend().dispatch([&] { p.frmplants.cmdunitwindow.click(); });
        qtfront::FormWindow* window = quentar.frontend().window(p.Form1);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle().toStdString(), p.Form1.caption);

        auto* fuel = qobject_cast<QComboBox*>(window->widget_of(p.Form1.Combo2[0]));
        ASSERT_NE(fuel, nullptr);
        EXPECT_EQ(fuel->count(), 18);
        EXPECT_EQ(fuel->currentIndex(), p.Form1.Combo2[0].list_index());
        EXPECT_NE(fuel->currentText().toStdString(), "NONE");
        auto* tons = qobject_cast<QLineEdit*>(window->widget_of(p.Form1.Text2[0]));
        ASSERT_NE(tons, nullptr);
        EXPECT_EQ(tons->text().toStdString(), p.Form1.Text2[0].text());
        EXPECT_NE(tons->text().toStdString(), "0");
        auto* boiler = qobject_cast<QComboBox*>(window->widget_of(p.Form1.Combo3[0]));
        ASSERT_NE(boiler, nullptr);
        EXPECT_EQ(boiler->count(), 5);
        auto* existing = qobject_cast<QComboBox*>(window->widget_of(p.Form1.Combo1[0]));
        ASSERT_NE(existing, nullptr);
        EXPECT_FALSE(existing->isEnabled());
        for (const platform::Frame* frame : {&p.Form1.Frame1, &p.Form1.Frame2, &p.Form1.Frame3}) {
            QWidget* w = window->widget_of(*frame);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
        }
        EXPECT_FALSE(window->widget_of(p.Form1.Frame4)->isVisible());

        QImage image = window->grab().toImage();
        EXPECT_GT(image.width(), 600);
        EXPECT_TRUE(image.save(QUENTAR_BUILD_DIR "/evaluation_window.png"));
    }));
}

// The pixels of the image in exactly the colour.
int pixels_of(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

TEST(EvaluationWindow, Scan1OnATestedUnitDrawsItsBars) {
    EXPECT_TRUE(run_on_sample([](app::QuentarApp& quentar) {
        program::Program& p = quentar.program();
        // A sample unit with the fuel of the first test run of a CONV/PC
        // unit that feeds a bin in its first fuel box and that boiler type,
        // so that at least that run gives a matching set.
        const database::Tables& t = p.tables;
        std::vector<evaluation::TestedRun> runs = evaluation::tested_runs(t);
        auto run = std::find_if(runs.begin(), runs.end(), [](const evaluation::TestedRun& r) {
            return r.bin != factors::kNoBin && r.boiler_type == 0 && r.fuel >= 1 && r.fuel <= 18 && r.fuel != 2 &&
                   evaluation::fuelto(r.fuel) == r.fuel;
        });
        ASSERT_NE(run, runs.end());
        p.selection.selunit = unit_with_fuel(t);
        quentar.frontend().dispatch([&] {
            p.frmplants.cmdunitwindow.click();
            p.Form1.Combo2[0].click_item(run->fuel - 1);
            p.Form1.Combo3[0].click_item(run->boiler_type);
            p.Form1.Command9[1].click();
        });
        ASSERT_GT(p.evaluation.matchsets.count(), 0);
        qtfront::FormWindow* window = quentar.frontend().window(p.Form1);
        ASSERT_NE(window, nullptr);
        QWidget* picture = window->widget_of(p.Form1.Picture1);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        QImage image = window->grab().toImage();
        EXPECT_TRUE(image.save(QUENTAR_BUILD_DIR "/evaluation_scan1.png"));
        QImage plot = picture->grab().toImage();
        EXPECT_GT(pixels_of(plot, QColor(200, 0, 0)) + pixels_of(plot, QColor(0, 0, 200)), 100);
    }));
}

// Opens the evaluation window on the first unit with a fuel, the bin
// warnings off.
qtfront::FormWindow* open_on_unit_with_fuel(app::QuentarApp& quentar) {
    program::Program& p = quentar.program();
    p.selection.selunit = unit_with_fuel(p.tables);
    p.evaluation.warnstate = 2;
    quentar.frontend().dispatch([&] { p.frmplants.cmdunitwindow.click(); });
    return quentar.frontend().window(p.Form1);
}

// A press of the right button on a fuel's bin label opens the viewer on the
// bin's explanation and its removal listing.
TEST(EvaluationWindow, ARightPressOnABinLabelExplainsTheBin) {
    EXPECT_TRUE(run_on_sample([](app::QuentarApp& quentar) {
        program::Program& p = quentar.program();
        qtfront::FormWindow* window = open_on_unit_with_fuel(quentar);
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->widget_of(p.Form1.Label14[0]), Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_TRUE(p.frmDisplay.visible());
        EXPECT_EQ(p.report.line(2), "This display presents the bin that is assigned for the fuel.");
        EXPECT_NE(p.report.to_text().find("speciation % and % removal"), std::string::npos) << p.report.to_text();
    }));
}

// Printed to a PDF, the window's image carries its captions as text, the
// short form's lines among them, and the window returns to its height.
TEST(EvaluationWindow, PrintsTheShortFormAsTextIntoAPdf) {
    testsupport::TempDir dir;
    const std::string pdf = dir.folder() + "short_form.pdf";
    EXPECT_TRUE(run_on_sample([&pdf](app::QuentarApp& quentar) {
        program::Program& p = quentar.program();
        ASSERT_NE(open_on_unit_with_fuel(quentar), nullptr);
        quentar.host().print_to_pdf(pdf);
        quentar.frontend().dispatch([&] { p.Form1.cmdprintform.click(); });
        EXPECT_EQ(p.Form1.height, evaluation::kFormHeight);
        QFile file(QString::fromStdString(pdf));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        qttest::PdfSummary summary = qttest::summarise_pdf(file.readAll());
        EXPECT_EQ(summary.pages, 1);
        const QString text = summary.text.simplified();
        for (const std::string& line :
             testsupport::lines_of(evaluation::short_form_text(p.tables, p.evaluation.unit))) {
            const std::string words = platform::trim(line);
            if (words.empty()) continue;
            EXPECT_TRUE(text.contains(QString::fromLatin1(words).simplified())) << words;
        }
        // The window's own captions around it are text as well.
        EXPECT_TRUE(text.contains("fuel usage specifications (all numbers on a dry fuel basis)")) << text.toStdString();
    }));
}

// The user picks "view the report" in the window's menu, then the button
// "I need help understanding these terms."; the viewer shows each with its
// caption, the first page of the long report opening with its title and
// executive summary.
TEST(EvaluationWindow, ShowsTheLongReportAndTheTermsInTheViewer) {
    EXPECT_TRUE(run_on_sample([](app::QuentarApp& quentar) {
        program::Program& p = quentar.program();
        qtfront::FormWindow* window = open_on_unit_with_fuel(quentar);
        ASSERT_NE(window, nullptr);
        QAction* item = nullptr;
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == "view the report") item = action;
        ASSERT_NE(item, nullptr);
        item->trigger();
        qtfront::FormWindow* viewer = quentar.frontend().window(p.frmDisplay);
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->windowTitle().toStdString(), "Long Form Report of the Evaluation of Controls....");
        EXPECT_EQ(p.report.line(4).substr(0, 17), "EXECUTIVE SUMMARY");
        EXPECT_TRUE(viewer->grab().toImage().save(QUENTAR_BUILD_DIR "/long_report.png"));

        auto* terms = qobject_cast<QAbstractButton*>(window->widget_of(p.Form1.Command3));
        ASSERT_NE(terms, nullptr);
        terms->click();
        EXPECT_EQ(viewer->windowTitle().toStdString(), "Terms and Definitions........");
        EXPECT_GT(p.report.page_count(), 1);
        EXPECT_TRUE(viewer->grab().toImage().save(QUENTAR_BUILD_DIR "/definitions.png"));
    }));
}

}  // namespace

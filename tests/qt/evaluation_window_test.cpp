// The evaluation window on the Qt front end, offscreen: the program starts
// on the sample program folder of the build, the evaluation window opens on
// a sample unit through its model, and its image is saved beside the build
// (evaluation_window.png) with its frames and boxes filled.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <string>

#include "evaluation/short_form.h"
#include "pdf_text.h"
#include "platform/strings.h"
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

// Starts the program on the sample; once the main window shows, opens the
// evaluation window on a unit with fuel and runs `check` on it, then ends.
template <class Check>
void on_the_evaluation_window(Check check) {
    qttest::app();
    app::QuentarApp quentar(sample_folders());
    program::Program& p = quentar.program();
    bool checked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!p.frmplants.visible()) return;
        poll.stop();
        p.selection.selunit = unit_with_fuel(p.tables);
        p.evaluation.warnstate = 2;
        quentar.frontend().dispatch([&] { p.frmplants.cmdunitwindow.click(); });
        qtfront::FormWindow* window = quentar.frontend().window(p.Form1);
        if (window != nullptr) {
            check(quentar, *window);
            checked = true;
        }
        quentar.host().end();
    });
    poll.start(10);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { quentar.host().end(); });
    watchdog.start(60000);
    quentar.run();
    EXPECT_TRUE(checked);
}

TEST(EvaluationWindow, OpensOnASampleUnitWithItsFramesAndBoxesFilled) {
    on_the_evaluation_window([](app::QuentarApp& quentar, qtfront::FormWindow& form) {
        program::Program& p = quentar.program();
        qtfront::FormWindow* window = &form;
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
    });
}

// A press of the right button on a fuel's bin label opens the viewer on the
// bin's explanation and its removal listing.
TEST(EvaluationWindow, ARightPressOnABinLabelExplainsTheBin) {
    on_the_evaluation_window([](app::QuentarApp& quentar, qtfront::FormWindow& window) {
        program::Program& p = quentar.program();
        QTest::mouseClick(window.widget_of(p.Form1.Label14[0]), Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_TRUE(p.frmDisplay.visible());
        EXPECT_EQ(p.report.line(2), "This display presents the bin that is assigned for the fuel.");
        EXPECT_NE(p.report.to_text().find("speciation % and % removal"), std::string::npos) << p.report.to_text();
    });
}

// Printed to a PDF, the window's image carries its captions as text, the
// short form's lines among them, and the window returns to its height.
TEST(EvaluationWindow, PrintsTheShortFormAsTextIntoAPdf) {
    testsupport::TempDir dir;
    const std::string pdf = dir.folder() + "short_form.pdf";
    on_the_evaluation_window([&pdf](app::QuentarApp& quentar, qtfront::FormWindow&) {
        program::Program& p = quentar.program();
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
    });
}

}  // namespace

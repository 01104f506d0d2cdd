// The report viewer on the Qt front end, offscreen: it draws a report page
// with its marked search hits behind its buttons, pages when a button is
// clicked, and prints the report into a PDF whose text holds its lines.
// Print setup opens on the printer's font, orientation and copies and keeps
// what the user chooses for the run; the sample's national report reaches
// the paper whole.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "database/report_buffer.h"
#include "dialog_answers.h"
#include "pdf_text.h"
#include "pdf_tools.h"
#include "platform/printer.h"
#include "program_run.h"
#include "qt/form_window.h"
#include "qt/frontend.h"
#include "qt/qt_host.h"
#include "qt_app.h"
#include "quentar_app.h"
#include "support/temp_dir.h"
#include "ui/report_viewer.h"

namespace {

// A national report of two pages: two title lines and 40 state lines.
void write_national_report(database::ReportBuffer& report) {
    report.start_titled(2);
    report.addline(std::string_view("National Emissions of Mercury   1999"));
    report.addline(std::string_view("  state            kg per year"));
    const char* states[] = {"ALABAMA", "ARIZONA", "COLORADO", "FLORIDA", "GEORGIA", "INDIANA", "KENTUCKY", "OHIO"};
    for (int i = 0; i < 40; ++i) {
        std::string line = std::string(states[i % 8]) + "\t" + std::to_string(100 + 37 * i) + ".5";
        report.addline(line);
    }
    report.addline(std::string_view("#"));
}

using qttest::DialogAnswers;
using qttest::PrintedLine;

QFontDialog& font_dialog(QDialog& d) { return dynamic_cast<QFontDialog&>(d); }

QRadioButton* radio(QDialog& d, const QString& caption) {
    for (QRadioButton* b : d.findChildren<QRadioButton*>())
        if (b->text().remove('&') == caption) return b;
    return nullptr;
}

class ViewerWindowTest : public ::testing::Test {
protected:
    ViewerWindowTest() {
        host.print_to_pdf(pdf);
        printer.font = platform::Font{"Courier New", 8};
        ui::attach_frmDisplay(form, report, printer, host);
        frontend.add(form);
        write_national_report(report);
        frontend.dispatch([this] {
            ui::frmDisplay_Show(form, report);
            form.Text1.set_text("ohio");
            form.Command2.click();
        });
        window = frontend.window(form);
    }

    QAbstractButton* button(const QString& caption) {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->accessibleName().trimmed() == caption) return b;
        return nullptr;
    }

    QApplication& app = qttest::app();
    testsupport::TempDir dir;
    std::string pdf = dir.folder() + "report.pdf";
    qtfront::Frontend frontend;
    qtfront::QtHost host{frontend};
    database::ReportBuffer report;
    platform::Printer printer;
    ui::frmDisplay_form form;
    qtfront::FormWindow* window = nullptr;
};

TEST_F(ViewerWindowTest, DrawsThePageWithItsMarkedHitsBehindTheButtons) {
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Data Display");
    QImage image = window->grab().toImage();
    if (const char* shots = std::getenv("QUENTAR_SCREENSHOTS")) image.save(QString(shots) + "/report_viewer.png");
    // The page's text is drawn in the window's text colour, the hits in dark red.
    int text = 0;
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QColor c = image.pixelColor(x, y);
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++text;
            if (c.red() > 120 && c.green() < 60 && c.blue() < 60) ++marked;
        }
    EXPECT_GT(text, 2000);
    EXPECT_GT(marked, 40);
    for (const char* caption : {"Exit", "Page UP", "Page DOWN", "Print setup", "Print", "File", "<", ">"})
        EXPECT_NE(button(caption), nullptr) << caption;
    EXPECT_FALSE(button("File C,S,V")->isVisible());
}

TEST_F(ViewerWindowTest, AClickOnPageDownDrawsTheNextPage) {
    auto* page = qobject_cast<QLabel*>(window->widget_of(form.Label1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), "page 1 of 2 pages.");
    QTest::mouseClick(button("Page DOWN"), Qt::LeftButton);
    EXPECT_EQ(page->text(), "page 2 of 2 pages.");
    EXPECT_EQ(form.viewpage, 2);
}

TEST_F(ViewerWindowTest, PageDownTypedInTheSearchBoxTurnsThePage) {
    QWidget* search = window->widget_of(form.Text1);
    ASSERT_NE(search, nullptr);
    search->setFocus();
    QTest::keyClick(search, Qt::Key_PageDown);
    EXPECT_EQ(form.viewpage, 2);
    QTest::keyClick(search, Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(form.viewpage, 2);
    QTest::keyClick(search, Qt::Key_PageUp);
    EXPECT_EQ(form.viewpage, 1);
}

TEST_F(ViewerWindowTest, PrintPutsTheReportLinesIntoThePdf) {
    QTest::mouseClick(button("Print"), Qt::LeftButton);
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    qttest::PdfSummary summary = qttest::summarise_pdf(file.readAll());
    EXPECT_EQ(summary.pages, 1);
    EXPECT_TRUE(summary.text.contains("National Emissions of Mercury   1999          page 1"))
        << summary.text.toStdString();
    EXPECT_TRUE(summary.text.contains("ALABAMA 100.5")) << summary.text.toStdString();  // the tab printed as a blank
    EXPECT_TRUE(summary.text.contains("OHIO 1543.5"));
}

// OK in both dialogs keeps the printer's font: the font dialog shows the
// family that draws Courier New, and the printout stays fixed-pitch.
TEST_F(ViewerWindowTest, PrintSetupOkWithoutChangesKeepsTheFixedPitchPrinterFont) {
    QString family;
    int size = 0;
    bool portrait = false;
    int copies = 0;
    DialogAnswers answers({[&](QDialog& d) {
                               family = font_dialog(d).currentFont().family();
                               size = font_dialog(d).currentFont().pointSize();
                               d.accept();
                           },
                           [&](QDialog& d) {
                               EXPECT_EQ(d.windowTitle(), "Print Setup");
                               ASSERT_NE(radio(d, "Portrait"), nullptr);
                               portrait = radio(d, "Portrait")->isChecked();
                               copies = d.findChild<QSpinBox*>()->value();
                               d.accept();
                           }});
    QTest::mouseClick(button("Print setup"), Qt::LeftButton);
    EXPECT_EQ(answers.answered, 2u);
    EXPECT_EQ(family.toStdString(), "Liberation Mono");
    EXPECT_EQ(size, 8);
    EXPECT_TRUE(portrait);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(printer.font, (platform::Font{"Courier New", 8}));

    QTest::mouseClick(button("Print"), Qt::LeftButton);
    const QStringList fonts = qttest::pdf_fonts(pdf);
    ASSERT_FALSE(fonts.isEmpty());
    const QStringList fixed = qttest::fixed_pitch_fonts();
    for (const QString& font : fonts) EXPECT_TRUE(fixed.contains(font)) << font.toStdString() << " is not fixed-pitch";
    EXPECT_EQ(answers.unexpected, 0);
}

// What the user chooses in Print setup holds for every later printout and
// is what the next Print setup opens on; Cancel there changes nothing.
TEST_F(ViewerWindowTest, ThePrintSetupChoiceLastsForTheRun) {
    {
        DialogAnswers choose({[](QDialog& d) {
                                  font_dialog(d).setCurrentFont(QFont("Liberation Serif", 10));
                                  d.accept();
                              },
                              [](QDialog& d) {
                                  ASSERT_NE(radio(d, "Landscape"), nullptr);
                                  radio(d, "Landscape")->click();
                                  d.findChild<QSpinBox*>()->setValue(2);
                                  d.accept();
                              }});
        QTest::mouseClick(button("Print setup"), Qt::LeftButton);
        ASSERT_EQ(choose.answered, 2u);
        EXPECT_EQ(printer.font, (platform::Font{"Liberation Serif", 10}));
        EXPECT_EQ(printer.orientation, platform::vbPRORLandscape);
        EXPECT_EQ(printer.copies, 2);
        EXPECT_EQ(choose.unexpected, 0);
    }

    QString family;
    bool landscape = false;
    int copies = 0;
    DialogAnswers cancel({[&](QDialog& d) {
                              family = font_dialog(d).currentFont().family();
                              d.reject();
                          },
                          [&](QDialog& d) {
                              landscape = radio(d, "Landscape")->isChecked();
                              copies = d.findChild<QSpinBox*>()->value();
                              d.reject();
                          }});
    QTest::mouseClick(button("Print setup"), Qt::LeftButton);
    EXPECT_EQ(family.toStdString(), "Liberation Serif");
    EXPECT_TRUE(landscape);
    EXPECT_EQ(copies, 2);

    for (int printout = 1; printout <= 2; ++printout) {
        QTest::mouseClick(button("Print"), Qt::LeftButton);
        QFile file(QString::fromStdString(pdf));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        qttest::PdfSummary summary = qttest::summarise_pdf(file.readAll());
        EXPECT_EQ(summary.media_boxes, QList<QString>{"792 612"}) << "printout " << printout;
    }
    EXPECT_EQ(cancel.unexpected, 0);
}

program::StartupFolders sample_folders() {
    std::array<std::string, 5> nowhere;
    nowhere.fill("/nonexistent-quentar-folder/");
    return {QUENTAR_PROGRAM_FOLDER, nowhere};
}

// The sample's national report printed in portrait at the start-up font:
// its lines are wider than the paper, so they print condensed, and its
// totals line reaches the PDF whole, within the page.
TEST(ViewerPrinting, TheNationalReportsTotalsLineReachesThePaper) {
    qttest::app();
    testsupport::TempDir dir;
    const std::string pdf = dir.folder() + "national.pdf";
    app::QuentarApp quentar(sample_folders());
    quentar.host().print_to_pdf(pdf);
    EXPECT_TRUE(qttest::run_until_shown(
        quentar,
        [&] {
            program::Program& p = quentar.program();
            DialogAnswers boxes({});  // the report's message boxes, if any, are dismissed
            quentar.frontend().dispatch([&] { p.frmplants.cmdactslusum.click(); });
            ASSERT_TRUE(p.frmDisplay.visible());
            EXPECT_EQ(p.printer.orientation, platform::vbPRORPortrait);
            quentar.frontend().dispatch([&] { p.frmDisplay.Command4.click(); });
        },
        120000));

    if (const char* shots = std::getenv("QUENTAR_SCREENSHOTS"))
        QFile::copy(QString::fromStdString(pdf), QString(shots) + "/national_report.pdf");
    const std::vector<PrintedLine> lines = qttest::printed_lines(pdf);
    ASSERT_FALSE(lines.empty());
    for (const PrintedLine& line : lines)
        EXPECT_LE(line.right, line.page_width) << line.text.toStdString() << " runs off the page";
    auto total = std::find_if(lines.begin(), lines.end(),
                              [](const PrintedLine& line) { return line.text.startsWith("National total "); });
    ASSERT_NE(total, lines.end());
    EXPECT_TRUE(QRegularExpression(R"(^National total \d+ [\d.]+ kg Hg per year, [\d.]+ tons/yr\.$)")
                    .match(total->text)
                    .hasMatch())
        << total->text.toStdString();
}

// The window opens at its design size and can be enlarged: the search row
// below the design client area then shows. A page with lines wider than the
// window scrolls sideways under a bar below the client area; the buttons
// stay where they are.
TEST_F(ViewerWindowTest, EnlargesAndScrollsWideLinesSideways) {
    QWidget* client = window->client();
    const qtfront::Twips& t = frontend.twips();
    EXPECT_EQ(client->size(), QSize(t.to_pixels(11355), t.to_pixels(7635)));
    auto* bar = window->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible()) << "the narrow national page needs no bar";

    QWidget* search = window->widget_of(form.Text1);
    EXPECT_FALSE(client->rect().contains(search->geometry()));
    window->resize(window->width(), window->height() + t.to_pixels(600));
    QApplication::processEvents();
    EXPECT_TRUE(client->rect().contains(search->geometry())) << "enlarged, the window shows the search row";

    frontend.dispatch([this] {
        report.start_titled(1);
        report.addline(std::string_view("Unit summary"));
        report.addline(std::string(240, 'x') + " END");
        report.addline(std::string_view("#"));
        form.viewpage = 1;
        ui::frmDisplay_Show(form, report);
    });
    QApplication::processEvents();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(client->width(), t.to_pixels(11355)) << "the client area keeps its width";
    QImage start = client->grab().toImage();
    QWidget* exit = button("Exit");
    QRect exit_place = exit->geometry();
    bar->setValue(bar->maximum());
    QImage end = client->grab().toImage();
    EXPECT_NE(start, end);
    EXPECT_EQ(exit->geometry(), exit_place);
    // Scrolled to its end, the line ends inside the window with a margin.
    int rightmost_ink = -1;
    for (int x = 0; x < end.width(); ++x)
        for (int y = 0; y < t.to_pixels(1000); ++y)
            if (qGray(end.pixel(x, y)) < 96) rightmost_ink = x;
    EXPECT_GT(rightmost_ink, end.width() - 40);
    EXPECT_LT(rightmost_ink, end.width() - 2);
}

}  // namespace

/*
 * Exercises the services that the Qt host offers a program: printing into a PDF that is read back,
 * message and file dialogs, ending, window state, starting other programs, the clock and random
 * numbers. The fixture gives each test its own temporary folder, front end and host, while the
 * QApplication is shared. A call that opens a modal dialog blocks until the dialog closes, so the
 * tests first queue a zero-delay timer that finds the dialog, inspects it and answers. Forms are
 * added to the front end first and then shown or changed inside its dispatch.
 */
#include "qt/qt_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "pdf_text.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/printer.h"
#include "qt/form_window.h"
#include "qt/frontend.h"
#include "qt_app.h"
#include "support/temp_dir.h"

namespace {

// A file that cannot be opened gives an empty array, which a caller sees as a PDF without pages.
QByteArray read_all(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Members are built in the order they are declared, and that order matters: pdf needs dir, and
// host needs frontend. The constructor body runs after all of them, so both host and pdf are ready
// when printing is sent to the file.
class QtHostTest : public ::testing::Test {
protected:
    QtHostTest() { host.print_to_pdf(pdf); }

    QApplication& app = qttest::app();  // before any window
    testsupport::TempDir dir;
    std::string pdf = dir.folder() + "report.pdf";
    qtfront::Frontend frontend;
    qtfront::QtHost host{frontend};
};

TEST_F(QtHostTest, APrintedPageOfTextLandsInAPdfFile) {
    platform::Printer printer;
    printer.font = platform::Font{"Courier New", 8};
    printer.current_y = 0.07 * printer.height();
    printer.print("     National Emissions of Mercury          page 1");
    // The single byte B5 is the micro sign in Latin-1. The escape ends there because g is not a
    // hexadecimal digit.
    printer.print("     ppm \xB5g");
    ASSERT_FALSE(host.print(printer.end_doc()));
    QByteArray bytes = read_all(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    qttest::PdfSummary summary = qttest::summarise_pdf(bytes);
    EXPECT_EQ(summary.pages, 1);
    EXPECT_EQ(summary.media_boxes, QList<QString>{"612 792"});
    // The reader adds a line break per content stream, not per printed line, so the two lines run
    // together here.
    EXPECT_EQ(summary.text, QString::fromUtf8("     National Emissions of Mercury          page 1     ppm \u00B5g\n"));
}

TEST_F(QtHostTest, PagesKeepTheirOrientation) {
    platform::Printer printer;
    printer.print("upright");
    printer.new_page();
    // Set after new_page(), so it applies to the second page and the first stays upright.
    printer.orientation = platform::vbPRORLandscape;
    printer.print("wide");
    ASSERT_FALSE(host.print(printer.end_doc()));
    qttest::PdfSummary summary = qttest::summarise_pdf(read_all(pdf));
    EXPECT_EQ(summary.pages, 2);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(summary.media_boxes, (QList<QString>{"612 792", "792 612"}));
}

TEST_F(QtHostTest, AMessageBoxWithoutTitleIsTitledQuentarAndAnswersItsButton) {
    // Copied out of the box, which may be gone by the time msgbox returns.
    QString title;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        // With OK and Cancel shown, the second button is Cancel, so vbDefaultButton2 must make
        // that one the default.
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Cancel));
        box->button(QMessageBox::Cancel)->click();
    });
    platform::MsgBoxResult answer =
        host.msgbox("This will end your work session!\n Have you saved your work?",
                    platform::vbOKCancel | platform::vbQuestion | platform::vbDefaultButton2);
    EXPECT_EQ(answer, platform::vbCancel);
    EXPECT_EQ(title, "Quentar");
    EXPECT_EQ(text, "This will end your work session!\n Have you saved your work?");

    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(host.msgbox("Unlock?", platform::vbYesNo, "Unlock current controls?"), platform::vbNo);
}

// A folder whose name is not plain ASCII: the path that comes back is the
// one the file system knows, and the dialog starts in it.
TEST_F(QtHostTest, AFileDialogGivesAPathTheFileSystemFinds) {
    // The literal is split because a hexadecimal escape takes every hex digit that follows: the e
    // of "es" would be read as part of \xA9.
    const std::string folder = dir.folder() +
                               "donn\xC3\xA9"
                               "es/";  // "données" in the file system's UTF-8
    std::filesystem::create_directory(folder);
    std::ofstream(folder + "partIIExport.txt") << "x";
    // The last character is cut off because absolutePath() gives a folder without a trailing
    // slash.
    const QString expected = QString::fromUtf8(folder.c_str()).chopped(1);
    QString started_in;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        started_in = dialog->directory().absolutePath();
        // Elsewhere the pick would fail with a message box of its own.
        if (started_in != expected) return dialog->reject();
        dialog->selectFile(dialog->directory().absoluteFilePath("partIIExport.txt"));
        // QFileDialog declares accept() protected; the call through QDialog, where it is public,
        // still reaches the override.
        static_cast<QDialog*>(dialog)->accept();
    });
    platform::FileDialogRequest request;
    request.filter = "Data set files (*.txt) ";
    request.file_name = "*.txt";
    request.filter_index = 2;
    request.init_dir = folder;
    std::optional<std::string> picked = host.open_file(request);
    EXPECT_EQ(started_in.toStdString(), expected.toStdString());
    ASSERT_TRUE(picked);
    EXPECT_EQ(*picked, folder + "partIIExport.txt");
    EXPECT_TRUE(std::filesystem::exists(*picked));
}

TEST_F(QtHostTest, EndBeforeTheEventLoopReturnsAtOnce) {
    int ran = 0;
    // Quitting a Qt event loop that has not started has no effect, so the host must remember the
    // end by itself. Without that, run would wait here, as this test has no watchdog.
    int code = frontend.run([&] {
        ++ran;
        host.end();
    });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(host.ended());
}

// A handler that sets the pointer or keeps a form on top sees it at once on
// a shown window; a hidden window gets both when its form shows it.
TEST_F(QtHostTest, ThePointerAndOnTopReachTheWindowNowOrWhenItShows) {
    platform::Form shown("Form1");
    platform::Form hidden("Form2");
    // Both forms take the same steps; the second is only loaded at first, so its window is still
    // hidden when the pointer and on-top state are set.
    for (auto [form, shown_first] : {std::pair{&shown, true}, std::pair{&hidden, false}}) {
        SCOPED_TRACE(form->name());
        frontend.add(*form);
        qtfront::FormWindow* window = frontend.window(*form);
        frontend.dispatch([&] {
            if (shown_first)
                form->show();
            else
                form->load();
        });
        frontend.dispatch([&] {
            host.set_mouse_pointer(*form, platform::vbHourglass);
            host.keep_on_top(*form);
            if (shown_first) {
                // Checked inside the handler, so a change put off until dispatch returns would
                // fail.
                EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
                EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            }
            form->show();
        });
        // Qt hides a widget when its window flags change, so the window must prove to be visible
        // again after show().
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        frontend.dispatch([&] { form->unload(platform::vbFormCode); });
    }
}

TEST_F(QtHostTest, PrintingAFormImagePutsItsTextOnAPageOfThePdf) {
    class Tiny : public platform::Form {
    public:
        // The Form base is complete before this member is built, so the label can be handed its
        // form here.
        platform::Label Label17{*this, "Label17"};
        Tiny() : Form("Form1") {}

    protected:
        void design() override {
            width = 6000;
            height = 2000;
            Label17.caption = "Existing Plant evaluation SHORT FORM ";
            Label17.width = 5800;
            Label17.height = 300;
        }
    } form;
    frontend.add(form);
    frontend.dispatch([&] { form.show(); });
    platform::Printer printer;
    // Centres the form on the page, so it must follow show(), once design() has set the width to
    // 6000. On a page 12240 wide the margin would be 3120.
    printer.scale_left = (printer.width() - form.width) / 2;
    ASSERT_FALSE(host.print_form(form, printer));
    qttest::PdfSummary summary = qttest::summarise_pdf(read_all(pdf));
    EXPECT_EQ(summary.pages, 1);
    // The captions are drawn as text, not as a picture of the window.
    EXPECT_TRUE(summary.text.contains("Existing Plant evaluation SHORT FORM")) << summary.text.toStdString();
}

TEST_F(QtHostTest, OutsideProgramsStartWithoutAShell) {
    EXPECT_FALSE(host.start_program("/nonexistent/acrord32.exe", {"c:\\quentar\\quentar.pdf"}));
    // The program ignores its arguments, so success shows that it started with blanks, a semicolon
    // and a dollar sign among them, not how they arrived.
    EXPECT_TRUE(host.start_program("/bin/true", {"a b; c", "$HOME"}));
    // A shell would run this line; without one no program has that name.
    EXPECT_FALSE(host.start_program("/bin/true; /bin/true", {}));
}

TEST_F(QtHostTest, TheClockAndTheRandomNumbers) {
    platform::DateTime t = host.now();
    EXPECT_GE(t.year, 2000);
    EXPECT_GE(t.month, 1);
    EXPECT_LE(t.month, 12);
    host.randomize();
    float r = host.rnd();
    // The range is half open: 0 may come up, 1 may not.
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
}

}  // namespace

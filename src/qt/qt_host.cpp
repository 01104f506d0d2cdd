#include "qt/qt_host.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/form.h"
#include "qt/appearance.h"
#include "qt/drawing_surface.h"
#include "qt/encoding.h"
#include "qt/file_filter.h"
#include "qt/form_window.h"
#include "qt/frontend.h"
#include "qt/print_setup_dialog.h"

namespace qtfront {
namespace {

QMessageBox::StandardButton standard_button(platform::MsgBoxResult answer) {
    switch (answer) {
        case platform::vbCancel: return QMessageBox::Cancel;
        case platform::vbAbort: return QMessageBox::Abort;
        case platform::vbRetry: return QMessageBox::Retry;
        case platform::vbIgnore: return QMessageBox::Ignore;
        case platform::vbYes: return QMessageBox::Yes;
        case platform::vbNo: return QMessageBox::No;
        default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon icon_of(int icon) {
    switch (icon) {
        case platform::vbCritical: return QMessageBox::Critical;
        case platform::vbQuestion: return QMessageBox::Question;
        case platform::vbExclamation: return QMessageBox::Warning;
        case platform::vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QPageLayout::Orientation orientation_of(int orientation) {
    return orientation == platform::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

platform::PrintError printer_error() { return platform::PrintError{"printer error"}; }

// The width between the printer's margins in the orientation, in twips.
double printable_width(const QPrinter& printer, int orientation) {
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(orientation_of(orientation));
    return layout.paintRect(QPageLayout::Point).width() * 20;
}

// A report line wider than the paper is printed condensed, never cut: the
// pages of one orientation are narrowed by one factor, so that the widest
// text of the document fits between the margins and its pages share one
// type. Heights stay as laid out, so every page holds the lines it was given
// and columns of fixed-pitch text stay aligned. The factor of each
// orientation, 1 where everything fits.
std::map<int, double> condensing(const platform::PrintDocument& document, QPrinter& printer) {
    std::map<int, double> widest;
    for (const platform::PrintedPage& page : document.pages)
        widest[page.orientation] = std::max(widest[page.orientation], text_right_edge(page.drawing, &printer));
    std::map<int, double> factor;
    for (const auto& [orientation, width] : widest) {
        const double room = printable_width(printer, orientation);
        factor[orientation] = width > room && room > 0 ? room / width : 1.0;
    }
    return factor;
}

}  // namespace

QtHost::QtHost(Frontend& frontend) : frontend_(frontend) {}

QtHost::~QtHost() = default;

platform::MsgBoxResult QtHost::show_message_box(const platform::MessageBoxRequest& request) {
    frontend_.refresh_all();
    QMessageBox box(frontend_.active_window());
    box.setWindowTitle(to_unicode(request.title));
    box.setText(to_display(request.prompt).replace("\r\n", "\n"));
    box.setIcon(icon_of(request.icon()));
    std::vector<platform::MsgBoxResult> answers = request.buttons();
    for (platform::MsgBoxResult answer : answers) box.addButton(standard_button(answer));
    box.setDefaultButton(standard_button(request.default_answer()));
    box.exec();
    QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (platform::MsgBoxResult answer : answers)
        if (standard_button(answer) == pressed) return answer;
    // Closed without a button: the Cancel of the set, else its last button.
    for (platform::MsgBoxResult answer : answers)
        if (answer == platform::vbCancel) return answer;
    return answers.back();
}

std::optional<std::string> QtHost::file_dialog(const platform::FileDialogRequest& request, bool save) {
    frontend_.refresh_all();
    QString folder = from_path(request.init_dir);
    QFileDialog dialog(frontend_.active_window(), to_unicode(request.title), folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // No overwrite question unless the caller asks for one (OFN_OVERWRITEPROMPT).
    if ((request.flags & 0x2) == 0) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters = name_filters(request.filter);
    dialog.setNameFilters(filters);
    int index = request.filter_index;
    dialog.selectNameFilter(filters[index >= 1 && index <= filters.size() ? index - 1 : 0]);
    if (!request.default_ext.empty()) {
        QString suffix = to_unicode(request.default_ext);
        dialog.setDefaultSuffix(suffix.startsWith('.') ? suffix.mid(1) : suffix);
    }
    QString name = from_path(request.file_name);
    if (!name.isEmpty() && !name.contains('*')) dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return to_path(dialog.selectedFiles().first());
}

std::optional<std::string> QtHost::open_file(const platform::FileDialogRequest& request) {
    return file_dialog(request, false);
}

std::optional<std::string> QtHost::save_file(const platform::FileDialogRequest& request) {
    return file_dialog(request, true);
}

std::optional<platform::Font> QtHost::choose_font(const platform::Font& current, int /*flags*/) {
    frontend_.refresh_all();
    // The dialog knows only the installed families: given a legacy face
    // ("Courier New") it would open on the desktop's default face, and OK
    // would take that. It opens on the family that draws the face instead.
    // Every installed font prints here, so the printer-fonts flag limits
    // nothing.
    QFont shown = to_qfont(current);
    const QString drawn = QFontInfo(shown).family();
    shown.setFamilies({drawn});
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, shown, frontend_.active_window());
    if (!ok) return std::nullopt;
    platform::Font font = from_qfont(chosen);
    // The family and size shown, left as they were, keep the face's own name
    // and the size the dialog rounded for its list.
    if (chosen.family() == drawn) font.name = current.name;
    if (chosen.pointSizeF() == shown.pointSize()) font.size = current.size;
    return font;
}

QPrinter& QtHost::system_printer() {
    if (!system_printer_) system_printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *system_printer_;
}

QPrinter& QtHost::printer() {
    if (!pdf_file_) return system_printer();
    if (!pdf_printer_) {
        pdf_printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdf_printer_->setOutputFormat(QPrinter::PdfFormat);
        pdf_printer_->setPageSize(QPageSize(QPageSize::Letter));
    }
    pdf_printer_->setOutputFileName(from_path(*pdf_file_));
    return *pdf_printer_;
}

std::optional<platform::PrinterSettings> QtHost::printer_setup(const platform::PrinterSettings& current) {
    frontend_.refresh_all();
    QPrinter& system = system_printer();
    PrintSetupDialog dialog(QPrinterInfo::availablePrinterNames(), system.printerName(), current,
                            frontend_.active_window());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (!dialog.printer().isEmpty()) system.setPrinterName(dialog.printer());
    return dialog.settings();
}

QPrinter* QtHost::job_printer(int orientation, int copies) {
    QPrinter& p = printer();
    p.setCopyCount(copies);
    p.setPageOrientation(orientation_of(orientation));
    if (pdf_file_) return &p;
    frontend_.refresh_all();
    QPrintDialog dialog(&p, frontend_.active_window());
    // The document is laid out already: it prints whole, as it stands.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    p.setPageOrientation(orientation_of(orientation));
    return &p;
}

platform::PrintStatus QtHost::print(const platform::PrintDocument& document) {
    if (document.pages.empty()) return std::nullopt;
    QPrinter* chosen = job_printer(document.pages.front().orientation, document.copies);
    if (chosen == nullptr) return platform::PrintError{"cancelled", true};
    QPrinter& p = *chosen;
    const std::map<int, double> narrowing = condensing(document, p);
    QPainter painter;
    if (!painter.begin(&p)) return printer_error();
    QPalette palette = QApplication::palette();
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        const platform::PrintedPage& page = document.pages[i];
        if (i > 0) {
            p.setPageOrientation(orientation_of(page.orientation));
            if (!p.newPage()) {
                painter.end();
                return printer_error();
            }
        }
        painter.save();
        double scale = p.resolution() / 1440.0;
        painter.scale(scale * narrowing.at(page.orientation), scale);
        paint_display_list(painter, page.drawing, palette);
        painter.restore();
    }
    if (!painter.end() || p.printerState() == QPrinter::Error) return printer_error();
    return std::nullopt;
}

platform::PrintStatus QtHost::print_form(const platform::Form& form, const platform::Printer& printer_model) {
    FormWindow* window = frontend_.window(form);
    if (window == nullptr) return printer_error();
    frontend_.refresh(form);
    // The window's drawing is recorded as drawing commands and played onto
    // the page, so that its captions reach the printer (and a PDF) as text.
    // Rendering the widgets straight onto a printer would go through a
    // pixmap, which holds no text.
    QPicture image;
    window->client()->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QPrinter* chosen = job_printer(printer_model.orientation, printer_model.copies);
    if (chosen == nullptr) return platform::PrintError{"cancelled", true};
    QPrinter& p = *chosen;
    QPainter painter;
    if (!painter.begin(&p)) return printer_error();
    // A picture is played at the resolution of the device it lands on, so
    // each pixel of the window takes as much of the page as on the screen.
    painter.translate(printer_model.scale_left * p.resolution() / 1440.0, 0);
    painter.drawPicture(0, 0, image);
    if (!painter.end() || p.printerState() == QPrinter::Error) return printer_error();
    return std::nullopt;
}

platform::DateTime QtHost::now() {
    QDateTime t = QDateTime::currentDateTime();
    return platform::DateTime{t.date().year(), t.date().month(),  t.date().day(),
                              t.time().hour(), t.time().minute(), t.time().second()};
}

void QtHost::randomize() {
    // Seeding takes the high word of the number, so seconds since midnight
    // would change the seed only every 1/32 s. The microseconds of the clock,
    // taken below 2^20 so that every one of them reaches that word, give two
    // runs a moment apart different streams.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    random_.randomize(static_cast<double>(micro % (1 << 20)));
}

void QtHost::do_events() {
    frontend_.refresh_all();
    frontend_.process_events();
}

bool QtHost::start_program(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& a : arguments) args << from_path(a);
    return QProcess::startDetached(from_path(program), args);
}

void QtHost::keep_on_top(platform::Form& form) {
    form.topmost = true;
    frontend_.refresh_if_shown(form);
}

void QtHost::set_mouse_pointer(platform::Form& form, int pointer) {
    form.mouse_pointer = pointer;
    frontend_.refresh_if_shown(form);
}

void QtHost::end() { frontend_.quit(); }

bool QtHost::ended() const { return frontend_.ended(); }

}  // namespace qtfront

#include "qt/frontend.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <exception>

#include "platform/processor.h"
#include "qt/encoding.h"
#include "qt/font_configuration.h"
#include "qt/form_window.h"

namespace qtfront {
namespace {

double screen_dpi() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96;
}

}  // namespace

// The program ends through End only, as the legacy program does: hiding or
// closing its last window does not end it.
// The font database may be asked from any thread, and its first question
// reads the font configuration and lists every font, the longest step of
// start-up before the first window can paint its text: a thread asks it
// while the windows are made, once the reading of the configuration that
// the program may have started before the toolkit is done.
// Before that it loads the image format plugins, which may also be loaded
// from any thread: each window's menu bar reads an icon as it is made, and
// the first such read loads every plugin to ask which can read it, which
// would otherwise hold up the first window.
Frontend::Frontend() : twips_(screen_dpi()) {
    QApplication::setQuitOnLastWindowClosed(false);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        font_set_ = std::jthread([starter = platform::current_processor()] {
            platform::avoid_processor(starter);
            QImageReader::supportedImageFormats();
            wait_for_font_configuration();
            QFontDatabase::families();
        });
}

Frontend::~Frontend() = default;

void Frontend::add(platform::Form& form) { windows_.push_back(std::make_unique<FormWindow>(form, *this)); }

FormWindow* Frontend::window(const platform::Form& form) const {
    for (const auto& w : windows_)
        if (&w->form() == &form) return w.get();
    return nullptr;
}

FormWindow* Frontend::active_window() const {
    FormWindow* first_visible = nullptr;
    for (const auto& w : windows_) {
        if (w->isActiveWindow()) return w.get();
        if (first_visible == nullptr && w->isVisible()) first_visible = w.get();
    }
    return first_visible;
}

void Frontend::dispatch(const std::function<void()>& event) {
    try {
        event();
    } catch (const std::exception& e) {
        QMessageBox::critical(active_window(), "Quentar", to_unicode(e.what()));
    }
    refresh_all();
}

void Frontend::refresh_all() {
    if (refreshing_) {
        stale_ = true;
        return;
    }
    refreshing_ = true;
    do {
        stale_ = false;
        for (const auto& w : windows_) {
            if (ended_)
                w->hide();
            else
                w->refresh_if_shown();
        }
    } while (stale_);
    refreshing_ = false;
}

void Frontend::refresh(const platform::Form& form) {
    if (FormWindow* w = window(form); w != nullptr && !refreshing_) w->refresh();
}

void Frontend::refresh_if_shown(const platform::Form& form) {
    if (FormWindow* w = window(form); w != nullptr && !refreshing_) w->refresh_if_shown();
}

// The first paint draws the first text, and the font database would read
// the font configuration itself if the program's own reading were not done
// yet, a second time and as long again: it waits for that reading instead.
void Frontend::process_events() {
    wait_for_font_configuration();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int Frontend::run(const std::function<void()>& start_procedure) {
    dispatch(start_procedure);
    if (ended_) return 0;
    wait_for_font_configuration();
    return QApplication::exec();
}

void Frontend::quit() {
    ended_ = true;
    for (const auto& w : windows_) w->hide();
    QCoreApplication::exit(0);
}

}  // namespace qtfront

#pragma once
// The one QApplication of the Qt tests, made on first use and never
// destroyed: tearing it down among the other statics at exit crashes in
// the input device that the test clicks and keys make.
// The tests run with QT_QPA_PLATFORM=offscreen.

#include <QApplication>

namespace qttest {

inline QApplication& app() {
    static int argc = 1;
    static char name[] = "quentar_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace qttest

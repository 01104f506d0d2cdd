#pragma once
// The one QApplication of the Qt tests, made on first use; the tests run
// with QT_QPA_PLATFORM=offscreen.

#include <QApplication>

namespace qttest {

inline QApplication& app() {
    static int argc = 1;
    static char name[] = "quentar_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

}  // namespace qttest

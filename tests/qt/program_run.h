#pragma once
// Runs the real program in a Qt test: once its main window shows, the check
// runs one time and the program ends; a watchdog ends a program whose main
// window never shows.

#include <QTimer>
#include <functional>

#include "quentar_app.h"

namespace qttest {

// Runs the program's event loop; true when the check ran. The program's exit
// status goes to *status when given.
inline bool run_until_shown(app::QuentarApp& quentar, const std::function<void()>& check, int watchdog_ms,
                            int* status = nullptr) {
    bool checked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!quentar.program().frmplants.visible()) return;
        poll.stop();
        check();
        checked = true;
        quentar.host().end();
    });
    poll.start(10);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { quentar.host().end(); });
    watchdog.start(watchdog_ms);
    const int exit_status = quentar.run();
    if (status != nullptr) *status = exit_status;
    return checked;
}

}  // namespace qttest

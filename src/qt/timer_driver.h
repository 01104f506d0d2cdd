#pragma once
// Runs a timer model on a QTimer: the QTimer runs while the model does and
// starts again whenever the model restarts its count.

#include <QTimer>

#include "platform/timer_control.h"

namespace qtfront {

class FormWindow;

class TimerDriver {
public:
    TimerDriver(platform::TimerControl& model, FormWindow& window, QObject* parent);
    void refresh();

private:
    platform::TimerControl& model_;
    QTimer* timer_;
    int applied_generation_ = -1;
};

}  // namespace qtfront

/*
 * Passes each timeout of a QTimer to the model's tick() through the front end's dispatch, while
 * refresh() starts, restarts or stops the QTimer to match the model.
 */
#include "qt/timer_driver.h"

#include "qt/form_window.h"
#include "qt/frontend.h"

namespace qtfront {

TimerDriver::TimerDriver(platform::TimerControl& model, FormWindow& window, QObject* parent)
    : model_(model), timer_(new QTimer(parent)) {
    QObject::connect(timer_, &QTimer::timeout, timer_,
                     [this, &window] { window.frontend().dispatch([this] { model_.tick(); }); });
}

void TimerDriver::refresh() {
    if (!model_.running()) {
        timer_->stop();
        return;
    }
    // start() on an active timer begins the wait again, so refreshes within one generation must
    // not reach it.
    if (timer_->isActive() && applied_generation_ == model_.generation()) return;
    applied_generation_ = model_.generation();
    timer_->start(model_.interval());
}

}  // namespace qtfront

/*
 * Counts the milliseconds handed to it and raises Timer per interval; the setters and reset() go
 * through restart(), whose generation count tells advance() that a handler interfered.
 */
#include "platform/timer_control.h"

#include "platform/form.h"

namespace platform {

TimerControl::TimerControl(Form& form, std::string name, int index)
    : Component(form, ControlKind::timer, std::move(name), index) {
    TimerControl::reset();
}

void TimerControl::restart() {
    ++generation_;
    elapsed_ = 0;
}

void TimerControl::set_enabled(bool on) {
    use_form();
    enabled_ = on;
    restart();
}

void TimerControl::set_interval(int milliseconds) {
    use_form();
    interval_ = milliseconds < 0 ? 0 : milliseconds;
    restart();
}

bool TimerControl::running() const { return enabled_ && interval_ > 0 && form().loaded(); }

void TimerControl::tick() {
    if (running() && events_on()) raise(Timer);
}

void TimerControl::advance(int milliseconds) {
    if (!running()) return;
    elapsed_ += milliseconds;
    // With an interval of 100, advance(250) from zero raises Timer twice and leaves 50 in elapsed_
    // for the next call.
    while (running() && elapsed_ >= interval_) {
        elapsed_ -= interval_;
        int before = generation_;
        tick();
        if (generation_ != before) return;  // the handler restarted the count
    }
}

void TimerControl::reset() {
    enabled_ = true;
    interval_ = 0;
    restart();
}

}  // namespace platform

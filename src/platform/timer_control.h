#pragma once
// A timer: while it is enabled with an interval above 0 on a loaded form, it
// raises Timer each time the interval has passed. Setting Enabled or Interval
// starts the count again, so disabling and enabling a timer restarts it. The
// front end counts real time; tests and headless tools call advance().

#include <functional>
#include <string>

#include "platform/control.h"

namespace platform {

class TimerControl : public Component {
public:
    TimerControl(Form& form, std::string name, int index = -1);

    std::function<void()> Timer;

    [[nodiscard]] bool enabled() const { return enabled_; }
    [[nodiscard]] int interval() const { return interval_; }
    // Both load the form when needed and restart the count.
    void set_enabled(bool on);
    void set_interval(int milliseconds);
    // True while the timer raises Timer.
    [[nodiscard]] bool running() const;
    // Grows with every restart, so a front end restarts its own timer.
    [[nodiscard]] int generation() const { return generation_; }

    // Raises Timer once, if the timer is running (a front end's tick).
    void tick();
    // Lets the time pass: raises Timer once for every whole interval since
    // the last restart, and stops early when a handler stops the timer or
    // restarts it.
    void advance(int milliseconds);

    void reset() override;

private:
    void restart();

    bool enabled_ = true;
    int interval_ = 0;
    int generation_ = 0;
    int elapsed_ = 0;
};

}  // namespace platform

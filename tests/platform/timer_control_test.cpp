/*
 * Checks when a form's timer ticks, in simulated time that the tests move on with advance. Each
 * test has the host watch the form first; ticks then need both a loaded form and an enabled timer.
 */
#include "platform/timer_control.h"

#include <gtest/gtest.h>

#include "platform/scripted_host.h"
#include "sample_form.h"

namespace {

using platformtest::SampleForm;

TEST(TimerControl, TicksOnceForEveryIntervalWhileEnabledOnALoadedForm) {
    SampleForm f;
    platform::ScriptedHost host;
    host.watch(f);
    int ticks = 0;
    f.Timer1.Timer = [&] { ++ticks; };
    host.advance(5000);  // not loaded: no tick
    f.load();            // the design leaves it disabled
    host.advance(5000);
    EXPECT_EQ(ticks, 0);
    f.Timer1.set_enabled(true);
    host.advance(999);
    EXPECT_EQ(ticks, 0);
    // 999 + 2001 = 3000 ms since enabling, which makes three intervals of 1000 ms.
    host.advance(2001);
    EXPECT_EQ(ticks, 3);
    ASSERT_TRUE(f.unload());
    host.advance(5000);
    EXPECT_EQ(ticks, 3);
}

TEST(TimerControl, DisablingAndEnablingRestartsTheCount) {
    SampleForm f;
    platform::ScriptedHost host;
    host.watch(f);
    int ticks = 0;
    f.Timer1.Timer = [&] { ++ticks; };
    f.load();
    f.Timer1.set_interval(10000);
    f.Timer1.set_enabled(true);
    host.advance(8000);
    // Had the count run on, the 16000 ms in all would have passed the 10000 ms interval;
    // restarted, it stands at 8000.
    f.Timer1.set_enabled(false);
    f.Timer1.set_enabled(true);
    host.advance(8000);
    EXPECT_EQ(ticks, 0);
    host.advance(2000);
    EXPECT_EQ(ticks, 1);
}

TEST(TimerControl, AHandlerThatStopsTheTimerEndsTheTicks) {
    SampleForm f;
    platform::ScriptedHost host;
    host.watch(f);
    int ticks = 0;
    f.Timer1.Timer = [&] {
        ++ticks;
        f.Timer1.set_enabled(false);
    };
    f.load();
    f.Timer1.set_enabled(true);
    // Time enough for several ticks, so a count of one shows that the handler's own stop took
    // effect.
    host.advance(10000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(f.Timer1.running());
}

}  // namespace

#include "platform/processor.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace {

// A thread that avoids the processor it runs on moves off it at once, and
// keeps every other one; with one processor to use it stays where it is.
TEST(Processor, AvoidingTheCurrentProcessorMovesOffIt) {
    std::jthread helper([] {
        int here = platform::current_processor();
        ASSERT_GE(here, 0);
        cpu_set_t before;
        ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
        platform::avoid_processor(here);
        platform::avoid_processor(-1);
        cpu_set_t after;
        ASSERT_EQ(::sched_getaffinity(0, sizeof after, &after), 0);
        if (CPU_COUNT(&before) < 2) {
            EXPECT_TRUE(CPU_EQUAL(&before, &after));
            return;
        }
        EXPECT_NE(platform::current_processor(), here);
        EXPECT_FALSE(CPU_ISSET(here, &after));
        EXPECT_EQ(CPU_COUNT(&after), CPU_COUNT(&before) - 1);
    });
}

}  // namespace

/*
 * Asks the Linux scheduler for the calling thread's processor and narrows that thread's affinity
 * mask; on other systems the queries give -1 and nothing changes.
 */
#include "platform/processor.h"

#include <sched.h>

namespace platform {

int current_processor() {
#if defined(__linux__)
    return ::sched_getcpu();
#else
    return -1;
#endif
}

void avoid_processor(int processor) {
#if defined(__linux__)
    // The mask holds CPU_SETSIZE bits, so a number outside it must not reach the CPU_ macros.
    if (processor < 0 || processor >= CPU_SETSIZE) return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    // Clearing the only bit would leave an empty mask, which the kernel refuses.
    if (!CPU_ISSET(processor, &allowed) || CPU_COUNT(&allowed) < 2) return;
    CPU_CLR(processor, &allowed);
    (void)::sched_setaffinity(0, sizeof allowed, &allowed);
#else
    (void)processor;
#endif
}

}  // namespace platform

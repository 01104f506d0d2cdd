/*
 * Runs a check in a child that first gives up three capabilities.
 */
#include "support/unprivileged.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/child_process.h"

namespace testsupport {

namespace {

bool drop_file_override_capabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
        // Cleared from the permitted set too, so that the child cannot raise them again.
        data[cap / 32].permitted &= ~(1u << (cap % 32));
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

bool run_unprivileged(const std::function<bool()>& check) {
    // When the drop fails, the check is skipped and the result is false.
    return run_in_child([&] { return drop_file_override_capabilities() && check(); });
}

}  // namespace testsupport

/*
 * Forks, runs the check in the child and turns its exit status into a bool; a failed fork or a
 * child killed by a signal counts as failure.
 */
#include "support/child_process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace testsupport {

bool run_in_child(const std::function<bool()>& check) {
    pid_t pid = ::fork();
    if (pid < 0) return false;
    // _exit skips the exit handlers and stream buffers copied from the parent.
    if (pid == 0) ::_exit(check() ? 0 : 1);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool run_with_file_size_limit(std::size_t max_bytes, const std::function<bool()>& check) {
    return run_in_child([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(max_bytes), static_cast<rlim_t>(max_bytes)};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && check();
    });
}

}  // namespace testsupport

#pragma once
// Runs a check in a child process that cannot override file permissions, so
// a permission test means the same for root as for any user.

#include <functional>

namespace testsupport {

// Forks; in the child drops the capabilities that let root ignore file
// modes, then runs `check` and exits with 0 when it returns true. Returns
// whether the child succeeded.
[[nodiscard]] bool run_unprivileged(const std::function<bool()>& check);

}  // namespace testsupport

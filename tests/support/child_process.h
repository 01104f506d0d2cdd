#pragma once
// Runs a check in a forked child process, for a check that changes what
// the whole process may do (its limits, its rights) or that must not touch
// the test runner's own state.

#include <cstddef>
#include <functional>

namespace testsupport {

// Forks and runs `check` in the child, which exits with 0 when it returns
// true. Returns whether the child succeeded. GoogleTest failures inside the
// child are printed there; let `check` return !HasFailure() to pass them on.
[[nodiscard]] bool run_in_child(const std::function<bool()>& check);

// As run_in_child, with the child's files limited to `max_bytes`: a write
// past the limit fails with EFBIG instead of raising SIGXFSZ.
[[nodiscard]] bool run_with_file_size_limit(std::size_t max_bytes, const std::function<bool()>& check);

}  // namespace testsupport

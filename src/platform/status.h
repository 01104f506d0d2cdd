#pragma once
// The outcome of an operation that either succeeds or fails with an error:
// empty for success, the error otherwise. The type is [[nodiscard]], so that
// every function returning it, and every override of such a function, warns
// when a caller drops a failure.

#include <optional>
#include <utility>

namespace platform {

template <class Error>
class [[nodiscard]] Status {
public:
    // Success.
    Status() = default;
    Status(std::nullopt_t) {}  // NOLINT: success written as std::nullopt
    // Failure with the error.
    Status(Error error) : error_(std::move(error)) {}  // NOLINT: a failure is returned as its error

    // True when the operation failed.
    [[nodiscard]] explicit operator bool() const { return error_.has_value(); }
    [[nodiscard]] bool has_value() const { return error_.has_value(); }

    // The error; only for a failure.
    [[nodiscard]] const Error& operator*() const { return *error_; }
    [[nodiscard]] const Error* operator->() const { return &*error_; }

    // Equal to std::nullopt on success.
    friend bool operator==(const Status& status, std::nullopt_t) { return !status.error_; }

private:
    std::optional<Error> error_;
};

}  // namespace platform

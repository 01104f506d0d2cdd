#pragma once
// Giving memory its pages before it is first written.

#include <chrono>
#include <cstddef>
#include <span>
#include <stop_token>

namespace platform {

// Gives each page that `bytes` reaches the memory its first write would
// take, without changing a byte, so that a later first write does not stop
// for the page. It asks the system one page at a time, so that another
// thread of the program that maps or unmaps memory meanwhile is never held
// up for long; it ends early once `stop` is requested. Where the system
// cannot do this, nothing happens.
void populate_pages(std::span<const std::byte> bytes, std::stop_token stop = {});

// Follows the heap while it grows, giving each growth its pages as
// populate_pages does, often before the program first writes them: every
// `interval` it looks where the heap ends. It ends once `stop` is requested
// or the heap has not grown for `quiet`. It changes no byte and no setting
// of the allocator. Where the system cannot do this, it ends at once.
void populate_heap_growth(std::chrono::microseconds interval, std::chrono::milliseconds quiet,
                          std::stop_token stop = {});

}  // namespace platform

#include "platform/memory_pages.h"

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <thread>

namespace platform {

void populate_pages(std::span<const std::byte> bytes, std::stop_token stop) {
#ifdef MADV_POPULATE_WRITE
    if (bytes.empty()) return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (page == 0 || (page & (page - 1)) != 0) return;
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(bytes.data()) & ~(page - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size();
    for (; at < end && !stop.stop_requested(); at += page) {
        // Only an interrupted call is tried again: a system that does not
        // know the request, or memory that is no longer there, ends it.
        while (::madvise(reinterpret_cast<void*>(at), page, MADV_POPULATE_WRITE) != 0)
            if (errno != EINTR) return;
    }
#else
    (void)bytes;
    (void)stop;
#endif
}

// The heap's end is asked of the system itself: a break of 0 moves nothing
// and returns where the break is, which any thread may ask at any time. A
// growth is only given its pages, never written, so the allocator may hand
// them out meanwhile; a heap that shrinks meanwhile ends populate_pages
// early, which is all it does.
void populate_heap_growth(std::chrono::microseconds interval, std::chrono::milliseconds quiet, std::stop_token stop) {
#if defined(SYS_brk) && defined(MADV_POPULATE_WRITE)
    auto heap_end = [] { return static_cast<std::uintptr_t>(::syscall(SYS_brk, 0)); };
    std::uintptr_t seen = heap_end();
    if (seen == 0) return;
    auto last_growth = std::chrono::steady_clock::now();
    while (!stop.stop_requested() && std::chrono::steady_clock::now() - last_growth < quiet) {
        std::this_thread::sleep_for(interval);
        std::uintptr_t end = heap_end();
        if (end > seen) {
            populate_pages(std::span<const std::byte>(reinterpret_cast<const std::byte*>(seen), end - seen), stop);
            last_growth = std::chrono::steady_clock::now();
        }
        seen = end;
    }
#else
    (void)interval;
    (void)quiet;
    (void)stop;
#endif
}

}  // namespace platform

#include "platform/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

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

}  // namespace platform

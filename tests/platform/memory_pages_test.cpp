#include "platform/memory_pages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>
#include <stop_token>

namespace {

// Giving pages their memory keeps every byte: written ones, fresh zero ones,
// and those of a range that starts and ends inside a page.
TEST(MemoryPages, PopulatingChangesNoByte) {
    constexpr std::size_t size = 5 * 4096 + 123;
    std::unique_ptr<std::byte[]> written(new std::byte[size]);
    for (std::size_t i = 0; i < size; ++i) written[i] = static_cast<std::byte>(i * 7 + 1);
    platform::populate_pages(std::span<const std::byte>(written.get() + 17, size - 40));

    struct Free {
        void operator()(void* p) const { std::free(p); }
    };
    constexpr std::size_t fresh_size = std::size_t{4} << 20;  // large enough to come straight from the system
    std::unique_ptr<std::byte, Free> fresh(static_cast<std::byte*>(std::calloc(fresh_size, 1)));
    ASSERT_NE(fresh, nullptr);
    platform::populate_pages(std::span<const std::byte>(fresh.get(), fresh_size));

    std::stop_source stopped;
    stopped.request_stop();
    platform::populate_pages(std::span<const std::byte>(written.get(), size), stopped.get_token());
    platform::populate_pages({});

    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(written[i], static_cast<std::byte>(i * 7 + 1)) << i;
    for (std::size_t i = 0; i < fresh_size; ++i) ASSERT_EQ(fresh.get()[i], std::byte{0}) << i;
}

}  // namespace

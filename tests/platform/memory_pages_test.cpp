#include "platform/memory_pages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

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

// Following the heap while the program writes to its growth keeps every
// byte, and the follower ends by itself once the heap stops growing.
TEST(MemoryPages, FollowingTheHeapChangesNoByte) {
    std::jthread follower([](std::stop_token stop) {
        platform::populate_heap_growth(std::chrono::microseconds(10), std::chrono::milliseconds(50), stop);
    });
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
    constexpr std::size_t block = 1000;  // small enough to come from the heap
    for (std::size_t b = 0; b < 8000; ++b) {
        blocks.emplace_back(new unsigned char[block]);
        for (std::size_t i = 0; i < block; ++i) blocks.back()[i] = static_cast<unsigned char>(b * 31 + i);
    }
    follower.join();
    for (std::size_t b = 0; b < blocks.size(); ++b)
        for (std::size_t i = 0; i < block; ++i)
            ASSERT_EQ(blocks[b][i], static_cast<unsigned char>(b * 31 + i)) << b << " " << i;
}

}  // namespace

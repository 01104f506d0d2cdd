/*
 * Steps and reseeds a single 24-bit state.
 */
#include "platform/random_numbers.h"

#include <cstring>

namespace platform {

float RandomNumbers::rnd() {
    // Wrapping at 32 bits does no harm, since the mask keeps the low 24; 0x50000 steps to
    // 0xB49EC3, about 0.7055.
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
}

void RandomNumbers::randomize(double number) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    auto high = static_cast<std::uint32_t>(bits >> 32);
    std::uint32_t mixed = ((high ^ (high >> 16)) & 0xFFFFu) << 8;
    // The kept bytes carry over, so reseeding with the same number need not restart the sequence.
    state_ = (state_ & 0xFF0000FFu) | mixed;
}

}  // namespace platform

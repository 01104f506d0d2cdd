#pragma once
// The legacy pseudo-random numbers: Rnd steps a 24-bit linear congruential
// generator and Randomize mixes a number (the seconds since midnight, when
// the program seeds from the clock) into its state. The same seed always
// gives the same sequence.

#include <cstdint>

namespace platform {

class RandomNumbers {
public:
    // Rnd: the next number, 0 <= r < 1, a multiple of 2^-24.
    [[nodiscard]] float rnd();
    // Randomize number: keeps the lowest and highest byte of the state and
    // sets the two middle bytes from the number's high 32 bits.
    void randomize(double number);

    [[nodiscard]] std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 0x50000;  // the state before any Randomize
};

}  // namespace platform

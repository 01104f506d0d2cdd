/*
 * Instantiates the rounding template for the three legacy types; cint(40000) gives 32767 with
 * overflow set.
 */
#include "platform/convert.h"

namespace platform {

Checked<std::int16_t> cint(double f) { return convert_with_overflow_to<std::int16_t>(f); }
Checked<std::int32_t> clng(double f) { return convert_with_overflow_to<std::int32_t>(f); }
Checked<std::uint8_t> cbyte(double f) { return convert_with_overflow_to<std::uint8_t>(f); }

}  // namespace platform

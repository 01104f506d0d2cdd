#pragma once
// Number texts that several emissions reports share.

#include <cstdint>
#include <string>

#include "platform/strings.h"

namespace estimate {

// The pattern of a unit fuel's kg: "######.##" above 1 kg, "######.####"
// above 0.01 kg, else "#.##e+00" (so exactly 1 and exactly 0.01 take the
// next smaller form).
[[nodiscard]] inline const char* kg_pattern(double kg) {
    if (kg > 1) return "######.##";
    if (kg > 0.01) return "######.####";
    return "#.##e+00";
}

// The number text of a whole number, a blank before it when not negative.
[[nodiscard]] inline std::string number_text(int value) { return platform::str(static_cast<std::int32_t>(value)); }

}  // namespace estimate

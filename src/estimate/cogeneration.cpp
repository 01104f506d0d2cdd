#include "estimate/cogeneration.h"

#include "platform/strings.h"

namespace estimate {

bool is_cogeneration(std::string_view pfcode) {
    if (platform::instr(pfcode, "-") > 0) return false;
    return platform::val(pfcode) > 10001 || platform::instr(pfcode, "AESHI") > 0;
}

bool is_cogeneration_by_dash(std::string_view pfcode) { return platform::instr(pfcode, "-") == 0; }

}  // namespace estimate

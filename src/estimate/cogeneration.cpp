#include "estimate/cogeneration.h"

#include "platform/strings.h"

namespace estimate {

bool is_cogeneration(std::string_view pfcode) {
    if (platform::instr(pfcode, "-") > 0) return false;
    return platform::val(pfcode) > 10001 || platform::instr(pfcode, "AESHI") > 0;
}

}  // namespace estimate

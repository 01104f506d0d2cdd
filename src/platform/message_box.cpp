/*
 * Takes the button set and the default button out of the bits of the style.
 */
#include "platform/message_box.h"

namespace platform {

std::vector<MsgBoxResult> MessageBoxRequest::buttons() const {
    switch (static_cast<int>(style) & 0x7) {
        case vbOKCancel: return {vbOK, vbCancel};
        case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case vbYesNo: return {vbYes, vbNo};
        case vbRetryCancel: return {vbRetry, vbCancel};
        default: return {vbOK};
    }
}

MsgBoxResult MessageBoxRequest::default_answer() const {
    std::vector<MsgBoxResult> set = buttons();
    // Bits 8 and 9 hold the position: vbYesNo with vbDefaultButton2 is 260, 260 >> 8 is 1, and
    // set[1] is vbNo.
    auto n = static_cast<std::size_t>((static_cast<int>(style) >> 8) & 0x3);
    return n < set.size() ? set[n] : set[0];
}

}  // namespace platform

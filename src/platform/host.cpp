/*
 * Copies the caller's text views into a request that owns its strings, then leaves showing to
 * show_message_box.
 */
#include "platform/host.h"

namespace platform {

MsgBoxResult Host::msgbox(std::string_view prompt, MsgBoxStyle style, std::string_view title) {
    MessageBoxRequest request{std::string(prompt), style,
                              title.empty() ? std::string(default_message_box_title) : std::string(title)};
    return show_message_box(request);
}

}  // namespace platform

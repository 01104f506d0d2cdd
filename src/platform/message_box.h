#pragma once
// Message boxes as the legacy MsgBox gives them: a style that combines a
// button set, an icon and the default button, and the answer of the button
// pressed.

#include <string>
#include <vector>

namespace platform {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

[[nodiscard]] constexpr MsgBoxStyle operator|(MsgBoxStyle a, MsgBoxStyle b) {
    return static_cast<MsgBoxStyle>(static_cast<int>(a) | static_cast<int>(b));
}

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The title a message box without one of its own takes.
inline constexpr const char* default_message_box_title = "Quentar";

struct MessageBoxRequest {
    std::string prompt;  // lines separated by a line feed or CR LF
    MsgBoxStyle style = vbOKOnly;
    std::string title;  // never empty: the host puts the default in

    // The answers of the buttons, left to right; an unknown set is OK only.
    [[nodiscard]] std::vector<MsgBoxResult> buttons() const;
    // The icon part: 0, vbCritical, vbQuestion, vbExclamation or vbInformation.
    [[nodiscard]] int icon() const { return static_cast<int>(style) & 0x70; }
    // The answer of the default button; the first button when the style
    // names a default beyond the set.
    [[nodiscard]] MsgBoxResult default_answer() const;
};

}  // namespace platform

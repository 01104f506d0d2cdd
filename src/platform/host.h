#pragma once
// The services of the desktop that the program asks for, one small function
// each: message boxes, the common dialogs, the printer, the clock, random
// numbers, processing pending events, starting an outside program, keeping
// a window on top, the mouse pointer and the end of the program. The Qt front
// end implements them for real; ScriptedHost answers them from a script for
// tests and headless tools.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datetime.h"
#include "platform/dialogs.h"
#include "platform/font.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/status.h"

namespace platform {

class Form;

// Why a print job failed, in plain words. A job the user cancelled in the
// host's printer dialog printed nothing and needs no message.
struct PrintError {
    std::string reason;
    bool cancelled = false;
};
// Empty means the job went to the printer.
using PrintStatus = Status<PrintError>;

class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    // MsgBox: shows the prompt with the style's buttons and icon and returns
    // the answer of the button pressed. An empty title becomes "Quentar".
    MsgBoxResult msgbox(std::string_view prompt, MsgBoxStyle style = vbOKOnly, std::string_view title = {});

    // The open and save dialogs answer the chosen file's full path.
    [[nodiscard]] virtual std::optional<std::string> open_file(const FileDialogRequest& request) = 0;
    [[nodiscard]] virtual std::optional<std::string> save_file(const FileDialogRequest& request) = 0;
    // The font dialog, opened on the font given; flags as the legacy dialog's.
    [[nodiscard]] virtual std::optional<Font> choose_font(const Font& current, int flags) = 0;
    // The printer set-up dialog, without the print-to-file choice.
    [[nodiscard]] virtual std::optional<PrinterSettings> printer_setup(const PrinterSettings& current) = 0;

    // Sends a finished document to the printer.
    [[nodiscard]] virtual PrintStatus print(const PrintDocument& document) = 0;
    // PrintForm: prints the image of the form as it is drawn at this moment,
    // at the printer's scale_left from the page's left edge, in the printer's
    // orientation.
    [[nodiscard]] virtual PrintStatus print_form(const Form& form, const Printer& printer) = 0;

    // The current local date and time.
    [[nodiscard]] virtual DateTime now() = 0;
    // Randomize: seeds the random numbers from the clock.
    virtual void randomize() = 0;
    // Rnd: the next random number, 0 <= r < 1.
    [[nodiscard]] virtual float rnd() = 0;

    // DoEvents: lets the windows draw what changed and handle the input
    // waiting, then returns.
    virtual void do_events() = 0;

    // Starts an outside program with its arguments, each passed as it is
    // (no shell, no quoting), and returns at once; false when it could not
    // be started.
    [[nodiscard]] virtual bool start_program(const std::string& program, const std::vector<std::string>& arguments) = 0;

    // Keeps the form's window above all other windows from now on.
    virtual void keep_on_top(Form& form) = 0;
    // Sets the form's mouse pointer (vbHourglass, vbArrow, ...) and shows it
    // at once, also while a long run keeps the window from redrawing.
    virtual void set_mouse_pointer(Form& form, int pointer) = 0;

    // End: the program ends once the running handler returns; nothing is
    // saved. The caller returns straight away.
    virtual void end() = 0;
    [[nodiscard]] virtual bool ended() const = 0;

protected:
    // Shows a message box whose title is already filled in.
    virtual MsgBoxResult show_message_box(const MessageBoxRequest& request) = 0;
};

}  // namespace platform

/*
 * Each show function sends the stored properties to the host as starting values and writes an
 * answer back over them, so the next showing starts from the last pick.
 */
#include "platform/common_dialog.h"

#include "platform/host.h"

namespace platform {

CommonDialog::CommonDialog(Form& form, std::string name, int index)
    : Component(form, ControlKind::common_dialog, std::move(name), index) {
    CommonDialog::reset();
}

bool CommonDialog::show_open(Host& host) {
    std::optional<std::string> picked = host.open_file(request);
    if (!picked) return false;
    // Open and save share this request, so a name picked in one presets the other; the filter,
    // flags and directory stay as set.
    request.file_name = *picked;
    return true;
}

bool CommonDialog::show_save(Host& host) {
    std::optional<std::string> picked = host.save_file(request);
    if (!picked) return false;
    request.file_name = *picked;
    return true;
}

bool CommonDialog::show_font(Host& host) {
    std::optional<Font> picked = host.choose_font(font, request.flags);
    if (!picked) return false;
    font = *picked;
    return true;
}

bool CommonDialog::show_printer(Host& host) {
    // The settings travel in a temporary, so neither field changes before an answer exists.
    std::optional<PrinterSettings> picked = host.printer_setup(PrinterSettings{orientation, copies});
    if (!picked) return false;
    orientation = picked->orientation;
    copies = picked->copies;
    return true;
}

void CommonDialog::reset() {
    request = FileDialogRequest{};
    font = Font{};
    orientation = vbPRORPortrait;
    copies = 1;
}

}  // namespace platform

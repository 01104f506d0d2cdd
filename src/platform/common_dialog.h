#pragma once
// The common dialog control: a form's open, save, font and printer set-up
// dialogs, preset through its properties and shown through the host. A
// cancelled dialog leaves every property as it was preset, so the file name
// still holds the pattern it was given.

#include <string>

#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/font.h"

namespace platform {

class Host;

class CommonDialog : public Component {
public:
    CommonDialog(Form& form, std::string name, int index = -1);

    std::string dialog_title;
    std::string file_name;
    std::string filter;
    int filter_index = 0;
    int flags = 0;
    std::string init_dir;
    std::string default_ext;
    Font font;  // FontName, FontSize, FontBold, FontItalic...
    int orientation = vbPRORPortrait;
    int copies = 1;

    // ShowOpen, ShowSave: on a pick the file name becomes the full path.
    // Each returns true when the user picked, false when the dialog was
    // cancelled.
    bool show_open(Host& host);
    bool show_save(Host& host);
    // ShowFont: on OK the font becomes the one chosen.
    bool show_font(Host& host);
    // ShowPrinter: on OK orientation and copies become the ones chosen.
    bool show_printer(Host& host);

    void reset() override;

private:
    [[nodiscard]] FileDialogRequest request() const;
};

}  // namespace platform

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

    // DialogTitle, FileName, Filter, FilterIndex, Flags, InitDir and
    // DefaultExt: what the open and save dialogs are asked, passed to the
    // host as they stand. The flags serve the font dialog too.
    FileDialogRequest request;
    Font font;  // FontName, FontSize, FontBold, FontItalic...
    int orientation = vbPRORPortrait;
    int copies = 1;

    // ShowOpen, ShowSave: on a pick request.file_name becomes the full path.
    // Each returns true when the user picked, false when the dialog was
    // cancelled.
    bool show_open(Host& host);
    bool show_save(Host& host);
    // ShowFont: on OK the font becomes the one chosen.
    bool show_font(Host& host);
    // ShowPrinter: on OK orientation and copies become the ones chosen.
    bool show_printer(Host& host);

    void reset() override;
};

}  // namespace platform

#include "program/help_menu.h"

#include "platform/font.h"

namespace program {

void attach_help_menu(Program& p) {
    p.frmplants.cmdabout.Click = [&p] { p.frmabout.show(); };
    // Every load of the About box puts the printer font back.
    p.frmabout.Load = [&p] { p.printer.font = platform::Font{"Courier New", 8}; };
}

}  // namespace program

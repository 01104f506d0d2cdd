#pragma once
// The main window's Help notes menu: the items that open a help file in the
// help notes window, with that window's own handlers and the main window's
// "Getting Started", and "About", whose Load, which every showing runs, puts
// the printer font back.

#include "program/program.h"

namespace program {

// Attaches the help notes items, the help notes window, "Getting Started",
// "About" and the About box's Load.
void attach_help_menu(Program& program);

}  // namespace program

#pragma once
// The main window's Help notes menu. For now it shows the About box; its
// Load, which every showing runs, puts the printer font back.

#include "program/program.h"

namespace program {

// Attaches "About" and the About box's Load.
void attach_help_menu(Program& program);

}  // namespace program

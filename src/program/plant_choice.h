#pragma once
// The plant and unit choice of the main window and its plant search, with
// the two message clicks of the window (ui/plant_selection.h).

#include "program/program.h"

namespace program {

// Attaches the plant and unit labels and lists, the search box with "<" and
// ">", and the clicks on Label3 and the compound list.
void attach_plant_choice(Program& program);

}  // namespace program

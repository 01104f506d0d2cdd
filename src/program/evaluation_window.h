#pragma once
// The unit control evaluation window's wiring: its openers on the main
// window ("Existing Unit window", "New Unit window" and the button
// "Evaluate new unit controls", all hidden by author), the handlers of its
// controls and menus, and the all-unit factor listing that reads its lists.

#include "program/program.h"

namespace program {

// Attaches the openers and every handler of the evaluation window.
void attach_evaluation(Program& program);

// Opens the evaluation window for an existing unit (newunit 0) or a new one
// (1). A window already open only comes to the front, laid out again when
// the mode changed; its unit stays.
void open_evaluation(Program& program, int newunit);

// "All unit MACT": loads the evaluation window without showing it (its
// set-up runs when it is not loaded yet), writes the all-unit factor
// listing with the window's configuration and fuel lists, and shows it.
void cmdallunit(Program& program);

}  // namespace program

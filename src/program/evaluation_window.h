#pragma once
// The unit control evaluation window's wiring: its openers on the main
// window ("Existing Unit window", "New Unit window" and the button
// "Evaluate new unit controls", all hidden by author) and the handlers of
// its controls and menus.

#include "program/program.h"

namespace program {

// Attaches the openers and every handler of the evaluation window.
void attach_evaluation(Program& program);

// Opens the evaluation window for an existing unit (newunit 0) or a new one
// (1). A window already open only comes to the front, laid out again when
// the mode changed; its unit stays.
void open_evaluation(Program& program, int newunit);

}  // namespace program

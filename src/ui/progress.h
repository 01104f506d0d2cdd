#pragma once
// The progress display of long runs: the main window's progress label
// Label19 and its light green bar Label22, placed inside the drawing surface
// Picture1. Callers set the label's caption and let the window system run
// so that it is drawn.

#include "ui/main_window.h"

namespace ui {

// p = 0 shows the label and the bar and places them by the size of Picture1:
// the label at a fifth of its width and height, the bar 50 twips right of and
// 200 below the label; the bar keeps its width (a 9135 x 6015 surface puts
// the label at 1827, 1203 and the bar at 1877, 1403).
// p > -1 otherwise sets the bar's width to 33 x p twips (a value between -1
// and 0, which would give a negative width, gives 0).
// p <= -1 hides both.
void progressbar(frmplants_form& frmplants, double p);

}  // namespace ui

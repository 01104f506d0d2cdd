/*
 * Shows, sizes and hides the main window's progress label and bar during long runs. Code in other
 * layers works through ProgressDisplay, which starts with caption, grows the bar through set and
 * ends with done; showing and hiding go through progressbar, whose one number is both command and
 * value.
 */
#include "ui/progress.h"

#include <cmath>
#include <string>

namespace ui {
namespace {

int twips(double value) { return static_cast<int>(std::lround(value)); }

// The test also gives 0 for a value that is not a number; 50 gives 33 x 50 = 1650 twips.
void set_bar(frmplants_form& frmplants, double p) { frmplants.Label22.width = p > 0 ? twips(33 * p) : 0; }

}  // namespace

void progressbar(frmplants_form& frmplants, double p) {
    platform::Label& label = frmplants.Label19;
    platform::Label& bar = frmplants.Label22;
    if (p == 0) {
        label.visible = true;
        bar.visible = true;
        label.top = twips(0.2 * frmplants.Picture1.height);
        label.left = twips(0.2 * frmplants.Picture1.width);
        bar.left = label.left + 50;
        bar.top = label.top + 200;
    } else if (p > -1) {
        set_bar(frmplants, p);
    } else {
        label.visible = false;
        bar.visible = false;
    }
}

void ProgressDisplay::caption(std::string_view text) {
    frmplants_.Label19.caption = std::string(text);
    progressbar(frmplants_, 0);
}

// A value of 0 empties the bar here; progressbar would show the display.
void ProgressDisplay::set(double value) { set_bar(frmplants_, value); }

void ProgressDisplay::done() { progressbar(frmplants_, -3); }

void ProgressDisplay::do_events() { host_.do_events(); }

}  // namespace ui

#pragma once
// The progress display of long runs: the main window's progress label
// Label19 and its light green bar Label22, placed inside the drawing surface
// Picture1. Callers set the label's caption and let the window system run
// so that it is drawn.

#include <string_view>

#include "platform/host.h"
#include "platform/progress.h"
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

// The progress display as the procedures of every layer use it: caption
// writes Label19 and shows the display (progressbar 0), set sizes the bar,
// done hides both (progressbar -3), and do_events is the host's.
class ProgressDisplay final : public platform::Progress {
public:
    ProgressDisplay(frmplants_form& frmplants, platform::Host& host) : frmplants_(frmplants), host_(host) {}

    void caption(std::string_view text) override;
    void set(double value) override;
    void done() override;
    void do_events() override;

private:
    frmplants_form& frmplants_;
    platform::Host& host_;
};

}  // namespace ui

#include "ui/progress.h"

#include <cmath>

namespace ui {
namespace {

int twips(double value) { return static_cast<int>(std::lround(value)); }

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
        bar.width = p > 0 ? twips(33 * p) : 0;
    } else {
        label.visible = false;
        bar.visible = false;
    }
}

}  // namespace ui

/*
 * Ties the one viewer window to the run's report buffer, printer and host.
 */
#include "program/viewer.h"

#include "ui/report_viewer.h"

namespace program {

void attach_viewer(Program& p) { ui::attach_frmDisplay(p.frmDisplay, p.report, p.printer, p.host); }

void show_viewer(Program& p) { ui::frmDisplay_Show(p.frmDisplay, p.report); }

}  // namespace program

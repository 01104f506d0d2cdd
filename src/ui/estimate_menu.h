#pragma once
// The View menu's emissions reports and the area frame: the handlers that
// read the main window's controls, run a report writer and show its report.

#include <string_view>

#include "estimate/progress.h"
#include "ui/main_window.h"

namespace ui {

struct Program;

// The main window's progress label and bar as the report writers see them.
class MainWindowProgress final : public estimate::Progress {
public:
    MainWindowProgress(frmplants_form& frmplants, platform::Host& host) : frmplants_(frmplants), host_(host) {}
    void caption(std::string_view text) override;
    void set(double value) override;
    void done() override;
    void do_events() override;

private:
    frmplants_form& frmplants_;
    platform::Host& host_;
};

// "National Emissions of Mercury".
void cmdactslusum_Click(Program& p);
// "List of mercury emissions by state", "List by region" and the hidden
// "List by state and plant".
void cmdstatelist_Click(Program& p);
void cmdregionlist_Click(Program& p);
void cmdlistplant_Click(Program& p);
// "OK" of the area frame: the selected-area report.
void Command18_Click(Program& p);

// Attaches the handlers above, "Report by region" and "Report by state"
// (which open the area frame), and the area frame's lists and buttons.
void attach_estimates(Program& p);

}  // namespace ui

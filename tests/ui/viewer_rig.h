#pragma once
// The report viewer on a scripted host with its own report buffer and
// printer, and small report builders for the viewer's tests.

#include <string>
#include <variant>
#include <vector>

#include "database/report_buffer.h"
#include "platform/scripted_host.h"
#include "ui/report_viewer.h"

namespace uitest {

struct ViewerRig {
    platform::ScriptedHost host;
    database::ReportBuffer report;
    platform::Printer printer;
    ui::frmDisplay_form w;

    ViewerRig() {
        printer.font = platform::Font{"Courier New", 8};
        ui::attach_frmDisplay(w, report, printer, host);
    }
    void show() { ui::frmDisplay_Show(w, report); }
};

// A report as the writers make it: the title lines through addline, the
// body, and the end marker.
inline void write_report(database::ReportBuffer& report, const std::vector<std::string>& titles,
                         const std::vector<std::string>& body) {
    if (titles.empty())
        report.start_untitled();
    else
        report.start_titled(static_cast<int>(titles.size()));
    for (const std::string& t : titles) report.addline(std::string_view(t));
    for (const std::string& b : body) report.addline(std::string_view(b));
    report.addline(std::string_view("#"));
}

// n body lines "line 1" to "line n".
inline std::vector<std::string> numbered_lines(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

// The text drawn on the window, one line per drawn line, marked runs in
// brackets: "a [Hit] b".
inline std::string drawn_text(const platform::Canvas& canvas) {
    std::string out;
    bool open = false;
    for (const platform::DisplayItem& item : canvas.drawing().items) {
        const auto* t = std::get_if<platform::TextItem>(&item);
        if (t == nullptr) continue;
        if (!t->continues && open) out += '\n';
        open = true;
        out += t->font.bold ? "[" + t->text + "]" : t->text;
    }
    return open ? out + '\n' : out;
}

}  // namespace uitest

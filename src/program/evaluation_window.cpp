/*
 * Connects the evaluation window to the functions that do its work. The openers set the mode in
 * p.evaluation and show Form1; the window's controls then call evaluation functions, which share
 * the one evaluation_context. Handlers that write a report go on to open the viewer, some through
 * finish_report and some directly. cmdallunit uses the same window only as a source of lists for
 * its listing.
 */
#include "program/evaluation_window.h"

#include "estimate/all_unit_listing.h"
#include "evaluation/bar_display.h"
#include "evaluation/bin_assignment_scan.h"
#include "evaluation/bin_explanation.h"
#include "evaluation/control_sets.h"
#include "evaluation/evaluation.h"
#include "evaluation/long_report.h"
#include "evaluation/method2.h"
#include "evaluation/short_form.h"
#include "program/estimate_menu.h"
#include "program/viewer.h"

namespace program {

void open_evaluation(Program& p, int newunit) {
    // Compared before newunit is overwritten. With the window loaded at newunit 0, a call with 1
    // gives true and lays it out again, while a call with 0 only shows it.
    bool relayout = p.Form1.loaded() && p.evaluation.newunit != newunit;
    p.evaluation.newunit = newunit;
    if (relayout) evaluation::layout(p.evaluation_context);
    p.Form1.show();
}

namespace {

// Shows the report just written with the viewer's caption for it.
void show_with_caption(Program& p, std::string_view caption) {
    finish_report(p);
    // Set after finish_report, so that this caption is the one that stays even if showing the
    // viewer sets another.
    p.frmDisplay.caption = std::string(caption);
}

std::vector<std::string> items(const platform::ListControl& list) {
    std::vector<std::string> out;
    for (int n = 0; n < list.list_count(); ++n) out.push_back(list.list(n));
    return out;
}

}  // namespace

void cmdallunit(Program& p) {
    p.options.reportflag = 0;
    // The combo boxes are read below, so the form's Load handler has to run first; load() does
    // this without showing the window.
    p.Form1.load();
    const evaluation::Form1_form& f = p.Form1;
    // The lists go in by position, with Combo3 in the order 0, 3, 1, 2 and not by index. They all
    // have the same type, so swapping two of them would still compile.
    estimate::ConfigurationNames names{items(f.Combo3[0]), items(f.Combo3[3]), items(f.Combo3[1]), items(f.Combo3[2]),
                                       items(f.Combo2[0])};
    const factors::LookupOptions lookup{p.options.calcmethod, p.frmplants.Check1[1].value() == platform::vbChecked};
    estimate::cmdallunit_listing(p.tables, p.factor_state, lookup, names, p.report, p.progress, p.host.now());
    p.options.reportflag = 0;
    show_viewer(p);
}

void attach_evaluation(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.cmdunitwindow.Click = [&p] { open_evaluation(p, 0); };
    w.cmdnewunit.Click = [&p] { open_evaluation(p, 1); };
    w.Command2.Click = [&p] { open_evaluation(p, 0); };
    w.cmdallunit.Click = [&p] { cmdallunit(p); };

    evaluation::Form1_form& f = p.Form1;
    evaluation::EvaluationContext& c = p.evaluation_context;
    f.Load = [&c] { evaluation::Form1_Load(c); };
    // i is captured by value, because the handlers run long after the loop variable is gone.
    for (int i = 0; i < 4; ++i) {
        f.Combo2[i].Click = [&c, i] { evaluation::Combo2_Click(c, i); };
        f.Text1[i].Change = [&c, i] { evaluation::Text1_Change(c, i); };
        f.Text2[i].Change = [&c, i] { evaluation::Text2_Change(c, i); };
        f.Text1[i].KeyDown = [&c, i](int& key_code, int) { evaluation::Text1_KeyDown(c, i, key_code); };
        f.Combo3[i].Click = [&c, i] { evaluation::Combo3_Click(c, i); };
        f.Combo3[i].DblClick = [&c, i] { evaluation::Combo3_DblClick(c, i); };
    }
    f.Command5.Click = [&c] { evaluation::Command5_Click(c); };
    f.Command6.Click = [&c] { evaluation::Command6_Click(c); };
    f.Command7.Click = [&c] { evaluation::Command7_Click(c); };
    f.Command10.Click = [&c] { evaluation::Command10_Click(c); };
    f.Command1.Click = [&c] { evaluation::Command1_Click(c); };
    f.Command11.Click = [&c] { evaluation::Command11_Click(c); };
    f.Command12.Click = [&c] { evaluation::Command12_Click(c); };
    f.List1.Click = [&c] { evaluation::List1_Click(c); };
    f.cmdsave.Click = [&c] { evaluation::cmdsave_Click(c); };
    f.cmdload.Click = [&c] { evaluation::cmdload_Click(c); };
    f.cmdloadefacts.Click = [&c] { evaluation::cmdloadefacts_Click(c); };
    f.cmdclose.Click = [&f] { f.unload(); };
    f.cmdreport.Click = [&p, &c] {
        p.printer.orientation = platform::vbPRORPortrait;
        evaluation::cmdreport_Click(c);
        show_with_caption(p, evaluation::long_report_caption);
    };
    f.Command3.Click = [&p, &c] {
        evaluation::Command3_Click(c);
        show_with_caption(p, evaluation::definitions_caption);
    };
    for (int i = 0; i < 4; ++i)
        f.Label14[i].MouseDown = [&p, i](int button, int, double, double) {
            // Only a true result opens the viewer; reportflag is not cleared here, since
            // finish_report is not called.
            if (evaluation::Label14_MouseDown(p.evaluation_context, i, button)) show_viewer(p);
        };
    f.cmdbinassignments.Click = [&p] {
        evaluation::cmdbinassignments_Click(p.evaluation_context);
        show_viewer(p);
    };
    f.cmdprintform.Click = [&p] { evaluation::cmdprintform_Click(p.evaluation_context, p.printer); };
    // Only element 1 of these four arrays gets a handler here.
    f.Command2[1].Click = [&c] { evaluation::Command2_Click(c, 1); };
    f.Command4[1].Click = [&c] { evaluation::Command4_Click(c, 1); };
    f.Command9[1].Click = [&c] { evaluation::Command9_Click(c, 1); };
    f.Command8[1].Click = [&c] { evaluation::Command8_Click(c, 1); };
    f.Picture1.Click = [&c] { evaluation::Picture1_Click(c); };
    f.Timer1.Timer = [&c] { evaluation::Timer1_Timer(c); };
}

}  // namespace program

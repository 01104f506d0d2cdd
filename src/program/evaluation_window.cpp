#include "program/evaluation_window.h"

#include "evaluation/evaluation.h"

namespace program {

void open_evaluation(Program& p, int newunit) {
    bool relayout = p.Form1.loaded() && p.evaluation.newunit != newunit;
    p.evaluation.newunit = newunit;
    if (relayout) evaluation::layout(p.evaluation_context);
    p.Form1.show();
}

void attach_evaluation(Program& p) {
    ui::frmplants_form& w = p.frmplants;
    w.cmdunitwindow.Click = [&p] { open_evaluation(p, 0); };
    w.cmdnewunit.Click = [&p] { open_evaluation(p, 1); };
    w.Command2.Click = [&p] { open_evaluation(p, 0); };

    evaluation::Form1_form& f = p.Form1;
    evaluation::EvaluationContext& c = p.evaluation_context;
    f.Load = [&c] { evaluation::Form1_Load(c); };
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
}

}  // namespace program

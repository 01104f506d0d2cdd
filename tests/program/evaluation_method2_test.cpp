#include <gtest/gtest.h>

#include "evaluation/method2.h"
#include "factors/bins.h"
#include "factors/method2.h"
#include "program/evaluation_window.h"
#include "program/startup.h"
#include "program_folder.h"

namespace {

// The evaluation window on the sample program folder, whose method-2 files
// the build imported, open on its first unit with a fuel.
struct SampleWindow {
    programtest::StartedProgram run{QUENTAR_PROGRAM_FOLDER};
    program::Program& p = *run.program;
    evaluation::Form1_form& f = p.Form1;
    SampleWindow() {
        program::Main(p);
        p.selection.selunit = 1;
        p.frmplants.cmdunitwindow.click();
    }
};

TEST(Method2, ReadsTheExistingOrTheEvaluatedBoxesAsCefSays) {
    SampleWindow w;
    evaluation::EvaluationContext& c = w.p.evaluation_context;
    const database::Tables& t = w.p.tables;
    w.f.Combo2[0].set_list_index(2);  // fuel code 203
    int category = w.f.Combo1[0].list_index();
    int boiler = factors::boilertype(category, 0);
    int nox = factors::noxtype(category, 0);
    double existing =
        factors::method2v(t, boiler, nox, w.f.Combo1[1].list_index(), w.f.Combo1[2].list_index(), 203, 0).cef;
    EXPECT_DOUBLE_EQ(evaluation::method2(c, 0, -1), existing);

    // An evaluated configuration of CONV/PC with NOx control, a fabric filter and a wet scrubber.
    w.f.Combo3[0].set_list_index(0);
    w.f.Combo3[3].set_list_index(0);
    w.f.Combo3[1].set_list_index(4);
    w.f.Combo3[2].set_list_index(3);
    double evaluated = factors::method2v(t, 0, 0, 4, 3, 203, 0).cef;
    EXPECT_DOUBLE_EQ(evaluation::method2(c, 0, 0), evaluated);
    EXPECT_DOUBLE_EQ(evaluation::method2(c, 0, 1), evaluated);
    EXPECT_LT(evaluated, 1.0);
    EXPECT_GE(evaluated, 0.0);
}

TEST(Method2, FuelNoneGivesZeroAndWritesNoLineEvenInTheReportRun) {
    SampleWindow w;
    evaluation::EvaluationContext& c = w.p.evaluation_context;
    w.f.Combo2[3].set_list_index(1);
    w.p.options.reportflag = 1;
    w.p.report.start_untitled();
    EXPECT_EQ(evaluation::method2(c, 3, 0), 0.0);
    EXPECT_EQ(evaluation::method2(c, 3, -1), 0.0);
    EXPECT_EQ(w.p.report.linecount, 0);
    // Another fuel explains itself in the report run.
    w.f.Combo2[3].set_list_index(2);
    (void)evaluation::method2(c, 3, 0);
    EXPECT_GT(w.p.report.linecount, 0);
}

}  // namespace

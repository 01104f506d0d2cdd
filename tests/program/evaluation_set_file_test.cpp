/*
 * Drives the evaluation window's save and load buttons through a scripted host and checks what
 * reaches the disk, the boxes, the captions and the calculation. A set file holds a line with the
 * unit and the mode, then four rows of fuel position, two quoted texts and an evaluation box
 * position. The tests queue a path as the dialog's answer, click, and then look at the message
 * boxes and the recorded calculation runs. Taking the runs empties the record, so a test takes
 * them before the step it wants to measure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "evaluation_fixture.h"

namespace {

using programtest::CalculationRun;
using programtest::EvaluationStart;

// The inputs the window shows, one box a line.
std::string inputs(const evaluation::Form1_form& f) {
    std::string out;
    // Row i joins fuel slot i with evaluation box i only because they share an index, as in the
    // set file. The four Combo3 boxes describe the one evaluated configuration, not the fuel
    // beside them.
    for (int i = 0; i < 4; ++i)
        out += std::to_string(f.Combo2[i].list_index()) + " \"" + f.Text1[i].text() + "\" \"" + f.Text2[i].text() +
               "\" " + std::to_string(f.Combo3[i].list_index()) + "\n";
    return out;
}

// The window opened on a unit of the test database, with the scripted dialogs for saving and
// loading.
struct Open : EvaluationStart {
    evaluation::Form1_form& f = p.Form1;
    explicit Open(int unit = 1, bool fresh = false) {
        p.selection.selunit = unit;
        (fresh ? p.frmplants.cmdnewunit : p.frmplants.cmdunitwindow).click();
        // Opening the window calculates too; dropping those runs leaves a test with only the ones
        // it causes.
        take_runs();
    }
    std::string path(const std::string& name) { return (dir.path() / name).string(); }
    void save(const std::string& name) {
        // The answer has to be queued before the click, because the dialog opens and takes it
        // during the click.
        run.host.file_answers.push_back(path(name));
        f.cmdsave.click();
    }
    void load(const std::string& name) {
        run.host.file_answers.push_back(path(name));
        f.cmdload.click();
    }
};

TEST(EvaluationSetFiles, SaveThenLoadRestoresTheBoxesAndSetsOnlyDatadir) {
    Open w;
    w.f.Combo2[1].click_item(5);
    // The comma stands inside a quoted field, so it must come back as text and not split the row
    // into five fields.
    w.f.Text1[1].set_text("1,25");
    w.f.Text2[3].set_text("77");
    w.f.Combo3[1].click_item(2);
    w.f.Combo3[3].click_item(5);
    // This is taken before the save and compared after the load, once the boxes have been changed
    // in between.
    std::string shown = inputs(w.f);
    w.take_runs();
    // The main window picks another unit meanwhile; the file keeps the window's.
    w.p.selection.selunit = 2;
    w.save("sets/first.eva");  // no such folder: refused
    ASSERT_EQ(w.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(w.run.host.message_boxes[0].prompt.rfind("There was a problem saving your file. first.eva: ", 0), 0u);
    std::filesystem::create_directory(w.dir.path() / "sets");
    w.save("sets/first.eva");
    // Still one message, the refusal above: the second save added none.
    EXPECT_EQ(w.run.host.message_boxes.size(), 1u);
    // The first line names unit 1, the window's, though unit 2 is selected by now. The third line
    // is fuel slot 1: position 5, the typed 1,25, the untouched tons text and Combo3[1] at 2.
    EXPECT_EQ(w.dir.read("sets/first.eva"),
              "1,0\r\n"
              "2,\".0512\",\" 1234.5\",0\r\n"
              "5,\"1,25\",\" 8.333333\",2\r\n"
              "17,\".1\",\" 20\",3\r\n"
              "4,\"1.\",\"77\",5\r\n");
    // The data folder follows the chosen file, with its closing slash; the program folder must
    // stay as it was through the load.
    EXPECT_EQ(w.p.folders.datadir, w.path("sets/"));
    const std::string programdir = w.p.folders.programdir;
    const auto& dialog = w.run.host.file_dialogs.back();
    EXPECT_EQ(dialog.filter, "Evaluation set files (*.eva) ");
    EXPECT_EQ(dialog.file_name, "*.eva");
    EXPECT_EQ(dialog.filter_index, 2);
    EXPECT_TRUE(w.take_runs().empty());

    // Change everything, then load.
    w.f.Combo2[1].click_item(7);
    w.f.Text1[1].set_text("3");
    w.f.Combo3[3].click_item(0);
    w.take_runs();
    w.load("sets/first.eva");
    EXPECT_EQ(inputs(w.f), shown);
    // The selection was 2 before the load, so the 1 can only come from the file.
    EXPECT_EQ(w.p.selection.selunit, 1);
    EXPECT_EQ(w.p.evaluation.unit, 1);
    EXPECT_EQ(w.p.folders.programdir, programdir);
    // The set-up's run and the load's own, both with the warnings off; on after.
    EXPECT_EQ(w.take_runs(), (std::vector<CalculationRun>{{2, "N"}, {2, "N"}}));
    EXPECT_EQ(w.p.evaluation.warnstate, 0);
    EXPECT_EQ(w.f.Label12.caption, "Y");
    EXPECT_EQ(w.f.mouse_pointer, platform::vbDefault);
    EXPECT_EQ(w.f.caption.rfind("Unit Control Evaluation LAKESIDE", 0), 0u);
}

// After a load the cells are in kg/yr with the bin method and the warnings
// on, and so say the captions that name those states.
TEST(EvaluationSetFiles, ALoadShowsTheStateItPutsTheWindowIn) {
    Open w;
    w.f.Command5.click();   // lb/yr
    w.f.Command6.click();   // method 2
    w.f.Command10.click();  // warnings off
    // Makes sure the unit click took effect; otherwise the kg/yr captions expected after the load
    // would prove nothing.
    ASSERT_EQ(w.f.Label2[3].caption, "Uncontrolled Hg      lb/yr");
    w.save("state.eva");
    w.load("state.eva");
    EXPECT_FLOAT_EQ(w.p.evaluation.unitfactor, 1.0f);
    EXPECT_EQ(w.p.evaluation.methodshown, 1);
    EXPECT_EQ(w.p.evaluation.warnstate, 0);
    EXPECT_EQ(w.f.Label2[3].caption, "Uncontrolled Hg       kg/yr");
    EXPECT_EQ(w.f.Label2[0].caption, "existing emissions     kg/yr");
    EXPECT_EQ(w.f.Label2[1].caption, "evaluation emissions kg/yr");
    EXPECT_EQ(w.f.Command5.caption, "report as lb/yr.");
    EXPECT_EQ(w.f.Command6.caption, "Change  Method Shown");
    EXPECT_EQ(w.f.Command10.caption, "Warning on");
    // The unit button goes on from there.
    w.f.Command5.click();
    EXPECT_EQ(w.f.Command5.caption, "lb/yr");
}

// A set file has no escape for a double quote: a box holding one is named
// and nothing is written.
TEST(EvaluationSetFiles, SaveRefusesADoubleQuoteAndKeepsTheOldFile) {
    Open w;
    w.save("kept.eva");
    const std::string before = w.dir.read("kept.eva");
    // Typing takes a quote out at once; a box filled another way may still hold one.
    w.f.Text2[2].Change = nullptr;
    w.f.Text2[2].set_text("1\"2");
    w.run.host.file_answers.push_back(w.path("kept.eva"));
    w.f.cmdsave.click();
    ASSERT_EQ(w.run.host.message_boxes.size(), 1u);
    // Slot index 2 is fuel 3 to the user, since the message counts from 1.
    EXPECT_EQ(w.run.host.message_boxes[0].prompt,
              "Your evaluation was not saved: the tons/month box of fuel 3 holds a double quote, which an evaluation "
              "set file cannot keep. Take it out and save again.");
    // Comparing the bytes also catches a refusal that comes only after the old file has been
    // emptied.
    EXPECT_EQ(w.dir.read("kept.eva"), before);
}

TEST(EvaluationSetFiles, ANewUnitFileLoadsWithTheExistingRowsHiddenAndItsPathInTheCaption) {
    Open w;
    // Unit 0 with mode 1 marks a new unit. The last fields, 4, 9, 1 and 2, are meant for Combo3[0]
    // to Combo3[3], and position 4 in the first is COAL GAS.
    w.dir.write("new.eva", "0,1\r\n3,\".2\",\"10\",4\r\n1,\"0\",\"0\",9\r\n1,\"0\",\"0\",1\r\n1,\"0\",\"0\",2\r\n");
    w.load("new.eva");
    EXPECT_TRUE(w.run.host.message_boxes.empty());
    EXPECT_EQ(w.f.caption, "Unit Control Evaluation " + w.path("new.eva"));
    EXPECT_FALSE(w.f.Label2[0].visible);
    EXPECT_FALSE(w.f.Combo1[0].visible);
    EXPECT_EQ(w.p.selection.selunit, 1);  // unit 0 loads unit 1
    // COAL GAS puts the other three boxes back to position 0, whatever the file holds.
    EXPECT_EQ(w.f.Combo3[0].list_index(), 4);
    EXPECT_EQ(w.f.Combo3[1].list_index(), 0);
    EXPECT_EQ(w.f.Combo3[2].list_index(), 0);
    EXPECT_EQ(w.f.Combo3[3].list_index(), 0);
    EXPECT_EQ(w.f.Text2[0].text(), "10");
    // An existing-unit file shows the existing rows again.
    w.dir.write("old.eva", "2,0\r\n0,\".2\",\"10\",0\r\n1,\"0\",\"0\",1\r\n1,\"0\",\"0\",1\r\n1,\"0\",\"0\",2\r\n");
    w.load("old.eva");
    EXPECT_TRUE(w.f.Label2[0].visible);
    EXPECT_EQ(w.f.caption.rfind("Unit Control Evaluation HILLTOP", 0), 0u);
    EXPECT_EQ(w.p.evaluation.unit, 2);
}

TEST(EvaluationSetFiles, ABadFileIsRefusedChangesNothingAndTheWindowGoesOnRecalculating) {
    struct Row {
        // The source line of the table row, traced so that a failure names its case.
        int line;
        const char* bytes;
        const char* message;
    };
    // In order: a file that stops after one input row, text where the unit should be (the comma
    // ends field 1, so the message quotes only the part before it), a unit past the last, and a
    // fuel position past the last.
    const Row rows[] = {
        {__LINE__, "1,0\r\n2,\".1\",\"1\",0\r\n",
         "The file is not an evaluation set file: it ends before the unit, the mode and the four rows of inputs."},
        {__LINE__, "Notes on the plant, 1999\r\n",
         "The file is not an evaluation set file: its field 1 should be a whole number and reads \"Notes on the "
         "plant\"."},
        {__LINE__, "3,0\r\n2,\".1\",\"1\",0\r\n2,\".1\",\"1\",0\r\n2,\".1\",\"1\",0\r\n2,\".1\",\"1\",0\r\n",
         "The evaluation file names unit 3; the database holds units 1 to 2."},
        {__LINE__, "1,0\r\n2,\".1\",\"1\",0\r\n40,\".1\",\"1\",0\r\n2,\".1\",\"1\",0\r\n2,\".1\",\"1\",0\r\n",
         "The evaluation file gives the fuel position 40 in row 2; the fuel boxes hold positions -1 to 17."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Open w;
        // A successful load turns the warnings on again, so finding them still off afterwards
        // shows that the refusal left this state alone.
        w.f.Command10.click();  // warnings off
        w.dir.write("bad.eva", row.bytes);
        std::string before = inputs(w.f);
        std::string datadir = w.p.folders.datadir;
        std::string caption = w.f.caption;
        w.load("bad.eva");
        ASSERT_EQ(w.run.host.message_boxes.size(), 1u);
        EXPECT_EQ(w.run.host.message_boxes[0].prompt, w.path("bad.eva") + "\n" + row.message);
        EXPECT_EQ(inputs(w.f), before);
        EXPECT_EQ(w.p.folders.datadir, datadir);
        EXPECT_EQ(w.f.caption, caption);
        EXPECT_EQ(w.p.evaluation.warnstate, 2);
        EXPECT_EQ(w.f.Label12.caption, "Y");
        EXPECT_TRUE(w.take_runs().empty());
        // An edit starts a calculation only while the gate, Label12, reads Y. A refused load that
        // left it closed would give no run here.
        w.f.Text2[0].set_text("5");
        EXPECT_EQ(w.take_runs(), (std::vector<CalculationRun>{{2, "N"}}));
    }
    Open w;
    w.load("missing.eva");
    ASSERT_EQ(w.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(w.run.host.message_boxes[0].prompt, w.path("missing.eva") + ": the file cannot be read.");
}

// With no answer queued, the scripted dialog counts as cancelled.
TEST(EvaluationSetFiles, ACancelledDialogReadsAndWritesNothing) {
    Open w;
    w.f.cmdload.click();
    w.f.cmdsave.click();
    // Two dialogs show that both buttons got that far, so the empty lists below mean something.
    EXPECT_EQ(w.run.host.file_dialogs.size(), 2u);
    EXPECT_TRUE(w.run.host.message_boxes.empty());
    EXPECT_TRUE(w.take_runs().empty());
}

}  // namespace

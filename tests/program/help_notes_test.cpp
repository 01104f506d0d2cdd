/*
 * Drives the help notes window through menu clicks, buttons, keys and scripted file dialogs, then
 * checks the step text, captions, message boxes and files on disk. Except for the shipped-files
 * test, the tests start a small program in a `Help` fixture. They put a .hlp file in its folder
 * before clicking the menu item that opens it, and queue a dialog answer before clicking the
 * button that asks for one. Expected files come from `help_file`, so a saved file can be compared
 * byte for byte.
 */
#include "ui/help_notes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program/startup.h"
#include "program_folder.h"

namespace {

// A help file of n steps as "Save" writes them, step s holding
// "title s", "a s", "b s", "c s", padded to 20 lines when `padded`.
std::string help_file(int steps, bool padded = true) {
    std::string text;
    // Padding adds lines of four empty fields: `help_file(2)` gives 2 filled lines and 18 empty
    // ones. Without padding the loop runs to `steps`, so `help_file(21, false)` can write one step
    // more than the 20 the window holds.
    for (int s = 1; s <= (padded ? 20 : steps); ++s) {
        if (s > steps) {
            text += "\"\",\"\",\"\",\"\"\r\n";
            continue;
        }
        const std::string n = std::to_string(s);
        text += "\"title " + n + "\",\"a " + n + "\",\"b " + n + "\",\"c " + n + "\"\r\n";
    }
    return text;
}

// The base is built first, so `p` exists when `wiz` is bound to its form and when the constructor
// body runs `Main`. In `prompts` each message box text ends with a bar, which the expected strings
// must include.
struct Help : programtest::SmallStart {
    ui::frmwiz_form& wiz = p.frmwiz;
    Help() { program::Main(p); }
    std::string prompts() const { return programtest::prompts(run.host); }
};

TEST(Openhelp, ShowsTheFirstStepOfTheMenuItemsFileOnTop) {
    Help h;
    h.dir.write("region.hlp", help_file(5, false));
    h.p.frmplants.cmdpipe.click();
    EXPECT_TRUE(h.wiz.visible());
    EXPECT_TRUE(h.wiz.topmost);
    EXPECT_EQ(h.wiz.caption, "Help notes for region");
    EXPECT_EQ(h.wiz.Label4.caption, "file " + h.dir.folder() + "region.hlp");
    EXPECT_EQ(h.wiz.helpstep, 1);
    EXPECT_EQ(h.wiz.Label1.caption, "Step  1\ntitle 1\n    a 1\n    b 1\n    c 1\n");
    EXPECT_FALSE(h.wiz.Command2.visible);
    EXPECT_TRUE(h.wiz.Command1.visible);
    // The text boxes follow the field order of the step: Text1 is the heading at index 0, Text2 is
    // index 1, and so Text3 is index 2, here "b 1".
    EXPECT_EQ(h.wiz.Text3.text(), "b 1");
    EXPECT_TRUE(h.run.host.message_boxes.empty());
}

TEST(Frmwiz, StepsEditsSavesAndReadsBackTwentySteps) {
    Help h;
    h.dir.write("National report.hlp", help_file(20));
    h.p.frmplants.cmdoldcaseh.click();
    for (int s = 2; s <= 20; ++s) h.wiz.Command1.click();
    EXPECT_EQ(h.wiz.helpstep, 20);
    EXPECT_EQ(h.wiz.Text1.text(), "title 20");
    h.wiz.Command2.click();
    EXPECT_EQ(h.wiz.helpstep, 19);

    // Typing reaches both `helpnotes` and the step text at once, before anything is saved.
    h.wiz.Text2.set_text("first line changed");
    EXPECT_EQ(h.wiz.helpnotes[19][1], "first line changed");
    EXPECT_EQ(h.wiz.Label1.caption, "Step  19\ntitle 19\n    first line changed\n    b 19\n    c 19\n");

    const std::string saved = h.dir.folder() + "mine.hlp";
    h.run.host.file_answers = {saved};
    h.wiz.Command4.click();
    const platform::FileDialogRequest& asked = h.run.host.file_dialogs.back();
    EXPECT_EQ(asked.file_name, "*.hlp");
    EXPECT_EQ(asked.filter, "Help files (*.hlp) ");
    EXPECT_EQ(asked.filter_index, 2);
    EXPECT_EQ(h.wiz.Label4.caption, saved);
    std::string expected = help_file(20);
    // The search includes the quotes, so it can match only the whole field; with them "a 19" is 6
    // characters long, the length replaced.
    expected.replace(expected.find("\"a 19\""), 6, "\"first line changed\"");
    EXPECT_EQ(h.dir.read("mine.hlp"), expected);

    // Read back through "Open": the same steps, from step 1; the caption stays.
    h.wiz.Text2.set_text("lost on reading");
    // The first save used up its answer, so the same path is queued again for the read.
    h.run.host.file_answers = {saved};
    h.wiz.Command3.click();
    EXPECT_EQ(h.wiz.helpstep, 1);
    EXPECT_EQ(h.wiz.helpnotes[19][1], "first line changed");
    EXPECT_EQ(h.wiz.helpnotes[1][1], "a 1");
    EXPECT_EQ(h.wiz.caption, "Help notes for National report");
    EXPECT_EQ(h.wiz.Label4.caption, saved);
    EXPECT_TRUE(h.run.host.message_boxes.empty());
}

// A help file has no escape for a double quote: a field holding one is
// refused with its box and step named, and the old file stays.
TEST(Frmwiz, SaveRefusesADoubleQuoteAndKeepsTheOldFile) {
    Help h;
    h.dir.write("unit.hlp", help_file(5));
    h.p.frmplants.cmdnewcaseh.click();
    h.wiz.Command1.click();
    h.wiz.Text3.set_text("the \"Plant\" label");
    // The answer is queued although it must not be used: the quote is checked before the dialog
    // opens, so one answer is still waiting at the end.
    h.run.host.file_answers = {h.dir.folder() + "unit.hlp"};
    h.wiz.Command4.click();
    EXPECT_EQ(h.prompts(),
              "The help notes were not saved: the third box of step 2 holds a double quote, which a help notes "
              "file cannot keep. Take it out and save again.|");
    EXPECT_EQ(h.dir.read("unit.hlp"), help_file(5));
    EXPECT_EQ(h.run.host.file_answers.size(), 1u);  // no dialog was shown
}

TEST(Frmwiz, NextBeyondTheLastStepReadClosesTheWindow) {
    Help h;
    h.dir.write("unit.hlp", help_file(5, false));
    h.p.frmplants.cmdnewcaseh.click();
    int page_down = 34;
    // Four Page Down keys lead from step 1 to step 5, the last one in this unpadded file, so the
    // next click has nowhere to go.
    for (int s = 2; s <= 5; ++s) h.wiz.KeyDown(page_down, 0);
    EXPECT_EQ(h.wiz.helpstep, 5);
    h.wiz.Command1.click();
    EXPECT_FALSE(h.wiz.loaded());
    EXPECT_EQ(h.wiz.helpstep, 0);
    EXPECT_EQ(h.wiz.helpnotes[5][0], "title 5");  // the notes stay

    // PageUp on step 1 stays there; with Shift it does nothing.
    h.p.frmplants.cmdnewcaseh.click();
    int page_up = 33;
    h.wiz.KeyDown(page_up, 0);
    EXPECT_EQ(h.wiz.helpstep, 1);
    h.wiz.KeyDown(page_down, 1);
    EXPECT_EQ(h.wiz.helpstep, 1);
}

TEST(Frmwiz, AnEmptyHeadingEndsTheNotesButPageDownGoesOn) {
    Help h;
    std::string text = help_file(4, false);
    // Only the heading of step 3 is emptied, 9 characters with its quotes; its other three fields
    // stay. Four steps still count as read, which is why Page Down can pass the end text and reach
    // step 4.
    text.replace(text.find("\"title 3\""), 9, "\"\"");
    h.dir.write("state.hlp", text);
    h.p.frmplants.cmdlistbystatee.click();
    h.wiz.Command1.click();
    h.wiz.Command1.click();
    EXPECT_EQ(h.wiz.Label1.caption, "end of help notes.");
    EXPECT_FALSE(h.wiz.Command1.visible);
    int page_down = 34;
    h.wiz.KeyDown(page_down, 0);
    EXPECT_EQ(h.wiz.helpstep, 4);
    EXPECT_EQ(h.wiz.Text1.text(), "title 4");
}

TEST(Frmwiz, AShorterFileLeavesNoStepOfTheEarlierOne) {
    Help h;
    h.dir.write("summary.hlp", help_file(8, false));
    h.dir.write("state.hlp", help_file(3, false));
    h.p.frmplants.cmdhint.click();
    h.p.frmplants.cmdlistbystatee.click();
    EXPECT_EQ(h.wiz.caption, "Help notes for state");
    EXPECT_EQ(h.wiz.helpnotes[4][0], "");
    h.run.host.file_answers = {h.dir.folder() + "out.hlp"};
    h.wiz.Command4.click();
    EXPECT_EQ(h.dir.read("out.hlp"), help_file(3));
}

// The heading has to survive because an empty one would turn the step into the end of the notes.
// The indent of the three emptied lines is still drawn.
TEST(Frmwiz, ClearEmptiesAllButTheHeading) {
    Help h;
    h.dir.write("unit.hlp", help_file(2, false));
    h.p.frmplants.cmdnewcaseh.click();
    h.wiz.Command5.click();
    EXPECT_EQ(h.wiz.helpnotes[1], (std::array<std::string, 4>{"title 1", "", "", ""}));
    EXPECT_EQ(h.wiz.Label1.caption, "Step  1\ntitle 1\n    \n    \n    \n");
}

TEST(Frmwiz, AFileThatReadsInPartLoadsWhatItCanAndSaysSo) {
    // `steps` is the count expected in `helpnotes[0][0]`, which is kept as text: 21 lines in the
    // file give "20". The folder differs for each fixture, so `{path}` is filled in inside the
    // loop.
    struct Row {
        int line;
        std::string text;
        int steps;
        std::string message;
    } rows[] = {
        {__LINE__, help_file(21, false), 20,
         "The help notes file {path} was read in part:\nit holds more than 20 steps; those after step 20 are "
         "left out.|"},
        {__LINE__, help_file(2, false) + "\"title 3\",\"a 3\"", 3,
         "The help notes file {path} was read in part:\nit ends inside step 3, which is shown as far as it goes.|"},
        {__LINE__, help_file(2, false) + "\"title 3\"x,\"a 3\",\"b\",\"c\"\r\n", 3,
         "The help notes file {path} was read in part:\nfield 1 of step 3 has a stray double quote; it is shown "
         "as it was read.|"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Help h;
        h.dir.write("unit.hlp", row.text);
        h.p.frmplants.cmdnewcaseh.click();
        std::string message = row.message;
        message.replace(message.find("{path}"), 6, h.dir.folder() + "unit.hlp");
        EXPECT_EQ(h.prompts(), message);
        EXPECT_EQ(h.wiz.helpnotes[0][0], std::to_string(row.steps));
        // Step 3 is the one damaged in the second and third rows, and its heading must come
        // through in both.
        EXPECT_EQ(h.wiz.helpnotes[3][0], "title 3");
        EXPECT_TRUE(h.wiz.visible());
    }
}

// No file is written before the click. With no step read the window shows its end text, and a
// later "Open" must still load another file.
TEST(Frmwiz, AMissingFileIsNamedAndTheWindowStaysUsable) {
    Help h;
    h.p.frmplants.cmdhint.click();
    EXPECT_EQ(h.prompts(), "The help notes file " + h.dir.folder() + "summary.hlp could not be read.|");
    EXPECT_TRUE(h.wiz.visible());
    EXPECT_EQ(h.wiz.Label1.caption, "end of help notes.");
    h.dir.write("other.hlp", help_file(2, false));
    h.run.host.file_answers = {h.dir.folder() + "other.hlp"};
    h.wiz.Command3.click();
    EXPECT_EQ(h.wiz.Text1.text(), "title 1");
}

TEST(Frmwiz, ACancelledDialogReadsAndWritesNothing) {
    Help h;
    h.dir.write("unit.hlp", help_file(2, false));
    h.p.frmplants.cmdnewcaseh.click();
    const std::string before = programtest::folder_listing(h.dir);
    h.wiz.Command4.click();  // no answer: cancelled
    h.wiz.Command3.click();
    EXPECT_EQ(programtest::folder_listing(h.dir), before);
    EXPECT_EQ(h.wiz.Label4.caption, "file " + h.dir.folder() + "unit.hlp");
    EXPECT_EQ(h.wiz.helpnotes[2][0], "title 2");
    EXPECT_TRUE(h.run.host.message_boxes.empty());
}

TEST(Frmwiz, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
    Help h;
    h.dir.write("unit.hlp", help_file(2, false));
    h.p.frmplants.cmdnewcaseh.click();
    // A folder in place of the file cannot be replaced.
    h.dir.write("taken.hlp/keep", "x");
    h.run.host.file_answers = {h.dir.folder() + "taken.hlp"};
    h.wiz.Command4.click();
    ASSERT_EQ(h.run.host.message_boxes.size(), 1u);
    // `rfind` from position 0 tests only the start of the prompt; the reason that follows comes
    // from the failed write and is not compared.
    EXPECT_EQ(h.run.host.message_boxes[0].prompt.rfind("The help notes could not be saved: ", 0), 0u);
    EXPECT_EQ(h.dir.read("taken.hlp/keep"), "x");
}

TEST(Frmwiz, ResizingWidensTheStepTextAndKeepsNextAtTheRightEdge) {
    Help h;
    h.dir.write("unit.hlp", help_file(2, false));
    h.p.frmplants.cmdnewcaseh.click();
    h.wiz.width = 6000;
    h.wiz.Resize();
    // At a form width of 6000 the text takes 300 less, and Next starts 1740 before the right edge.
    EXPECT_EQ(h.wiz.Label1.width, 5700);
    EXPECT_EQ(h.wiz.Command1.left, 4260);
}

TEST(Command23, EnablesTheHelpTimerWithoutShowingTheWindowAndPointsToTheMenu) {
    Help h;
    h.p.frmplants.Command23.click();
    EXPECT_TRUE(h.wiz.loaded());
    EXPECT_FALSE(h.wiz.visible());
    EXPECT_TRUE(h.wiz.Timer1.running());
    EXPECT_EQ(h.prompts(),
              "Mouse click on Help notes in the above main menu for a group of help items that may be used to "
              "assist you in getting started.|");
}

}  // namespace

namespace {

// The help files shipped in the program folder read whole, one for each
// menu item that names one, each a few steps long.
TEST(ShippedHelpFiles, EveryMenuItemsFileReadsWhole) {
    const std::string shipped = std::string(QUENTAR_SAMPLE) + "/../help/";
    for (const char* file : {"National report", "region", "state", "summary", "unit"}) {
        SCOPED_TRACE(file);
        platform::ScriptedHost host;
        ui::frmwiz_form wiz;
        // Called directly on a bare form and host, with the folder and the name without its
        // extension, so no program start is involved.
        ui::openhelp(wiz, host, shipped, file);
        EXPECT_TRUE(host.message_boxes.empty());
        const int steps = std::stoi(wiz.helpnotes[0][0]);
        EXPECT_EQ(steps, 20);  // as "Save" writes them
        // Counts headings from step 1 up to the first empty one: if steps 1 to 6 have headings and
        // step 7 has none, the result is 6. The bound of 20 keeps the index within the steps.
        int headed = 0;
        while (headed < 20 && !wiz.helpnotes[static_cast<std::size_t>(headed + 1)][0].empty()) ++headed;
        EXPECT_GE(headed, 4);
    }
}

}  // namespace

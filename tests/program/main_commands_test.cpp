/*
 * Drives the main window's buttons, menus and option frames on a program that has gone through its
 * normal start-up, then checks what they leave in captions, options, report lines and message
 * boxes. Nearly all tests build their own Started, so nothing carries over between tests, while
 * the clicks inside one test build on each other. The scripted host stands in for the desktop:
 * answers to dialogs are queued before the click that needs them, and boxes, dialogs and started
 * programs are recorded for the checks afterwards.
 */
#include "program/main_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "factors/fuel_correlation.h"
#include "program/startup.h"
#include "program_folder.h"

namespace {

// The base class writes the folder and creates the program before this constructor body runs, so
// Main finds states.prn and the working files in place. A test that must change the folder or the
// program before start-up cannot use this type.
struct Started : programtest::SmallStart {
    ui::frmplants_form& w = p.frmplants;
    Started() { program::Main(p); }
    std::string prompts() const { return programtest::prompts(run.host); }
};

// One line per menu item: its place in the tree, its caption and how a user
// finds it: "shown" (visible, under shown menus, enabled), "disabled" or
// "hidden" (itself or a menu above it).
void describe(const platform::MenuItem& m, bool parent_shown, int depth, std::string& out) {
    // Hidden passes down the tree but disabled does not: an item under a hidden menu reads
    // "hidden" whatever its own flag says, while an enabled item under a visible, disabled menu
    // still reads "shown".
    const bool shown = parent_shown && m.visible;
    out += std::string(2 * static_cast<std::size_t>(depth), ' ') + m.name() + " \"" + m.caption + "\" " +
           (!shown      ? "hidden"
            : m.enabled ? "shown"
                        : "disabled") +
           "\n";
    for (const platform::MenuItem* item : m.items()) describe(*item, shown, depth + 1, out);
}

std::string read_fixture(const std::string& name) {
    // Binary mode keeps the line ends as they are stored, since the text is compared byte for
    // byte. A file that cannot be opened gives an empty string, which then shows up as a mismatch
    // and not as an error of its own.
    std::ifstream in(std::string(QUENTAR_FIXTURES) + "/ui/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Author, LeavesTheUserExitTheAreaAndNationalReportsTheUnitReportsAndTheHelpNotes) {
    Started s;
    std::string menus;
    for (const platform::MenuItem* top : s.w.menus()) describe(*top, true, 0, menus);
    EXPECT_EQ(menus, read_fixture("menus_after_author.txt"));
}

// The calculation options "OK" with the test summaries of the import
// fixtures picked in its folder dialog.
factors::EmfactorfTable calculation_options_ok(std::int16_t calcmethod) {
    // The program lives only as long as this call. The factor table is returned by value, so two
    // calls with different methods give two independent tables that can be compared.
    Started s;
    s.w.cmdload.click();
    EXPECT_TRUE(s.w.Frame12.visible);
    s.p.options.calcmethod = calcmethod;
    // The answer has to be queued before Command22 is clicked, because the click itself opens the
    // dialog.
    s.run.host.file_answers = {std::string(QUENTAR_FIXTURES) + "/imports/boilertest.txt"};
    s.p.report.erase();
    s.w.Command22.click();
    EXPECT_FALSE(s.w.Frame12.visible);
    // Shows that the import really read tests. Without this, two runs that imported nothing could
    // compare equal in the caller.
    EXPECT_GT(s.p.tables.test_count(), 0);
    EXPECT_EQ(s.p.report.line(1), "  A LISTING OF FUEL NAMES WITH NUMBERS");
    return s.p.tables.emfactorf;
}

TEST(CalculationOptions, OkRunsTheFactorUpdateAndForMethodOneTheFuelCorrelation) {
    factors::EmfactorfTable derived = calculation_options_ok(100);
    factors::EmfactorfTable corrected = calculation_options_ok(1);
    // Method 100 leaves the correlation out, so applying it here by hand must give the table that
    // method 1 produced by itself. Equality shows that method 1 is the same update plus this one
    // step.
    factors::SETFUELCORRELATION(derived, 0);
    EXPECT_EQ(corrected, derived);
}

TEST(MethodCycle, StepsOnlyFromTheOtherMethods) {
    Started s;
    struct Row {
        int line;
        std::int16_t from, to;
        std::string caption;
    } rows[] = {
        {__LINE__, 100, 100, "%particulate corr. by boiler"},  // the bin method of every run stays
        {__LINE__, 5, 1, "%part. corr. by fuel"},
        {__LINE__, 1, 2, "%part. correlation 2"},
        {__LINE__, 2, 5, "%part. corr. by boiler"},
        {__LINE__, 0, 0, "%part. corr. by boiler"},
    };
    // The rows share one window, so the caption carries over from row to row. The cycle is 5 to 1,
    // 1 to 2 and 2 to 5, while 100 and 0 stay. The row for 0 expects the same caption as the row
    // before it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        s.p.options.calcmethod = row.from;
        s.w.cmdburncorrelation.click();
        EXPECT_EQ(s.p.options.calcmethod, row.to);
        EXPECT_EQ(s.w.cmdburncorrelation.caption, row.caption);
    }
}

TEST(CalculationMethods, StartsTheReaderOnTheDocumentOrSaysWhatIsMissing) {
    Started s;
    s.w.cmdcalcmethods.click();  // no document in the program folder
    const std::string missing =
        "You need to have the PDF reader [xdg-open] installed and the file [quentar.pdf] present in the folder [" +
        s.dir.folder() + "]  |You can always open the installed PDF reader and manually open the file [quentar.pdf]|";
    EXPECT_EQ(s.prompts(), missing);
    // With the document absent, the reader must not even be tried.
    EXPECT_TRUE(s.run.host.started.empty());

    s.dir.write("quentar.pdf", "%PDF-1.4");
    // The host keeps adding to its list of boxes. Clearing it here lets the later empty check
    // speak for the second click alone.
    s.run.host.message_boxes.clear();
    s.w.cmdcalcmethods.click();
    ASSERT_EQ(s.run.host.started.size(), 1u);
    EXPECT_EQ(s.run.host.started[0], (std::vector<std::string>{"xdg-open", s.dir.folder() + "quentar.pdf"}));
    EXPECT_TRUE(s.run.host.message_boxes.empty());

    // The document is present now but the reader fails to start, and the user gets the same text
    // as for a missing document.
    s.run.host.programs_start = false;
    s.w.cmdcalcmethods.click();
    EXPECT_EQ(s.prompts(), missing);
}

TEST(Contact, NamesWhomToAsk) {
    Started s;
    s.w.cmdcontact.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].title, "Comments and Questions");
}

TEST(RegulatoryRequirements, ShowsRunsTheBurnCheckAndResets) {
    Started s;
    s.w.cmdregalts.click();
    EXPECT_TRUE(s.w.Frame7.visible);
    EXPECT_EQ(s.w.Frame7.left, 100);
    s.w.Option7.click();
    s.w.Option10.click();
    s.w.Frame2.visible = true;
    s.w.Option13.click();
    // Command20 puts the choices back to 8, 11 and 14. Options 7, 10 and 13 were picked just
    // before, so the checks below would fail if the reset left one of them standing.
    s.w.Command20.click();
    for (const platform::OptionButton* b : {&s.w.Option7, &s.w.Option9, &s.w.Option10, &s.w.Option12, &s.w.Option13})
        EXPECT_FALSE(b->value()) << b->name();
    for (const platform::OptionButton* b : {&s.w.Option8, &s.w.Option11, &s.w.Option14})
        EXPECT_TRUE(b->value()) << b->name();
    EXPECT_EQ(s.w.Label15.caption, "Actual Plant Specifications");
    EXPECT_EQ(s.w.Label15.fore_colour, 0x000080u);

    // "Upgrade to baghouse" hides the project options frame.
    s.w.Frame2.visible = true;
    s.w.Option7.click();
    EXPECT_FALSE(s.w.Frame2.visible);

    // Set to a non-zero value first, so that the 0 checked below can only come from the click.
    s.p.options.reportflag = 1;
    s.w.Command19.click();
    EXPECT_FALSE(s.w.Frame7.visible);
    EXPECT_EQ(s.w.Label9.caption, "Checking monthly burn rates");
    EXPECT_EQ(s.p.report.line(2), "Error form for monthly fuel burn");
    EXPECT_EQ(s.p.options.reportflag, 0);
    EXPECT_TRUE(s.p.frmDisplay.visible());
}

TEST(ProjectOptions, PresetsSelectTheirEntriesAndOkCompares) {
    Started s;
    database::Options& o = s.p.options;
    s.w.Command21.click();  // "2010"
    EXPECT_EQ(o.database, 2010);
    EXPECT_EQ(o.calcmode, 3);
    EXPECT_EQ(o.emisset, 1);
    EXPECT_EQ(o.concset, 1);
    s.w.Command9.click();  // "1994"
    EXPECT_EQ(o.database, 94);
    EXPECT_EQ(o.calcmode, 2);
    EXPECT_EQ(o.emisset, 2);
    EXPECT_EQ(o.concset, 2);

    // A changed emission set is only stored.
    s.run.host.file_answers.clear();
    // Start-up leaves emissetprev at 1 and the "1994" preset set emisset to 2. This OK therefore
    // sees a change, copies the new values into the prev fields and opens no dialog.
    s.w.Command1.click();
    EXPECT_EQ(o.emissetprev, 2);
    EXPECT_EQ(o.concsetprev, 2);
    EXPECT_TRUE(s.run.host.file_dialogs.empty());
    // Again without a change: the factor update runs (its test folder dialog).
    s.w.Command1.click();
    EXPECT_EQ(s.run.host.file_dialogs.size(), 1u);

    // A changed averaging choice is stored, and no update runs.
    s.w.Option2.click();
    // The count of dialogs stays at 1 from the click before, which shows that this OK stopped
    // after storing the averaging choice.
    s.w.Command1.click();
    EXPECT_EQ(o.eflogmean, 0);
    EXPECT_EQ(o.eflogmeanprev, 0);
    EXPECT_EQ(s.run.host.file_dialogs.size(), 1u);

    s.w.Command5.click();  // "1990"
    EXPECT_EQ(o.database, 90);
    EXPECT_TRUE(s.w.Option1.value());
    EXPECT_TRUE(s.w.Option6.value());
    s.w.Option5.click();
    s.w.List1.add_item("MERCURY");
    s.w.Command1.click();
    EXPECT_EQ(o.gasestimate, 1);
    EXPECT_EQ(o.gasestimateprev, 1);
}

TEST(DataChecks, TheBalanceAndBurnChecksWriteTheirReports) {
    Started s;
    s.p.options.reportflag = 1;
    s.w.cmdmercury_conc.click();
    EXPECT_EQ(s.p.report.line(2), "Error form for coal mercury-gas concentration mismatch");
    EXPECT_EQ(s.p.options.reportflag, 0);
    EXPECT_TRUE(s.p.frmDisplay.visible());
    s.w.cmdworkunit.click();
    EXPECT_EQ(s.p.report.line(2), "Error form for monthly fuel burn");
    EXPECT_EQ(s.w.Label9.caption, "Checking monthly burn rates");
}

}  // namespace

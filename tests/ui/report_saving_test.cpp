/*
 * Checks the two export forms of a report and the viewer's buttons that save them. The text form
 * keeps the lines and writes page breaks as form feeds; the records form cuts each line at column
 * stops into a quoted name and five values. csvcolumns finds those stops page by page unless a
 * directive fixes them. The button tests share the Saving rig, whose scripted host answers the
 * file dialogs with paths in a temporary folder.
 */
#include "ui/report_saving.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/strings.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "viewer_rig.h"

namespace {

using testsupport::TempDir;
using uitest::ViewerRig;
using uitest::write_report;

// A line of `width` blanks with each text written at its column.
std::string columns(int width, std::initializer_list<std::pair<int, std::string_view>> fields) {
    std::string s(static_cast<std::size_t>(width), ' ');
    // Columns count from 1, so {21, "12.5"} fills columns 21 to 24.
    for (const auto& [column, text] : fields) platform::mid_assign(s, column, text);
    return s;
}

// A name in columns 1 to 8, a number from column 21 and one in 31 to 34.
std::string state_line(std::string_view name) { return columns(34, {{1, name}, {21, "12.5"}, {31, "1234"}}); }

TEST(ReportTextFile, TitlesOnceWithFiveBlanksThenThePagesWithAFormFeedForEachBreak) {
    database::ReportBuffer report;
    write_report(report, {"Title one", "Title two", "Title three"}, {"a", "\tb", "@NEW PAGEL", "c", "d"});
    ASSERT_EQ(report.page_count(), 2);
    EXPECT_EQ(ui::report_text_file(report),
              "     Title one\r\n     Title two\r\n     Title three\r\n  \r\n"
              "a\r\n\tb\r\n\f\r\nc\r\nd\r\n");
}

TEST(ReportRecordsFile, StopsFoundOnEachPageAndOnALastPageThatEmptyLinesFollow) {
    database::ReportBuffer report;
    std::vector<std::string> body;
    for (int i = 0; i < 29; ++i) body.push_back(state_line(i % 2 == 0 ? "ALABAMA1" : "OHIO"));
    body.push_back(state_line("TEXAS"));  // page 2, the last, followed by empty lines
    body.push_back(state_line("UTAH"));
    write_report(report, {"States"}, body);
    ASSERT_EQ(report.page_count(), 2);

    ui::CsvColumns c;
    std::string setup = "!SETUP";
    ui::csvcolumns(report, 2, 30, c, setup);
    // Stops 2 and 3 are where the numbers start, and the name is read up to the column before stop
    // 2. The lines are 34 long, so the stops at 35 lie past their end and give empty fields.
    EXPECT_EQ(c.colstops, (std::array<int, 8>{0, 9, 21, 31, 35, 35, 35, 0}));
    ui::csvcolumns(report, 31, 32, c, setup);
    // Here the fourth stop goes back to 9, so the last three fields read the line again: the
    // blanks from column 9 give 0, then come 12.5 and 1234 once more.
    EXPECT_EQ(c.colstops, (std::array<int, 8>{0, 9, 21, 31, 9, 21, 31, 0}));

    std::string file = ui::report_records_file(report);
    EXPECT_TRUE(file.starts_with("     States\r\n  \r\n\"ALABAMA1\",12.5,1234,,,\r\n\"OHIO\",12.5,1234,,,\r\n"))
        << file;
    std::string last_page = "\"TEXAS\",12.5,1234,0,12.5,1234\r\n\"UTAH\",12.5,1234,0,12.5,1234\r\n";
    EXPECT_TRUE(file.ends_with(last_page)) << file;
}

TEST(ReportRecordsFile, ADirectiveFixesTheStopsForTheRestOfTheExport) {
    database::ReportBuffer report;
    // Each character after the colon is a stop by its code: \x14 is 20, \x1e is 30.
    std::vector<std::string> body{std::string("!TABS:") + "\x01\x14\x1e\x28\x32\x3c", "", "page one"};
    for (int i = 0; i < 26; ++i) body.emplace_back("filler");
    // 12345 stands in columns 18 to 22, across the stop at 20, so it is split: 12 ends the name
    // and 345 is the next value.
    body.push_back(columns(60, {{1, "X"}, {18, "12345"}, {30, "6"}, {40, "7"}, {50, "8"}, {60, "9"}}));
    write_report(report, {"T"}, body);
    ASSERT_EQ(report.page_count(), 2);
    std::string file = ui::report_records_file(report);
    EXPECT_TRUE(file.starts_with("     T\r\n  \r\n\"\",,,,,\r\n\"\",,,,,\r\n\"page one\",,,,,\r\n")) << file;
    // Page 2 reads its fields at columns 20, 30, 40, 50 and 60, not where its blanks lie.
    EXPECT_TRUE(file.ends_with("\"X                12\",345,6,7,8,9\r\n")) << file;
}

TEST(Csvcolumns, OddLinesNeverFail) {
    database::ReportBuffer report;
    write_report(report, {}, {"x", "y"});  // base lines of one character
    ui::CsvColumns c;
    std::string s = "!SETUP";
    ui::csvcolumns(report, 1, 2, c, s);
    EXPECT_EQ(c.colstops, (std::array<int, 8>{0, 9, 9, 9, 9, 9, 0, 0}));
    s = "!TABS:";  // no stop given: every stop counts as "a"
    ui::csvcolumns(report, 1, 2, c, s);
    EXPECT_EQ(c.colstops, (std::array<int, 8>{-5, 97, 97, 97, 97, 97, 97, 0}));
    s = "   ";
    ui::csvcolumns(report, 1, 2, c, s);
    // A blank setup must come back unchanged; the stops it gives are not checked.
    EXPECT_EQ(s, "   ");
}

struct Saving : ViewerRig {
    TempDir dir;
    Saving() {
        write_report(report, {"T"}, {"body", "@NEW PAGE", "after"});
        show();
    }
};

TEST(FrmDisplaySave, FileAsksForDisplaySetAndWritesTheTextFile) {
    Saving s;
    // Queued before the click, because the click both opens the dialog and saves.
    s.host.file_answers.push_back(s.dir.folder() + "display set.txt");
    s.w.Command5.click();
    ASSERT_EQ(s.host.file_dialogs.size(), 1u);
    const platform::FileDialogRequest& r = s.host.file_dialogs[0];
    EXPECT_EQ(r.file_name, "display set.txt");
    EXPECT_EQ(r.filter, "Data set files (*.txt)|*.txt");
    EXPECT_EQ(r.default_ext, ".txt");
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(s.dir.read("display set.txt"), "     T\r\n  \r\nbody\r\n\f\r\nafter\r\n");
    EXPECT_TRUE(s.host.message_boxes.empty());
}

// The records form writes the page break as a plain record, not as a form feed. The break line has
// a ninth character at the stop, so its name is cut to 8 and its values read 0; the shorter lines
// end before column 9 and give empty values.
TEST(FrmDisplaySave, TheHiddenRecordsButtonAsksForSetPrn) {
    Saving s;
    EXPECT_FALSE(s.w.Command6.visible);
    s.host.file_answers.push_back(s.dir.folder() + "set1.prn");
    s.w.Command6.click();
    EXPECT_EQ(s.host.file_dialogs[0].file_name, "set*.prn");
    EXPECT_EQ(s.host.file_dialogs[0].filter, "Data set files (*.prn)|*.prn");
    // On a page this narrow the stops all end at column 9, and the sixth at 6.
    EXPECT_EQ(s.dir.read("set1.prn"), "     T\r\n  \r\n\"body\",,,,,\r\n\"@NEW PAG\",0,0,0,0,0\r\n\"after\",,,,,\r\n");
}

TEST(FrmDisplaySave, ACancelOrAPatternWritesNothing) {
    Saving s;
    s.dir.write("set1.prn", "old");
    // No answer is queued yet, which counts as a cancel.
    s.w.Command5.click();  // cancelled
    s.host.file_answers.push_back(s.dir.folder() + "set*.prn");
    s.w.Command6.click();
    EXPECT_EQ(s.dir.read("set1.prn"), "old");
    // The old file is the only entry, so nothing was created under the pattern's own name either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.dir.path()), {}), 1);
    EXPECT_TRUE(s.host.message_boxes.empty());
}

TEST(FrmDisplaySave, AFileThatCannotBeWrittenIsNamedAndKeptWhole) {
    Saving s;
    // The first file is read-only in a writable folder, where a rename over it would be allowed,
    // so the save must heed the file's own mode. The second lies in a folder that takes no new
    // entries.
    s.dir.write("display set.txt", "old report");
    ::chmod((s.dir.path() / "display set.txt").c_str(), 0444);
    s.dir.write("locked/display set.txt", "old too");
    ::chmod((s.dir.path() / "locked").c_str(), 0555);
    s.host.file_answers.push_back(s.dir.folder() + "display set.txt");
    s.host.file_answers.push_back(s.dir.folder() + "locked/display set.txt");
    // Without the right to override file modes, so that it holds for root too.
    bool ok = testsupport::run_unprivileged([&] {
        s.w.Command5.click();
        s.w.Command5.click();
        // The message boxes filled here are the child's copy, so the verdict has to leave the
        // child as the return value.
        return s.host.message_boxes.size() == 2 &&
               s.host.message_boxes[0].prompt ==
                   "The report could not be saved. display set.txt cannot be written: Permission denied." &&
               s.host.message_boxes[1].prompt.starts_with("The report could not be saved. display set.txt ");
    });
    ::chmod((s.dir.path() / "locked").c_str(), 0755);
    EXPECT_TRUE(ok);
    // The files, unlike the host, are shared with the child, so they can be checked here.
    EXPECT_EQ(s.dir.read("display set.txt"), "old report");
    EXPECT_EQ(s.dir.read("locked/display set.txt"), "old too");
    // One entry means that no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.dir.path() / "locked"), {}), 1);
}

}  // namespace

// Every menu item and button of every window, each with the effect that
// shows its own handler ran: the report it writes, the window or frame it
// opens, the option it sets or the message it gives. A control wired to a
// neighbour's handler ("Data set 2" running data set 3) shows the
// neighbour's effect and fails its row; a control without a row fails the
// completeness check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "legacy/legacy_fixture.h"
#include "platform/command_button.h"
#include "platform/control.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/strings.h"
#include "platform/text_box.h"
#include "program/startup.h"
#include "program/viewer.h"
#include "program_folder.h"

namespace {

using legacytest::Bytes;

// The files of the small program folder (states.prn and the working files
// of small_tables()), written once and copied into each row's folder.
const std::map<std::string, std::string>& small_folder_files() {
    // The lambda runs on the first call only; later calls return the same map. The contents are
    // held in memory, so a row can write its own copy after the program that produced them is
    // gone, and what one row does to its files cannot reach the next row.
    static const std::map<std::string, std::string> files = [] {
        programtest::SmallStart written;
        std::map<std::string, std::string> out;
        // The listing does not go down into subfolders, and each file is kept under its bare name,
        // the same name Started later passes to dir.write().
        for (const auto& entry : std::filesystem::directory_iterator(written.dir.folder()))
            out[entry.path().filename().string()] = written.dir.read(entry.path().filename().string());
        return out;
    }();
    return files;
}

// The small program folder with the record editor's files: a data-set
// record for unit row 1 and the field lists of data sets 1 to 3, each
// naming its own field.
struct Started {
    // The order of these members matters. The folder must exist before run is built on its path,
    // and run before p can refer to its program. Destruction goes the other way round, so the
    // program is gone before the folder object is.
    testsupport::TempDir dir;
    programtest::StartedProgram run{dir.folder()};
    program::Program& p = *run.program;

    Started() {
        for (const auto& [name, bytes] : small_folder_files()) dir.write(name, bytes);
        // The file is 403 records of 172 bytes: a text of 40, three floats of 4 and two texts of
        // 60 (40 + 12 + 120 = 172). Records not set below stay all NUL.
        std::string fielddefs(403 * 172, '\0');
        for (int d = 1; d <= 3; ++d) {
            const std::string name = "FIELD " + std::to_string(d);
            // Field record d sits at zero-based place d - 1, so "FIELD 2" starts at byte 172. The
            // replacement must be exactly 172 bytes long, or the string changes length and the
            // records behind it shift.
            fielddefs.replace(static_cast<std::size_t>(d - 1) * 172, 172,
                              Bytes{}.text(name, 40).f32(0).f32(0).f32(0).text("", 60).text("", 60).b);
            // The record of data set d sits at zero-based place 398 + d, so the three take places
            // 399 to 401, and data set 1 starts at byte 399 * 172 = 68628. Its first long text
            // holds the number d, which points back to field record d. Since each set names a
            // different field, a mix-up between sets does not go unnoticed in the data.
            fielddefs.replace(
                static_cast<std::size_t>(398 + d) * 172, 172,
                Bytes{}.text("data set", 40).f32(0).f32(0).f32(0).text("  " + std::to_string(d), 60).text("", 60).b);
        }
        dir.write("fielddef.dat", fielddefs);
        dir.write("dataset.dat", std::string(572, '\0'));
        // Start-up comes after all the writes so that it finds the complete folder; run was built
        // while the folder was still empty.
        program::Main(p);
        // Ties unit row 1 to the record written to dataset.dat, which the record editor rows
        // (cmddata1, cmddata2, cnddata3) open.
        p.legacy.model.compunit(1).recno = 1;
        // effect() reports the first message box and the first host call it finds in these lists.
        // Anything left from start-up would be taken for the effect of the click in every row.
        run.host.message_boxes.clear();
        run.host.calls.clear();
        p.report.start_untitled();
    }
};

// What the effect summary compares: each window shown or hidden with its
// caption; in the windows loaded before the click, each control shown or
// hidden and each label's caption; the options and the state a handler may
// set; the plant and unit counts.
using Snapshot = std::map<std::string, std::string>;

// The text up to its first line break.
std::string first_line(const std::string& text) { return platform::rtrim(text.substr(0, text.find('\n'))); }

// Takes the state as flat text pairs so that effect() can compare two snapshots key by key. The
// same set of loaded windows must be passed for both: a window that the click itself loads then
// adds only its "shown" entry, instead of listing all of its controls as new and crowding out the
// rest.
Snapshot snapshot(program::Program& p, const std::set<std::string>& loaded) {
    Snapshot s;
    for (platform::Form* f : p.forms()) {
        s[f->name()] = f->visible() ? "shown" : "hidden";
        if (!loaded.contains(f->name())) continue;
        // Trailing blanks are cut here and in the other texts, so a caption that differs only in
        // its padding does not count as a change.
        s[f->name() + " caption"] = platform::rtrim(f->caption);
        for (const platform::Component* c : f->components()) {
            const auto* control = dynamic_cast<const platform::Control*>(c);
            // Components that are not controls have no visible flag or caption of the kinds
            // compared here, so they are passed over.
            if (!control) continue;
            const std::string key = f->name() + "." + c->full_name();
            // This is the control's own flag, not whether it can be seen on screen. Showing a
            // frame therefore gives one item for the frame, as in the row "Form1.Command11", and
            // none for the controls inside it.
            s[key] = control->visible ? "shown" : "hidden";
            // A caption that shows a file's path names the temporary folder,
            // whose name differs from run to run; it is left out.
            if (const auto* label = dynamic_cast<const platform::Label*>(c))
                if (label->caption.find('/') == std::string::npos) s[key + " caption"] = first_line(label->caption);
            // The slash test above is for labels only; a button's caption is kept with its slash,
            // which the row "Form1.Command5" needs for its "lb/yr". A label whose caption gains a
            // slash drops out of the later snapshot, so that change is not reported.
            if (const auto* button = dynamic_cast<const platform::CommandButton*>(c))
                s[key + " caption"] = first_line(button->caption);
            // Thirty characters are enough to tell texts apart and keep the rows short: the row
            // "frmwiz.Command1" expects "Each factor is the ratio of ou", which is exactly 30. The
            // blanks are trimmed before the cut, so a cut text can still end in one.
            if (const auto* box = dynamic_cast<const platform::TextBox*>(c))
                s[key + " text"] = platform::rtrim(box->text()).substr(0, 30);
            if (const auto* list = dynamic_cast<const platform::ListBox*>(c)) {
                // Only the number of selected entries is kept, not which ones they are. Command16
                // of the plants window shows as "selected 2" for List12 and "selected 10" for
                // List13.
                int selected = 0;
                for (int i = 0; i < list->list_count(); ++i) selected += list->selected(i) ? 1 : 0;
                s[key + " selected"] = std::to_string(selected);
            }
        }
    }
    const database::Options& o = p.options;
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; bare braces alone would give the compiler no type. A new option needs an entry here
    // before a row can show it.
    for (auto [name, value] : {std::pair{"calcmethod", o.calcmethod},
                               {"database", o.database},
                               {"calcmode", o.calcmode},
                               {"emisset", o.emisset},
                               {"concset", o.concset},
                               {"eflogmean", o.eflogmean},
                               {"concmedian", o.concmedian}})
        s[std::string("option ") + name] = std::to_string(value);
    // The three record editor items open the same window, so this number is what tells them apart:
    // 15 for cmddata1, 16 for cmddata2 and 17 for cnddata3.
    s["record editor mode"] = std::to_string(p.legacy.editor.editmode);
    s["help step"] = std::to_string(p.frmwiz.helpstep);
    s["viewer page"] = std::to_string(p.frmDisplay.viewpage);
    // The row "frmplants.cmderase" depends on this entry: the erased name reads as empty, so the
    // item is "plant 1 " with nothing after the blank.
    s["plant 1"] = platform::rtrim(p.tables.idplant(1).name.view());
    return s;
}

// The first line of the report that is not blank, cut to 50 characters.
std::string report_title(const database::ReportBuffer& r) {
    for (int k = 1; k <= r.linecount && k <= 12; ++k) {
        // A name never written (NULs) ends the title.
        std::string line = std::string(r.line(k));
        // The cut at the NUL comes before the trim, so blanks in front of the NUL go too. A line
        // that starts with a NUL becomes empty, and the search moves on to the next line.
        line = platform::trim(line.substr(0, line.find('\0')));
        // The cut comes after the trim and can leave a blank at the end. "A LISTING OF TEST RUNS
        // WITH EMISSION MODIFICATION" has 49 characters, so the title keeps the blank after it,
        // and the row for cmdbincalcs has two blanks before "(274 lines)". Such double blanks
        // belong to the expected text.
        if (!line.empty()) return line.substr(0, 50);
    }
    return "";
}

// A text with the program folder written as "<folder>/", cut at its first
// line break or 50 characters.
std::string normalised(std::string text, const std::string& folder) {
    // Replaces every occurrence. The loop ends because the replacement does not contain the path
    // again. The folder must not be empty, since an empty text is found at position 0 each time
    // and the loop would never end.
    for (std::size_t at; (at = text.find(folder)) != std::string::npos;) text.replace(at, folder.size(), "<folder>/");
    // The cut follows the replacement, so it falls in the same place however long the temporary
    // folder's name is. Without a line break find() gives npos and the minimum is 50: "The
    // raw-data file <folder>/database2/coal supplier" is a text cut at exactly 50.
    return text.substr(0, std::min(text.find('\n'), std::size_t{50}));
}

// A control as the tests see it. The function holds a plain pointer into the program it was
// collected from, so a Click must not be used after its Started has gone.
struct Click {
    bool handled;  // a handler is attached
    std::function<void()> run;
};

// What a click changed, one item a line, at most five items: "no handler"
// for a control that has none; else the report's title when the report
// changed, what changed in the snapshot, the first message box and the
// first host call.
std::string effect(Started& s, const Click& click) {
    // A control without a handler is not clicked at all, so the answer depends on nothing but the
    // attached handler. Attaching one to such a control changes the result and its row has to be
    // rewritten.
    if (!click.handled) return "no handler";
    program::Program& p = s.p;
    // The set is taken before the click and used for both snapshots; see snapshot() for what would
    // happen if a window loaded by the click were included.
    std::set<std::string> loaded;
    for (platform::Form* f : p.forms())
        if (f->loaded()) loaded.insert(f->name());
    const Snapshot before = snapshot(p, loaded);
    // The whole text is compared, not the title or the number of lines, so a report that is
    // rewritten with the same title and length but other figures still counts as changed. A report
    // rewritten word for word does not.
    const std::string report_before = p.report.to_text();
    const std::string files_before = programtest::folder_listing(s.dir);
    click.run();
    const Snapshot after = snapshot(p, loaded);
    std::vector<std::string> items;
    if (p.report.to_text() != report_before)
        items.push_back("report " + report_title(p.report) + " (" + std::to_string(p.report.linecount) + " lines)");
    // The map gives the changes in byte order of their keys, not in the order the handler made
    // them. Capitals come first, so Form1 is before frmDisplay and frmplants, and those are before
    // "option" and "viewer page". Within a control array ')' sorts before the digits, which is why
    // the row "Form1.Command7" runs 0, 1, 10, 11, 12.
    for (const auto& [key, value] : after) {
        auto was = before.find(key);
        // A key that is new in the second snapshot counts as a change, but one that has
        // disappeared is not looked for, because the loop runs over the later snapshot only.
        if (was == before.end() || was->second != value) items.push_back(key + " " + value);
    }
    // Says only that the folder listing differs, not which file it was. The items that follow name
    // the first file that could not be read, where there is a message about it.
    if (programtest::folder_listing(s.dir) != files_before) items.push_back("files written");
    const std::string folder = s.dir.folder();
    // Only the first message is used, so a handler that gives several is known by the one it gives
    // first.
    if (!s.run.host.message_boxes.empty())
        items.push_back("says " + normalised(s.run.host.message_boxes[0].prompt, folder));
    // A message box is said once, not again as the host call that showed it.
    if (!s.run.host.calls.empty() && !(s.run.host.calls[0].starts_with("msgbox") && !s.run.host.message_boxes.empty()))
        items.push_back("calls " + normalised(s.run.host.calls[0], folder));
    std::string out;
    // The limit cuts from the end, so message boxes and host calls are the first to go. The row
    // for Command22 of the plants window has five items with "files written" as its last, and a
    // message after that would not show; the row for Command1, one item shorter up to there, has
    // room for "says Files not processed.....".
    for (std::size_t i = 0; i < items.size() && i < 5; ++i) out += (i ? "; " : "") + items[i];
    return out;
}

// Walks the menu tree depth first and appends only the entries that can be clicked for an effect
// of their own. An entry with a submenu is not listed itself, only what lies below it, and
// separators are left out, so neither needs a row.
void collect_menus(platform::MenuItem& m, std::vector<platform::MenuItem*>& out) {
    if (m.items().empty()) {
        if (!m.separator()) out.push_back(&m);
        return;
    }
    for (platform::MenuItem* sub : m.items()) collect_menus(*sub, out);
}

// Every leaf menu item and every button of every window, by form and name.
std::map<std::string, Click> every_control(program::Program& p) {
    // The keys must be unique: a second control with the same key would replace the first and
    // leave it untested. Buttons use full_name(), which adds the index for an element of an array,
    // as in "Form1.Command2(1)".
    std::map<std::string, Click> out;
    for (platform::Form* f : p.forms()) {
        std::vector<platform::MenuItem*> items;
        for (platform::MenuItem* m : f->menus()) collect_menus(*m, items);
        // Whether a handler is attached is read now, not at the time of the click. The lambda
        // copies the pointer, not the loop variable, so it stays valid after the loop for as long
        // as the program lives.
        for (platform::MenuItem* m : items) out[f->name() + "." + m->name()] = {bool(m->Click), [m] { m->click(); }};
        for (platform::Component* c : f->components())
            if (auto* b = dynamic_cast<platform::CommandButton*>(c))
                out[f->name() + "." + c->full_name()] = {bool(b->Click), [b] { b->click(); }};
    }
    return out;
}

// One expected effect. The line is filled with __LINE__ so that a failure points to the row in the
// table and not to the loop that runs it.
struct Row {
    int line;
    const char* control;                        // form.name, with (index) for an array element
    const char* effect;                         // what effect() gives
    // Empty by default, so a row that needs no preparation leaves it out; the test checks for that
    // before calling it.
    std::function<void(Started&)> before = {};  // what the click needs first
};

// Prepares a row by a real click and then forgets the messages and host calls it caused, so that
// effect() reports only those of the click under test. Changes to windows and the report need no
// such reset, since they are already in the snapshot taken before. An unknown name makes at()
// throw instead of silently skipping the step.
void click_first(Started& s, const char* control) {
    every_control(s.p).at(control).run();
    s.run.host.message_boxes.clear();
    s.run.host.calls.clear();
}

// The evaluation window open on the selected unit.
void evaluation_open(Started& s) { click_first(s, "frmplants.cmdunitwindow"); }

// A report of three pages in the viewer, which shows page 2.
void viewer_on_page_two(Started& s) {
    // Eighty numbered lines and the "#" make up the three pages the viewer rows count on with
    // "page 1 of 3 pages."; a different number of lines can change that text. Page 2 is the useful
    // place to start, because a step in either direction changes the page shown, while a step back
    // from page 1 would leave nothing to see.
    s.p.report.start_untitled();
    for (int k = 0; k < 80; ++k) s.p.report.addline("line " + std::to_string(k));
    s.p.report.addline("#");
    program::show_viewer(s.p);
    click_first(s, "frmDisplay.Command3");
}

// The help notes of "Summary of calculations" at step 2.
void help_at_step_two(Started& s) {
    // The small folder has no help notes, which is why the row for cmdhint expects a message that
    // the file could not be read. Here the real file is copied in as raw bytes before that item is
    // clicked. If the source cannot be opened, the copy is written empty and the rows that use
    // this step fail on their texts.
    const std::string file = "summary.hlp";
    std::ifstream in(std::string(QUENTAR_PROGRAM_FOLDER) + file, std::ios::binary);
    s.dir.write(file, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    click_first(s, "frmplants.cmdhint");
    // Moves on from step 1 to step 2, so that both the next and the previous step exist and each
    // button has a change to show.
    click_first(s, "frmwiz.Command1");
}

// The evaluation window open with its result cells blanked.
void evaluation_results_blank(Started& s) {
    // Form1.Command7 fills the result cells. If they already held the same texts, the snapshots
    // would be equal and the row could not show that the handler ran; with the cells cleared, each
    // "." it writes is a change.
    evaluation_open(s);
    for (platform::Label& cell : s.p.Form1.Label3) cell.caption.clear();
}

// The evaluation window open with its advanced-inputs frame shown.
void evaluation_advanced_inputs(Started& s) {
    // Form1.Command12 hides the frame that Form1.Command11 shows. The frame has to be visible
    // first, or hiding it would change nothing.
    evaluation_open(s);
    click_first(s, "Form1.Command11");
}

// The file dialog answered with a file of the program folder, so that a
// command goes on to read its own files there.
void dialog_answers_program_folder(Started& s) { s.run.host.file_answers.push_back(s.dir.folder() + "answer.txt"); }

// Compound 1 selected, as the compound reports need.
void compound_selected(Started& s) {
    // The list entry and the number of the selected compound are set directly and go together:
    // number 1 stands for the first entry. No click is involved, so there are no messages or calls
    // to clear.
    s.p.frmplants.List1.add_item("Mercury");
    s.p.legacy.selcompound = 1;
}

// A search text that two plants hold.
void search_text(Started& s) {
    // Setting the text comes before the two clears, so whatever it may cause is not counted as the
    // effect of the search button. The clears are written out because click_first(), which
    // otherwise does them, is not used here.
    s.p.frmplants.Text5.set_text("L");
    s.run.host.message_boxes.clear();
    s.run.host.calls.clear();
}

// The order of the rows has no influence on the result, since each one runs in a fresh program.
// The texts are compared exactly, including cuts in the middle of a word and double blanks, so it
// is easier to print them with QUENTAR_PRINT_WIRING set than to type them. "no handler" is an
// expected effect like the others: such a control still needs its row.
const Row kRows[] = {
    {__LINE__, "Form1.Command1", "says You will not customarily change the existing confi", evaluation_open},
    {__LINE__, "Form1.Command10", "Form1.Command10 caption Warning off", evaluation_open},
    {__LINE__, "Form1.Command11",
     "Form1.Frame4 shown; Form1.Label27(0) caption Ash content (% by weight); Form1.Label27(1) caption Chlorine "
     "content (ppm); Form1.Label27(2) caption Gas temperature (C); Form1.Label27(3) caption Chlorine content (ppm)",
     evaluation_open},
    {__LINE__, "Form1.Command12", "Form1.Frame4 hidden", evaluation_advanced_inputs},
    {__LINE__, "Form1.Command2(1)", "Form1.Command2(1) caption Matching bins  1[ 0]", evaluation_open},
    {__LINE__, "Form1.Command3",
     "report A Listing of Important Terms and Their Definitions (4 lines); frmDisplay shown", evaluation_open},
    {__LINE__, "Form1.Command4(1)", "Form1.Command4(1) caption Suggestion  1; calls do_events", evaluation_open},
    {__LINE__, "Form1.Command5", "Form1.Command5 caption lb/yr", evaluation_open},
    {__LINE__, "Form1.Command6",
     "Form1.Command6 caption Method 2 Shown; Form1.Label14(0) hidden; Form1.Label14(1) hidden; Form1.Label14(2) "
     "hidden; Form1.Label14(3) hidden",
     evaluation_open},
    {__LINE__, "Form1.Command7",
     "Form1.Label3(0) caption .; Form1.Label3(1) caption .; Form1.Label3(10) caption .; Form1.Label3(11) caption .; "
     "Form1.Label3(12) caption .",
     evaluation_results_blank},
    {__LINE__, "Form1.Command8(1)", "Form1.Command4(1) caption Suggestion  12; Form1.Picture1 shown; calls do_events",
     evaluation_open},
    {__LINE__, "Form1.Command9(1)",
     "Form1.Command2(1) caption Matching bins  1[ 0]; Form1.Label18 caption Graphical Display of Control Suggestions "
     "(control set 1); Form1.Label22 hidden; Form1.Picture1 shown",
     evaluation_open},
    {__LINE__, "Form1.cmdbinassignments",
     "report Number___ bin asgn  bin find     control type (2 lines); frmDisplay shown", evaluation_open},
    {__LINE__, "Form1.cmdclose", "Form1 hidden", evaluation_open},
    {__LINE__, "Form1.cmdload", "calls open_file \"*.eva\"", evaluation_open},
    {__LINE__, "Form1.cmdloadefacts",
     "says The method-2 factor file database2\\partfactors.txt; calls mouse_pointer Form1 11", evaluation_open},
    {__LINE__, "Form1.cmdprintform",
     "Form1.Label17 caption Existing Plant evaluation SHORT FORM; calls print_form Form1 at 712.5", evaluation_open},
    {__LINE__, "Form1.cmdreport",
     "report An Evaluation of a Control Alternative for an Elec (223 lines); frmDisplay shown; calls randomize",
     evaluation_open},
    {__LINE__, "Form1.cmdsave", "calls save_file \"*.eva\"", evaluation_open},
    {__LINE__, "frmDisplay.Command1", "report  (4 lines); frmDisplay hidden",
     [](Started& s) { click_first(s, "frmplants.cmdlistofunits"); }},
    {__LINE__, "frmDisplay.Command2", "frmDisplay.Label1 caption page 1 of 3 pages.; viewer page 1",
     viewer_on_page_two},
    {__LINE__, "frmDisplay.Command3", "frmDisplay.Label1 caption page 3 of 3 pages.; viewer page 3",
     viewer_on_page_two},
    {__LINE__, "frmDisplay.Command4", "calls print 1 pages",
     [](Started& s) { click_first(s, "frmplants.cmdlistofunits"); }},
    {__LINE__, "frmDisplay.Command5", "calls save_file \"display set.txt\"",
     [](Started& s) { click_first(s, "frmplants.cmdlistofunits"); }},
    {__LINE__, "frmDisplay.Command6", "calls save_file \"set*.prn\"",
     [](Started& s) { click_first(s, "frmplants.cmdlistofunits"); }},
    {__LINE__, "frmDisplay.Command7", "calls choose_font \"Courier New\" 8",
     [](Started& s) { click_first(s, "frmplants.cmdlistofunits"); }},
    {__LINE__, "frmDisplay.Command8", "frmDisplay.Label1 caption page 1 of 3 pages.; viewer page 1",
     viewer_on_page_two},
    {__LINE__, "frmDisplay.Command9", "frmDisplay.Label1 caption page 3 of 3 pages.; viewer page 3",
     viewer_on_page_two},
    {__LINE__, "frmedit.Command1", "frmedit hidden", [](Started& s) { click_first(s, "frmplants.cmddata1"); }},
    {__LINE__, "frmedit.Command2", "frmedit hidden", [](Started& s) { click_first(s, "frmplants.cmddata1"); }},
    {__LINE__, "frmedit.Command3", "frmedit hidden", [](Started& s) { click_first(s, "frmplants.cmddata1"); }},
    {__LINE__, "frmplants.Command1",
     "report A LISTING OF FUEL NAMES WITH NUMBERS (2 lines); frmDisplay shown; frmplants.Label11 caption reading test "
     "data summaries; files written; says Files not processed.....",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.Command16", "frmplants.List12 selected 2; frmplants.List13 selected 10",
     [](Started& s) { click_first(s, "frmplants.cmdreportbystate"); }},
    {__LINE__, "frmplants.Command17", "frmplants.List12 selected 0; frmplants.List13 selected 0",
     [](Started& s) {
         // Opens the frame with the two lists. Command16 then selects 2 and 10 entries in them,
         // because Command17 clears the selection and would have nothing to change in lists with
         // nothing selected.
         click_first(s, "frmplants.cmdreportbystate");
         click_first(s, "frmplants.Command16");
     }},
    {__LINE__, "frmplants.Command18",
     "report SELECTED REGIONAL EMISSIONS OF MERCURY (10 lines); frmDisplay shown; frmplants.Frame4 hidden; "
     "frmplants.Label19 caption Calculating Display for Region",
     [](Started& s) { click_first(s, "frmplants.cmdreportbystate"); }},
    {__LINE__, "frmplants.Command19",
     "report Error form for monthly fuel burn (5 lines); frmDisplay shown; frmplants.Frame7 hidden; frmplants.Label9 "
     "caption Checking monthly burn rates",
     [](Started& s) { click_first(s, "frmplants.cmdregalts"); }},
    {__LINE__, "frmplants.Command2", "Form1 shown; calls do_events"},
    {__LINE__, "frmplants.Command20", "frmplants.Label15 caption Actual Plant Specifications",
     [](Started& s) { click_first(s, "frmplants.cmdregalts"); }},
    {__LINE__, "frmplants.Command21",
     "frmplants.List10 selected 1; frmplants.List8 selected 1; frmplants.List9 selected 1; option calcmode 3; option "
     "database 2010"},
    {__LINE__, "frmplants.Command22",
     "report A LISTING OF FUEL NAMES WITH NUMBERS (2 lines); frmDisplay shown; frmplants.Frame12 hidden; "
     "frmplants.Label11 caption reading test data summaries; files written",
     [](Started& s) {
         // The frame is opened first, so that Command22 can be seen hiding it. The prepared file
         // answer could also be given earlier, since click_first() clears the messages and calls
         // but not the answers.
         click_first(s, "frmplants.cmdload");
         dialog_answers_program_folder(s);
     }},
    {__LINE__, "frmplants.Command23", "says Mouse click on Help notes in the above main menu f"},
    {__LINE__, "frmplants.Command3", "frmplants.Label18 caption NONE Start", search_text},
    {__LINE__, "frmplants.Command5", "option calcmode 1; option database 90",
     [](Started& s) { click_first(s, "frmplants.Command21"); }},
    {__LINE__, "frmplants.Command8", "frmplants.Label18 caption  3; frmplants.Label2 caption HILLTOP; calls do_events",
     search_text},
    {__LINE__, "frmplants.Command9",
     "frmplants.List10 selected 1; frmplants.List8 selected 1; frmplants.List9 selected 1; option calcmode 2; option "
     "concset 2"},
    {__LINE__, "frmplants.cmdabout", "frmabout shown"},
    {__LINE__, "frmplants.cmdactslusum",
     "report NATIONAL EMISSIONS OF MERCURY (19 lines); frmDisplay shown; frmplants.Label19 caption National Mercury "
     "Emissions"},
    {__LINE__, "frmplants.cmdallunit",
     "report NATIONAL EMISSIONS OF MERCURY (5 lines); frmDisplay shown; frmplants.Label19 caption National Mercury "
     "MACT Evaluation; calls do_events"},
    {__LINE__, "frmplants.cmdbin1", "no handler"},
    {__LINE__, "frmplants.cmdbin2", "no handler"},
    {__LINE__, "frmplants.cmdbincalcs",
     "report A LISTING OF TEST RUNS WITH EMISSION MODIFICATION  (274 lines); frmDisplay shown; frmplants.Label11 "
     "caption reading test data summaries; files written; says Files not processed.....",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdburncorrelation", "option calcmethod 5", [](Started& s) { s.p.options.calcmethod = 2; }},
    {__LINE__, "frmplants.cmdcalcmethods", "says You need to have the PDF reader [xdg-open] install"},
    {__LINE__, "frmplants.cmdcoalcomb", "no handler"},
    {__LINE__, "frmplants.cmdcompdnumb", "report LISTING OF ALL COMPOUNDS (16 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdcompdplantsumms", "no handler"},
    {__LINE__, "frmplants.cmdcompdtype", "files written; says The file <folder>/compounds.prn could not be read:"},
    {__LINE__, "frmplants.cmdconcs", "report A LISTING OF CONCENTRATIONS IN OIL AND GAS (7 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdcontact", "says For further information or comments please call th"},
    {__LINE__, "frmplants.cmdcontrolls", "no handler"},
    {__LINE__, "frmplants.cmdcontrols", "report NATIONAL EMISSIONS OF MERCURY (7 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmddata1", "frmedit shown; record editor mode 15"},
    {__LINE__, "frmplants.cmddata2", "frmedit shown; record editor mode 16"},
    {__LINE__, "frmplants.cmddataquals", "no handler"},
    {__LINE__, "frmplants.cmddatascan", "report A LISTING OF FUEL NAMES WITH NUMBERS (48 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmddefdatabase",
     "report DEFAULT DATA BASE OF UNIT PROPERTIES  07-04-1999 (1207 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmddetailed", "report SPECIFIED UNIT PROPERTIES  07-04-1999 (4 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmddetcalc",
     "report A DETAILED CALCULATION LISTING FOR A UNIT (109 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmddioxin1", "no handler"},
    {__LINE__, "frmplants.cmdedit3", "no handler"},
    {__LINE__, "frmplants.cmdeditemiss", "no handler"},
    {__LINE__, "frmplants.cmdeditprop", "frmplants.List3 shown"},
    {__LINE__, "frmplants.cmdeditwaste", "no handler"},
    {__LINE__, "frmplants.cmdefsummary",
     "report Estimate of Emission Modification Factors for Unit (1357 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdemisdata", "no handler"},
    {__LINE__, "frmplants.cmdemisdataq",
     "report A LISTING OF CONCENTRATIONS AND RANGES IN OIL AND  (15 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdemisf",
     "frmplants.Label19 shown; frmplants.Label19 caption Loading emission modification factors; frmplants.Label22 "
     "shown; frmplants.Label9 caption Updating compound file; files written"},
    {__LINE__, "frmplants.cmdemissfactorrept",
     "report Estimate of Emission Modification Factors for Unit (1004 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdemissionfactorset",
     "report A LISTING OF FUEL NAMES WITH NUMBERS (2 lines); frmDisplay shown; frmplants.Label11 caption reading test "
     "data summaries; files written; says Files not processed.....",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmderase", "plant 1 "},
    {__LINE__, "frmplants.cmdexit", "says This will end your work session!"},
    {__LINE__, "frmplants.cmdflowsheet",
     "report Estimate of Emission Modification Factors for Unit (31 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdfuelusageexport",
     "frmplants.Label11 caption processing fuel useage; frmplants.Label19 caption reading uelusageexport.txt; files "
     "written; says The raw-data file <folder>/fuelusageexport.txt cou; calls open_file \"*.txt\"",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdgascomb", "no handler"},
    {__LINE__, "frmplants.cmdhint",
     "frmwiz shown; help step 1; says The help notes file <folder>/summary.hlp could not"},
    {__LINE__, "frmplants.cmdlinedes", "report A LISTING OF UNIT SPECIFICATIONS (77 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdlistbystatee",
     "frmwiz shown; help step 1; says The help notes file <folder>/state.hlp could not b"},
    {__LINE__, "frmplants.cmdlistofunits",
     "report NATIONAL POWER PLANT UNITS (4 lines); frmDisplay shown; frmplants.Label19 caption list of units"},
    {__LINE__, "frmplants.cmdlistplant",
     "report EMISSIONS OF MERCURY BY PLANT (11 lines); frmDisplay shown; frmplants.Label19 caption Calculating Plant "
     "Emissions"},
    {__LINE__, "frmplants.cmdload", "frmplants.Frame12 shown"},
    {__LINE__, "frmplants.cmdloadbin",
     "frmplants.Label11 caption reading bininfo; files written; says The raw-data file <folder>/efsummary.txt could "
     "not; calls open_file \"*.txt\"",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdloadsupplier",
     "frmplants.Label11 caption reading coal supply info; files written; says The raw-data file "
     "<folder>/database2/coal supplier; calls do_events"},
    {__LINE__, "frmplants.cmdmakeEF",
     "frmplants.Label11 caption reading test data summaries; files written; says Files not processed.....; calls "
     "open_file \"*.txt\"",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdmercury_conc",
     "report Error form for coal mercury-gas concentration mism (7 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdmercuryloading", "report NATIONAL MERCURY LOADING BY UNITS (9 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdnames", "report A LISTING OF FUEL NAMES WITH NUMBERS (221 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdnatsummary",
     "report Summary of National Mercury Emissions (16 lines); frmDisplay shown; frmplants.Label19 caption calculating "
     "unit type data; frmplants.Label9 caption Preparing text for display"},
    {__LINE__, "frmplants.cmdnatunitrept",
     "report NATIONAL EMISSIONS OF MERCURY (8 lines); frmDisplay shown; frmplants.Label19 caption National Mercury "
     "Emissions"},
    {__LINE__, "frmplants.cmdnewcaseh",
     "frmwiz shown; help step 1; says The help notes file <folder>/unit.hlp could not be"},
    {__LINE__, "frmplants.cmdnewunit", "Form1 shown; calls do_events"},
    {__LINE__, "frmplants.cmdoilcomb", "no handler"},
    {__LINE__, "frmplants.cmdoldcaseh",
     "frmwiz shown; help step 1; says The help notes file <folder>/National report.hlp c"},
    {__LINE__, "frmplants.cmdotherfuel",
     "frmplants.Label11 caption reading other names of units and controls; files written; says The raw-data file "
     "<folder>/partIIExport.txt could ; calls open_file \"*.txt\"",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdoverall",
     "report INDIVIDUAL MERCURY ESTIMATES BY MONTHS (7 lines); frmDisplay shown; frmplants.Label19 shown; "
     "frmplants.Label19 caption calculating for compounds; frmplants.Label22 shown"},
    {__LINE__, "frmplants.cmdpipe",
     "frmwiz shown; help step 1; says The help notes file <folder>/region.hlp could not "},
    {__LINE__, "frmplants.cmdplantemisfacts",
     "report COAL EMISSION MODIFICATION FACTORS BY PLANT (18 lines); frmDisplay shown", compound_selected},
    {__LINE__, "frmplants.cmdplantinfo", "no handler"},
    {__LINE__, "frmplants.cmdplantspecs", "report PLANT SPECIFICATIONS (15 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdpowsel", "frmplants.List3 shown"},
    {__LINE__, "frmplants.cmdreadhganalysis",
     "frmplants.Label11 caption reading Hg measurements 4Q; files written; says The raw-data file "
     "<folder>/hg1Qdatashort.txt could; calls open_file \"*.txt\"",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdregalts", "frmplants.Frame7 shown"},
    {__LINE__, "frmplants.cmdregionlist",
     "report EMISSIONS OF MERCURY BY REGION (19 lines); frmDisplay shown; frmplants.Label19 caption Calculating Region "
     "Emissions"},
    {__LINE__, "frmplants.cmdregopt", "no handler"},
    {__LINE__, "frmplants.cmdreportbyregion", "frmplants.Frame4 shown"},
    {__LINE__, "frmplants.cmdreportbystate", "frmplants.Frame4 shown"},
    {__LINE__, "frmplants.cmdreturn", "says This will end your work session!"},
    {__LINE__, "frmplants.cmdsaveallupdate", "files written"},
    {__LINE__, "frmplants.cmdsavecoalanalysis", "no handler"},
    {__LINE__, "frmplants.cmdselcompd", "says You have no compounds in your list for this projec"},
    {__LINE__, "frmplants.cmdseld", "says You have no control devices in your list for this "},
    {__LINE__, "frmplants.cmdstatelist", "report EMISSIONS OF MERCURY BY STATE (63 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdsummunits", "report NATIONAL EMISSIONS BY UNIT TYPE (18 lines); frmDisplay shown",
     compound_selected},
    {__LINE__, "frmplants.cmdsupport", "report Supporting files (110 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdtankdisp", "no handler"},
    {__LINE__, "frmplants.cmdtotalremovalreport",
     "report ================================================== (201 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdtracegas", "no handler"},
    {__LINE__, "frmplants.cmdtrouble",
     "frmwiz shown; help step 1; says The help notes file <folder>/trouble.hlp could not"},
    {__LINE__, "frmplants.cmdunitcon", "says This compound is not present in the original fuel "},
    {__LINE__, "frmplants.cmdunitspecreport",
     "report NATIONAL EMISSIONS OF MERCURY (21 lines); frmDisplay shown; frmplants.Label19 caption National Mercury "
     "Emissions"},
    {__LINE__, "frmplants.cmdunitspecsplus",
     "report NATIONAL COAL FIRED POWER PLANT DATA BASE...  MERC (4 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdunittype",
     "report Number of units for Fuel Types, Boilers, PM contro (16 lines); frmDisplay shown; frmplants.Label19 "
     "caption calculating unit type data; frmplants.Label9 caption Preparing text for display"},
    {__LINE__, "frmplants.cmdunitwindow", "Form1 shown; calls do_events"},
    {__LINE__, "frmplants.cmdupdateall", "says The full update needs these raw-data files in <fol"},
    {__LINE__, "frmplants.cmdupdatebininfo",
     "frmplants.Label11 caption reading bininfo; files written; says The raw-data file <folder>/answer.txt could not "
     "be; calls open_file \"*.txt\"",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdupdateconc",
     "report Error form for mercury concentration data (17 lines); frmDisplay shown; files written"},
    {__LINE__, "frmplants.cmdupdateef",
     "report A LISTING OF FUEL NAMES WITH NUMBERS (2 lines); frmDisplay shown; frmplants.Label11 caption reading test "
     "data summaries; files written; says Files not processed.....",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdupdateplant",
     "frmplants.Label11 caption reading units; files written; says The raw-data file <folder>/partIIExport.txt could ; "
     "calls open_file \"*.txt\"",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdupdatetraceoil",
     "files written; says The file <folder>/answer.txt could not be read: ca; calls open_file \"*.PRN\"",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdupdcoal",
     "files written; says The file <folder>/answer.txt could not be read: ca; calls open_file \"*.PRN\"",
     dialog_answers_program_folder},
    {__LINE__, "frmplants.cmdupgas", "no handler"},
    {__LINE__, "frmplants.cmdus",
     "report NATIONAL EMISSIONS OF MERCURY (21 lines); frmDisplay shown; frmplants.Label19 caption National Mercury "
     "Emissions"},
    {__LINE__, "frmplants.cmdwasteconc",
     "report A LISTING OF EMISSIONS IN COMBUSTION STACKS (7 lines); frmDisplay shown"},
    {__LINE__, "frmplants.cmdwastedes", "report A LISTING OF FUEL SOURCES OF (7 lines); frmDisplay shown",
     compound_selected},
    {__LINE__, "frmplants.cmdworkunit",
     "report Error form for monthly fuel burn (5 lines); frmDisplay shown; frmplants.Label9 caption Checking monthly "
     "burn rates"},
    {__LINE__, "frmplants.cnddata3", "frmedit shown; record editor mode 17"},
    {__LINE__, "frmplants.statesgraph", "no handler"},
    {__LINE__, "frmwiz.Command1",
     "frmwiz.Label1 caption Step  3; frmwiz.Text1 text Emission modification factors; frmwiz.Text2 text Each factor is "
     "the ratio of ou; frmwiz.Text3 text measured in the emission tests; frmwiz.Text4 text of the same configuration, "
     "cal",
     help_at_step_two},
    {__LINE__, "frmwiz.Command2",
     "frmwiz.Command2 hidden; frmwiz.Label1 caption Step  1; frmwiz.Text1 text Summary of calculations; frmwiz.Text2 "
     "text The estimates multiply the mer; frmwiz.Text3 text by an emission modification fa",
     help_at_step_two},
    {__LINE__, "frmwiz.Command3", "calls open_file \"*.hlp\"", [](Started& s) { click_first(s, "frmplants.cmdhint"); }},
    {__LINE__, "frmwiz.Command4", "calls save_file \"*.hlp\"", [](Started& s) { click_first(s, "frmplants.cmdhint"); }},
    {__LINE__, "frmwiz.Command5", "frmwiz.Text2 text ; frmwiz.Text3 text ; frmwiz.Text4 text ", help_at_step_two},
};

// Guards the table against new controls: one added to a window without a row fails here by name.
// The opposite case, a row whose control no longer exists, is caught by the next test when it
// looks the control up.
TEST(Wiring, EveryMenuItemAndButtonHasARow) {
    Started s;
    for (const auto& [key, click] : every_control(s.p)) {
        bool found = false;
        // A plain search through the table is enough, and a control may have more than one row,
        // for example to test it with different preparations.
        for (const Row& r : kRows) found = found || key == r.control;
        EXPECT_TRUE(found) << key << " has no row";
    }
}

// Runs each row from start to end: a new program, the preparation, the lookup of the control, then
// the click and the comparison. With the environment variable set it prints the table rows and
// compares nothing.
TEST(Wiring, EveryMenuItemAndButtonRunsItsOwnHandler) {
    // Only the presence of the variable counts; an empty value turns printing on as well.
    const bool print = std::getenv("QUENTAR_PRINT_WIRING") != nullptr;
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.line);
        SCOPED_TRACE(r.control);
        // A new program and folder for each row keep options, open windows and written files of
        // one click from showing up in the effect of another.
        Started s;
        // The preparation must come before the controls are collected and before effect() takes
        // its first snapshot. Otherwise its own changes would be reported as those of the click.
        if (r.before) r.before(s);
        std::map<std::string, Click> controls = every_control(s.p);
        auto c = controls.find(r.control);
        // A missing control ends the whole test, not only this row, because the iterator could not
        // be used below. The rows after it are then not run until the name is put right.
        ASSERT_NE(c, controls.end()) << "no such control";
        const std::string got = effect(s, c->second);
        if (print) {
            // Quotes and backslashes are escaped one character at a time, so the backslash put
            // before a quote is not escaped again. A call such as open_file "*.eva" comes out as
            // open_file \"*.eva\" and can be pasted as a string literal.
            std::string escaped;
            for (char ch : got)
                escaped += ch == '"' ? std::string("\\\"") : ch == '\\' ? std::string("\\\\") : std::string(1, ch);
            // The printed row ends after the effect. The preparation is not printed, so it has to
            // be kept by hand when the line replaces a row that has one.
            std::cout << "ROW {__LINE__, \"" << r.control << "\", \"" << escaped << "\"},\n";
        } else {
            // A failed comparison does not stop the loop, so one run shows every row whose effect
            // has changed, each with its line and control from the traces above.
            EXPECT_EQ(got, r.effect);
        }
    }
}

}  // namespace

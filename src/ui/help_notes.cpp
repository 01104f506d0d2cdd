/*
 * Reads step-by-step notes from a file into a table held by the window, shows one step at a time,
 * and lets the steps be edited and saved. The table and the current step number are the state
 * shared by all handlers: loading fills the table, the step buttons move the number, and showit
 * draws the result. Edits return through Text_Change, which stores the field and calls showit
 * again. Because showit itself fills the boxes, this circle can come to rest only when setting an
 * unchanged text raises no further Change.
 */
#include "ui/help_notes.h"

#include <optional>
#include <vector>

#include "platform/colour.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/text_input.h"
#include "platform/text_output.h"

namespace ui {
namespace {

constexpr std::string_view help_pattern = "*.hlp";
constexpr std::string_view help_filter = "Help files (*.hlp) ";
constexpr int page_up = 33;
constexpr int page_down = 34;

// What reading a help file left to say; nothing when it read whole.
using ReadProblems = std::vector<std::string>;

// Reads the steps of a help file into the notes, which it empties first, so
// no step of an earlier file stays behind. A file that ends inside a step
// keeps that step as far as it goes; steps after the twentieth are left out.
ReadProblems read_steps(HelpNotes& notes, std::string bytes) {
    // Step 0 is cleared too, so the count of steps read is empty until the first step has been
    // taken in.
    for (auto& step : notes)
        for (std::string& field : step) field.clear();
    ReadProblems problems;
    platform::CommaReader reader(std::move(bytes));
    int k = 1;
    // The end is tested only between steps, so a file that stops right after a fourth field is
    // complete, while one that stops earlier is reported by the inner loop.
    for (; k <= help_steps && !reader.at_end(); ++k) {
        auto& step = notes[static_cast<std::size_t>(k)];
        for (std::size_t f = 0; f < step.size(); ++f) {
            std::optional<std::string> field = reader.text();
            if (!field) {
                problems.push_back("it ends inside step " + std::to_string(k) + ", which is shown as far as it goes");
                break;
            }
            if (reader.malformed())
                problems.push_back("field " + std::to_string(f + 1) + " of step " + std::to_string(k) +
                                   " has a stray double quote; it is shown as it was read");
            step[f] = std::move(*field);
        }
        // Updated after each step, one cut short included: a file that ends inside its third step
        // leaves "3", and Next can still reach that step.
        notes[0][0] = std::to_string(k);
    }
    // k passes 20 only when twenty steps were taken in. A file of exactly twenty also leaves k at
    // 21, so the reader must be asked whether anything remains.
    if (k > help_steps && !reader.at_end())
        problems.push_back("it holds more than " + std::to_string(help_steps) + " steps; those after step " +
                           std::to_string(help_steps) + " are left out");
    return problems;
}

// Reads the file into the window's notes and says what could not be read.
void load_file(frmwiz_form& w, platform::Host& host, const std::string& path) {
    std::optional<std::string> bytes = platform::read_text_file(path);
    if (!bytes) {
        // With the old notes gone, showit finds an empty heading and shows the end text instead of
        // steps from another file.
        for (auto& step : w.helpnotes)
            for (std::string& field : step) field.clear();
        host.msgbox("The help notes file " + path + " could not be read.", platform::vbExclamation);
        return;
    }
    ReadProblems problems = read_steps(w.helpnotes, std::move(*bytes));
    if (problems.empty()) return;
    std::string prompt = "The help notes file " + path + " was read in part:";
    for (const std::string& p : problems) prompt += "\n" + p + ".";
    host.msgbox(prompt, platform::vbExclamation);
}

// Open and Save share one dialog object, so the request is set afresh before each use; otherwise
// the name picked last would still stand in it.
void preset_dialog(platform::CommonDialog& dialog) {
    dialog.request.file_name = help_pattern;
    dialog.request.filter = help_filter;
    dialog.request.filter_index = 2;
    dialog.request.flags = 0;
}

// The current step's fields, or none when the step lies outside the table.
std::array<std::string, 4>* current_step(frmwiz_form& w) {
    // The step is 0 while the window is closed. Callers test for the null pointer, so an edit made
    // then is dropped instead of landing in step 0, which holds the count.
    if (w.helpstep < 1 || w.helpstep > help_steps) return nullptr;
    return &w.helpnotes[static_cast<std::size_t>(w.helpstep)];
}

// The count is kept as text because the table holds strings; an empty one reads as 0.
int steps_read(const frmwiz_form& w) { return static_cast<int>(platform::val(w.helpnotes[0][0])); }

}  // namespace

frmwiz_form::frmwiz_form() : Form("frmwiz") {}

void frmwiz_form::design() {
    caption = "Help notes";
    width = 3375 + frame_width;
    height = 3465 + frame_height;
    max_button = false;
    min_button = false;
    // The form sees keys before the control that has the focus, so PageUp and PageDown also work
    // while a button or text box is active.
    key_preview = true;
    back_colour = platform::rgb(255, 224, 192);

    Label2.move(0, 0, 3255, 255);
    Label2.back_style = 0;
    Label2.alignment = 2;
    Label2.fore_colour = platform::rgb(128, 64, 0);
    Label2.caption = "You may move this window if it is in the way.";
    Label1.move(0, 240, 3255, 2535);
    Label1.back_style = 0;
    Label3.move(2160, 1680, 375, 255);
    Label3.visible = false;
    Label3.caption = "Label3";
    Command2.move(120, 3000, 1335, 375);
    Command2.caption = "<< Back";
    Command1.move(1680, 3000, 1455, 375);
    Command1.caption = "Next >>";
    // The client area is 3465 high, so the boxes, at 3600, 3960, 4320 and 4680, and the buttons at
    // 5280 lie below its edge.
    int top = 3600;
    for (platform::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) {
        box->move(120, top, 3015, 285);
        top += 360;
    }
    Label4.move(240, 5040, 2775, 255);
    Label4.back_style = 0;
    Label4.auto_size = true;  // one line as long as the file's path
    Label4.caption = "File";
    Command4.move(120, 5280, 855, 255);
    Command4.caption = "Save";
    Command3.move(1080, 5280, 735, 255);
    Command3.caption = "Open";
    Command5.move(1920, 5280, 975, 255);
    Command5.caption = "Clear";
    Timer1.set_enabled(false);
    Timer1.set_interval(1000);
}

void openhelp(frmwiz_form& w, platform::Host& host, std::string_view programdir, std::string_view file) {
    w.helpstep = 1;
    const std::string name = std::string(file) + ".hlp";
    // When no file matches, the plain joined path is used, so that the message of load_file can
    // name the place where the file was expected.
    const std::string path =
        platform::find_file_case_insensitive(programdir, name).value_or(platform::join_path(programdir, name));
    load_file(w, host, path);
    // A window that is open already is only brought to the front, without
    // an Activate of its own; it shows the new file's first step all the same.
    w.show();
    showit(w);
    // design() gives both captions a default text, so they are set after show(), which may load
    // the window.
    w.caption = "Help notes for " + std::string(file);
    w.Label4.caption = "file " + path;
}

void showit(frmwiz_form& w) {
    // Only the displayed number is limited to 1 to 20; helpstep itself is not changed. At step 0
    // the window shows step 1, but edits are not stored.
    const int v = w.helpstep < 1 ? 1 : w.helpstep > help_steps ? help_steps : w.helpstep;
    const auto& step = w.helpnotes[static_cast<std::size_t>(v)];
    w.Label1.caption = "Step " + platform::str(static_cast<std::int16_t>(v)) + "\n" + step[0] + "\n    " + step[1] +
                       "\n    " + step[2] + "\n    " + step[3] + "\n";
    // Each box's Change stores what it is given back into the same field.
    w.Text1.set_text(step[0]);
    w.Text2.set_text(step[1]);
    w.Text3.set_text(step[2]);
    w.Text4.set_text(step[3]);
    // The heading alone decides: a step with an empty first field counts as the end even when its
    // other fields hold text. The end text then replaces the caption built above.
    if (!w.Text1.text().empty()) {
        w.Command1.visible = true;
    } else {
        w.Command1.visible = false;
        w.Label1.caption = "end of help notes.";
    }
    w.Command2.visible = v != 1;
}

void checkit(frmwiz_form&) {}

void Command1_Click(frmwiz_form& w) {
    // The step is advanced before the comparison: with 3 steps read, Next on step 3 gives 4, and 3
    // < 4 closes the window. Setting the step to 0 before unloading leaves no step current for
    // later edits.
    ++w.helpstep;
    if (steps_read(w) < w.helpstep) {
        w.helpstep = 0;
        w.unload();
        return;
    }
    checkit(w);
    showit(w);
}

void Command2_Click(frmwiz_form& w) {
    if (--w.helpstep < 1) w.helpstep = 1;
    checkit(w);
    showit(w);
}

void Command3_Click(frmwiz_form& w, platform::Host& host) {
    preset_dialog(w.CommonDialog1);
    if (!w.CommonDialog1.show_open(host)) return;
    w.Label4.caption = w.CommonDialog1.request.file_name;
    load_file(w, host, w.CommonDialog1.request.file_name);
    w.helpstep = 1;
    showit(w);
}

void Command4_Click(frmwiz_form& w, platform::Host& host) {
    // A help file quotes every field and has no escape: a field holding a
    // double quote would end early and move every later field.
    static constexpr std::array<const char*, 4> box_names{"first", "second", "third", "fourth"};
    // All twenty steps are checked, not just the one on view, because Save writes them all.
    for (int s = 1; s <= help_steps; ++s)
        for (std::size_t k = 0; k < 4; ++k)
            if (w.helpnotes[static_cast<std::size_t>(s)][k].find('"') != std::string::npos) {
                host.msgbox("The help notes were not saved: the " + std::string(box_names[k]) + " box of step " +
                                std::to_string(s) +
                                " holds a double quote, which a help notes file cannot keep. Take it out and save "
                                "again.",
                            platform::vbExclamation);
                return;
            }
    preset_dialog(w.CommonDialog1);
    if (!w.CommonDialog1.show_save(host)) return;
    const std::string& path = w.CommonDialog1.request.file_name;
    w.Label4.caption = path;
    platform::TextOutput out;
    // Step 0 is left out, as it holds the count and not notes. Empty steps are written as well, so
    // reading the file back gives a count of 20, and the first empty heading then marks the end of
    // the notes.
    for (int s = 1; s <= help_steps; ++s) {
        const auto& step = w.helpnotes[static_cast<std::size_t>(s)];
        out.write({step[0], step[1], step[2], step[3]});
    }
    // A status can be returned even though the new file is in place; replaced tells the two cases
    // apart, so the user learns whether the notes on disk are the new or the old ones.
    if (platform::IoStatus failed = out.save(path))
        host.msgbox(failed->replaced ? "The help notes were saved: " + failed->message() + "."
                                     : "The help notes could not be saved: " + failed->message() +
                                           "\nAn earlier file of that name is left as it was.",
                    platform::vbExclamation);
}

void Command5_Click(frmwiz_form& w) {
    // The heading is kept, since an empty one would turn the step into the end of the notes.
    if (auto* step = current_step(w)) {
        (*step)[1].clear();
        (*step)[2].clear();
        (*step)[3].clear();
    }
    showit(w);
}

void Text_Change(frmwiz_form& w, int field) {
    const platform::TextBox* boxes[] = {&w.Text1, &w.Text2, &w.Text3, &w.Text4};
    if (field < 1 || field > 4) return;
    // Fields count from 1, but the boxes and the table columns count from 0, hence the two
    // subtractions. The range test above must come first.
    if (auto* step = current_step(w)) (*step)[static_cast<std::size_t>(field - 1)] = boxes[field - 1]->text();
    showit(w);
}

void frmwiz_KeyDown(frmwiz_form& w, int KeyCode, int Shift) {
    if (Shift != 0) return;
    if (KeyCode == page_up) Command2_Click(w);
    if (KeyCode == page_down) Command1_Click(w);
}

void frmwiz_Activate(frmwiz_form& w, platform::Host& host) {
    showit(w);
    host.keep_on_top(w);
}

void frmwiz_Resize(frmwiz_form& w) {
    // Both values come from the full window width, frame included. The button is 1455 wide, so a
    // left edge 1740 from the right leaves 285 twips beside it.
    w.Label1.width = static_cast<int>(0.95 * w.width);
    w.Command1.left = w.width - 1740;
}

void Command23_Click(frmwiz_form& w, platform::Host& host) {
    // design() leaves the timer disabled, so it has to be enabled here before it can tick.
    w.Timer1.set_enabled(true);
    host.msgbox(
        "Mouse click on Help notes in the above main menu for a group of help items that may be used to assist you "
        "in getting started.");
}

}  // namespace ui

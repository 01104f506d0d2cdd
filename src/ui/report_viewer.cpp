/*
 * Shows the report buffer in a window, one page at a time, with a text search across the pages.
 * attach_frmDisplay connects the window's events to the handlers; those that turn the page clear
 * the window, move viewpage and leave the drawing to printpage. viewpage and the text in Text1 are
 * the state they share: the first picks the page, the second is both the text marked on it and the
 * text the two search buttons look for.
 */
#include "ui/report_viewer.h"

#include <algorithm>

#include "platform/colour.h"
#include "platform/input.h"
#include "platform/strings.h"
#include "ui/report_printing.h"
#include "ui/report_saving.h"

namespace ui {
namespace {

void place(platform::Control& c, int left, int top, int width, int height) {
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
}

void button(platform::CommandButton& b, std::string caption, int left, int top, int width, platform::Font font) {
    place(b, left, top, width, 375);
    b.caption = std::move(caption);
    b.font = std::move(font);
}

// Where drawn lines start: the third character column.
double third_column(const frmDisplay_form& w) { return w.text_width("  "); }

void normal_pen(frmDisplay_form& w) {
    w.fore_colour = platform::vbWindowText;
    w.font.bold = false;
}

// One body line with every occurrence of the search text marked, left to
// right and without overlap; the line's own case is kept.
void draw_marked(frmDisplay_form& w, const std::string& s, std::string_view search) {
    w.current_x = third_column(w);
    if (search.empty()) {
        w.print(s);
        return;
    }
    // Places found in the upper-case copy are used to cut s, so ucase has to keep every character
    // in its place.
    std::string upper = platform::ucase(s);
    std::string find = platform::ucase(search);
    std::size_t from = 0;
    // For "Ash and ash" and the search text "ash" the marks fall at 0 and 8, and the " and "
    // between them is printed plain.
    for (std::size_t at = upper.find(find); at != std::string::npos; at = upper.find(find, from)) {
        if (at > from) w.print_on(s.substr(from, at - from));
        w.fore_colour = mark_colour;
        w.font.bold = true;
        w.print_on(s.substr(at, find.size()));
        normal_pen(w);
        from = at + find.size();
    }
    w.print(s.substr(from));
}

// The page drawn, kept within the report's pages.
int held_page(const frmDisplay_form& w, const database::ReportBuffer& report) {
    // An empty report counts as one page here, because clamp needs an upper bound not below the
    // lower one.
    return std::clamp(w.viewpage, 1, std::max(1, report.page_count()));
}

bool holds(std::string_view line, std::string_view search) {
    return platform::instr(platform::ucase(line), platform::ucase(search)) > 0;
}

// Whether a stored body line of the page, page-break lines included, holds
// the search text in any case.
bool page_holds(const database::ReportBuffer& report, int page, std::string_view search) {
    std::optional<database::PageLines> lines = report.pagelines(page);
    if (!lines) return false;
    for (int i = lines->first; i <= lines->last; ++i)
        if (holds(report.line(i), search)) return true;
    return false;
}

}  // namespace

frmDisplay_form::frmDisplay_form() : Form("frmDisplay") {}

void frmDisplay_form::design() {
    caption = "Data Display";
    width = 11355 + frame_width;
    height = 7635 + frame_height;
    font = platform::Font{"Courier New", 9};
    back_colour = platform::vbWindowBackground;
    fore_colour = platform::vbWindowText;
    // Lets the form see Page Up and Page Down before the control with the focus, so they also work
    // while Text1 is being typed in.
    key_preview = true;

    const platform::Font sans{"MS Sans Serif", 8.25, true};
    button(Command1, "Exit", 0, 7200, 1095, sans);
    button(Command2, "Page UP", 1320, 7200, 975, sans);
    button(Command3, "Page DOWN", 2280, 7200, 1335, sans);
    place(Label1, 3720, 7200, 1935, 255);
    Label1.font = sans;
    button(Command7, "Print setup", 5520, 7200, 1215, platform::Font{"Times New Roman", 8.25, true});
    button(Command4, "Print ", 6720, 7200, 855, sans);
    button(Command5, "File", 7560, 7200, 975, sans);
    button(Command6, "File C,S,V ", 7560, 6720, 975, platform::Font{"Small Fonts", 6, true});
    Command6.visible = false;
    place(Label2, 5160, 7800, 3495, 375);
    Label2.caption = "Text search";
    Label2.font = platform::Font{"Times New Roman", 12};
    place(Text1, 6360, 7800, 1575, 330);
    // This is already a search text: until the user changes it, it is marked and searched for like
    // any other.
    Text1.set_text("Text here");
    // Wide enough to take a click at the "<" and ">" they show.
    button(Command8, "<", 8160, 7800, 375, platform::Font{});
    Command8.tool_tip = "Find last in report";
    button(Command9, ">", 8535, 7800, 375, platform::Font{});
    Command9.tool_tip = "Find next in report";
    for (platform::Label* label : {&Label1, &Label2}) {
        label->back_colour = platform::vbWindowBackground;
        label->fore_colour = platform::vbWindowText;
    }
    int order = 0;
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Command1, &Command2, &Command3, &Command7, &Command4, &Command5, &Command6, &Text1, &Command8, &Command9})
        c->tab_index = order++;
    viewpage = 1;
}

// One blank replaces each control character, so the line keeps its length and columns. Without the
// cast, 8-bit characters above 127 would count as negative where char is signed and be blanked
// too.
std::string cleantabs(std::string_view line) {
    std::string s(line);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return s;
}

// Also true for a landscape break, whose text contains this one; is_landscape_break tells the two
// apart.
bool is_page_break(std::string_view line) { return line.find("@NEW PAGE") != std::string_view::npos; }

bool is_landscape_break(std::string_view line) { return line.find("@NEW PAGEL") != std::string_view::npos; }

// Only adds to the window, so callers clear it first. A viewpage outside the report is pulled back
// and stored: 9 in a report of 4 pages becomes 4. Titles are drawn without marks.
void printpage(frmDisplay_form& w, const database::ReportBuffer& report) {
    w.viewpage = held_page(w, report);
    normal_pen(w);
    for (int j = 1; j <= report.title_lines(); ++j) {
        w.current_x = third_column(w);
        w.print(cleantabs(report.line(j)));
    }
    if (std::optional<database::PageLines> lines = report.pagelines(w.viewpage)) {
        const std::string& search = w.Text1.text();
        for (int i = lines->first; i <= lines->last; ++i) {
            std::string_view line = report.line(i);
            if (is_page_break(line)) continue;
            draw_marked(w, cleantabs(line), search);
        }
    }
    w.Label1.caption = "page " + std::to_string(w.viewpage) + " of " + std::to_string(report.page_count()) + " pages.";
}

void frmDisplay_Load(frmDisplay_form& w, const database::ReportBuffer& report) {
    w.show();
    w.viewpage = 1;
    // Serves as the first drawing: at page 1 there is nothing to go back to, so page 1 itself is
    // drawn.
    Command2_Click(w, report);
    w.caption = "Data Display";
}

// When the window is not loaded, show loads it and the Load handler does the drawing.
void frmDisplay_Show(frmDisplay_form& w, const database::ReportBuffer& report) {
    if (w.loaded()) {
        // The report in the buffer may not be the one drawn: draw it afresh.
        w.cls();
        printpage(w, report);
    }
    w.show();
}

void Command1_Click(frmDisplay_form& w, database::ReportBuffer& report) {
    // The buffer goes with the window: a report has to be built again before it can be viewed,
    // printed or saved.
    report.erase();
    w.unload();
}

void Command2_Click(frmDisplay_form& w, const database::ReportBuffer& report) {
    w.cls();
    if (w.viewpage > 1) --w.viewpage;
    printpage(w, report);
}

void Command3_Click(frmDisplay_form& w, const database::ReportBuffer& report) {
    w.cls();
    if (w.viewpage < report.page_count()) ++w.viewpage;
    printpage(w, report);
}

void Command8_Click(frmDisplay_form& w, const database::ReportBuffer& report) {
    const std::string& search = w.Text1.text();
    int page = held_page(w, report);
    bool hit = false;
    while (page > 1 && !hit) hit = page_holds(report, --page, search);
    // One past the target, because Command2_Click goes back a page: from page 5 with a hit on 3,
    // viewpage is 4 and page 3 is drawn. The page on view is not searched, and without a hit page
    // 1 is shown.
    w.viewpage = page + 1;
    Command2_Click(w, report);
}

void Command9_Click(frmDisplay_form& w, const database::ReportBuffer& report) {
    const std::string& search = w.Text1.text();
    int page = held_page(w, report);
    bool hit = false;
    while (page < report.page_count() && !hit) hit = page_holds(report, ++page, search);
    // One before the target, as Command3_Click goes forward a page: a hit on 5 sets 4. Without a
    // hit the last page is shown.
    w.viewpage = page - 1;
    Command3_Click(w, report);
}

void Form_KeyDown(frmDisplay_form& w, const database::ReportBuffer& report, int KeyCode, int Shift) {
    if ((Shift & (platform::vbShiftMask | platform::vbCtrlMask | platform::vbAltMask)) != 0) return;
    if (KeyCode == platform::vbKeyPageUp) Command2_Click(w, report);
    if (KeyCode == platform::vbKeyPageDown) Command3_Click(w, report);
}

void attach_frmDisplay(frmDisplay_form& w, database::ReportBuffer& report, platform::Printer& printer,
                       platform::Host& host) {
    // The handlers hold references, so the form, report, printer and host must outlive them. Load
    // has to be set before the window is first loaded, since frmDisplay_Show leaves the first
    // drawing to it.
    w.Load = [&w, &report] { frmDisplay_Load(w, report); };
    w.KeyDown = [&w, &report](int& KeyCode, int Shift) { Form_KeyDown(w, report, KeyCode, Shift); };
    w.Command1.Click = [&w, &report] { Command1_Click(w, report); };
    w.Command2.Click = [&w, &report] { Command2_Click(w, report); };
    w.Command3.Click = [&w, &report] { Command3_Click(w, report); };
    w.Command4.Click = [&report, &printer, &host] { Command4_Click(report, printer, host); };
    w.Command5.Click = [&w, &report, &host] { Command5_Click(w, report, host); };
    w.Command6.Click = [&w, &report, &host] { Command6_Click(w, report, host); };
    w.Command7.Click = [&w, &printer, &host] { Command7_Click(w, printer, host); };
    w.Command8.Click = [&w, &report] { Command8_Click(w, report); };
    w.Command9.Click = [&w, &report] { Command9_Click(w, report); };
}

}  // namespace ui

#pragma once
// The report viewer frmDisplay, the one window in which every text report is
// read. It draws the report buffer one screen page at a time onto itself:
// the report's title lines, then the body lines of the page, at most 30 lines
// in all. It pages, searches page by page and marks the search text; its other
// buttons print (report_printing.h) and save (report_saving.h). The viewer
// reads the buffer and changes it only in Exit, which empties it.
//
// A report writer fills the buffer and then calls frmDisplay_Show. The
// program state attaches the handlers with attach_frmDisplay.

#include <string>
#include <string_view>

#include "database/report_buffer.h"
#include "platform/command_button.h"
#include "platform/common_dialog.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/label.h"
#include "platform/printer.h"
#include "platform/text_box.h"

namespace ui {

class frmDisplay_form : public platform::Form {
public:
    frmDisplay_form();

    platform::CommandButton Command1{*this, "Command1"};  // "Exit"
    platform::CommandButton Command2{*this, "Command2"};  // "Page UP"
    platform::CommandButton Command3{*this, "Command3"};  // "Page DOWN"
    platform::Label Label1{*this, "Label1"};              // "page 3 of 12 pages."
    platform::CommandButton Command7{*this, "Command7"};  // "Print setup"
    platform::CommandButton Command4{*this, "Command4"};  // "Print "
    platform::CommandButton Command5{*this, "Command5"};  // "File"
    platform::CommandButton Command6{*this, "Command6"};  // "File C,S,V ", never visible
    platform::Label Label2{*this, "Label2"};              // "Text search"
    platform::TextBox Text1{*this, "Text1"};              // the search text
    platform::CommandButton Command8{*this, "Command8"};  // "<"
    platform::CommandButton Command9{*this, "Command9"};  // ">"
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // The page drawn, 1 to the page count of the buffer. Wider than the
    // legacy 16 bits: the buffer has no line limit, so neither do its pages.
    int viewpage = 1;

protected:
    void design() override;
};

// The colour of a marked occurrence of the search text.
inline constexpr platform::Colour mark_colour = platform::rgb(192, 0, 0);

// A copy of the line with every character below code 32 (tab and the other
// control characters) replaced by one blank.
[[nodiscard]] std::string cleantabs(std::string_view line);

// A page-break line for the printer: one that contains "@NEW PAGE"; it is a
// landscape break when it contains "@NEW PAGEL".
[[nodiscard]] bool is_page_break(std::string_view line);
[[nodiscard]] bool is_landscape_break(std::string_view line);

// Draws page viewpage: the title lines from the third column in the window's
// text colour, never marked; then the page's body lines, page-break lines
// left out without an empty line, each occurrence of the search text (any
// case) drawn bold in mark_colour; then the page text in Label1. A viewpage
// outside the report's pages is first brought to the nearest page, so a
// report that replaced the buffer is never read past its page index; a report
// without pages shows its title lines alone. An empty search text marks
// nothing.
void printpage(frmDisplay_form& frmDisplay, const database::ReportBuffer& report);

// Load: shows the window, draws page 1 and sets the caption "Data Display".
void frmDisplay_Load(frmDisplay_form& frmDisplay, const database::ReportBuffer& report);

// Show, the call of every report writer once its report is in the buffer:
// a viewer that is not loaded loads and draws page 1; an open one draws the
// new report at the page it holds (the last page when the new report is
// shorter) and comes to the front with its caption kept.
void frmDisplay_Show(frmDisplay_form& frmDisplay, const database::ReportBuffer& report);

// "Exit": empties every line of the buffer, the page index included (the
// line count stays), and unloads the viewer. The close box unloads it and
// keeps the buffer.
void Command1_Click(frmDisplay_form& frmDisplay, database::ReportBuffer& report);
// "Page UP" and "Page DOWN": clear the drawing, go one page back or on where
// there is one, and draw the page, also when it stays the same.
void Command2_Click(frmDisplay_form& frmDisplay, const database::ReportBuffer& report);
void Command3_Click(frmDisplay_form& frmDisplay, const database::ReportBuffer& report);
// "<" and ">": look for the search text (any case) in the stored body lines
// of the pages before or after the one drawn, page by page, and draw the
// nearest page that holds it, else page 1 or the last page. Title lines are
// not searched; an empty text finds any page with a non-empty line.
void Command8_Click(frmDisplay_form& frmDisplay, const database::ReportBuffer& report);
void Command9_Click(frmDisplay_form& frmDisplay, const database::ReportBuffer& report);
// The window sees every key before its controls: PageUp and PageDown without
// Shift, Ctrl or Alt turn the page; the key then reaches the control as usual.
void Form_KeyDown(frmDisplay_form& frmDisplay, const database::ReportBuffer& report, int KeyCode, int Shift);

// Attaches every handler of the viewer to the report buffer it shows, the
// run's printer and the host.
void attach_frmDisplay(frmDisplay_form& frmDisplay, database::ReportBuffer& report, platform::Printer& printer,
                       platform::Host& host);

}  // namespace ui

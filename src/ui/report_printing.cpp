/*
 * Draws the report buffer on the printer line by line, passes the finished document to the host,
 * and lets the user set the printer up. print_report runs through the body once; page_head opens
 * each page and raises the page number n. The printer object carries the print position, font and
 * orientation between these steps, so what the set-up dialogs change takes effect at the next
 * print.
 */
#include "ui/report_printing.h"

#include <algorithm>
#include <string>

#include "platform/message_box.h"

namespace ui {
namespace {

constexpr int cdlCFPrinterFonts = 0x2;
constexpr int cdlPDPrintSetup = 0x40;
constexpr int cdlPDHidePrintToFile = 0x100000;

// One printed line from the sixth character column.
void print_line(platform::Printer& printer, std::string_view text) {
    printer.current_x = printer.text_width("     ");
    printer.print(text);
}

// The head of a new page: the title lines at 7% of the page height, the first
// carrying the page number; with no title lines the page has no head.
void page_head(platform::Printer& printer, const database::ReportBuffer& report, int& n) {
    printer.current_y = 0.07 * printer.height();
    ++n;
    // A negative title count is taken as 0, here and where print_report picks the first body line.
    int h = std::max(0, report.title_lines());
    for (int j = 1; j <= h; ++j) {
        std::string line(report.line(j));
        if (j == 1) line += std::string(10, ' ') + "page " + std::to_string(n);
        print_line(printer, line);
    }
}

bool never_printed(std::string_view line) { return line == "#" || line.starts_with("!TABS:"); }

}  // namespace

platform::PrintDocument print_report(const database::ReportBuffer& report, platform::Printer& printer) {
    int n = 0;
    page_head(printer, report, n);
    for (int i = std::max(0, report.title_lines()) + 1; i <= report.linecount; ++i) {
        std::string_view line = report.line(i);
        if (is_page_break(line)) {
            printer.new_page();
            // Set before page_head reads the page height to place the head.
            printer.orientation = is_landscape_break(line) ? platform::vbPRORLandscape : platform::vbPRORPortrait;
            page_head(printer, report, n);
            continue;
        }
        // The test comes before the line is printed: at a height of 10000 a line at 9000 still
        // goes on this page, one at 9001 on the next.
        if (printer.current_y > 0.9 * printer.height()) {
            printer.new_page();
            page_head(printer, report, n);
        }
        if (!never_printed(line)) print_line(printer, cleantabs(line));
    }
    return printer.end_doc();
}

void Command4_Click(const database::ReportBuffer& report, platform::Printer& printer, platform::Host& host) {
    platform::PrintStatus status = host.print(print_report(report, printer));
    if (status && !status->cancelled)
        host.msgbox("The report could not be printed: " + status->reason + ".", platform::vbExclamation);
}

void Command7_Click(frmDisplay_form& w, platform::Printer& printer, platform::Host& host) {
    platform::CommonDialog& d = w.CommonDialog1;
    d.font = printer.font;
    // Both dialogs share one request, so each sets its own flags first.
    d.request.flags = cdlCFPrinterFonts;
    if (d.show_font(host)) {
        printer.font.name = d.font.name;
        printer.font.size = d.font.size;
        printer.font.bold = d.font.bold;
        printer.font.italic = d.font.italic;
    }
    d.orientation = printer.orientation;
    d.copies = printer.copies;
    d.request.flags = cdlPDPrintSetup | cdlPDHidePrintToFile;
    if (d.show_printer(host)) {
        printer.orientation = d.orientation;
        printer.copies = d.copies;
    }
}

}  // namespace ui

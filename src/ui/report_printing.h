#pragma once
// Printing the report buffer from the viewer, and the printer set-up. The
// printer's settings (font, orientation, copies) belong to the program run:
// they outlast the viewer and apply to every later printout.

#include "database/report_buffer.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "ui/report_viewer.h"

namespace ui {

// Draws the whole report onto the printer as one document and ends it. Each
// page starts at 7% of its height with its head: title line 1 followed by ten
// blanks, "page" and the page number, then the other title lines, all as
// stored. The body lines follow, control characters printed as blanks; a new
// page starts before a line once the print position has passed 90% of the
// page height. A line with "@NEW PAGEL" starts a landscape page and one with
// "@NEW PAGE" a portrait page, and the orientation stays for later pages and
// printouts; neither line is printed, nor "#" nor a "!TABS:" directive.
// Every line is printed from the sixth character column.
[[nodiscard]] platform::PrintDocument print_report(const database::ReportBuffer& report, platform::Printer& printer);

// "Print ": prints the report through the host; a printer that fails says so
// in a message box and the program goes on; a print the user cancelled in
// the host's dialog says nothing.
void Command4_Click(const database::ReportBuffer& report, platform::Printer& printer, platform::Host& host);

// "Print setup": the font dialog on the printer's font (printer fonts only),
// then the printer set-up dialog on its orientation and copies; what each
// dialog answers becomes the printer's, a cancelled one changes nothing.
void Command7_Click(frmDisplay_form& frmDisplay, platform::Printer& printer, platform::Host& host);

}  // namespace ui

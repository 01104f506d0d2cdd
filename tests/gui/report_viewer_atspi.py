#!/usr/bin/python3
"""Drives the report viewer of the real program on an X server, clicked and
typed through xdotool at the places the accessibility tree reports: a menu
item that writes a report opens the viewer; its buttons, found by caption or
tip, page, search, save, set up the printer, print all lines to a PDF and
close the viewer.

Run under a private session bus and X server, for example
  sh run_under_xvfb.sh dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \\
      QT_QPA_PLATFORM=xcb /usr/bin/python3 report_viewer_atspi.py PROGRAM_FOLDER/quentar OUT_FOLDER \\
      View "National Emissions of Mercury"
The menu and item name the command that writes the report. The saved report,
the PDF and the screenshots go to OUT_FOLDER. Exits with 0 when every check
holds.
"""

import os
import subprocess
import sys

from atspi_common import (VIEWER_CAPTION, application, by, check, choose, click, close_viewer, enlarge, find, main_window_of,
                          open_dialog, page_text, run, save_report, screenshot, inside, showing, type_into, viewer_of,
                          wait_for)


# The colour the viewer marks a found search text in.
MARK_COLOUR = "rgb(192,0,0)"


def marked(shot):
    """Whether the screenshot shows text in the colour of a search mark."""
    result = subprocess.run(["convert", shot, "-fuzz", "10%", "-fill", "black", "+opaque", MARK_COLOUR,
                             "-format", "%[fx:mean*w*h]", "info:"], capture_output=True, text=True)
    try:
        return float(result.stdout) > 20
    except ValueError:
        return False


def page_number(viewer):
    """The page the viewer's page text names, 0 while it names none."""
    try:
        return int(page_text(viewer).split()[1])
    except (AttributeError, IndexError, ValueError):
        return 0


def drive(out):
    menu, item = sys.argv[3], sys.argv[4]
    app = wait_for(application, timeout=30)
    main_window = main_window_of(app)
    if main_window is None:
        return
    if not choose(main_window, menu, item):
        return
    viewer = viewer_of(app)
    check(viewer is not None, menu + " > " + item + " opens the viewer \"" + VIEWER_CAPTION + "\"")
    if viewer is None:
        return
    first = page_text(viewer)
    check(first.startswith("page 1 of "), "the viewer shows " + first)
    screenshot(os.path.join(out, "viewer.png"))
    pages = int(first.split(" of ")[1].split()[0])
    captions = ("Exit", "Page UP", "Page DOWN", "Print setup", "Print", "File", "<", ">")
    missing = [c for c in captions if not showing(find(viewer, by("push button", name=c)))]
    check(not missing, "every button shows, found by its caption: missing %r" % missing)
    forwards = find(viewer, by("push button", description="Find next in report"))
    check(showing(forwards), "> is found by its tip Find next in report too")
    if missing or forwards is None:
        return

    # Paging.
    click(find(viewer, by("push button", name="Page DOWN")))
    expected = "page %d of %d pages." % (min(2, pages), pages)
    check(wait_for(lambda: page_text(viewer) == expected), "Page DOWN shows " + expected)
    click(find(viewer, by("push button", name="Page UP")))
    expected = "page 1 of %d pages." % pages
    check(wait_for(lambda: page_text(viewer) == expected), "Page UP shows page 1 again")

    # Saving: File proposes a name, and the report lands in the file typed.
    proposed, data = save_report(app, viewer, os.path.join(out, "display set.txt"))
    check(proposed is not None, "File opens the save dialog proposing \"%s\"" % proposed)
    check(data is not None, "the report is saved in the file typed: %d bytes in %d lines"
          % (len(data or b""), (data or b"").count(b"\r\n")))
    if data is None:
        return

    # Searching for a plant that one line in the middle of the report names:
    # > goes on to the page that holds it, drawn marked; < goes back to page 1.
    # The search row lies below the window's design height: a user enlarges
    # the window to reach it.
    lines = data.decode("cp1252").split("\r\n")
    once = [fields[1].strip() for fields in (l.split("\t") for l in lines[len(lines) // 2:])
            if len(fields) > 2 and fields[1].strip() and data.lower().count(fields[1].strip().lower().encode()) == 1]
    check(bool(once), "a plant of the report's second half is named on one line only")
    if not once:
        return
    wanted = once[0]
    search = find(viewer, by("text"))
    backwards = find(viewer, by("push button", name="<"))
    row = (search, backwards, forwards)
    check(not any(inside(n, viewer) for n in row), "at its design size the viewer hides the search row")
    enlarge(VIEWER_CAPTION, 1000, 700)
    check(wait_for(lambda: all(inside(n, viewer) for n in row), timeout=15),
          "the enlarged viewer shows the search box, < and >")
    check(type_into(search, wanted), "the search box takes \"%s\"" % wanted)
    check(not marked(screenshot(os.path.join(out, "viewer_before_search.png"))), "page 1 shows no marked text")
    click(forwards)
    later = wait_for(lambda: page_number(viewer) > 1, timeout=15) and page_number(viewer)
    check(1 < later < pages, "> shows a page in the middle: " + str(page_text(viewer)))
    found = os.path.join(out, "viewer_search.png")
    check(wait_for(lambda: marked(screenshot(found)), timeout=10), "the page shows \"%s\" marked" % wanted)
    click(backwards)
    check(wait_for(lambda: page_number(viewer) == 1, timeout=15), "< goes back to page 1: " + str(page_text(viewer)))

    # Print setup: the font dialog, then the printer set-up dialog, each cancelled.
    click(find(viewer, by("push button", name="Print setup")))
    fonts = wait_for(lambda: open_dialog(app), timeout=10)
    check(fonts is not None, "Print setup opens the font dialog \"%s\"" % (fonts.name if fonts else ""))
    if fonts is None:
        return
    click(find(fonts, by("push button", name="Cancel")))
    setup = wait_for(lambda: open_dialog(app, other_than=fonts.name), timeout=10)
    check(setup is not None, "then the printer set-up dialog \"%s\"" % (setup.name if setup else ""))
    if setup is None:
        return
    click(find(setup, by("push button", name="Cancel")))
    check(wait_for(lambda: open_dialog(app) is None, timeout=10), "Cancel closes the set-up dialogs")

    # Print: every line of the report lands in the PDF.
    click(find(viewer, by("push button", name="Print")))
    dialog = wait_for(lambda: open_dialog(app), timeout=10)
    printer = find(dialog, by("combo box")) if dialog is not None else None
    check(printer is not None, "Print opens the print dialog on " + (printer.name if printer else "no printer"))
    if printer is None:
        return
    pdf = os.path.join(out, "report.pdf")
    if os.path.exists(pdf):
        os.remove(pdf)
    check(type_into(find(dialog, by("text", name="Output file:")), pdf), "the print dialog takes the file " + pdf)
    click(find(dialog, by("push button", name="Print")))
    check(wait_for(lambda: not showing(dialog) and os.path.exists(pdf) and os.path.getsize(pdf) > 0, timeout=30),
          "the printout lands in " + pdf)

    def printed():
        result = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True)
        return result.stdout if result.returncode == 0 and result.stdout.strip() else None
    text = wait_for(printed, timeout=20) or ""
    saved_lines = [l.strip() for l in data.decode("cp1252").split("\r\n") if l.strip()]
    flat = " ".join(text.split())
    lacking = [l for l in saved_lines if " ".join(l.split()) not in flat]
    check(not lacking, "the PDF of %d pages holds every one of the %d report lines%s"
          % (text.count("\f"), len(saved_lines), ", not %r" % lacking[0] if lacking else ""))

    check(close_viewer(app, viewer), "Exit closes the viewer")


if __name__ == "__main__":
    run(drive)

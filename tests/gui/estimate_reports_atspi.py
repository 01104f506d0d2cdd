#!/usr/bin/python3
"""Drives the emissions reports of the real program on an X server through
the accessibility tree, as a user would: View > "National Emissions of
Mercury" shows page 1 in the viewer and File saves the report, whose total
line agrees with its unit lines; View > "Report by region" opens the area
frame, a click on a region and OK show the units of its states; the two
reports on the selected unit open the viewer on their titles.

Run it under a fresh X server and session bus:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 tests/gui/estimate_reports_atspi.py \\
        build/dev/program/quentar

Each step prints one line; the script ends with status 1 at the first step
that fails.
"""

import os
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from report_viewer_atspi import (fail, find, frame, main_window_of, menu_item, open_dialog, page_text,  # noqa: E402
                                 press, start, step, wait_for)


def number(text):
    """The number a field begins with, 0 when it holds none."""
    digits = ""
    for c in text.strip():
        if c.isdigit() or c in ".-+eE":
            digits += c
        else:
            break
    try:
        return float(digits)
    except ValueError:
        return 0.0


def save_report(app, viewer, name):
    out = os.path.join(tempfile.mkdtemp(), name)
    press(find(viewer, role="push button", name="File"))
    dialog = wait_for("the save dialog", lambda: open_dialog(app))
    box = wait_for("the file name box", lambda: find(dialog, role="text"))
    box.queryEditableText().setTextContents(out)
    press(find(dialog, role="push button", name="Save"))
    wait_for("the saved report", lambda: os.path.exists(out) and os.path.getsize(out) > 0)
    with open(out, "rb") as f:
        return f.read().decode("cp1252")


def close_viewer(app, viewer):
    press(find(viewer, role="push button", name="Exit"))
    wait_for("the viewer to close", lambda: frame(app, "Data Display") is None)


def national(app, main_window):
    menu_item(main_window, "View", "National Emissions of Mercury")
    viewer = wait_for("the viewer", lambda: frame(app, "Data Display"))
    first = wait_for("the page text", lambda: page_text(viewer))
    if not first.startswith("page 1 of"):
        fail("the viewer opens on " + first)
    step("View > National Emissions of Mercury shows " + first)
    text = save_report(app, viewer, "national.txt")
    lines = [l for l in text.replace("\f", "").split("\r\n")]
    kg = 0.0
    total = None
    for line in lines:
        fields = line.split("\t")
        if len(fields) == 10 and fields[1].strip() != "Plant":
            kg += number(fields[3])
        elif len(fields) == 6 and fields[1].strip() == "National total":
            total = line
    if total is None:
        fail("the saved report has no total line")
    fields = total.split("\t")
    total_kg, total_tons = number(fields[3]), number(fields[5])
    step("saved as text: " + " ".join(total.split()))
    if abs(total_kg - kg) > 1e-3 * total_kg:
        fail("the total %.2f kg is not the sum %.2f kg of the unit lines" % (total_kg, kg))
    step("the total line's %.2f kg is the sum of the unit lines' %.2f kg" % (total_kg, kg))
    if not 40 <= total_tons <= 56:
        fail("the national total is %.2f short tons" % total_tons)
    close_viewer(app, viewer)


def selected(node):
    return node.getState().contains(pyatspi.STATE_SELECTED)


def area_report(app, main_window):
    menu_item(main_window, "View", "Report by region")
    area = wait_for("the area frame", lambda: find(main_window, name="Select the area for emissions"))
    step("View > Report by region opens the frame \"%s\"" % area.name)
    region = wait_for("the item Region 5", lambda: find(area, role="list item", name="Region   5"))
    toggle = region.queryAction()
    toggle.doAction(next(i for i in range(toggle.nActions) if toggle.getName(i) == "Toggle"))
    ohio = wait_for("OH selected with its region", lambda: next(
        (n for n in [find(area, role="list item", name="OH   (  5)")] if n is not None and selected(n)), None))
    step("a click on Region 5 selects its states, among them " + ohio.name)
    press(find(area, role="push button", name="OK"))
    viewer = wait_for("the viewer", lambda: frame(app, "Data Display"))
    first = wait_for("the page text", lambda: page_text(viewer))
    step("OK shows the report in the viewer: " + first)
    text = save_report(app, viewer, "area.txt")
    units = [l.split("\t") for l in text.split("\r\n") if len(l.split("\t")) == 10]
    units = [f for f in units if f[0].strip() != "Unit"]
    regions = sorted({f[3].strip() for f in units})
    if not units or regions != ["5"]:
        fail("the area report lists %d unit fuels of regions %s" % (len(units), regions))
    step("the report lists %d unit fuels, all of region 5, the first %s" % (len(units), " ".join(units[0])))
    close_viewer(app, viewer)


def unit_reports(app, main_window):
    for item, title in (("unit specifications", "A LISTING OF UNIT SPECIFICATIONS"),
                        ("Detailed calculation details", "A DETAILED CALCULATION LISTING FOR A UNIT")):
        menu_item(main_window, "View", item)
        viewer = wait_for("the viewer", lambda: frame(app, "Data Display"))
        first = wait_for("the page text", lambda: page_text(viewer))
        text = save_report(app, viewer, "unit.txt")
        if title not in text:
            fail("View > %s saved no \"%s\"" % (item, title))
        step("View > %s shows %s, headed \"%s\"" % (item, first, title))
        close_viewer(app, viewer)


def main():
    proc = start(sys.argv[1])
    try:
        app, main_window = main_window_of()
        national(app, main_window)
        area_report(app, main_window)
        unit_reports(app, main_window)
    finally:
        proc.terminate()
        proc.wait(10)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Drives the emissions reports of the real program, clicked and typed
through xdotool at the places the accessibility tree reports: View >
"National Emissions of Mercury" shows page 1 in the viewer and File saves the
report, whose total line agrees with its unit lines; View > "Report by
region" opens the area frame, a click on a region selects its states and OK
shows the units of that region; the two reports on the selected unit open
the viewer on their titles.

Run under a private session bus and X server, for example
  sh run_under_xvfb.sh dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \\
      QT_QPA_PLATFORM=xcb /usr/bin/python3 estimate_reports_atspi.py PROGRAM_FOLDER/quentar OUT_FOLDER
The saved reports and the screenshots go to OUT_FOLDER. Exits with 0 when
every check holds.
"""

import os

import pyatspi

from atspi_common import (by, application, check, children, choose, click, close_viewer, find, inside, main_window_of,
                          page_text, run, save_report, screenshot, showing, viewer_of, wait_for)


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


def words(text):
    return " ".join(text.split())


def selected(node):
    return node.getState().contains(pyatspi.STATE_SELECTED)


def report_of(app, main_window, menu_item, out, name):
    """View > the item, then the report saved from the viewer; gives the
    viewer and the saved text (None when either did not come)."""
    if not choose(main_window, "View", menu_item):
        return None, None
    viewer = viewer_of(app)
    check(viewer is not None, "View > %s opens the viewer" % menu_item)
    if viewer is None:
        return None, None
    return viewer, saved_text(app, viewer, out, name)


def saved_text(app, viewer, out, name):
    _, data = save_report(app, viewer, os.path.join(out, name))
    check(data is not None, "File saves the report as " + name)
    return data.decode("cp1252") if data is not None else None


def national(app, main_window, out):
    viewer, text = report_of(app, main_window, "National Emissions of Mercury", out, "national.txt")
    if viewer is None:
        return
    check(page_text(viewer).startswith("page 1 of"), "the national report opens on " + page_text(viewer))
    if text is not None:
        kg = 0.0
        total = None
        for line in text.replace("\f", "").split("\r\n"):
            fields = line.split("\t")
            if len(fields) == 10 and fields[1].strip() != "Plant":
                kg += number(fields[3])
            elif len(fields) == 6 and fields[1].strip() == "National total":
                total = fields
        check(total is not None, "the saved report has a total line: " + (words(" ".join(total)) if total else ""))
        if total is not None:
            total_kg, total_tons = number(total[3]), number(total[5])
            check(abs(total_kg - kg) <= 1e-3 * total_kg,
                  "the total line's %.2f kg is the sum of the unit lines' %.2f kg" % (total_kg, kg))
            check(40 <= total_tons <= 56, "the national total, %.2f short tons, is near 47" % total_tons)
    check(close_viewer(app, viewer), "Exit closes the viewer")


def area_report(app, main_window, out):
    if not choose(main_window, "View", "Report by region"):
        return
    area = wait_for(lambda: (lambda n: n if showing(n) else None)(
        find(main_window, lambda n: n.name == "Select the area for emissions" and n.getRoleName() != "list")), 10)
    check(area is not None, "View > Report by region opens the area frame")
    if area is None:
        return
    lists = [n for n in children(area) if n.getRoleName() == "list"]
    regions = next((l for l in lists if any(words(e.name) == "Region 5" for e in children(l))), None)
    states = next((l for l in lists if any(words(e.name) == "OH ( 5)" for e in children(l))), None)
    check(regions is not None and states is not None, "the area frame lists the regions and the states")
    if regions is None or states is None:
        return
    region = next(e for e in children(regions) if words(e.name) == "Region 5")
    ohio = next(e for e in children(states) if words(e.name) == "OH ( 5)")
    check(inside(region, regions), "Region 5 shows in the region list")
    click(region)
    check(wait_for(lambda: selected(region) and selected(ohio), 10), "a click on Region 5 selects its states, OH among them")
    picked = [words(e.name) for e in children(states) if selected(e)]
    check(picked and all(p.endswith("( 5)") for p in picked), "only states of region 5 are selected: " + " ".join(picked))
    screenshot(os.path.join(out, "area_region_5.png"))
    click(find(area, by("push button", name="OK")))
    viewer = viewer_of(app)
    check(viewer is not None, "OK shows the region report in the viewer")
    if viewer is None:
        return
    text = saved_text(app, viewer, out, "area.txt")
    if text is not None:
        units = [f for f in (l.split("\t") for l in text.split("\r\n")) if len(f) == 10 and f[0].strip() != "Unit"]
        in_regions = sorted({f[3].strip() for f in units})
        check(bool(units) and in_regions == ["5"], "the report lists %d unit fuels, of the regions %s, the first %s"
              % (len(units), in_regions, words(" ".join(units[0])) if units else "none"))
    check(close_viewer(app, viewer), "Exit closes the viewer")


def unit_reports(app, main_window, out):
    for item, title, name in (("unit specifications", "A LISTING OF UNIT SPECIFICATIONS", "unit.txt"),
                              ("Detailed calculation details", "A DETAILED CALCULATION LISTING FOR A UNIT", "details.txt")):
        viewer, text = report_of(app, main_window, item, out, name)
        if viewer is None:
            continue
        check(text is not None and title in text, "View > %s shows %s, headed \"%s\"" % (item, page_text(viewer), title))
        check(close_viewer(app, viewer), "Exit closes the viewer")


def drive(out):
    app = wait_for(application, timeout=30)
    main_window = main_window_of(app)
    if main_window is None:
        return
    national(app, main_window, out)
    area_report(app, main_window, out)
    unit_reports(app, main_window, out)


if __name__ == "__main__":
    run(drive)

"""The paths a new user takes with the mouse, clicked through the X server
(xdotool) at the centre of each target as the accessibility tree reports it.

Run under a private session bus and X server, for example
  sh run_under_xvfb.sh dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
      QT_QPA_PLATFORM=xcb /usr/bin/python3 user_clicks_atspi.py PROGRAM_FOLDER/quentar OUT_FOLDER
It opens the area frame from View > "Report by region", picks a region and
presses OK, which opens the viewer on the region report; it opens the plant
list from the plant label and picks its 15th entry; it picks a plant with
two units and then one with five, whose unit list must open, and picks the
third unit. Screenshots go to OUT_FOLDER. Exits with 0 when every check holds.
"""

import os

import pyatspi

from atspi_common import (MAIN_CAPTION, application, by, check, children, click, differs, find, inside,
                          main_window_of, run, screenshot, showing, wait_for)


def words(text):
    return " ".join(text.split())


def entries(lst):
    return list(children(lst))


def drive(out):
    app = wait_for(application, timeout=30)
    main_window = main_window_of(app)
    if main_window is None:
        return
    plant_label = wait_for(lambda: find(main_window, by("label", description="Click on this box to select the name of the plant.")))
    unit_number = find(main_window, by("label", description="This is the assigned unit number"))
    unit_label = find(main_window, by("label", description="Click on this box to select the name of the boiler at the plant."))
    plants = find(main_window, by("list", description="Click on a plant name to select the plant."))
    units = find(main_window, by("list", description="Choose a unit here now for the selected plant."))
    check(None not in (plant_label, unit_number, unit_label, plants, units), "the plant and unit labels and lists are found by their tips")
    if None in (plant_label, unit_number, unit_label, plants, units):
        return
    wait_for(lambda: plants.childCount > 0, timeout=30)
    screenshot(os.path.join(out, "start.png"))

    # View > "Report by region" > a region > OK opens the viewer.
    bar = find(main_window, lambda n: n.getRoleName() == "menu bar")
    view = next((n for n in children(bar) if n.name == "View"), None) if bar is not None else None
    check(view is not None, "the menu bar offers View")
    if view is None:
        return
    click(view)
    by_region = wait_for(lambda: (lambda n: n if n is not None and showing(n) else None)(
        find(main_window, by("menu item", name="Report by region"))), timeout=10)
    check(by_region is not None, "the View menu opens and offers Report by region")
    if by_region is not None:
        click(by_region)
        area = wait_for(lambda: (lambda n: n if n is not None and showing(n) else None)(
            find(main_window, lambda n: n.name == "Select the area for emissions" and n.getRoleName() not in ("list",))), timeout=10)
        check(area is not None, "the area frame opens")
        ok = find(area, by("push button", name="OK")) if area is not None else None
        regions = [n for n in children(area) if n.getRoleName() == "list"] if area is not None else []
        region_list = next((l for l in regions if any(words(e.name) == "Region 10" for e in entries(l))), None)
        check(ok is not None and showing(ok), "the area frame's OK shows")
        check(region_list is not None, "the region list shows Region 10")
        if ok is not None and region_list is not None:
            region_1 = next(e for e in entries(region_list) if words(e.name) == "Region 1")
            screenshot(os.path.join(out, "area_frame.png"))
            click(region_1)
            wait_for(lambda: region_1.getState().contains(pyatspi.STATE_SELECTED), timeout=5)
            click(ok)
            viewer = wait_for(lambda: next((f for f in children(app) if f.getRoleName() == "frame" and showing(f)
                                            and not f.name.startswith(MAIN_CAPTION)), None), timeout=60)
            check(viewer is not None, "OK opens the viewer")
            if viewer is not None:
                page = wait_for(lambda: find(viewer, lambda n: n.getRoleName() == "label" and n.name.startswith("page 1 of")))
                check(page is not None, "the viewer shows page 1 of the region report: " + viewer.name)
                screenshot(os.path.join(out, "region_report.png"))
                click(find(viewer, by("push button", name="Exit")))
                wait_for(lambda: not showing(viewer), timeout=10)

    # The plant label opens the plant list; a click on its 15th entry picks it.
    def open_plants():
        click(plant_label)
        return wait_for(lambda: showing(plants), timeout=10)

    check(open_plants(), "a click on the plant label opens the plant list")
    screenshot(os.path.join(out, "plant_list.png"))
    fifteenth = entries(plants)[14]
    check(inside(fifteenth, plants), "the 15th plant shows in the list")
    click(fifteenth)
    picked = wait_for(lambda: plant_label.name.strip() == fifteenth.name.strip(), timeout=10)
    check(picked, "a click on the 15th entry picks that plant: " + fifteenth.name.strip())

    # Pick plants one by one until a plant with two and one with five units are known.
    def pick_plant(index):
        if not open_plants():
            return -1
        entry = entries(plants)[index]
        if not inside(entry, plants):
            return -1
        click(entry)
        wait_for(lambda: not showing(plants), timeout=10)
        wait_for(lambda: plant_label.name.strip() == entry.name.strip(), timeout=10)
        return units.childCount if wait_for(lambda: showing(units), timeout=1) else 1

    two = five = None
    for index in range(len(entries(plants))):
        if two is not None and five is not None:
            break
        n = pick_plant(index)
        if n < 0:
            break
        if n == 2 and two is None:
            two = index
        if n == 5 and five is None:
            five = index
    check(two is not None and five is not None, "the plant list shows a plant with two units and one with five")
    if two is None or five is None:
        return
    check(pick_plant(two) == 2, "a plant with two units opens its unit list")
    check(pick_plant(five) == 5, "then a plant with five units opens its unit list of five")
    before = screenshot(os.path.join(out, "before_unit_3.png"))
    third = entries(units)[2]
    click(third)
    wait_for(lambda: not showing(units), timeout=10)
    check(unit_label.name.strip() == third.name.strip(), "a click on the third entry picks unit 3: " + third.name.strip())
    after = screenshot(os.path.join(out, "unit_3.png"))
    check(differs(before, after), "the unit picked is drawn")


if __name__ == "__main__":
    run(drive)

"""Drives the real program as a user would, clicked and typed through the X
server (xdotool) at the places the accessibility tree reports.

Every step waits for the effect that shows it was taken (a list shown or
hidden, a label's new text, the drawing changed), never for a fixed time, so
a slow machine only makes the run longer.

Run under a private session bus and X server, for example
  sh run_under_xvfb.sh dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
      QT_QPA_PLATFORM=xcb /usr/bin/python3 main_window_atspi.py PROGRAM_FOLDER/quentar OUT_FOLDER
It picks a plant by its search text, picks a unit from the unit list and
checks that the configuration lists and the drawing change, then opens the
help notes from the Help notes menu. Screenshots go to OUT_FOLDER. Exits
with 0 when every check holds.
"""

import os

import pyatspi

from atspi_common import (all_nodes, application, by, check, children, choose, click, differs, find, frame,
                          main_window_of, run, screenshot, showing, type_into, wait_for)


def selected_names(lst):
    return [item.name.strip() for item in children(lst) if item.getState().contains(pyatspi.STATE_SELECTED)]


def drive(out):
    app = wait_for(application, timeout=30)
    main_window = main_window_of(app)
    if main_window is None:
        return
    wait_for(lambda: find(main_window, by("push button", name=">")), timeout=15)

    plant_label = find(main_window, by("label", description="Click on this box to select the name of the plant."))
    unit_label = find(main_window, by("label", description="Click on this box to select the name of the boiler at the plant."))
    search = find(main_window, by("text", description="Enter the name or part of the name that you wish to find here."))
    forwards = find(main_window, by("push button", name=">"))
    units = find(main_window, by("list", description="Choose a unit here now for the selected plant."))
    configuration = [node for node in all_nodes(main_window)
                     if node.getRoleName() == "list" and node.description == "For display of existing configuration only."]
    check(None not in (plant_label, unit_label, search, forwards, units), "labels, search box, button and unit list found by caption or tip")

    # The plant label opens the plant list; a click on a name picks that plant.
    plants = find(main_window, by("list", description="Click on a plant name to select the plant."))
    click(plant_label)
    wait_for(lambda: showing(plants), timeout=5)
    check(showing(plants), "a click on the plant label opens the plant list")
    third = list(children(plants))[2]
    click(third)
    wait_for(lambda: not showing(plants), timeout=5)
    check(plant_label.name.strip() == third.name.strip(), "a click on a plant name picks it: " + third.name.strip())

    # Type a search text: the first plant whose name holds it is picked.
    check(type_into(search, "station"), "the search box takes \"station\"")
    wait_for(lambda: "station" in plant_label.name.lower(), timeout=5)
    check("station" in plant_label.name.lower(), "typing a search text picks a plant holding it: " + plant_label.name.strip())
    first_plant = plant_label.name
    click(forwards)
    wait_for(lambda: plant_label.name != first_plant, timeout=5)
    check(plant_label.name != first_plant and "station" in plant_label.name.lower(),
          "> picks the next plant holding it: " + plant_label.name.strip())

    # On, until a plant with several units opens its unit list.
    for _ in range(40):
        if showing(units):
            break
        shown = plant_label.name
        click(forwards)
        wait_for(lambda: plant_label.name != shown or showing(units), timeout=5)
    check(showing(units), "a plant with several units offers its unit list: " + plant_label.name.strip())

    before_lists = [selected_names(l) for l in configuration]
    before_shot = screenshot(os.path.join(out, "before_unit.png"))
    unit_items = list(children(units))
    check(len(unit_items) >= 2, "the unit list holds the plant's units")
    last = unit_items[-1]
    picked_name = last.name.strip()
    # Scroll into view where needed, then click the last unit.
    click(last)
    wait_for(lambda: not showing(units), timeout=5)
    check(not showing(units), "picking a unit closes the unit list")
    check(unit_label.name.strip() == picked_name, "the unit label shows the unit picked: " + picked_name)
    after_path = os.path.join(out, "after_unit.png")
    # The drawing follows the pick: wait until a screenshot shows it.
    after_shot = wait_for(lambda: differs(before_shot, screenshot(after_path)) and after_path, timeout=10)
    after_shot = after_shot or after_path
    wait_for(lambda: all(selected_names(l) for l in configuration), timeout=5)
    after_lists = [selected_names(l) for l in configuration]
    print("configuration before", before_lists, "after", after_lists, flush=True)
    check(all(after_lists), "the fuel, boiler, particulate and SO2 lists each mark the unit's entry")
    check(after_lists != before_lists, "the configuration lists change to the unit picked")
    check(differs(before_shot, after_shot), "the drawing of the unit appears on the window")

    # Help notes > "Review information for an individual plant".
    if choose(main_window, "Help notes", "Review information for an individual plant"):
        notes = wait_for(lambda: frame(app, "Help notes for unit"), timeout=10)
        check(notes is not None, "the help notes window opens, captioned Help notes for unit")
        if notes is not None:
            step = find(notes, lambda n: n.getRoleName() == "label" and n.name.startswith("Step  1"))
            check(step is not None, "the help notes show step 1")
            next_button = find(notes, by("push button", name="Next >>"))
            click(next_button)
            step2 = wait_for(lambda: find(notes, lambda n: n.getRoleName() == "label" and n.name.startswith("Step  2")), timeout=5)
            check(step2 is not None, "Next >> shows step 2")
            screenshot(os.path.join(out, "help_notes.png"))


if __name__ == "__main__":
    run(drive)

"""Drives the maintainers' start through the accessibility tree, with real
clicks and typing through the X server (xdotool) at the places the tree
reports.

Run under a private session bus and X server, for example
  sh run_under_xvfb.sh dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \\
      QT_QPA_PLATFORM=xcb /usr/bin/python3 evaluation_window_atspi.py PROGRAM_FOLDER/quentar OUT_FOLDER
It starts the program with --maintainer, picks a plant and a unit, opens
Unit control evaluation > "Existing Unit window", changes a fuel's tons by
typing, switches the amounts to lb/yr, saves a set file, changes the box
again, loads the file back and checks the box and the unit captions, then
lays the window out for a new unit. Screenshots go to OUT_FOLDER. Exits with
0 when every check holds.
"""

import os

import pyatspi

from atspi_common import (MAIN_CAPTION, all_nodes, application, bring_to_front, by, check, children, choose, click, file_dialog_answer,
                          find, frame, run, screenshot, showing, text_of, top_menu, type_into, wait_for)

EVALUATION_CAPTION = "Unit Control Evaluation"


def cells(form, tip_start):
    """The names of the result cells whose tips begin with tip_start, left to right."""
    found = [n for n in all_nodes(form) if n.getRoleName() == "label" and n.description.startswith(tip_start)]
    found.sort(key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
    return [n.name for n in found]


def drive(out):
    set_file = os.path.join(out, "drive.eva")
    if os.path.exists(set_file):
        os.remove(set_file)
    app = wait_for(application, timeout=30)
    check(app is not None, "the program shows in the accessibility tree")
    if app is None:
        return
    main_window = wait_for(lambda: frame(app, MAIN_CAPTION), timeout=30)
    check(main_window is not None, "the main window is shown")
    if main_window is None:
        return
    check(showing(find(main_window, by("push button", name="Evaluate new unit controls"))),
          "the maintainers' start shows the button Evaluate new unit controls")
    for caption in ("Update", "Unit control evaluation", "Mact floor evaluation", "Controls", "Units"):
        check(top_menu(main_window, caption) is not None, "the menu " + caption + " shows")

    # A plant from the plant list, then a unit when the plant offers several.
    plant_label = find(main_window, by("label", description="Click on this box to select the name of the plant."))
    plants = find(main_window, by("list", description="Click on a plant name to select the plant."))
    units = find(main_window, by("list", description="Choose a unit here now for the selected plant."))
    click(plant_label)
    check(wait_for(lambda: showing(plants), 5), "a click on the plant label opens the plant list")
    picked = list(children(plants))[2]
    click(picked)
    wait_for(lambda: not showing(plants), 5)
    check(plant_label.name.strip() == picked.name.strip(), "a plant is picked: " + picked.name.strip())
    if wait_for(lambda: showing(units), 2):
        click(list(children(units))[0])
        wait_for(lambda: not showing(units), 5)

    # Unit control evaluation > "Existing Unit window".
    choose(main_window, "Unit control evaluation", "Existing Unit window")
    form = wait_for(lambda: frame(app, EVALUATION_CAPTION), 15)
    check(form is not None, "the window Unit Control Evaluation opens")
    if form is None:
        return
    check(plant_label.name.strip() in form.name, "its caption names the plant: " + form.name)
    uncontrolled = wait_for(lambda: [c for c in cells(form, "Total Hg loading") if c.strip()], 10)
    check(bool(uncontrolled) and any(ch.isdigit() for ch in uncontrolled[0]),
          "the uncontrolled cells are filled: " + repr(uncontrolled))

    # Type a fuel's tons: the cells follow.
    tons = find(form, by("text", name="tons/month 1"))
    before = cells(form, "Total Hg loading")
    type_into(tons, "5000")
    changed = wait_for(lambda: cells(form, "Total Hg loading") != before and text_of(tons) == "5000", 10)
    check(bool(changed), "typing 5000 tons changes the cells: " + repr(cells(form, "Total Hg loading")))
    screenshot(os.path.join(out, "evaluation_typed.png"))

    # Amounts in lb/yr, then save the set.
    click(find(form, by("push button", name="report as lb/yr.")))
    check(wait_for(lambda: find(form, by("label", name="Uncontrolled Hg      lb/yr")), 5) is not None,
          "the unit button switches the amounts to lb/yr")
    choose(form, "file", "Save your evaluation")
    file_dialog_answer(app, set_file)
    check(wait_for(lambda: os.path.exists(set_file), 10), "the set file is saved")

    # Change the box, then load the file back.
    type_into(tons, "7")
    wait_for(lambda: text_of(tons) == "7", 5)
    choose(form, "file", "Load a previous evaluation")
    file_dialog_answer(app, set_file)
    check(wait_for(lambda: text_of(tons) == "5000", 10), "the load puts the tons back: " + text_of(tons))
    check(wait_for(lambda: find(form, by("label", name="Uncontrolled Hg       kg/yr")), 5) is not None,
          "after the load the uncontrolled caption names kg/yr")
    check(find(form, by("push button", name="report as lb/yr.")) is not None,
          "after the load the unit button offers lb/yr again")
    check(find(form, by("label", name="Uncontrolled Hg      lb/yr")) is None, "no caption still names lb/yr")
    screenshot(os.path.join(out, "evaluation_after_load.png"))

    # The window laid out for a new unit.
    # The window covers the main window's menu bar: the user brings the main
    # window to the front first.
    bring_to_front(MAIN_CAPTION)
    choose(main_window, "Unit control evaluation", "New Unit window")
    check(wait_for(lambda: not showing(find(form, by("label", name="Existing configuration"))), 10),
          "New Unit window hides the existing configuration")
    screenshot(os.path.join(out, "evaluation_new_unit.png"))


if __name__ == "__main__":
    run(drive, "--maintainer")

#!/usr/bin/python3
"""Drives the report viewer of the real program on an X server through the
accessibility tree, as a user would: a menu item that writes a report opens
the viewer; its buttons page, search, save and close it, each reached by its
caption or its tip.

Run it under a fresh X server and session bus (ctest does):

    xvfb-run -a dbus-run-session -- /usr/bin/python3 tests/gui/report_viewer_atspi.py \\
        build/dev/program/quentar OUT View "National Emissions of Mercury"

OUT is a folder for the script's files (unused here). The menu and item name
the command that writes the report. Each step prints one line; the script
ends with status 1 at the first step that fails.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi


def step(text):
    print("ok  " + text, flush=True)


def fail(text):
    print("FAIL " + text, flush=True)
    sys.exit(1)


def wait_for(what, probe, seconds=20.0):
    end = time.time() + seconds
    while time.time() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail("waited in vain for " + what)


def descendants(node):
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role=None, name=None, starts=None, description=None):
    for n in descendants(node):
        try:
            if role is not None and n.getRoleName() != role:
                continue
            if name is not None and n.name.strip() != name:
                continue
            if starts is not None and not n.name.startswith(starts):
                continue
            if description is not None and n.description != description:
                continue
        except Exception:
            continue
        return n
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Click", "activate"):
            action.doAction(i)
            return
    action.doAction(0)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def frame(app, title):
    for i in range(app.childCount):
        f = app.getChildAtIndex(i)
        if f is not None and f.name == title and f.getState().contains(pyatspi.STATE_SHOWING):
            return f
    return None


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def menu_item(window, menu, item):
    bar = find(window, role="menu bar")
    top = next((n for n in descendants(bar) if n.getRoleName() == "menu item" and n.name == menu and enabled(n)), None)
    if top is None:
        fail("no menu " + menu)
    press(top)
    entry = wait_for(menu + " > " + item, lambda: next(
        (n for n in descendants(top) if n.getRoleName() == "menu item" and n.name.strip() == item and enabled(n)),
        None))
    press(entry)


def open_dialog(app, other_than=None):
    for i in range(app.childCount):
        d = app.getChildAtIndex(i)
        if d is not None and d.getRoleName() == "dialog" and d.name != other_than \
                and d.getState().contains(pyatspi.STATE_SHOWING):
            return d
    return None


def page_text(viewer):
    label = find(viewer, role="label", starts="page ")
    return label.name if label else None


def start(program):
    """Starts the program with its accessibility on; gives the process."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    # The registry runs first, so that the program finds it when it starts.
    pyatspi.Registry.getDesktop(0)
    return subprocess.Popen([program], cwd=os.path.dirname(program), env=env)


def main_window_of():
    """The program on the accessibility bus and its main window, once up."""
    app = wait_for("the program on the accessibility bus", lambda: application("quentar"))
    window = wait_for("the main window", lambda: next(
        (f for f in (app.getChildAtIndex(i) for i in range(app.childCount))
         if f.getState().contains(pyatspi.STATE_SHOWING) and find(f, role="menu bar")
         and find(f, role="list")), None))
    step("the main window is up: " + window.name)
    return app, window


def main():
    program, menu, item = sys.argv[1], sys.argv[3], sys.argv[4]
    proc = start(program)
    try:
        app, main_window = main_window_of()

        menu_item(main_window, menu, item)
        viewer = wait_for("the viewer", lambda: frame(app, "Data Display"))
        step(menu + " > " + item + " opens the viewer \"Data Display\"")
        first = wait_for("the page text", lambda: page_text(viewer))
        step("the viewer shows " + first)
        if os.environ.get("SCREENSHOT"):
            time.sleep(0.5)
            subprocess.run(["import", "-window", "root", os.environ["SCREENSHOT"]], check=False)
        pages = int(first.split(" of ")[1].split()[0])
        for caption in ("Exit", "Page UP", "Page DOWN", "Print setup", "Print", "File", "<", ">"):
            if find(viewer, role="push button", name=caption) is None:
                fail("no button " + caption)
        if find(viewer, role="push button", description="Find next in report") is None:
            fail("no button with the tip Find next in report")
        step("every button is reached by its caption, and > by its tip too")

        press(find(viewer, role="push button", name="Page DOWN"))
        expected = "page %d of %d pages." % (min(2, pages), pages)
        wait_for(expected, lambda: page_text(viewer) == expected)
        step("Page DOWN shows " + expected)
        press(find(viewer, role="push button", name="Page UP"))
        wait_for("page 1", lambda: page_text(viewer) == "page 1 of %d pages." % pages)
        step("Page UP shows page 1 again")

        search = find(viewer, role="text")
        search.queryEditableText().setTextContents("analysis")
        press(find(viewer, role="push button", name=">"))
        time.sleep(0.5)
        step("search for \"analysis\" with > shows " + page_text(viewer))
        press(find(viewer, role="push button", name="<"))
        time.sleep(0.5)
        step("and with < shows " + page_text(viewer))

        out = os.path.join(tempfile.mkdtemp(), "display set.txt")
        press(find(viewer, role="push button", name="File"))
        dialog = wait_for("the save dialog", lambda: open_dialog(app))
        name_box = wait_for("the file name box", lambda: find(dialog, role="text"))
        shown = name_box.queryText().getText(0, -1)
        step("File opens the save dialog proposing \"" + shown + "\"")
        name_box.queryEditableText().setTextContents(out)
        press(find(dialog, role="push button", name="Save"))
        wait_for("the saved report", lambda: os.path.exists(out))
        with open(out, "rb") as f:
            data = f.read()
        step("the report is saved: %d bytes in %d lines" % (len(data), data.count(b"\r\n")))
        if os.environ.get("SHOW_REPORT"):
            print(data.decode("cp1252"))

        press(find(viewer, role="push button", name="Print setup"))
        fonts = wait_for("the font dialog", lambda: open_dialog(app))
        step("Print setup opens the font dialog \"%s\"" % fonts.name)
        press(find(fonts, role="push button", name="Cancel"))
        setup = wait_for("the printer set-up dialog", lambda: open_dialog(app, other_than=fonts.name))
        step("then the printer set-up dialog \"%s\"" % setup.name)
        press(find(setup, role="push button", name="Cancel"))
        wait_for("the set-up dialogs to close", lambda: open_dialog(app) is None)

        press(find(viewer, role="push button", name="Print"))
        dialog = wait_for("the print dialog", lambda: open_dialog(app))
        printer = find(dialog, role="combo box")
        step("Print opens the print dialog on " + printer.name)
        pdf = os.path.join(os.path.dirname(out), "report.pdf")
        find(dialog, role="text", name="Output file:").queryEditableText().setTextContents(pdf)
        press(find(dialog, role="push button", name="Print"))
        wait_for("the printed PDF", lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0)
        time.sleep(0.5)
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
        saved_lines = [l.strip() for l in data.decode("cp1252").split("\r\n") if l.strip()]
        missing = [l for l in saved_lines if " ".join(l.split()) not in " ".join(text.split())]
        if missing:
            fail("the PDF lacks %d report lines, the first %r" % (len(missing), missing[0]))
        step("the printout lands in a PDF of %d pages that holds every one of the %d report lines"
             % (text.count("\f"), len(saved_lines)))

        press(find(viewer, role="push button", name="Exit"))
        wait_for("the viewer to close", lambda: frame(app, "Data Display") is None)
        step("Exit closes the viewer")
    finally:
        proc.terminate()
        proc.wait(10)


if __name__ == "__main__":
    main()

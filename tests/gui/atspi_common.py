"""What the scripts that drive the real program through the accessibility
tree share: finding the program and its nodes, waiting by polling, clicks,
screenshots and the list of failed checks."""

import os
import subprocess
import sys
import time

import pyatspi

MAIN_CAPTION = "Mercury air emission estimates from electric utilities (coal combustion) "
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def wait_for(get, timeout=15.0, step=0.1):
    end = time.time() + timeout
    while time.time() < end:
        value = get()
        if value:
            return value
        time.sleep(step)
    return None


def children(node):
    """The node's children; a node that goes away while it is read has none."""
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            child = None
        if child is not None:
            yield child


def find(node, predicate, depth=0):
    if predicate(node):
        return node
    if depth > 14:
        return None
    for child in children(node):
        hit = find(child, predicate, depth + 1)
        if hit is not None:
            return hit
    return None


def all_nodes(node, depth=0):
    yield node
    if depth > 14 or node.getRoleName() == "list":
        return
    for child in children(node):
        yield from all_nodes(child, depth + 1)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "quentar":
            return app
    return None


def frame(app, name_start):
    for f in children(app):
        if f.getRoleName() == "frame" and f.name.startswith(name_start) and showing(f):
            return f
    return None


def by(role, name=None, description=None):
    def predicate(node):
        if node.getRoleName() != role:
            return False
        if name is not None and node.name != name:
            return False
        if description is not None and node.description != description:
            return False
        return True
    return predicate


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(node):
    """A real left click at the node's centre, through the X server."""
    x, y = centre(node)
    xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=False)
    return path


def differs(a, b):
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    try:
        return float(result.stderr.split()[0]) > 200
    except (ValueError, IndexError):
        return False


def main_window_of(app):
    """The program's main window once it shows, after the program itself
    shows in the tree; None (with a failed check) when either never does."""
    check(app is not None, "the program shows in the accessibility tree")
    if app is None:
        return None
    window = wait_for(lambda: frame(app, MAIN_CAPTION), timeout=30)
    check(window is not None, "the main window is shown")
    return window


def run(drive, *options):
    """Starts the program named first on the command line, with the options,
    makes the screenshot folder named second, runs drive(folder), ends the
    program and exits with 1 when a check failed."""
    program, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    proc = subprocess.Popen([program, *options])
    try:
        drive(out)
    finally:
        proc.kill()
        proc.wait()
    print("failures:", len(failures), flush=True)
    sys.exit(1 if failures else 0)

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
started = time.time()


def check(condition, what):
    """Prints the check's line, with the seconds since the script started."""
    print("%s %5.1fs %s" % ("ok  " if condition else "FAIL", time.time() - started, what), flush=True)
    if not condition:
        failures.append(what)


def wait_for(get, timeout=15.0, step=0.05):
    """Polls `get` until it gives a true value or the time is up, then gives
    what a last look gives."""
    end = time.time() + timeout
    while time.time() < end:
        value = get()
        if value:
            return value
        time.sleep(step)
    return get()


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


def all_nodes(node, depth=0):
    """The node and the nodes below it, the entries of lists and tables left
    out: they are many, and a script reads them through their list."""
    yield node
    try:
        if depth > 16 or node.getRoleName() in ("list", "table", "tree table"):
            return
    except Exception:
        return
    for child in children(node):
        yield from all_nodes(child, depth + 1)


def find(node, predicate):
    """The first node of all_nodes that the predicate holds for; a node that
    goes away while it is read is passed over."""
    for n in all_nodes(node):
        try:
            if predicate(n):
                return n
        except Exception:
            pass
    return None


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
    """Whether a node has the role, and the name (blanks around it aside) and
    the description given."""
    def predicate(node):
        if node.getRoleName() != role:
            return False
        if name is not None and node.name.strip() != name.strip():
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


def x_windows(caption_start):
    """The X server's shown windows whose captions begin with the text."""
    pattern = "^" + "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in caption_start)
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                          capture_output=True, text=True).stdout.split()


def enlarge(caption, width, height):
    """Gives the window whose caption begins with the text a new size at the X server, as a
    window manager does when the user drags the window's edge."""
    for window in x_windows(caption):
        xdotool("windowsize", window, str(width), str(height))


def bring_to_front(caption):
    """Raises the window whose caption begins with the text above the others at the X server,
    as a window manager does when the user clicks a window behind others."""
    for window in x_windows(caption):
        xdotool("windowraise", window)


def inside(node, outer):
    """Whether the node's centre, where a click goes, lies on the outer node."""
    x, y = centre(node)
    b = outer.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return b.x <= x < b.x + b.width and b.y <= y < b.y + b.height


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except Exception:
        return node.name


def type_into(box, text):
    """Clicks the box, selects what it holds and types the text over it;
    whether the box then holds the text."""
    click(box)
    wait_for(lambda: box.getState().contains(pyatspi.STATE_FOCUSED), timeout=5)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "--", text)
    return bool(wait_for(lambda: text_of(box) == text, timeout=10))


def top_menu(top, caption):
    """The menu of the window's menu bar with the caption, when it shows."""
    bar = find(top, by("menu bar"))
    if bar is None:
        return None
    return next((m for m in children(bar) if m.name == caption and showing(m)), None)


def choose(top, menu_caption, item_caption):
    """Opens the menu bar's menu by a click and clicks its item, once both
    show; whether they did."""
    menu = top_menu(top, menu_caption)
    check(menu is not None, "the menu " + menu_caption + " shows")
    if menu is None:
        return False
    click(menu)
    item = wait_for(lambda: (lambda i: i if showing(i) else None)(find(menu, by("menu item", name=item_caption))), 10)
    check(item is not None, "the menu item " + item_caption + " shows")
    if item is None:
        return False
    click(item)
    return True


def open_dialog(app, other_than=None):
    """The program's dialog that shows, other than the one named."""
    return next((d for d in children(app) if d.getRoleName() == "dialog" and d.name != other_than and showing(d)),
                None)


def file_name_box(dialog):
    """The file dialog's box for the file name."""
    def editable(n):
        return n.getRoleName() == "text" and showing(n) and n.getState().contains(pyatspi.STATE_EDITABLE)
    return (wait_for(lambda: find(dialog, lambda n: editable(n) and "name" in (n.name + n.description).lower()), 5)
            or find(dialog, editable))


def file_dialog_answer(app, path):
    """Types the path into the file dialog that opens, and accepts it."""
    dialog = wait_for(lambda: open_dialog(app), 10)
    check(dialog is not None, "the file dialog opens")
    if dialog is None:
        return
    name_box = file_name_box(dialog)
    check(name_box is not None, "the file dialog has its file name box")
    if name_box is None:
        return
    check(type_into(name_box, path), "the file name box takes " + path)
    xdotool("key", "Return")
    wait_for(lambda: not showing(dialog), 10)


VIEWER_CAPTION = "Data Display"


def page_text(viewer):
    """The report viewer's page text, "page 3 of 12 pages."."""
    label = find(viewer, lambda n: n.getRoleName() == "label" and n.name.startswith("page "))
    return label.name if label is not None else None


def viewer_of(app):
    """The report viewer once it shows its page text, or None."""
    viewer = wait_for(lambda: frame(app, VIEWER_CAPTION), timeout=60)
    if viewer is None or not wait_for(lambda: page_text(viewer), timeout=15):
        return None
    return viewer


def save_report(app, viewer, path):
    """Saves the viewer's report by its button File under the path, typed
    into the save dialog; gives the name the dialog proposed and the bytes
    saved (None when no file came)."""
    if os.path.exists(path):
        os.remove(path)
    click(find(viewer, by("push button", name="File")))
    dialog = wait_for(lambda: open_dialog(app), 10)
    box = file_name_box(dialog) if dialog is not None else None
    proposed = text_of(box) if box is not None else None
    file_dialog_answer(app, path)
    if not wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 0, timeout=20):
        return proposed, None
    with open(path, "rb") as f:
        return proposed, f.read()


def close_viewer(app, viewer):
    """Exit on the viewer; whether the viewer then goes."""
    click(find(viewer, by("push button", name="Exit")))
    return bool(wait_for(lambda: frame(app, VIEWER_CAPTION) is None, timeout=15))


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
    # The accessibility registry runs first, so that the program finds it
    # when it starts.
    pyatspi.Registry.getDesktop(0)
    proc = subprocess.Popen([program, *options])
    try:
        drive(out)
    finally:
        proc.kill()
        proc.wait()
    print("failures:", len(failures), flush=True)
    sys.exit(1 if failures else 0)

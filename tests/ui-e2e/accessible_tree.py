"""What the drivers share: finding the program on the accessibility bus, walking its tree by role
and name, pressing, and waiting for a condition with a limit. A driver fails with a reason on
standard error and exit code 1."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    sys.stderr.write(sys.argv[0].rsplit("/", 1)[-1] + ": " + message + "\n")
    sys.exit(1)


def wait_for(what, find, timeout=60.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def find(node, role, name=None, contains=None, depth=8):
    if depth < 0 or node is None:
        return None
    if node.getRoleName() == role and (name is None or node.name == name) and \
            (contains is None or contains in (node.name or "")):
        return node
    for child in children(node):
        found = find(child, role, name, contains, depth - 1)
        if found:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if "norvan" in (app.name or "").lower():
            return app
    return None


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click"):
            try:
                actions.doAction(i)
            except GLib.GError as error:
                # A button whose work holds the program (a paste runs the engine) answers only
                # afterwards, on a busy machine after the bus gave up waiting; the press itself
                # went through, and every caller waits for its effect.
                if "Did not receive a reply" not in str(error):
                    raise
            return
    fail("'%s' cannot be pressed" % node.name)


def put_on_clipboard(text):
    """Owns the clipboard of this X server with TEXT; xclip stays behind to serve it and is ended
    with the run, by the display named on its command line."""
    clip = subprocess.Popen(["xclip", "-display", os.environ["DISPLAY"], "-selection", "clipboard"],
                            stdin=subprocess.PIPE)
    clip.communicate(text.encode())


def clipboard_text():
    return subprocess.run(["xclip", "-display", os.environ["DISPLAY"], "-selection", "clipboard", "-o"],
                          capture_output=True, timeout=10, check=False).stdout.decode()

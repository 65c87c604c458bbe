#!/usr/bin/python3
"""Drives the running program the way a screen reader user would, through AT-SPI only:
presses "Paste Link", waits for the video's row, presses the row's "Download" and waits until the
row says "Done". Exit code 0 when every step worked; the reason on standard error otherwise.

  drive-accessible.py TITLE_PART
"""
import sys
import time

import pyatspi


def fail(message):
    sys.stderr.write("drive-accessible: " + message + "\n")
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
            actions.doAction(i)
            return
    fail("'%s' cannot be pressed" % node.name)


def main():
    title = sys.argv[1]
    app = wait_for("the program on the accessibility bus", application)
    paste = wait_for("the Paste Link button", lambda: find(app, "push button", "Paste Link"))
    press(paste)
    row = wait_for("the video's row", lambda: find(find(app, "list", "Video list"), "list item", contains=title))
    download = wait_for("the row's Download button", lambda: find(row, "push button", "Download", depth=1))
    if "Download this video" not in (download.description or ""):
        fail("the Download button has no hint: %r" % download.description)
    press(download)
    wait_for("the row to say Done", lambda: row.description == "Done", timeout=120.0)
    print("done: " + row.name)


if __name__ == "__main__":
    main()

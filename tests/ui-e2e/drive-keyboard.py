#!/usr/bin/python3
"""Drives one download by the keyboard alone, as a user without a mouse does: two links are
pasted (two rows), the list takes the focus through its accessible focus action, the arrow keys
move to the second row, which must then be the focused one and the last one the program announced
as focused, as a screen reader hears it, and Enter downloads it. Waits until that row says "Done"
while the first one stays as it was; then the menu key opens the row's menu, whose items are said
as the arrows reach them, and Enter on Copy Link puts the row's link on the clipboard. Exit code 0
when every step worked; the reason on standard error otherwise.

  drive-keyboard.py FIRST_TITLE SECOND_LINK SECOND_TITLE
(the first video's link is on the clipboard)
"""
import sys
import time

import pyatspi
from gi.repository import GLib

from accessible_tree import application, children, clipboard_text, fail, find, press, put_on_clipboard, wait_for

KEY_HOME, KEY_DOWN, KEY_RETURN, KEY_MENU = 0xff50, 0xff54, 0xff0d, 0xff67


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


announced = []


def heard(event):
    if event.detail1 == 1:
        announced.append(event.source.name or "")


def last_heard():
    """Serves the events that came in; the name of the object last announced as focused."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    return announced[-1] if announced else None


def wait_announced(name):
    deadline = time.monotonic() + 60.0
    while last_heard() != name:
        if time.monotonic() > deadline:
            fail("%r was not announced last; heard: %r" % (name, announced))
        time.sleep(0.2)


def main():
    first_title, second_link, second_title = sys.argv[1:4]
    app = wait_for("the program on the accessibility bus", application)
    # Once the program is there, so it learns that someone listens.
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    paste = wait_for("the Paste Link button", lambda: find(app, "push button", "Paste Link"))
    video_list = wait_for("the video list", lambda: find(app, "list", "Video list"))

    def rows():
        return list(children(video_list))

    press(paste)
    wait_for("the first row", lambda: len(rows()) == 1 and first_title in rows()[0].name, timeout=120.0)
    put_on_clipboard(second_link)
    wait_for("the window to take commands again", lambda: enabled(paste) and clipboard_text() == second_link)
    press(paste)
    wait_for("the second row", lambda: len(rows()) == 2 and second_title in rows()[1].name, timeout=120.0)

    video_list.queryComponent().grabFocus()
    wait_for("the list to take the focus", lambda: focused(video_list))
    # The list had the focus back from the progress dialog of the paste: its current row is said
    # after the list itself.
    wait_for("a current row", lambda: any(focused(row) for row in rows()))
    wait_announced(next(row for row in rows() if focused(row)).name)
    key(KEY_HOME)
    wait_for("the first row to be current", lambda: focused(rows()[0]))
    key(KEY_DOWN)
    wait_for("the second row to be current", lambda: focused(rows()[1]) and not focused(rows()[0]))
    first, second = rows()
    wait_announced(second.name)
    print("focused: " + second.name)
    key(KEY_RETURN)
    wait_for("the second row to say Done", lambda: second.description == "Done", timeout=120.0)
    if first.description != "Idle":
        fail("the first row says %r: Enter reached another row" % first.description)
    print("done: " + second.name)

    # The menu key opens the row's menu; the arrows walk its items, as they are said, and Enter on
    # Copy Link puts the row's link on the clipboard.
    key(KEY_MENU)
    for item in ("Download", "Preset...", "Format", "Part of the video...", "Subtitle", "Conversion", "Open Folder",
                 "Show the command", "Copy Link"):
        key(KEY_DOWN)
        wait_announced(item)
    key(KEY_RETURN)
    wait_for("the row's link on the clipboard", lambda: clipboard_text() == second_link)
    print("copied: " + second_link)


if __name__ == "__main__":
    main()

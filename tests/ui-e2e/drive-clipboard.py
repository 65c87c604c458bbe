#!/usr/bin/python3
"""Copies links with xclip as another program does and watches the video list through AT-SPI.

With the watch on: a copied link becomes a row without the program taking the focus (Paste Link
then adds another), a copy of two links two more; the row's own Copy Link adds nothing; a copy of
64 MB of text is not read (the status bar says so and the program does not grow by it); Ctrl+A
selects every row, and each is heard as selected. With the watch off: a copied link adds nothing
until Paste Link is pressed. Exit code 0 when every step worked; the reason on standard error
otherwise.

  drive-clipboard.py on|off FIRST_LINK SECOND_LINK THIRD_LINK
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

from accessible_tree import application, children, clipboard_text, fail, find, press, put_on_clipboard, wait_for

KEY_A, KEY_DOWN, KEY_RETURN, KEY_MENU = 0x61, 0xff54, 0xff0d, 0xff67
# A key held down is named by its key code: Control_L of the X server's own keyboard map.
KEYCODE_CONTROL = 37

selected_heard = set()
focused_heard = []


def heard(event):
    if event.detail1 == 1:
        selected_heard.add(event.source.name or "")


def heard_focus(event):
    if event.detail1 == 1:
        focused_heard.append(event.source.name or "")


def last_focused():
    """Serves the events that came in; the name of the object last announced as focused."""
    serve_events()
    return focused_heard[-1] if focused_heard else None


def serve_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def key(keysym, kind=pyatspi.KEY_SYM):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, kind)


def resident_kb():
    with open("/proc/%s/status" % os.environ["PROGRAM_PID"]) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    fail("no memory figure of the program")


def stays(what, condition, seconds=5.0):
    """Fails unless condition holds for the whole while: something that must not happen."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not condition():
            fail(what)
        time.sleep(0.2)


def main():
    mode, first, second, third = sys.argv[1:5]
    app = wait_for("the program on the accessibility bus", application)
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:selected")
    pyatspi.Registry.registerEventListener(heard_focus, "object:state-changed:focused")
    video_list = wait_for("the video list", lambda: find(app, "list", "Video list"))
    paste = wait_for("the Paste Link button", lambda: find(app, "push button", "Paste Link"))

    def rows():
        return list(children(video_list))

    def titles():
        return [row.name for row in rows()]

    put_on_clipboard(first)
    if mode == "off":
        stays("a link was added with the watch off", lambda: not rows())
        press(paste)
        wait_for("the pasted row", lambda: len(rows()) == 1, timeout=120.0)
        print("off: nothing added until pasted")
        return

    wait_for("the copied link's row", lambda: len(rows()) == 1, timeout=120.0)
    # The user stays in the program they copied in: the program took no focus for it.
    if any(window.getState().contains(pyatspi.STATE_ACTIVE) for window in children(app)):
        fail("the program took the focus for a link copied elsewhere")
    print("copied: " + titles()[0])
    # Paste Link brings the program to the front (no window manager runs here to do it).
    wait_for("the window to take commands again", lambda: paste.getState().contains(pyatspi.STATE_ENABLED))
    press(paste)
    wait_for("the pasted row", lambda: len(rows()) == 2, timeout=120.0)
    wait_for("the window to take commands again", lambda: paste.getState().contains(pyatspi.STATE_ENABLED))
    put_on_clipboard(second + "\n" + third + "\n")
    wait_for("the rows of the two copied links", lambda: len(rows()) == 4, timeout=120.0)
    print("copied two: " + " | ".join(titles()[2:]))

    # The program's own copy: the row's Copy Link, from its menu by the keyboard.
    video_list.queryComponent().grabFocus()
    wait_for("the list to take the focus", lambda: video_list.getState().contains(pyatspi.STATE_FOCUSED))
    wait_for("a current row", lambda: any(row.getState().contains(pyatspi.STATE_FOCUSED) for row in rows()))
    current = next(row for row in rows() if row.getState().contains(pyatspi.STATE_FOCUSED))
    key(KEY_MENU)
    # The arrows walk the menu's items, as they are said, to Copy Link.
    for _ in range(10):
        said = len(focused_heard)
        key(KEY_DOWN)
        wait_for("an item of the menu said", lambda: last_focused() is not None and len(focused_heard) > said)
        if focused_heard[-1] == "Copy Link":
            break
    else:
        fail("Copy Link was never reached; heard: %r" % focused_heard)
    key(KEY_RETURN)
    wait_for("the row's link on the clipboard", lambda: clipboard_text().startswith("http"))
    stays("the program's own copy was added", lambda: len(rows()) == 4)
    print("own copy left alone: " + current.name)

    # A huge text is not read for links.
    before = resident_kb()
    put_on_clipboard("x" * (64 * 1024 * 1024))
    status = wait_for("the status bar", lambda: find(app, "status bar"))
    wait_for("the note on the huge text", lambda: "more than 1 MB" in (status.name or ""), timeout=60.0)
    grown = resident_kb() - before
    if grown > 32 * 1024:
        fail("the program grew by %d kB with the huge text" % grown)
    print("huge text left alone: " + status.name)

    # Every row selected, as the reader hears it.
    video_list.queryComponent().grabFocus()
    key(KEYCODE_CONTROL, pyatspi.KEY_PRESS)
    key(KEY_A)
    key(KEYCODE_CONTROL, pyatspi.KEY_RELEASE)
    wait_for("every row selected", lambda: all(row.getState().contains(pyatspi.STATE_SELECTED) for row in rows()))

    def all_heard():
        serve_events()
        return all(title in selected_heard for title in titles())

    wait_for("every row heard as selected", all_heard)
    print("selected: %d rows" % len(rows()))


if __name__ == "__main__":
    main()

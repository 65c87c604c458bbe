#!/usr/bin/python3
"""Drives the running program the way a screen reader user would, through AT-SPI only:
presses "Paste Link", waits for the video's row, presses the row's "Download" and waits until the
row says "Done". Exit code 0 when every step worked; the reason on standard error otherwise.

  drive-accessible.py TITLE_PART
"""
import sys

from accessible_tree import application, fail, find, press, wait_for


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

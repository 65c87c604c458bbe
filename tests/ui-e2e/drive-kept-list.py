#!/usr/bin/python3
"""Meets the kept list as a user whose program was killed, through AT-SPI only.

  drive-kept-list.py KEPT_FILE rows LINK TITLE [LINK TITLE ...]
      Pastes every link and waits for its row, picks the next format of the first row, waits
      until the kept file holds all of it, kills the program (SIGKILL) and starts it again: the
      rows must come back in their order with their titles and choices.
  drive-kept-list.py KEPT_FILE resume LINK TITLE TEMP_ROOT
      Pastes the link, presses the row's Download, kills the program once the row has received a
      part of its file (a ".part" file under TEMP_ROOT holds bytes) and the kept file knows the
      download, starts it again and presses Download
      once more: the row must say "Interrupted" first and "Done" at last.

  drive-kept-list.py KEPT_FILE damaged-archive COUNT LAST_TITLE
      The program starts with COUNT kept rows and a damaged archive.txt: the archive's notice
      must come once every row is in, and no other box; OK closes it, the last row is
      LAST_TITLE, the kept file still holds COUNT rows, and Exit ends the program.

PROGRAM and PROGRAM_PID name the running program. Every start after the first is ended here.
"""
import atexit
import contextlib
import json
import os
import signal
import sqlite3
import subprocess
import sys
import time
import zlib

import pyatspi

from accessible_tree import application, children, fail, find, press, put_on_clipboard, wait_for

started = []


@atexit.register
def end_started():
    for program in started:
        program.kill()
        program.wait()


def program_of(pid):
    def found():
        app = application()
        return app if app is not None and app.get_process_id() == pid else None
    return wait_for("the program %d on the accessibility bus" % pid, found)


def video_list(app):
    return wait_for("the video list", lambda: find(app, "list", "Video list"))


def rows(app):
    return [row for row in children(video_list(app)) if row.getRoleName() == "list item"]


def choices(row):
    """The row's choosers as they read: "Format: ...", "Subtitle: ...", "Conversion: ..."."""
    return [part.name for part in children(row)
            if part.getRoleName() == "push button" and ": " in (part.name or "")]


def chooser(row, name):
    return wait_for("the row's %s chooser" % name,
                    lambda: next((part for part in children(row)
                                  if (part.name or "").startswith(name + ": ")), None))


def paste(app, link, title, count):
    put_on_clipboard(link)
    press(wait_for("the Paste Link button", lambda: find(app, "push button", "Paste Link")))
    return wait_for("the row of " + title,
                    lambda: len(rows(app)) == count and title in (rows(app)[-1].name or "") and rows(app)[-1],
                    timeout=120.0)


def kept_videos(path):
    """The videos of the kept list, in order, as {url, format, state}; None while
    it is missing or cannot be read. Read only, beside the program that writes it."""
    try:
        with contextlib.closing(sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=5)) as kept:
            rows = kept.execute("SELECT Record, State FROM Rows ORDER BY Position").fetchall()
        videos = []
        for record, state in rows:
            # Packed: its length in 4 bytes, then its zlib stream.
            info = json.loads(zlib.decompress(bytes(record)[4:]))["videoInfo"]
            videos.append({"url": info["url"], "format": info["selectedFormatIndex"],
                           "state": json.loads(bytes(state)).get("state") if state else None})
        return videos
    except (sqlite3.Error, zlib.error, KeyError, ValueError):
        return None


def kept_count(path):
    """The rows of the kept list; None while it cannot be read."""
    try:
        with contextlib.closing(sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=5)) as kept:
            return kept.execute("SELECT count(*) FROM Rows").fetchone()[0]
    except sqlite3.Error:
        return None


def boxes(app):
    """The names of the program's message boxes and dialogs now shown."""
    return [child.name for child in children(app) if child.getRoleName() in ("alert", "dialog")
            and child.getState().contains(pyatspi.STATE_SHOWING)]


def part_size(root):
    size = 0
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith(".part"):
                size += os.path.getsize(os.path.join(folder, name))
    return size


def gone(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except OSError:
        return True


def kill_and_start_again(pid):
    os.kill(pid, signal.SIGKILL)
    # The shell that started it reaps it only once this driver ends.
    wait_for("the killed program to end", lambda: gone(pid))
    program = subprocess.Popen([os.environ["PROGRAM"]])
    started.append(program)
    return program_of(program.pid)


def kept_rows(kept, args):
    links, titles = args[0::2], args[1::2]
    pid = int(os.environ["PROGRAM_PID"])
    app = program_of(pid)
    for i, (link, title) in enumerate(zip(links, titles)):
        paste(app, link, title, i + 1)
    first = wait_for("the list kept with every row",
                     lambda: (lambda v: v and [x["url"] for x in v] == links and v)(kept_videos(kept)))
    before = first[0]["format"]

    # The next format, as a keyboard user picks it in the chooser.
    row = rows(app)[0]
    old = chooser(row, "Format").name
    press(chooser(row, "Format"))
    dialog = wait_for("the format chooser", lambda: find(app, "dialog", "Format Selection", depth=1))
    box = wait_for("the chooser's list", lambda: find(dialog, "combo box"))
    wait_for("the chooser to take keys", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
    pyatspi.Registry.generateKeyboardEvent(0xff54, None, pyatspi.KEY_SYM)  # Down
    wait_for("the row to show the new format", lambda: chooser(rows(app)[0], "Format").name != old)
    press(wait_for("the chooser's Close button", lambda: find(dialog, "push button", "Close")))
    wait_for("the list kept with the new format",
             lambda: (lambda v: v and [x["url"] for x in v] == links and v[0]["format"] != before)(kept_videos(kept)))
    seen = [(r.name, choices(r)) for r in rows(app)]
    print("before: %r" % seen)

    app = kill_and_start_again(pid)
    wait_for("the kept rows", lambda: len(rows(app)) == len(links), timeout=120.0)
    back = [(r.name, choices(r)) for r in rows(app)]
    print("after: %r" % back)
    if back != seen:
        fail("the rows came back otherwise: %r, not %r" % (back, seen))
    for r in rows(app):
        if r.description != "Idle":
            fail("a row came back as %r" % r.description)


def resume(kept, args):
    link, title, temp_root = args
    pid = int(os.environ["PROGRAM_PID"])
    app = program_of(pid)
    row = paste(app, link, title, 1)
    press(wait_for("the row's Download button", lambda: find(row, "push button", "Download", depth=1)))
    wait_for("a part of the file on disk", lambda: part_size(temp_root) > 0, timeout=120.0)
    wait_for("the list kept with the download", lambda: (kept_videos(kept) or [{}])[0].get("state") == "interrupted")
    print("killed at: " + row.description)

    app = kill_and_start_again(pid)
    row = wait_for("the kept row", lambda: len(rows(app)) == 1 and rows(app)[0], timeout=120.0)
    print("after: %s: %s" % (row.name, row.description))
    if row.description != "Interrupted":
        fail("the row came back as %r" % row.description)
    press(wait_for("the row's Download button", lambda: find(row, "push button", "Download", depth=1)))
    wait_for("the row to say Done", lambda: row.description == "Done", timeout=180.0)
    print("done: " + row.name)


def damaged_archive(kept, args):
    count, last = int(args[0]), args[1]
    pid = int(os.environ["PROGRAM_PID"])
    app = program_of(pid)
    notice = "The list of videos downloaded before"
    label = wait_for("the archive's notice", lambda: find(app, "label", contains=notice), timeout=120.0)
    shown = len(rows(app))
    print("told with %d rows in the list: %s" % (shown, label.name))
    if shown != count:
        fail("the notice came while the kept rows came: %d of %d were in" % (shown, count))
    if len(boxes(app)) != 1:
        fail("other boxes beside the notice: %r" % boxes(app))
    box = label.parent
    while box is not None and box.getRoleName() not in ("alert", "dialog"):
        box = box.parent
    press(wait_for("the notice's OK button", lambda: find(box, "push button", "OK")))
    wait_for("the notice to close", lambda: find(app, "label", contains=notice) is None)
    # Nothing else comes: no second notice, no error box.
    time.sleep(2)
    if boxes(app):
        fail("a box after the notice: %r" % boxes(app))
    back = rows(app)
    print("rows: %d, the last: %s" % (len(back), back[-1].name))
    if len(back) != count or last not in (back[-1].name or ""):
        fail("the kept rows came back otherwise")
    wait_for("the kept file to hold every row", lambda: kept_count(kept) == count)
    # The end, as the user ends the program.
    press(wait_for("the Exit command", lambda: find(app, "menu item", "Exit", depth=10)))
    wait_for("the program to end", lambda: gone(pid))
    print("ended")


def main():
    kept, mode, args = sys.argv[1], sys.argv[2], sys.argv[3:]
    {"rows": kept_rows, "resume": resume, "damaged-archive": damaged_archive}[mode](kept, args)


if __name__ == "__main__":
    main()

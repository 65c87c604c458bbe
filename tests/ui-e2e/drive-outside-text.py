#!/usr/bin/python3
"""Meets the program as a user who opened hostile export files, through AT-SPI only. The program
was started on a file whose entry name holds markup: its error box must show that name as written
while the program stays small and falls idle, and after OK the window must take commands again.
Then a second start hands over a file whose video title holds markup: its row must show the title
as written, and the program must again stay small and fall idle.

  drive-outside-text.py ENTRY_NAME TITLE_FILE TITLE

PROGRAM and PROGRAM_PID name the running program; RSS_LIMIT_KB is the most memory it may hold.
"""
import os
import subprocess
import sys
import time

import pyatspi

from accessible_tree import application, fail, find, press, wait_for


def proc_stat(pid):
    """The fields of /proc/PID/stat after the command name: state first."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()
    except OSError:
        return None


def expect_running(pid):
    fields = proc_stat(pid)
    if not fields or fields[0] in ("Z", "X"):
        fail("the program is gone")


def rss_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def cpu_ticks(pid):
    fields = proc_stat(pid)
    return int(fields[11]) + int(fields[12])  # user and system time


def expect_small_and_idle(pid, limit_kb, when):
    # Idle: less than a tenth of a processor used over one second.
    hertz = os.sysconf("SC_CLK_TCK")

    def idle():
        expect_running(pid)
        before = cpu_ticks(pid)
        time.sleep(1.0)
        return cpu_ticks(pid) - before < hertz / 10

    wait_for("the program to fall idle " + when, idle)
    rss = rss_kb(pid)
    if rss > limit_kb:
        fail("the program holds %d kB %s" % (rss, when))
    print("%s: %d kB, idle" % (when, rss))


def main():
    entry, title_file, title = sys.argv[1:4]
    pid = int(os.environ["PROGRAM_PID"])
    limit_kb = int(os.environ["RSS_LIMIT_KB"])

    app = wait_for("the program on the accessibility bus", lambda: expect_running(pid) or application())
    message = wait_for("the error box that names the entry",
                       lambda: expect_running(pid) or find(app, "label", contains=entry))
    if '"%s"' % entry not in message.name:
        fail("the error box does not show the name as written: %r" % message.name)
    print("refused: " + message.name)
    expect_small_and_idle(pid, limit_kb, "with the error box")

    box = message.parent
    while box is not None and box.getRoleName() not in ("alert", "dialog"):
        box = box.parent
    ok = find(box, "push button", "OK")
    if ok is None:
        fail("the error box has no OK button")
    press(ok)
    wait_for("the error box to close", lambda: find(app, "label", contains=entry) is None)
    paste = wait_for("the Paste Link button", lambda: find(app, "push button", "Paste Link"))
    wait_for("the window to take commands", lambda: paste.getState().contains(pyatspi.STATE_SENSITIVE))

    # A second start hands its file over to the running program and ends.
    second = subprocess.run([os.environ["PROGRAM"], title_file], timeout=60)
    if second.returncode != 0:
        fail("the second start ended with %d" % second.returncode)
    row = wait_for("the row of the handed file",
                   lambda: expect_running(pid) or find(find(app, "list", "Video list"), "list item", contains=title))
    print("row: " + row.name)
    expect_small_and_idle(pid, limit_kb, "with the row")


if __name__ == "__main__":
    main()

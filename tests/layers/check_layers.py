#!/usr/bin/env python3
"""Holds the floors of the source tree: which unit may include which header.

Every project header is included by its path from src/ ("model/Types.VideoInfo.h"), so the floor
of an included header can be read off the include line: a folder is a floor, and a unit includes
only from its own floor or below. A few rules beside the floors keep the widgets where they belong.

  check_layers.py SRC_DIR WIDGETS_INCLUDE_DIR        checks the tree, exit 1 on a violation
  check_layers.py --self-test SRC_DIR WIDGETS_DIR    plants one violation per boundary and rule
                                                     into a copy of the tree and expects each to
                                                     be found
"""
import os
import re
import shutil
import sys
import tempfile

# Bottom up. A unit's floor is that of the first pattern its path from src/ matches.
FLOORS = [
    (r'^shell/main\.cpp$', 14, 'the entry point'),
    (r'^shell/ui/', 13, 'the program and its main window'),
    (r'^subscriptions/ui/', 12, 'the subscriptions\' rows and windows'),
    (r'^videolist/ui/', 11, 'the list of videos: its model, view and rows'),
    (r'^maintenance/ui/', 10, 'the maintenance windows: logs, updates, feedback'),
    (r'^windows/', 9, 'dialogs and choosers that any window may open'),
    (r'^shell/', 8, 'the session that owns the run'),
    (r'^subscriptions/', 7, 'the subscriptions without widgets'),
    (r'^videolist/', 6, 'the list of videos without widgets: the kept list, the batch'),
    (r'^maintenance/', 5, 'exports, imports, updates, logs without widgets'),
    (r'^process/', 4, 'runners, extraction, the JSON reader, the download process'),
    (r'^commandline/', 3, 'command steps and their generator'),
    (r'^model/', 2, 'records, SQLite, catalogue, templates, settings'),
    (r'^base/', 1, 'the ground every floor uses'),
]

UI_UNIT = r'(^|/)UI\.'

# Rules beside the floors: (units bound, forbidden: pattern on the included header or "<widgets>"
# for any Qt Widgets header, reason).
# The main window's files: its header, its private hosts and the .cpp files of its sections.
MAIN_WINDOW = r'^shell/ui/UI\.Main(\.[A-Za-z]+)*\.(h|cpp)$'

RULES = [
    (r'^(?!.*(^|/)UI\.)(?!shell/main\.cpp$)', '<widgets>',
     'norvan_core links no widget library: only UI.* units and the entry point may use Qt Widgets'),
    (r'^(windows/|[a-z]+/ui/(?!UI\.(Main|Program)\b))', r'^shell/ui/UI\.Main\.h$',
     'a window or row receives what it uses in its constructor or host and never knows the main window '
     '(only the program\'s parts, which make it, do)'),
    (r'^shell/ui/UI\.Main(\.[A-Za-z]+)*\.h$', r'^shell/Main\.(Startup|Session)\.',
     'the main window\'s headers know the session by a forward declaration'),
    (MAIN_WINDOW,
     r'^(model/(DataAccess|Manager)\.|process/(Threads\.EngineFacts|Process\.JsRuntime|Process\.FileMoves)\.'
     r'|base/Utils\.FolderLock\.'
     r'|videolist/(Manager\.KeptList|DataAccess\.KeptList|Threads\.KeptList|Utils\.KeptListAside|Manager\.BatchMode))',
     'the main window only shows and wires: the stores, the engine probe, the folder lock and the file moves are '
     'the session\'s, the kept list and the batch the list of videos\''),
]

# Where a unit lies: a folder that holds core units and windows keeps its windows in ui/, so the wall
# between the two libraries shows in every path; windows/ holds windows only.
PLACEMENT = re.compile(r'^(windows/UI\.[^/]+|[a-z]+/ui/UI\.[^/]+|[a-z]+/(?!UI\.)[^/]+)$')
PLACEMENT_REASON = 'a UI.* unit lies in its folder\'s ui/ subfolder (or in windows/), and a ui/ folder holds UI.* units only'

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def floor(path):
    for pattern, number, _ in FLOORS:
        if re.search(pattern, path):
            return number
    return None


def units(src):
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, src).replace(os.sep, '/'), path


def widget_headers(widgets_dir):
    names = {'QtWidgets'}
    if os.path.isdir(widgets_dir):
        names.update(n for n in os.listdir(widgets_dir) if re.match(r'^Q[A-Za-z0-9]+$', n))
    return names


def is_widget_header(header, widgets):
    if header.startswith('QtWidgets/'):
        return True
    return header in widgets


def violations(src, widgets_dir):
    widgets = widget_headers(widgets_dir)
    found = []
    for unit, path in units(src):
        if not PLACEMENT.match(unit):
            found.append((unit, 0, '', PLACEMENT_REASON))
        unit_floor = floor(unit)
        if unit_floor is None:
            found.append((unit, 0, '', 'every folder of src/ is a floor; this one is on none'))
        with open(path, encoding='utf-8') as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            quote, header = match.groups()
            line = text.count('\n', 0, match.start()) + 1
            if quote == '"' and header.endswith('.moc'):
                continue
            if quote == '"' and '/' not in header:
                found.append((unit, line, header, 'a project header is included by its path from src/'))
                continue
            if quote == '"' and unit_floor is not None:
                header_floor = floor(header)
                if header_floor is not None and header_floor > unit_floor:
                    found.append((unit, line, header,
                                  f'floor {unit_floor} includes only from its own floor or below, '
                                  f'and this header is on floor {header_floor}'))
            for bound, forbidden, reason in RULES:
                if not re.search(bound, unit):
                    continue
                if forbidden == '<widgets>':
                    hit = quote == '<' and is_widget_header(header, widgets)
                else:
                    hit = quote == '"' and re.search(forbidden, header) is not None
                if hit:
                    found.append((unit, line, header, reason))
    return found


def check(src, widgets_dir):
    found = violations(src, widgets_dir)
    for unit, line, header, reason in found:
        if header:
            print(f'src/{unit}:{line}: includes "{header}": {reason}')
        else:
            print(f'src/{unit}: {reason}')
    if not found:
        print('every include keeps to its floor')
    return 1 if found else 0


# One planted violation per boundary between neighbouring floors, per rule and per placement case:
# (unit to change, line added).
PLANTS = [
    ('base/Utils.Methods.h', '#include "model/Types.VideoInfo.h"'),
    ('model/Types.VideoInfo.h', '#include "commandline/Types.CommandLine.h"'),
    ('commandline/Types.CommandLine.h', '#include "process/Process.Downloader.h"'),
    ('process/Parse.Json.h', '#include "maintenance/Exim.Worker.h"'),
    ('process/Process.Downloader.h', '#include "videolist/Manager.KeptList.h"'),
    ('maintenance/Exim.Worker.h', '#include "videolist/Manager.KeptList.h"'),
    ('videolist/Manager.KeptList.h', '#include "subscriptions/Manager.Subscriptions.h"'),
    ('subscriptions/Manager.Subscriptions.h', '#include "shell/Main.Session.h"'),
    ('shell/Main.Startup.h', '#include "windows/UI.Settings.h"'),
    ('windows/UI.Settings.h', '#include "maintenance/ui/UI.Log.h"'),
    ('maintenance/ui/UI.Log.h', '#include "videolist/ui/UI.VideoListModel.h"'),
    ('videolist/ui/UI.VideoListModel.h', '#include "subscriptions/ui/UI.SubscriptionRows.h"'),
    ('subscriptions/ui/UI.SubscriptionRows.h', '#include "shell/ui/UI.Program.h"'),
    ('shell/ui/UI.Program.h', '#include "shell/main.cpp"'),
    ('maintenance/Exim.Worker.h', '#include "maintenance/ui/UI.Log.h"'),
    ('windows/UI.Settings.h', '#include "shell/main.cpp"'),
    ('model/Types.Settings.h', '#include <QWidget>'),
    ('process/Process.Downloader.cpp', '#include <QtWidgets/QDialog>'),
    ('windows/UI.Planted.h', '#include "shell/ui/UI.Main.h"'),
    ('shell/ui/UI.Main.h', '#include "model/Manager.Settings.h"'),
    ('shell/ui/UI.Main.h', '#include "process/Process.FileMoves.h"'),
    ('shell/ui/UI.Main.h', '#include "base/Utils.FolderLock.h"'),
    ('shell/ui/UI.Main.h', '#include "process/Threads.EngineFacts.h"'),
    ('shell/ui/UI.Main.h', '#include "shell/Main.Session.h"'),
    ('shell/ui/UI.Main.Queue.cpp', '#include "model/Manager.Settings.h"'),
    ('shell/ui/UI.Main.Maintenance.cpp', '#include "process/Process.JsRuntime.h"'),
    ('shell/ui/UI.Main.cpp', '#include "process/Process.FileMoves.h"'),
    ('shell/ui/UI.Main.KeptList.cpp', '#include "videolist/Manager.KeptList.h"'),
    ('shell/ui/UI.Main.Queue.cpp', '#include "videolist/Manager.BatchModeLaunch.h"'),
    ('shell/ui/UI.Main.Selection.cpp', '#include "model/DataAccess.Formats.h"'),
    ('videolist/ui/UI.VideoListModel.h', '#include "shell/ui/UI.Main.h"'),
    ('model/Types.Format.h', '#include "Types.Enums.h"'),
    ('maintenance/UI.Planted.h', '#pragma once'),
    ('shell/ui/Manager.Planted.h', '#pragma once'),
    ('extras/Utils.Planted.h', '#pragma once'),
]


def self_test(src, widgets_dir):
    failures = 0
    if violations(src, widgets_dir):
        print('the tree itself breaks a floor; fix that first')
        return 1
    for unit, include in PLANTS:
        with tempfile.TemporaryDirectory() as copy:
            tree = os.path.join(copy, 'src')
            shutil.copytree(src, tree)
            target = os.path.join(tree, unit)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, 'a', encoding='utf-8') as f:
                f.write('\n' + include + '\n')
            found = [v for v in violations(tree, widgets_dir) if v[0] == unit and v[2] in include]
            if found:
                print(f'caught: {unit} with {include}: {found[0][3]}')
            else:
                print(f'MISSED: {unit} with {include}')
                failures += 1
    return 1 if failures else 0


def main(argv):
    if len(argv) == 4 and argv[1] == '--self-test':
        return self_test(argv[2], argv[3])
    if len(argv) == 3:
        return check(argv[1], argv[2])
    print(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Holds the floors of the source tree: which unit may include which header.

Every project header is included by its path from src/ ("model/Types.VideoInfo.h"), so the floor
of an included header can be read off the include line. Each row of FORBIDDEN names the units it
binds, the includes they may not have, and why. A unit on a floor may include from its own floor
or below; the rows spell out what "above" means for each floor.

  check_layers.py SRC_DIR WIDGETS_INCLUDE_DIR        checks the tree, exit 1 on a violation
  check_layers.py --self-test SRC_DIR WIDGETS_DIR    plants one violation per row into a copy
                                                     of the tree and expects each to be found
"""
import os
import re
import shutil
import sys
import tempfile

# Floor 1, the ground: utilities, shared words, the log record, the file download thread and the
# enumerations. Everything else may stand on it.
GROUND_UNITS = r'maintenance/(Utils\.|Constants\.|Types\.Log\.h|Threads\.FileDownload\.)|model/Types\.Enums\.h$'
GROUND = r'^(' + GROUND_UNITS + ')'
# Floor 5 of the maintenance folder: features without widgets (export, updates, feedback, logs).
MAINTENANCE_FEATURES = r'^maintenance/(?!Utils\.|Constants\.|Types\.Log\.h|Threads\.FileDownload\.)'
UI_UNIT = r'(^|/)UI\.'

# (units bound: pattern on the path from src/, forbidden: pattern on the included header or
#  "<widgets>" for any Qt Widgets header, reason)
FORBIDDEN = [
    (r'^model/', r'^(commandline|process|shell|windows)/|' + MAINTENANCE_FEATURES,
     'the model is the floor every feature stands on: records and stores know no command, process, feature or window'),
    (r'^commandline/', r'^(process|shell|windows)/|' + MAINTENANCE_FEATURES,
     'commands are built from the model alone; running them is the process floor\'s work'),
    (r'^process/', r'^(shell|windows)/|' + UI_UNIT + '|' + MAINTENANCE_FEATURES,
     'processes report through host interfaces, never to a window or a feature above them'),
    (GROUND, r'^(?!' + GROUND_UNITS + ')',
     'the ground is used by every floor, so it uses nothing but itself and the enumerations'),
    (r'^(maintenance|shell)/(?!ui/|main\.cpp$)', UI_UNIT,
     'features without widgets run headless in tests and never reach into a window'),
    (r'^(windows/|maintenance/ui/|shell/ui/(?!UI\.Main\b))', r'^shell/ui/UI\.Main\.h$',
     'a window or row receives what it uses in its constructor or host and never knows the main window'),
    (r'^(?!.*(^|/)UI\.)(?!shell/main\.cpp$)', '<widgets>',
     'norvan_core links no widget library: only UI.* units and the entry point may use Qt Widgets'),
]

# Where a unit lies: a folder that holds core units and windows keeps its windows in ui/, so the wall
# between the two libraries shows in every path; windows/ holds windows only.
PLACEMENT = re.compile(r'^(windows/UI\.[^/]+|[a-z]+/ui/UI\.[^/]+|[a-z]+/(?!UI\.)[^/]+)$')
PLACEMENT_REASON = 'a UI.* unit lies in its folder\'s ui/ subfolder (or in windows/), and a ui/ folder holds UI.* units only'

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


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
        with open(path, encoding='utf-8') as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            quote, header = match.groups()
            line = text.count('\n', 0, match.start()) + 1
            if quote == '"' and '/' not in header and not header.endswith('.moc'):
                found.append((unit, line, header, 'a project header is included by its path from src/'))
                continue
            for bound, forbidden, reason in FORBIDDEN:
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


# One planted violation per row: (unit to change, include line added).
PLANTS = [
    ('model/Types.VideoInfo.h', '#include "process/Parse.Json.h"'),
    ('commandline/Types.CommandLine.h', '#include "process/Process.Downloader.h"'),
    ('process/Parse.Json.h', '#include "shell/ui/UI.Main.h"'),
    ('maintenance/Utils.Methods.h', '#include "model/Types.VideoInfo.h"'),
    ('shell/Main.Startup.h', '#include "shell/ui/UI.Skin.h"'),
    ('windows/UI.Planted.h', '#include "shell/ui/UI.Main.h"'),
    ('model/Types.Settings.h', '#include <QWidget>'),
    ('process/Process.Downloader.cpp', '#include <QtWidgets/QDialog>'),
    ('model/Types.Format.h', '#include "Types.Enums.h"'),
    ('maintenance/UI.Planted.h', '#pragma once'),
    ('shell/ui/Manager.Planted.h', '#pragma once'),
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
            found = [v for v in violations(tree, widgets_dir) if v[0] == unit]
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

#!/usr/bin/env python3
"""Checks the program's translation files (.ts) as the build and ctest run it.

Each file is first refreshed from the sources by lupdate, into a copy in the work folder, so the
check sees what lupdate would report now. A file then fails when it has
  - an unfinished message (a text without its translation, or one new in the sources);
  - a vanished or obsolete message (a text the sources no longer have);
    neither counts in a language of --unfinished, whose translation is being made and which the
    program does not offer yet;
  - a translation whose placeholders (%1, %L1, %n) differ from its source's, in any plural form
    (a form may spell the count as a word and leave %n out, but not every form);
  - a translation whose keyboard accelerator (&) is gone, or that has one its source lacks.

  check_translations.py --lupdate LUPDATE --sources LIST --work DIR [--unfinished de,fr]
                        [--plurals-only EN.ts] [--all-messages OUT.ts] [--stamp FILE] TS...
  check_translations.py --no-refresh TS...          checks the files as they are
  check_translations.py --self-test --lupdate LUPDATE
                                                    plants each fault into a small .ts file (and a
                                                    text new in a small source) and expects it found
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%(?:L?\d{1,2}|L?n)')
# An accelerator is "&" before a character; "&&" is a literal ampersand, and an HTML entity
# ("&amp;", "&#160;") in a rich text is no accelerator.
ENTITY = re.compile(r'&(?:[A-Za-z]+|#\d+|#x[0-9A-Fa-f]+);')


def accelerators(text):
    text = ENTITY.sub('', text).replace('&&', '')
    return len(re.findall(r'&(?=\S)', text))


def placeholders(text):
    return sorted(set(m.group(0) for m in PLACEHOLDER.finditer(text)))


def language_of(path, root):
    language = root.get('language') or ''
    if not language:
        match = re.search(r'_([a-z]{2,3}(?:_[A-Z]{2})?)\.ts$', os.path.basename(path))
        language = match.group(1) if match else ''
    return language


def catalogue_name(path):
    match = re.search(r'_([a-z]{2,3}(?:_[A-Z]{2})?)\.ts$', os.path.basename(path))
    return match.group(1) if match else os.path.basename(path)


def problems_of(path, in_progress=False):
    """The faults of one .ts file, each a line of text. A language in progress is held to its
    placeholders and accelerators alone."""
    found = []
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        return ['%s: cannot be read: %s' % (path, error)]
    name = os.path.basename(path)
    for context in root.iter('context'):
        context_name = context.findtext('name') or ''
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            where = '%s: %s "%s"' % (name, context_name, source)
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'unfinished'
            if kind in ('vanished', 'obsolete'):
                if not in_progress:
                    found.append('%s: no longer in the sources (%s)' % (where, kind))
                continue
            numerus = message.get('numerus') == 'yes'
            if translation is None:
                forms = []
            elif numerus:
                forms = [form.text or '' for form in translation.iter('numerusform')]
            else:
                forms = [translation.text or '']
            empty = not forms or any(not form for form in forms)
            if kind == 'unfinished' or empty:
                if not in_progress:
                    found.append('%s: not translated' % where)
                if all(not form for form in forms):
                    continue
            found.extend(marker_problems(where, source, [form for form in forms if form], numerus))
    return found


def marker_problems(where, source, forms, numerus):
    found = []
    wanted = placeholders(source)
    wanted_without_count = [p for p in wanted if p not in ('%n', '%Ln')]
    for form in forms:
        have = placeholders(form)
        if numerus:
            # A plural form may name its count in words ("one video"): %n may be left out here.
            missing = [p for p in wanted_without_count if p not in have]
            extra = [p for p in have if p not in wanted]
        else:
            missing = [p for p in wanted if p not in have]
            extra = [p for p in have if p not in wanted]
        if missing or extra:
            found.append('%s: the translation "%s" has the placeholders %s, its source %s'
                         % (where, form, ' '.join(have) or 'none', ' '.join(wanted) or 'none'))
        if accelerators(form) != accelerators(source):
            found.append('%s: the translation "%s" has %d keyboard accelerators (&), its source %d'
                         % (where, form, accelerators(form), accelerators(source)))
    if numerus and wanted != wanted_without_count and forms:
        if not any(set(p for p in placeholders(f)) & {'%n', '%Ln'} for f in forms):
            found.append('%s: no plural form shows the count (%%n)' % where)
    return found


def run_lupdate(lupdate, sources, targets, extra=()):
    command = [lupdate, '-silent', '-locations', 'none'] + list(extra) + ['@' + sources, '-ts'] + targets
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    # lupdate warns of a tr() it cannot read (no context, a text that is no literal): such a text
    # would never be translated.
    warnings = [line for line in result.stdout.splitlines() if line.strip()]
    if result.returncode != 0:
        warnings.append('lupdate exited with %d' % result.returncode)
    return warnings


def refresh(args, work):
    """Copies of the files, brought up to date with the sources; the lupdate warnings."""
    os.makedirs(work, exist_ok=True)
    copies = []
    for path in args.files:
        copy = os.path.join(work, os.path.basename(path))
        shutil.copyfile(path, copy)
        copies.append((path, copy))
    warnings = []
    targets = [copy for _, copy in copies]
    if args.all_messages:
        if os.path.exists(args.all_messages):
            os.remove(args.all_messages)
        os.makedirs(os.path.dirname(os.path.abspath(args.all_messages)), exist_ok=True)
        targets.append(args.all_messages)
    if targets:
        warnings += run_lupdate(args.lupdate, args.sources, targets)
    if args.plurals_only:
        copy = os.path.join(work, os.path.basename(args.plurals_only))
        shutil.copyfile(args.plurals_only, copy)
        copies.append((args.plurals_only, copy))
        warnings += run_lupdate(args.lupdate, args.sources, [copy], ['-pluralonly'])
    return copies, warnings


def check(args):
    unfinished = set(filter(None, (args.unfinished or '').split(',')))
    if args.no_refresh:
        copies, warnings = [(path, path) for path in args.files], []
    else:
        copies, warnings = refresh(args, args.work)
    found = ['lupdate: ' + warning for warning in warnings]
    for original, copy in copies:
        problems = problems_of(copy, catalogue_name(original) in unfinished)
        found += [problem.replace(os.path.basename(copy), os.path.relpath(original), 1) for problem in problems]
    if found:
        print('\n'.join(found))
        print('%d problem(s) in the translations. After a change of texts in the sources: '
              'cmake --build <build folder> --target update_translations, then translate what is new.'
              % len(found))
        return 1
    if args.stamp:
        with open(args.stamp, 'w') as stamp:
            stamp.write('checked\n')
    return 0


TS_HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="en">\n'


def ts_file(language, messages):
    body = ''.join('<context>\n<name>TWindow</name>\n%s</context>\n' % message for message in messages)
    return TS_HEAD % language + body + '</TS>\n'


def message(source, translation, kind=None, numerus=False):
    def escape(text):
        return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
    attribute = ' type="%s"' % kind if kind else ''
    if numerus:
        forms = ''.join('<numerusform>%s</numerusform>' % escape(form) for form in translation)
        return ('<message numerus="yes"><source>%s</source><translation%s>%s</translation></message>\n'
                % (escape(source), attribute, forms))
    return ('<message><source>%s</source><translation%s>%s</translation></message>\n'
            % (escape(source), attribute, escape(translation)))


# (what is planted, the file's messages, whether a language in progress is meant, expected fault or None)
CASES = [
    ('a sound file', [message('&Save %1', '&Speichern %1'), message('%n video(s)', ['%n Video', '%n Videos'], numerus=True),
                      message('<a href="x">Homepage &amp; more</a>', '<a href="x">Startseite &amp; mehr</a>'),
                      message('Tom && Jerry', 'Tom && Jerry')], False, None),
    ('a plural form spelling the count', [message('%n file(s)', ['ein Ordner', '%n Ordner'], numerus=True)], False, None),
    ('an unfinished text', [message('Close', '', 'unfinished')], False, 'not translated'),
    ('an unfinished text with a proposal', [message('Close', 'Schließen', 'unfinished')], False, 'not translated'),
    ('an empty plural form', [message('%n file(s)', ['%n Datei', ''], numerus=True)], False, 'not translated'),
    ('a vanished text', [message('Gone', 'Weg', 'vanished')], False, 'no longer in the sources'),
    ('an obsolete text', [message('Gone', 'Weg', 'obsolete')], False, 'no longer in the sources'),
    ('a lost placeholder', [message('Saved %1', 'Gespeichert')], False, 'placeholders'),
    ('a changed placeholder', [message('Saved %1', 'Gespeichert %2')], False, 'placeholders'),
    ('a localized number for a plain one', [message('%1 MB', '%L1 MB')], False, 'placeholders'),
    ('a placeholder lost in one plural form', [message('%n of %1', ['%n von %1', '%n von'], numerus=True)], False,
     'placeholders'),
    ('no plural form with the count', [message('%n file(s)', ['eine Datei', 'Dateien'], numerus=True)], False,
     'no plural form shows the count'),
    ('a lost accelerator', [message('&Open', 'Öffnen')], False, 'keyboard accelerators'),
    ('an added accelerator', [message('Open', '&Öffnen')], False, 'keyboard accelerators'),
    ('a doubled accelerator', [message('&Open', '&Öff&nen')], False, 'keyboard accelerators'),
    ('an unfinished language still has its placeholders checked', [message('Saved %1', 'Gespeichert', 'unfinished')],
     True, 'placeholders'),
]


def self_test(args):
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for what, messages, in_progress, expected in CASES:
            path = os.path.join(folder, 'norvan_de.ts')
            with open(path, 'w', encoding='utf-8') as ts:
                ts.write(ts_file('de', messages))
            found = problems_of(path, in_progress)
            if expected is None and found:
                failures.append('%s: found %s' % (what, found))
            elif expected is not None and not any(expected in problem for problem in found):
                failures.append('%s: "%s" not found (found %s)' % (what, expected, found))
        # A language in progress may lag behind the sources, and has nothing else wrong.
        path = os.path.join(folder, 'norvan_fr.ts')
        with open(path, 'w', encoding='utf-8') as ts:
            ts.write(ts_file('fr', [message('Close', '', 'unfinished'), message('Gone', 'Parti', 'vanished'),
                                    message('&Open %1', '&Ouvrir %1', 'unfinished')]))
        if problems_of(path, True):
            failures.append('a language in progress: %s' % problems_of(path, True))
        if args.lupdate:
            failures += self_test_refresh(args.lupdate, folder)
    for failure in failures:
        print('FAILED: ' + failure)
    print('%d passed, %d failed' % (len(CASES) + 2 + (1 if args.lupdate else 0) - len(failures), len(failures)))
    return 1 if failures else 0


def self_test_refresh(lupdate, folder):
    """A text new in the sources and one gone from them are found through lupdate."""
    failures = []
    source = os.path.join(folder, 'TWindow.cpp')
    with open(source, 'w', encoding='utf-8') as unit:
        unit.write('#include <QObject>\nclass TWindow : public QObject {\n    Q_OBJECT\npublic:\n'
                   '    void Show() { tr("Kept"); tr("New"); }\n};\n')
    sources = os.path.join(folder, 'sources.txt')
    with open(sources, 'w', encoding='utf-8') as listing:
        listing.write(source + '\n')
    ts = os.path.join(folder, 'planted', 'norvan_de.ts')
    os.makedirs(os.path.dirname(ts))
    with open(ts, 'w', encoding='utf-8') as planted:
        planted.write(ts_file('de', [message('Kept', 'Behalten'), message('Gone', 'Weg')]))
    parsed = argparse.Namespace(files=[ts], all_messages=None, lupdate=lupdate, sources=sources, plurals_only=None)
    copies, warnings = refresh(parsed, os.path.join(folder, 'work'))
    found = problems_of(copies[0][1])
    for expected in ('"New": not translated', '"Gone": no longer in the sources'):
        if not any(expected in problem for problem in found):
            failures.append('refreshed from the sources: %s not found (found %s, lupdate said %s)'
                            % (expected, found, warnings))
    if any('"Kept"' in problem for problem in found):
        failures.append('refreshed from the sources: the translated text was found faulty: %s' % found)
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--lupdate')
    parser.add_argument('--sources')
    parser.add_argument('--work')
    parser.add_argument('--unfinished')
    parser.add_argument('--plurals-only')
    parser.add_argument('--all-messages')
    parser.add_argument('--stamp')
    parser.add_argument('--no-refresh', action='store_true')
    parser.add_argument('--self-test', action='store_true')
    parser.add_argument('files', nargs='*')
    args = parser.parse_args()
    if args.self_test:
        return self_test(args)
    if not args.no_refresh and not (args.lupdate and args.sources and args.work):
        parser.error('--lupdate, --sources and --work are needed to refresh the files first')
    return check(args)


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Makes the test build's pseudo-translation: every text of the program accented, a third longer
and in brackets ("[Šàvé ~~]"), with its placeholders (%1, %L1, %n), keyboard accelerator (the
letter after "&"), markup and entities kept as they are. A text still English in the window was
never given to tr(); a text without its closing bracket was cut.

  pseudo_translation.py ALL_MESSAGES.ts OUT.ts    ALL_MESSAGES.ts as lupdate writes it afresh
  pseudo_translation.py --self-test
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip('AaCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz',
                    'ÀàÇçĎďÉéĜĝĤĥÍíĴĵĶķĹĺÑñÖöŘřŠšŤťÛûŴŵÝýŽž'))
# Kept whole: placeholders, accelerators with their letter, "&&", entities, markup, and escapes.
KEPT = re.compile(r'%L?\d{1,2}|%L?n|&&|&(?:[A-Za-z]+|#\d+|#x[0-9A-Fa-f]+);|&\S|<[^>]*>|\\.')


def pseudo(text):
    if not text:
        return text
    out = []
    position = 0
    letters = 0
    for match in KEPT.finditer(text):
        chunk = text[position:match.start()]
        out.append(''.join(ACCENTED.get(c, c) for c in chunk))
        letters += len(chunk)
        out.append(match.group(0))
        letters += len(match.group(0))
        position = match.end()
    chunk = text[position:]
    out.append(''.join(ACCENTED.get(c, c) for c in chunk))
    letters += len(chunk)
    # A third longer in all, the brackets and the blank included.
    padding = max(1, math.ceil(letters * 0.3) - 3)
    return '[' + ''.join(out) + ' ' + '~' * padding + ']'


def translate(source_path, target_path):
    tree = ET.parse(source_path)
    root = tree.getroot()
    # English plural rules: two forms, one and other.
    root.set('language', 'en')
    root.set('sourcelanguage', 'en')
    for message in root.iter('message'):
        source = message.findtext('source') or ''
        translation = message.find('translation')
        if translation is None:
            translation = ET.SubElement(message, 'translation')
        translation.attrib.pop('type', None)
        for form in list(translation):
            translation.remove(form)
        if message.get('numerus') == 'yes':
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, 'numerusform').text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(target_path, encoding='utf-8', xml_declaration=True)


CASES = [
    # (source, what the pseudo-translation must hold in order, what it must not hold)
    ('Close', ['[', 'Çĺöšé', ']'], ['Close']),
    ('&Save', ['&S', 'àvé'], ['&Š']),
    ('Save &as %1', ['&a', '%1'], ['%Ĺ']),
    ('%L1 of %n', ['%L1', '%n'], []),
    ('Tom && Jerry', ['&&'], []),
    ('<a href="homepage">Homepage</a> &amp; more', ['<a href="homepage">', 'Ĥömépàĝé', '</a>', '&amp;'], ['Homepage</a>']),
    ('Line one\\nline two', ['\\n'], []),
]


def self_test():
    failures = []
    for source, wanted, unwanted in CASES:
        text = pseudo(source)
        position = 0
        for part in wanted:
            found = text.find(part, position)
            if found < 0:
                failures.append('%r gave %r, without %r' % (source, text, part))
                break
            position = found + len(part)
        failures += ['%r gave %r, with %r' % (source, text, part) for part in unwanted if part in text]
        if len(text) < len(source) * 1.3:
            failures.append('%r gave %r, not a third longer' % (source, text))
    if pseudo('') != '':
        failures.append('an empty text was given brackets')
    for failure in failures:
        print('FAILED: ' + failure)
    print('%d passed, %d failed' % (len(CASES) + 1 - len(failures), len(failures)))
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ['--self-test']:
        return self_test()
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    translate(sys.argv[1], sys.argv[2])
    return 0


if __name__ == '__main__':
    sys.exit(main())

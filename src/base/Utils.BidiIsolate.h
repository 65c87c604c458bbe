#pragma once

#include <QString>

// Text a site gave (a title, an uploader, a chapter, the engine's error) between a first-strong
// isolate (U+2068) and its pop (U+2069): it takes its own direction from its first strong letter,
// and whatever surrounds it in a row, a tooltip or a message keeps the order of the interface, a
// Hebrew title in an English row as a Latin one in an Arabic row.
//
// An empty text stays empty, and a text that is one isolate already is not wrapped again. Marks
// inside the text cannot reach out: a pop with no isolate of the text's own to close is dropped
// (it would close ours), and an isolate the text opens is closed at its end.
QString BidiIsolate(const QString& Text);

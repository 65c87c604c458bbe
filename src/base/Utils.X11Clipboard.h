#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reads the text of the X clipboard (the CLIPBOARD selection) over an X connection of its own, so
// it may run on a worker thread, and never transfers more than a limit: a larger text is given up
// as soon as its size shows (an announced incremental transfer) or once the limit is passed. Qt's
// own clipboard reads any text whole.
class TX11Clipboard {
public:
    enum class TResult { Text, TooLarge, NoText, Failed };

    // Whether the program was built with it.
    static bool Available();
    // Text: the UTF-8 bytes when the result is Text. Waits at most TimeoutMs for each answer of the
    // clipboard's owner; Stopped is asked while it waits and gives the read up.
    static TResult ReadText(qsizetype MaxBytes, int TimeoutMs, const std::function<bool()>& Stopped, QByteArray& Text,
                            QString& ErrorMsg);
};

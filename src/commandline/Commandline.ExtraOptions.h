#pragma once

#include <QString>
#include <QStringList>

// The user's own engine options ("Extra engine options" in the settings): one line, split into
// words as a POSIX shell splits a command line, without running one and without expanding
// anything. Options the program sets itself and cannot download without, and those that run other
// programs, are refused, in every form the engine reads: long, short, clustered short, with "=" or
// an attached value, and abbreviated (the engine takes any unambiguous start of a long option).
class TExtraEngineOptions {
public:
    // The words of Text; false with a message naming what is wrong: an open quote, or a refused
    // option as the user wrote it. A short secret option with its value attached ("-pSECRET") is
    // given as two words, which the engine reads alike and the logs can mask.
    static bool Read(const QString& Text, QStringList& Words, QString& ErrorMsg);

    // Splits Text as a shell would: blanks separate words, single quotes keep everything, double
    // quotes keep all but \" \\ \$ \` and a backslash outside quotes keeps the next character; a
    // word that starts with "#" starts a comment. False with a message for an open quote or a
    // trailing backslash.
    static bool Split(const QString& Text, QStringList& Words, QString& ErrorMsg);

    // The refused option that Word is or stands for ("--exec" for "--exe" or "--exec=x", "-o" for
    // "-xo"); empty when Word is none.
    static QString RefusedOption(const QString& Word);
    // The long options refused, with their short forms.
    static const QStringList& RefusedLongOptions();
    static const QString& RefusedShortOptions();
};

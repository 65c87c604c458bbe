#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The user's own engine options ("Extra engine options" in the settings): one line, split into
// words as a POSIX shell splits a command line, without running one and without expanding
// anything. Options the program sets itself and cannot download without, options that run other
// programs or load code, and options that change or remove the file the program waits for are
// refused, in every form the engines read (see TEngineOptions), youtube-dl's names included.
class TExtraEngineOptions {
public:
    // The words of Text; false with a message naming what is wrong: an open quote, or a refused
    // option as the user wrote it and why it is refused. A short secret option with its value
    // attached ("-pSECRET") is given as two words, which the engine reads alike and the logs can
    // mask.
    static bool Read(const QString& Text, QStringList& Words, QString& ErrorMsg);

    // Splits Text as a shell would: blanks separate words, single quotes keep everything, double
    // quotes keep all but \" \\ \$ \` and a backslash outside quotes keeps the next character; a
    // word that starts with "#" starts a comment. False with a message for an open quote or a
    // trailing backslash.
    static bool Split(const QString& Text, QStringList& Words, QString& ErrorMsg);

    // The refused option that Word is or stands for ("--exec" for "--exe" or "--exec=x", "-o" for
    // "-xo"); empty when Word is none.
    static QString RefusedOption(const QString& Word);
    // Why Option (as RefusedOption gives it) is refused, as the end of a sentence.
    static QString RefusalReason(const QString& Option);

    // The messages, kept in English with a row that could not download for them.
    static constexpr const char* kSingleQuoteOpen = QT_TRANSLATE_NOOP("TVideoRow", "A single quote is not closed.");
    static constexpr const char* kDoubleQuoteOpen = QT_TRANSLATE_NOOP("TVideoRow", "A double quote is not closed.");
    static constexpr const char* kTrailingBackslash = QT_TRANSLATE_NOOP("TVideoRow", "The line ends in a backslash.");
    static constexpr const char* kRefusedMessage =
        QT_TRANSLATE_NOOP("TVideoRow", "The engine option %1 cannot be used here: %2.");
    // The reasons of a refusal, one for each group of refused options.
    static constexpr std::array<const char*, 7> kRefusalReasons = {
        QT_TRANSLATE_NOOP("TVideoRow", "the program sets it itself"),
        QT_TRANSLATE_NOOP("TVideoRow", "choose the cookies file under Settings → Cookies"),
        QT_TRANSLATE_NOOP("TVideoRow", "the program reads what the engine prints"),
        QT_TRANSLATE_NOOP("TVideoRow", "the engine would not download with it"),
        QT_TRANSLATE_NOOP("TVideoRow", "it changes or removes the file the program waits for"),
        QT_TRANSLATE_NOOP("TVideoRow", "it runs other programs or loads code"),
        QT_TRANSLATE_NOOP("TVideoRow", "the engine would take the words after it for links"),
    };

    // Whether one of Words gives one of Options in a form the engine reads ("-ir 2M" gives "-r").
    // Every word is looked at, also one that the engine would take as a value.
    static bool Give(const QStringList& Words, const QStringList& Options);
};

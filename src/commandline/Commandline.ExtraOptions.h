#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The user's own engine options ("Extra engine options" in the settings, and a preset's): one
// line, split into words as a POSIX shell splits a command line, without running one and without
// expanding anything. Only the options of TAllowedEngineOptions pass, by their whole names, each
// with a value of its kind; every other word is refused with a message that names it and says why.
class TExtraEngineOptions {
public:
    // The words of Text; false with a message naming the first thing that is wrong: an open quote,
    // or a refused option as the user wrote it (never its value) and why it is refused.
    static bool Read(const QString& Text, QStringList& Words, QString& ErrorMsg);
    // The words of Text that pass, each option with its value, and a message for each one that
    // does not (an open quote refuses the whole line). KnownOptions, when not empty, are the long
    // options the engine in use knows: an option of the list that it does not know is refused too.
    static void Sift(const QString& Text, QStringList& Words, QStringList& Refusals,
                     const QStringList& KnownOptions = {});

    // Words as one line that Split reads back into them: a word that needs it in single quotes.
    static QString Join(const QStringList& Words);

    // Splits Text as a shell would: blanks separate words, single quotes keep everything, double
    // quotes keep all but \" \\ \$ \` and a backslash outside quotes keeps the next character; a
    // word that starts with "#" starts a comment. False with a message for an open quote or a
    // trailing backslash.
    static bool Split(const QString& Text, QStringList& Words, QString& ErrorMsg);

    // The option with a reason of its own to be refused that Word is or stands for ("--exec" for
    // "--exe" or "--exec=x", "-o" for "-xo"); empty when Word is none.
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
    static constexpr std::array<const char*, 12> kRefusalReasons = {
        QT_TRANSLATE_NOOP("TVideoRow", "the program sets it itself"),
        QT_TRANSLATE_NOOP("TVideoRow", "choose the cookies file under Settings → Cookies"),
        QT_TRANSLATE_NOOP("TVideoRow", "the program reads what the engine prints"),
        QT_TRANSLATE_NOOP("TVideoRow", "the engine would not download with it"),
        QT_TRANSLATE_NOOP("TVideoRow", "it changes or removes the file the program waits for"),
        QT_TRANSLATE_NOOP("TVideoRow", "it runs other programs or loads code"),
        QT_TRANSLATE_NOOP("TVideoRow", "the engine would take the words after it for links"),
        QT_TRANSLATE_NOOP("TVideoRow", "it is not among the options passed on to the engine"),
        QT_TRANSLATE_NOOP("TVideoRow", "write the option's whole name"),
        QT_TRANSLATE_NOOP("TVideoRow", "the engine would take it for a link"),
        QT_TRANSLATE_NOOP("TVideoRow", "the engine in use does not know it"),
        QT_TRANSLATE_NOOP("TVideoRow", "it needs a value"),
    };

    // Whether one of Words gives one of Options in a form the engine reads ("-ir 2M" gives "-r").
    // Every word is looked at, also one that the engine would take as a value.
    static bool Give(const QStringList& Words, const QStringList& Options);
};

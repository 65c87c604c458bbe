#pragma once

#include <QString>
#include <QStringList>

class TKeptText;

// What a row says of its own (its state, and the tooltip under it: what its download did, what
// failed and why) is kept in English: the kept list and export files store it so. Every such
// sentence is listed here, for a row to show it in the language of the moment, also one filled
// with a file name or a count; the engine's own words show as the engine wrote them.
class TRowTexts {
public:
    // Source (a sentence of the rows', one of those listed) in English with its count and values.
    static QString English(const char* Source, const QStringList& Args = {}, int Count = -1);
    // Text, as kept, in the language of the moment; line by line.
    static QString Shown(const QString& Text);
    // Why each option of a line of extra engine options that is not passed on to the engine is
    // left out (TExtraEngineOptions::Sift), in the language of the moment.
    static QStringList ShownRefusals(const QString& Options);

private:
    static const TKeptText& Texts();
};

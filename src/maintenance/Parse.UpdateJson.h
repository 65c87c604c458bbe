#pragma once

#include "maintenance/Types.Update.h"

#include <QString>
#include <QStringList>

// Reads the maker's answer about the latest version. Any published version other than this
// program's own counts as new; versions are not ordered.
class TUpdateJsonParser {
public:
    // NewVersion is false unless the text is JSON whose "VersionStr", without blanks and control
    // characters at its ends, is neither empty nor this program's version; UpdateData is filled then.
    void Parse(const QString& JsonStr);

    bool NewVersion() const { return FNewVersion; }
    const TUpdateData& UpdateData() const { return FUpdateData; }

    // The text at Path in the first JSON value of JsonStr (what follows it is ignored): member
    // names of objects, or indexes of arrays. A number reads as its digits; anything else, a
    // missing member or text that is no JSON reads as empty. Ok (when given) is false for no JSON.
    static QString ReadText(const QString& JsonStr, const QStringList& Path, bool* Ok = nullptr);

private:
    bool FNewVersion = false;
    TUpdateData FUpdateData;
};

#pragma once

#include <QString>

// Fills in the argument text of a conversion template for one conversion step.
class TEncodingCommandline {
public:
    // Replaces "%INPUT%" and "%OUTPUT%" by the paths in double quotes (escaped where needed, so a
    // path can never become more than one argument) and "%SUBTITLE%" by SubtitleCmd. The pattern
    // is read once from left to right: text that a replacement puts in is not searched again, so
    // a path that itself contains a placeholder stays as it is. Nothing else is touched.
    QString Generate(const QString& InputFilePath, const QString& OutputFilePath, const QString& CmdPattern,
                     const QString& SubtitleCmd) const;
};

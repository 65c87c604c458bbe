/*
 * Fills a command pattern in one left-to-right pass: each %INPUT% and %OUTPUT% becomes the quoted
 * path, %SUBTITLE% the subtitle text unchanged, and everything else is copied.
 */
#include "commandline/Commandline.Encoding.h"

#include "commandline/Commandline.Arguments.h"

#include <array>
#include <utility>

QString TEncodingCommandline::Generate(const QString& InputFilePath, const QString& OutputFilePath,
                                       const QString& CmdPattern, const QString& SubtitleCmd) const
{
    // Quoting keeps a path with blanks or quotes as exactly one argument.
    const std::array<std::pair<QLatin1String, QString>, 3> placeholders = {{
        {QLatin1String("%INPUT%"), QuoteArgument(InputFilePath)},
        {QLatin1String("%OUTPUT%"), QuoteArgument(OutputFilePath)},
        {QLatin1String("%SUBTITLE%"), SubtitleCmd},
    }};
    QString result;
    result.reserve(CmdPattern.size() + InputFilePath.size() + OutputFilePath.size() + 4);
    qsizetype pos = 0;
    // Inserted values are never scanned again, so a path holding "%OUTPUT%" stays literal.
    while (pos < CmdPattern.size()) {
        bool replaced = false;
        if (CmdPattern[pos] == QLatin1Char('%')) {
            for (const auto& [placeholder, value] : placeholders) {
                if (QStringView(CmdPattern).mid(pos).startsWith(placeholder)) {
                    result += value;
                    pos += placeholder.size();
                    replaced = true;
                    break;
                }
            }
        }
        // An unknown "%X%" copies only its '%' and resumes at 'X'.
        if (!replaced)
            result += CmdPattern[pos++];
    }
    return result;
}

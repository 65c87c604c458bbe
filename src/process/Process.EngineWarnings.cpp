/*
 * Recognises the engine's warnings in its output lines. WarningIn is the base that the other
 * functions build on. It accepts a warning prefix at the start of the trimmed line, or after a
 * "[download]" progress update that shares the console line. WithoutWarning,
 * LastLineThatIsNoWarning and LogWarningIn all use it to separate a warning from the rest of a
 * line. FormatsMayBeMissing decides, from the video's formats, whether its row gets the runtime
 * note.
 */
#include "process/Process.EngineWarnings.h"

#include "base/Constants.General.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "model/Types.VideoInfo.h"

#include <QLatin1String>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const std::array<QLatin1String, 2> kPrefixes = {QLatin1String("WARNING:"), QLatin1String("Deprecated Feature:")};
const QLatin1String kProgress("[download]");

} // namespace

// A row's state: kept in English, shown translated.
const QString TEngineWarnings::kFormatsMayBeMissing =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "formats may be missing: see Settings → JavaScript runtime"));

QStringView TEngineWarnings::WarningIn(QStringView Line)
{
    const QStringView line = TrimBlanks(Line);
    for (const QLatin1String& prefix : kPrefixes)
        if (line.startsWith(prefix))
            return line;
    // The engine writes its warnings on their own line, but the progress update before one has no
    // line feed: the console shows them as one line.
    if (!line.startsWith(kProgress))
        return {};
    qsizetype first = -1;
    for (const QLatin1String& prefix : kPrefixes) {
        const qsizetype at = line.indexOf(prefix);
        // The earliest prefix wins. In "[download] 45.0% of 10MiB WARNING: x" the result is
        // "WARNING: x".
        if (at > 0 && (first < 0 || at < first))
            first = at;
    }
    return first < 0 ? QStringView() : line.mid(first);
}

QStringView TEngineWarnings::WithoutWarning(QStringView Line)
{
    const QStringView warning = WarningIn(Line);
    const QStringView line = TrimBlanks(Line);
    // The warning always ends the line, so cutting its length off the end leaves, for the example
    // above, "[download] 45.0% of 10MiB".
    return warning.isEmpty() ? line : TrimBlanks(line.left(line.size() - warning.size()));
}

QString TEngineWarnings::LastLineThatIsNoWarning(const QStringList& Lines)
{
    for (auto line = Lines.crbegin(); line != Lines.crend(); ++line)
        if (WarningIn(*line).isEmpty() || !WithoutWarning(*line).isEmpty())
            return *line;
    return QString();
}

bool TEngineWarnings::IsJsRuntimeMissing(QStringView Warning)
{
    return Warning.contains(QLatin1String("No supported JavaScript runtime"), Qt::CaseInsensitive);
}

bool TEngineWarnings::LogWarningIn(QStringView Line)
{
    const QStringView warning = WarningIn(Line);
    if (warning.isEmpty())
        return false;
    Log(QStringLiteral("Engine: ") + warning.toString(), kLogWarning);
    return true;
}

bool TEngineWarnings::FormatsMayBeMissing(const TVideoInfo& Video)
{
    if (!Video.JsRuntimeMissing())
        return false;
    // Entries without a format are passed over. A single format of file type ftVideo is enough to
    // withhold the note.
    return std::none_of(Video.InterfaceFormats().begin(), Video.InterfaceFormats().end(), [](const auto& Entry) {
        const TFormat* format = std::as_const(*Entry).Format();
        return format && format->FileType() == ftVideo;
    });
}

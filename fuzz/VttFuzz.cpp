// A WebVTT subtitle as the engine fetched it, turned into the SubRip text muxed into an MP4.
#include "FuzzCommon.h"

#include "base/Utils.Methods.h"
#include "process/Utils.VttToStr.h"

#include <QStringList>

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::optional<QString> subRip = TVttToStr::SubRipText(Fuzz::Bytes(Data, Size));
    if (!subRip || subRip->isEmpty())
        return 0;
    Fuzz::Require(subRip->endsWith(QLatin1String("\r\n")), "every line ends with CR LF");
    QStringList lines = subRip->split(QLatin1String("\r\n"));
    lines.removeLast();
    for (const QString& line : lines) {
        Fuzz::Require(!line.isEmpty() && TrimBlanks(line) == line, "a line is never blank nor has blanks around it");
        Fuzz::Require(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                      "a line has no line break");
    }
    return 0;
}

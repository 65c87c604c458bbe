// The checksums the engines' projects publish: yt-dlp's SHA2-256SUMS and youtube-dl's
// versions.json. The first line of the input is the release asked for, the rest the published text.
#include "FuzzCommon.h"

#include "maintenance/Manager.EngineUpdate.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const QRegularExpression sha256(QStringLiteral("^[0-9a-f]{64}$"));
    const QString input = QString::fromUtf8(Fuzz::Bytes(Data, Size));
    const qsizetype lineEnd = input.indexOf(QLatin1Char('\n'));
    const QString version = lineEnd < 0 ? input : input.left(lineEnd);
    const QString text = lineEnd < 0 ? QString() : input.mid(lineEnd + 1);
    for (const TEngine engine : {TEngine::YtDlp, TEngine::YoutubeDl}) {
        const QString sum = TEngineUpdater::PublishedChecksum(engine, text, version);
        Fuzz::Require(sum.isEmpty() || sha256.match(sum).hasMatch(), "a checksum is 64 lower-case hex digits");
        if (engine == TEngine::YtDlp)
            Fuzz::Require(sum.isEmpty() || text.contains(sum, Qt::CaseInsensitive),
                          "a checksum is one the text publishes");
    }
    return 0;
}

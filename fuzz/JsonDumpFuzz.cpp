// The engine's JSON dump of one video, read against the shipped catalogue and languages. The
// preview's links are only collected: nothing is fetched.
#include "FuzzCommon.h"

#include "model/DataAccess.Formats.h"
#include "process/Parse.Json.h"
#include "shell/Main.Startup.h"

#include <QSet>

#include <exception>
#include <limits>

namespace {

struct TShipped {
    TShipped()
        : Formats(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
    {
        Formats.LoadData();
        QString error;
        Languages = TStartup::LoadKnownLangCodes(QStringLiteral(NORVAN_OUTPUT_DIR "/langs.txt"), error);
        Fuzz::Require(!Formats.InterfaceFormats().empty() && !Languages.isEmpty(),
                      "the shipped catalogue and languages are read");
    }
    TFormatDataAccess Formats;
    QList<TLangCode> Languages;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const TShipped shipped;
    const TJsonParser parser(Fuzz::ScratchFolder(), shipped.Formats.InterfaceFormats(), shipped.Languages);
    TVideoInfo video;
    const TSubtitleItem none{QString(), QStringLiteral("No subtitles"), QString()};
    video.Subtitles().append(none);
    QStringList links;
    bool previewNamed = false;
    try {
        parser.ReadVideo(QString::fromUtf8(Fuzz::Bytes(Data, Size)), video, [&](const QStringList& Links) {
            links = Links;
            previewNamed = true;
        });
    } catch (const std::exception&) {
        // What the extraction reports as "Error when getting video title.".
        return 0;
    }

    Fuzz::Require(video.Duration() >= 0, "a duration is never negative");
    Fuzz::Require(!video.Title().contains(QChar(0)), "a title holds no NUL");
    if (previewNamed)
        Fuzz::Require(links.size() == 2 && !links[1].contains(QLatin1Char('?')),
                      "a preview has two links, the second without query");

    // One entry per user-facing format, ascending by catalogue key, each selecting one of its own.
    QSet<QString> texts;
    qint64 previous = std::numeric_limits<qint64>::min();
    for (const auto& format : video.InterfaceFormats()) {
        Fuzz::Require(format->Index() > previous, "formats ascend by catalogue key");
        previous = format->Index();
        Fuzz::Require(!texts.contains(format->Text()), "a user-facing format is listed once");
        texts.insert(format->Text());
        Fuzz::Require(format->SelectedFormatIndex() >= 0 &&
                          format->SelectedFormatIndex() < static_cast<qint64>(format->AvailableFormats().size()),
                      "the selected engine format is one of the entry's");
    }

    // "No subtitles" first, then known languages with codes of two letters or more, as WebVTT.
    Fuzz::Require(!video.Subtitles().isEmpty() && video.Subtitles().first() == none, "\"No subtitles\" stays first");
    for (qsizetype i = 1; i < video.Subtitles().size(); ++i) {
        const TSubtitleItem& item = video.Subtitles()[i];
        Fuzz::Require(item.Code.size() >= 2 && item.Format == QLatin1String("vtt"), "a subtitle is a known WebVTT one");
    }
    return 0;
}

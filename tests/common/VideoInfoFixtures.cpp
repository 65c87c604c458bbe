#include "common/VideoInfoFixtures.h"

#include "common/TestEnvironment.h"
#include "maintenance/Utils.Logger.h"
#include "shell/Main.Startup.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

TInterfaceFormatList MakeCatalogue(std::initializer_list<TCatalogueEntry> Entries)
{
    TInterfaceFormatList catalogue;
    qint32 formatId = 1;
    for (const TCatalogueEntry& entry : Entries) {
        auto format = std::make_unique<TInterfaceFormat>();
        format->SetIndex(entry.Index);
        format->SetText(entry.Text);
        format->SetInterfaceFormatType(iftVideo);
        for (const QString& code : entry.Codes) {
            auto engineFormat = std::make_unique<TFormat>();
            engineFormat->SetId(formatId++);
            engineFormat->SetFormatCode(code);
            engineFormat->SetInterfaceFormatId(entry.Index);
            engineFormat->SetFileType(ftVideo);
            engineFormat->SetTempOutputFormat(tofMp4);
            format->MutableAvailableFormats().push_back(std::move(engineFormat));
        }
        catalogue.push_back(std::move(format));
    }
    return catalogue;
}

TShippedCatalogue::TShippedCatalogue()
    : FFormats(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
{
    FFormats.LoadData();
    QString error;
    FLangCodes = TStartup::LoadKnownLangCodes(QStringLiteral(NORVAN_OUTPUT_DIR "/langs.txt"), error);
}

QByteArray EncodedPicture(const QSize& Size, const char* Format)
{
    QImage picture(Size, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 160));
    // A bright top-left quarter.
    for (int y = 0; y < Size.height() / 2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(line, line + Size.width() / 2, qRgb(240, 200, 40));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, Format);
    writer.write(picture);
    return buffer.data();
}

QSize PictureSize(const QString& FilePath)
{
    QImageReader reader(FilePath);
    reader.setDecideFormatFromContent(true);
    return reader.read().size();
}

void LogInto(const QString& Folder)
{
    TLogger::Instance().Configure(QStringLiteral("test"), Folder, QStringLiteral("log"), 0);
}

QStringList LoggedEntries()
{
    QStringList entries;
    const QString log = QString::fromUtf8(ReadFile(TLogger::Instance().FilePath()));
    for (const QString& line : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() == 9)
            entries << fields[2] + QLatin1Char('|') + fields[3];
    }
    return entries;
}

QStringList FormatChoices(const TVideoInfo& VideoInfo)
{
    QStringList choices;
    for (const auto& format : VideoInfo.InterfaceFormats()) {
        const auto& available = format->AvailableFormats();
        const auto selected = static_cast<size_t>(format->SelectedFormatIndex());
        choices << QString::number(format->Index()) + QLatin1Char(' ') + format->Text() + QLatin1Char('=') +
                       (selected < available.size() ? available[selected]->FormatCode() : QStringLiteral("?"));
    }
    return choices;
}

QStringList SubtitleChoices(const TVideoInfo& VideoInfo)
{
    QStringList choices;
    for (const TSubtitleItem& item : VideoInfo.Subtitles())
        choices << item.Code + QLatin1Char('/') + item.DisplayName + QLatin1Char('/') + item.Format;
    return choices;
}

/*
 * Supplies video-info fixtures: a hand-built catalogue, the shipped catalogue with its language
 * codes, encoded and hand-assembled pictures, log readers, readable summaries of a video's
 * choices, and a runner that takes an information extraction to its end. The picture helpers
 * return bytes only, and PngHeaderClaiming assembles its file from PngChunk and BigEndian32.
 * LoggedEntries reads the file of the logger that LogInto configured, so LogInto must come first.
 */
#include "common/VideoInfoFixtures.h"

#include "base/Utils.Logger.h"
#include "base/Utils.WaitLoop.h"
#include "common/SupportFailure.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "process/Process.VideoInfoExtractor.h"
#include "shell/Main.Startup.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

TInterfaceFormatList MakeCatalogue(std::initializer_list<TCatalogueEntry> Entries)
{
    TInterfaceFormatList catalogue;
    // Engine format ids run on across all entries starting from 1, while each interface format
    // keeps the Index it was given; e.g. entries with codes {a, b} and {c} give ids 1, 2 and 3.
    qint32 formatId = 1;
    for (const TCatalogueEntry& entry : Entries) {
        auto format = std::make_unique<TInterfaceFormat>();
        format->SetIndex(entry.Index);
        format->SetText(entry.Text);
        // Every entry and every engine format here is video with the temporary output tofMp4,
        // whatever its codes.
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
    // A failure to read langs.txt leaves its message in error, which is not looked at; FLangCodes
    // then holds whatever LoadKnownLangCodes returned.
    FLangCodes = TStartup::LoadKnownLangCodes(QStringLiteral(NORVAN_OUTPUT_DIR "/langs.txt"), error);
}

QByteArray EncodedPicture(const QSize& Size, const char* Format)
{
    QImage picture(Size, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 160));
    // A bright top-left quarter.
    for (int y = 0; y < Size.height() / 2; ++y) {
        // Writing whole scan lines through QRgb relies on Format_RGB32's 32-bit pixels. The
        // quarter spans half the width and half the height, rounded down; e.g. a 10 by 7 picture
        // gets 5 pixels of 3 rows.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(line, line + Size.width() / 2, qRgb(240, 200, 40));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded into the in-memory buffer, and a Format the writer cannot handle
    // leaves that buffer empty.
    QImageWriter writer(&buffer, Format);
    writer.write(picture);
    return buffer.data();
}

namespace {

// The PNG chunk of the given type and data, with its length and check sum.
QByteArray PngChunk(const QByteArray& Type, const QByteArray& Data)
{
    QByteArray chunk;
    // The length counts only the data, not the type, and is written most significant byte first.
    const quint32 length = static_cast<quint32>(Data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(static_cast<char>((length >> shift) & 0xFF));
    const QByteArray checked = Type + Data;
    // The check sum is a CRC over the type and data together, taken one bit at a time from a start
    // of all ones and inverted at the end. The mask 0 - (crc & 1) is all ones when the low bit is
    // set and zero otherwise, which avoids a branch.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : checked) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    chunk += checked;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(static_cast<char>((crc >> shift) & 0xFF));
    return chunk;
}

QByteArray BigEndian32(int Value)
{
    QByteArray bytes;
    // Value is taken as unsigned, so a negative value gives its two's-complement bytes; e.g. -1
    // gives four 0xFF bytes.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((static_cast<quint32>(Value) >> shift) & 0xFF));
    return bytes;
}

} // namespace

QByteArray PngHeaderClaiming(const QSize& Size)
{
    // 8 bits per sample, truecolour with alpha, no interlace; then one empty data chunk.
    const QByteArray header = BigEndian32(Size.width()) + BigEndian32(Size.height()) + QByteArray("\x08\x06\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", QByteArray()) +
           PngChunk("IEND", QByteArray());
}

QByteArray SvgNaming(const QString& LocalFile)
{
    // LocalFile is HTML-escaped before it goes into the xlink:href attribute, so quotes or
    // ampersands in it keep the SVG well formed.
    return QStringLiteral("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"84\" height=\"47\">"
                          "<image x=\"0\" y=\"0\" width=\"84\" height=\"47\" xlink:href=\"%1\"/></svg>\n")
        .arg(LocalFile.toHtmlEscaped())
        .toUtf8();
}

QByteArray SmallGif()
{
    // Two by two pixels, two colours.
    return QByteArray("GIF89a\x02\0\x02\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\x02\0\x02\0\0\x02\x02\x84\x51\0;", 35);
}

QSize PictureSize(const QString& FilePath)
{
    QImageReader reader(FilePath);
    // The format is decided from the bytes rather than from the file's suffix; a file that cannot
    // be read gives a size of 0 by 0.
    reader.setDecideFormatFromContent(true);
    return reader.read().size();
}

void LogInto(const QString& Folder)
{
    // Points the shared logger at Folder, so that LoggedEntries afterwards reads the file there.
    TLogger::Instance().Configure(QStringLiteral("test"), Folder, QStringLiteral("log"), 0);
}

QStringList LoggedEntries()
{
    QStringList entries;
    const QString log = QString::fromUtf8(ReadFile(TLogger::Instance().FilePath()));
    // Lines are split on CRLF with empty ones skipped. Only lines with exactly 9 '|'-separated
    // fields count, and of those the fields at indexes 2 and 3 are kept, joined by '|'; e.g.
    // a|b|c|d|e|f|g|h|i gives "c|d".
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
        // The selected index is cast to size_t, so a negative index becomes huge and, like one
        // past the end, shows "?". E.g. Index 5, Text "HD" and selection 0 of ["22"] give "5
        // HD=22".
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

std::unique_ptr<TVideoInfoExtractProcess> ExtractToEnd(const QString& Link, const QString& Engine,
                                                       const QString& TempDir, const TSettings& Settings,
                                                       const TShippedCatalogue& Catalogue)
{
    auto extraction = std::make_unique<TVideoInfoExtractProcess>(
        Link, Engine, TempDir, Settings, Catalogue.InterfaceFormats(), Catalogue.KnownLangCodes());
    extraction->Start();
    QDeadlineTimer deadline(WaitLimit(120000));
    // The loop is served while the process runs, checking every 200, until it stops or the
    // WaitLimit(120000) deadline passes.
    TWaitLoop::WaitWhile([&]() { return extraction->IsRunning(); }, 200, [&]() { return deadline.hasExpired(); });
    // An extraction still running at the deadline is reported but returned anyway, so the caller
    // gets it either way.
    SupportCheck(!extraction->IsRunning(), QStringLiteral("the information run of %1 did not end").arg(Link));
    return extraction;
}

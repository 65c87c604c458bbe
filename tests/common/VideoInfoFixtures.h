#pragma once

#include "model/DataAccess.Formats.h"
#include "model/Types.LangCode.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

// What the video information tests share: catalogues, languages, pictures and the log.

// One user-facing format of a hand-made catalogue with the engine codes that deliver it.
struct TCatalogueEntry {
    qint32 Index;
    QString Text;
    QStringList Codes;
};
// A catalogue in the given order, made of the model's own objects.
TInterfaceFormatList MakeCatalogue(std::initializer_list<TCatalogueEntry> Entries);

// The catalogue of the shipped data.db and the languages of the shipped langs.txt, as start-up
// loads them from the program's folder.
class TShippedCatalogue {
public:
    TShippedCatalogue();
    const TInterfaceFormatList& InterfaceFormats() const { return FFormats.InterfaceFormats(); }
    const QList<TLangCode>& KnownLangCodes() const { return FLangCodes; }

private:
    TFormatDataAccess FFormats;
    QList<TLangCode> FLangCodes;
};

class TVideoInfoExtractProcess;
// What the main window does for one link: start an information run, poll every 200 ms until it
// ends, take the result. A run still going after the wait's limit is a failure.
std::unique_ptr<TVideoInfoExtractProcess> ExtractToEnd(const QString& Link, const QString& Engine,
                                                       const QString& TempDir, const TSettings& Settings,
                                                       const TShippedCatalogue& Catalogue);

// A picture of the given size in an image file format ("jpeg", "webp", "png"), with a pattern so
// that scaling has something to do.
QByteArray EncodedPicture(const QSize& Size, const char* Format);
// The pixel size of an image file; an invalid size when it cannot be read.
QSize PictureSize(const QString& FilePath);

// Hostile pictures: a PNG whose header claims Size and that holds no pixels at all; an SVG that
// shows the picture file LocalFile (any decoder that follows it opens that file); a valid GIF of
// 2 x 2 pixels.
QByteArray PngHeaderClaiming(const QSize& Size);
QByteArray SvgNaming(const QString& LocalFile);
QByteArray SmallGif();

// Sends the log of this test process to a fresh file in Folder.
void LogInto(const QString& Folder);
// The log entries written so far as "level|message" (level as the log writes it: info, warn,
// error, exception).
QStringList LoggedEntries();

// A video's formats as "Index Text=selected code", in the video's order.
QStringList FormatChoices(const TVideoInfo& VideoInfo);
// The subtitle entries as "Code/DisplayName/Format".
QStringList SubtitleChoices(const TVideoInfo& VideoInfo);

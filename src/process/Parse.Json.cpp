/*
 * Reads the engine's JSON dump of one video into a TVideoInfo with nlohmann::json. The helpers in
 * the anonymous namespace pull typed values out and turn a required field of the wrong shape into
 * EJsonReadError. ReadVideo walks the document in a fixed order: identity, duration, preview
 * links, title, formats, subtitles. It matches format ids against the catalogue through GetFormat
 * and language codes against the known list through GetSubtitle. The ParseJson overloads hand
 * ReadVideo a callback that runs DoDownloadThumbnail, which tries each preview link under one
 * shared deadline and the Stopped callback, and deletes what a failed attempt left behind.
 */
#include "process/Parse.Json.h"

#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "process/Utils.ImageResizer.h"

#include <QDeadlineTimer>
#include <QFile>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using nlohmann::json;

namespace {

// Every read error leaves through here, so callers only ever see EJsonReadError, with the reason
// as its text.
[[noreturn]] void Fail(const QString& Reason)
{
    throw EJsonReadError(Reason.toStdString());
}

// The first JSON value of the text; whatever follows it is ignored.
json ReadFirstValue(const QString& Text)
{
    const std::string utf8 = Text.toStdString();
    json document;
    try {
        nlohmann::detail::json_sax_dom_parser<json> builder(document, true);
        // With strict set to false the parse ends after the first value instead of failing on
        // trailing text. A syntax error still throws, because the builder is made with exceptions
        // allowed.
        json::sax_parse(utf8, &builder, json::input_format_t::json, false);
    } catch (const json::exception& E) {
        // A parse error is thrown again as EJsonReadError, with the library's message appended.
        Fail(QStringLiteral("The video information cannot be read. ") + QString::fromUtf8(E.what()));
    }
    return document;
}

// The member named Key, or null when it is absent or JSON null.
const json* Member(const json& Object, const char* Key)
{
    const auto found = Object.find(Key);
    // An absent member and a JSON null are treated alike, so callers test only for null.
    if (found == Object.end() || found->is_null())
        return nullptr;
    return &*found;
}

// Texts are read as they are; a number where a text belongs reads as its digits.
bool TryText(const json& Value, QString& Text)
{
    switch (Value.type()) {
    case json::value_t::string: Text = QString::fromStdString(Value.get_ref<const std::string&>()); return true;
    case json::value_t::number_integer: Text = QString::number(Value.get<qint64>()); return true;
    case json::value_t::number_unsigned: Text = QString::number(Value.get<quint64>()); return true;
    // The float's JSON spelling is kept, so 12.5 reads as "12.5".
    case json::value_t::number_float: Text = QString::fromStdString(Value.dump()); return true;
    default: return false;
    }
}

// A text the video keeps. A NUL would cut it short where it ends up (a file name, an argument
// of a child program, a link handed to the HTTP library), so it is refused here.
QString Text(const json& Value, const char* Key)
{
    QString text;
    if (!TryText(Value, text))
        Fail(QStringLiteral("\"%1\" is not a text.").arg(QLatin1String(Key)));
    if (text.contains(QChar(0)))
        Fail(QStringLiteral("\"%1\" holds a NUL character.").arg(QLatin1String(Key)));
    return text;
}

// Whole seconds; a fractional length is rounded. A negative length, and a value that is no
// length at all (a word, true or false, a list, a number beyond any length), count as none.
qint64 Seconds(const json& Value)
{
    if (Value.is_number_integer())
        return std::max<qint64>(0, Value.get<qint64>());
    double seconds = 0;
    bool ok = Value.is_number();
    if (ok)
        seconds = Value.get<double>();
    else if (Value.is_string())
        seconds = QString::fromStdString(Value.get_ref<const std::string&>()).toDouble(&ok);
    // Beyond 2^62 seconds nothing is a length any more, and the conversion would overflow.
    if (!ok || !std::isfinite(seconds) || seconds >= 4.6e18) {
        Log(QStringLiteral("ParseJson duration is not a length: ") + QString::fromStdString(Value.dump()).left(100),
            kLogWarning);
        return 0;
    }
    // 0 and -0.4 give 0, and 2.5 gives 3, because llround rounds halves away from zero.
    return seconds <= 0 ? 0 : std::llround(seconds);
}

// A text that names the video; empty when it is absent or no text.
QString IdentityText(const json& Document, const char* Key)
{
    QString text;
    const json* value = Member(Document, Key);
    // An object, a list or a boolean gives an empty text rather than an error, unlike Text.
    return value && TryText(*value, text) ? text : QString();
}

} // namespace

TJsonParser::TJsonParser(const QString& TempDir, const TInterfaceFormatList& Catalogue,
                         const QList<TLangCode>& KnownLangCodes, const TNetworkOptions& Network)
    : FTempDir(TempDir)
    , FCatalogue(Catalogue)
    , FKnownLangCodes(KnownLangCodes)
    , FNetwork(Network)
{
}

// The identity is read and then dropped.
void TJsonParser::ParseJson(const QString& JsonStr, TVideoInfo& VideoInfo)
{
    TVideoIdentity identity;
    ParseJson(JsonStr, VideoInfo, identity);
}

void TJsonParser::ParseJson(const QString& JsonStr, TVideoInfo& VideoInfo, TVideoIdentity& Identity)
{
    // The preview is fetched in the middle of ReadVideo through this callback. Its error text is
    // dropped, so a failed preview never fails the parse.
    ReadVideo(
        JsonStr, VideoInfo,
        [this, &VideoInfo](const QStringList& Links) {
            QString errorMsg;
            DoDownloadThumbnail(Links, errorMsg, VideoInfo);
        },
        &Identity);
}

void TJsonParser::ReadVideo(const QString& JsonStr, TVideoInfo& VideoInfo, const TPreviewFetch& FetchPreview,
                            TVideoIdentity* Identity) const
{
    Log(QStringLiteral("ParseJson invoked."), kLogInfo);
    Log(QStringLiteral("ParseJson JsonStr length: ") + QString::number(JsonStr.size()), kLogInfo);
    const json document = ReadFirstValue(JsonStr);
    if (!document.is_object())
        Fail(QStringLiteral("The video information is not a JSON object."));
    // Written before anything below can throw, so a dump that fails later still leaves its
    // identity.
    if (Identity)
        *Identity = TVideoIdentity{IdentityText(document, "id"), IdentityText(document, "webpage_url"),
                                   IdentityText(document, "original_url")};

    // What the engine's download archive names the video by.
    VideoInfo.SetExtractorKey(IdentityText(document, "extractor_key"));
    VideoInfo.SetVideoId(IdentityText(document, "id"));

    const json* duration = Member(document, "duration");
    VideoInfo.SetDuration(duration ? Seconds(*duration) : 0);

    if (const json* thumbnail = Member(document, "thumbnail")) {
        const QString link = Text(*thumbnail, "thumbnail");
        // For ".../maxresdefault.jpg?s=1" the second link is ".../mqdefault.jpg", without its
        // query. The full link is tried first.
        QString smaller = RemoveUrlQuery(link);
        smaller.replace(QStringLiteral("maxresdefault"), QStringLiteral("mqdefault"));
        FetchPreview({link, smaller});
    } else {
        Log(QStringLiteral("ParseJson thumb object is null."), kLogError);
    }

    const json* uploader = Member(document, "uploader");
    const json* fullTitle = Member(document, "fulltitle");
    // With an uploader the title is "uploader - fulltitle", and a missing fulltitle fails the
    // whole read.
    if (uploader) {
        if (!fullTitle)
            Fail(QStringLiteral("\"uploader\" is given without \"fulltitle\"."));
        VideoInfo.SetTitle(Text(*uploader, "uploader") + QStringLiteral(" - ") + Text(*fullTitle, "fulltitle"));
    } else if (fullTitle) {
        VideoInfo.SetTitle(Text(*fullTitle, "fulltitle"));
    } else {
        Log(QStringLiteral("Somehow video title is empty"), kLogWarning);
        VideoInfo.SetTitle(QString());
    }

    Log(QStringLiteral("ParseJson listing formats."), kLogInfo);
    // New entries join whatever the list already holds, and the duplicate check below compares
    // against both.
    TInterfaceFormatList& formats = VideoInfo.InterfaceFormats();
    if (const json* engineFormats = Member(document, "formats")) {
        if (!engineFormats->is_array())
            Fail(QStringLiteral("\"formats\" is not a list."));
        for (const json& element : *engineFormats) {
            if (!element.is_object())
                Fail(QStringLiteral("An element of \"formats\" is not an object."));
            const json* formatId = Member(element, "format_id");
            std::unique_ptr<TInterfaceFormat> entry = GetFormat(formatId ? Text(*formatId, "format_id") : QString());
            // Format codes that no catalogue entry lists are skipped without an error.
            if (!entry)
                continue;
            // One entry per user-facing format: the first engine format that belongs to it wins.
            const bool listed = std::any_of(formats.begin(), formats.end(), [&entry](const auto& Existing) {
                return Existing->Text() == entry->Text();
            });
            if (!listed)
                formats.push_back(std::move(entry));
        }
    } else {
        Log(QStringLiteral("ParseJson formats array is null."), kLogError);
    }
    // Ordered by the catalogue's Index. The sort is stable, so entries with equal Index keep the
    // dump's order.
    std::stable_sort(formats.begin(), formats.end(),
                     [](const auto& Left, const auto& Right) { return Left->Index() < Right->Index(); });

    // Subtitles are optional: anything that is not the expected shape offers none.
    const json* subtitles = Member(document, "subtitles");
    if (!subtitles || !subtitles->is_object())
        return;
    // Languages are visited in the known list's order, so that order, not the dump's, decides the
    // order of the subtitles.
    for (const TLangCode& language : FKnownLangCodes) {
        const auto found = subtitles->find(language.Code.toStdString());
        if (found == subtitles->end() || !found->is_array())
            continue;
        for (const json& element : *found) {
            if (!element.is_object() || element.empty())
                continue;
            const json* ext = Member(element, "ext");
            QString extText;
            // Only "vtt" entries count. An entry without ext, or with an ext that is not text, is
            // skipped.
            if (!ext || !TryText(*ext, extText) || extText != QLatin1String("vtt"))
                continue;
            TSubtitleItem item;
            if (GetSubtitle(language.Code, item))
                VideoInfo.Subtitles().append(item);
        }
    }
}

std::unique_ptr<TInterfaceFormat> TJsonParser::GetFormat(const QString& FormatCode) const
{
    Log(QStringLiteral("GetFormat invoked."), kLogInfo);
    // The first catalogue entry whose available formats list the code wins. The code's position i
    // in that list becomes the entry's selected format.
    for (const std::unique_ptr<TInterfaceFormat>& catalogueEntry : FCatalogue) {
        const TFormatList& available = catalogueEntry->AvailableFormats();
        for (size_t i = 0; i < available.size(); ++i) {
            if (available[i]->FormatCode() != FormatCode)
                continue;
            auto entry = std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(*catalogueEntry));
            entry->SetSelectedFormatIndex(static_cast<qint32>(i));
            return entry;
        }
    }
    return nullptr;
}

bool TJsonParser::GetSubtitle(const QString& Code, TSubtitleItem& Item) const
{
    Log(QStringLiteral("GetSubtitle invoked."), kLogInfo);
    // Codes shorter than two characters are refused before the search.
    if (Code.size() < 2)
        return false;
    for (const TLangCode& language : FKnownLangCodes) {
        if (language.Code == Code) {
            Item = TSubtitleItem{Code, language.Name, QStringLiteral("vtt")};
            return true;
        }
    }
    return false;
}

void TJsonParser::DoDownloadThumbnail(const QStringList& Links, QString& ErrorMsg, TVideoInfo& VideoInfo)
{
    Log(QStringLiteral("DoDownloadThumbnail invoked."), kLogInfo);
    TDownloader downloader(FNetwork);
    // A preview is fetched again when lost; a sync to the disk would only hold up the window.
    downloader.Durability = TAtomicFile::TDurability::Fast;
    downloader.MaxBytes = kMaxThumbnailBytes;
    const QString folder = IncludeTrailingPathDelimiter(FTempDir);
    // One deadline, 10 × 1000 ms, covers every link together, not each one.
    const QDeadlineTimer deadline(kMaxThumbnailSeconds * 1000);
    for (const QString& link : Links) {
        // The files this attempt may leave behind.
        QStringList files;
        try {
            // Checked before each link, so a stop or an expired deadline ends the loop without a
            // new request.
            if (Stopped && Stopped())
                return;
            if (deadline.hasExpired())
                throw EImageError(TimeLimitText().toStdString());
            const QString withoutQuery = RemoveUrlQuery(link);
            Log(QStringLiteral("DoDownloadThumbnail thumb url: ") + withoutQuery, kLogInfo);
            QString imagePath;
            // A webp preview is saved under a fresh GUID name and converted to JPEG. Both names
            // are listed, so a failure removes whichever exists.
            if (withoutQuery.endsWith(QLatin1String(".webp"))) {
                Log(QStringLiteral("DoDownloadThumbnail thumb is webp."), kLogInfo);
                const QString stub = folder + CreateGuidStr();
                files << stub + QStringLiteral(".webp") << stub + QStringLiteral(".jpeg");
                if (DownloadThumbnail(downloader, link, files[0], deadline, ErrorMsg))
                    imagePath = TImageResizer::ConvertWebpToJpeg(files[0]);
            } else {
                Log(QStringLiteral("DoDownloadThumbnail thumb is jpeg."), kLogInfo);
                files << folder + CreateGuidStr() + QStringLiteral(".jpeg");
                // This branch fetches the link without its query, while the webp branch fetches it
                // with the query.
                if (DownloadThumbnail(downloader, withoutQuery, files[0], deadline, ErrorMsg))
                    imagePath = files[0];
            }
            // An empty path means this link gave nothing, and the next one is tried. Success
            // returns before RemoveFiles, so the kept image stays.
            if (!imagePath.isEmpty()) {
                TImageResizer::Resize(imagePath, kThumbnailWidth);
                VideoInfo.SetImagePath(imagePath);
                return;
            }
        } catch (const std::exception& E) {
            // Errors are logged per link, and ErrorMsg ends up holding the last one.
            ErrorMsg = QString::fromUtf8(E.what());
            Log(QStringLiteral("Cannot download ") + link + QLatin1Char(' ') + ErrorMsg, kLogError);
        }
        RemoveFiles(files);
    }
}

QString TJsonParser::TimeLimitText()
{
    return QStringLiteral("The preview image took longer than %1 seconds.").arg(kMaxThumbnailSeconds);
}

void TJsonParser::RemoveFiles(const QStringList& Paths)
{
    for (const QString& path : Paths) {
        QFile file(path);
        // A file that does not exist is skipped silently. Only a failed delete is logged.
        if (file.exists() && !file.remove())
            Log(QStringLiteral("Cannot delete ") + path + QLatin1Char(' ') + file.errorString(), kLogError);
    }
}

bool TJsonParser::DownloadThumbnail(TDownloader& Downloader, const QString& Url, const QString& FilePath,
                                    const QDeadlineTimer& Deadline, QString& ErrorMsg) const
{
    QString limit;
    // Called with each progress report. limit records why the fetch was aborted, which the caller
    // needs once DownloadToFile returns.
    Downloader.OnProgress = [this, &Deadline, &limit](qint64, qint64, bool& Abort) {
        if (Deadline.hasExpired())
            limit = TimeLimitText();
        else if (Stopped && Stopped())
            limit = QStringLiteral("The reading was stopped.");
        Abort = !limit.isEmpty();
    };
    const bool ok = Downloader.DownloadToFile(Url, FilePath, ErrorMsg);
    // The size limit is checked before limit, so a fetch that was too large reports its size even
    // if time also ran out.
    if (!ok && Downloader.TooLarge())
        throw EImageError(
            QStringLiteral("The preview image is larger than %1 bytes.").arg(kMaxThumbnailBytes).toStdString());
    if (!ok && !limit.isEmpty())
        throw EImageError(limit.toStdString());
    // Any other failure only returns false with the downloader's ErrorMsg, and the caller goes on
    // to the next link.
    return ok;
}

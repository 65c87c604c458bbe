#pragma once

#include "base/Utils.Downloader.h"
#include "model/Types.LangCode.h"
#include "model/Types.VideoInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

class QDeadlineTimer;

// Raised when the engine's dump cannot be read as a video.
class EJsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What names a video in the engine's dump: the site's id, the link of its page and the link the
// engine was given; empty where the dump says nothing.
struct TVideoIdentity {
    QString Id;
    QString WebpageUrl;
    QString OriginalUrl;
};

// Turns the engine's JSON dump of one video into a TVideoInfo: duration, preview image, title,
// the user-facing formats it offers (matched against the catalogue) and its subtitle languages
// (matched against the known languages). The catalogue and the language list are read, never
// changed, and must outlive the parser. The preview goes through the proxy of Network.
class TJsonParser {
public:
    TJsonParser(const QString& TempDir, const TInterfaceFormatList& Catalogue, const QList<TLangCode>& KnownLangCodes,
                const TNetworkOptions& Network = TNetworkOptions());

    // Asked while the preview is fetched, from the thread that reads; true gives the preview up.
    std::function<bool()> Stopped;

    // Fills VideoInfo from the first JSON value of JsonStr (text after it is ignored). Throws
    // EJsonReadError when the text is not a readable video; a missing preview never fails it.
    void ParseJson(const QString& JsonStr, TVideoInfo& VideoInfo);
    // The same, and what names the video, for a dump among the dumps of many links.
    void ParseJson(const QString& JsonStr, TVideoInfo& VideoInfo, TVideoIdentity& Identity);

    // The links a preview may be fetched from, in the order they are tried.
    using TPreviewFetch = std::function<void(const QStringList& Links)>;
    // ParseJson without the network: reads everything the dump says and hands the preview's
    // links to FetchPreview at the point where ParseJson fetches it; with an Identity, what names
    // the video goes there.
    void ReadVideo(const QString& JsonStr, TVideoInfo& VideoInfo, const TPreviewFetch& FetchPreview,
                   TVideoIdentity* Identity = nullptr) const;

    // Largest preview body fetched before it is given up.
    static constexpr qint64 kMaxThumbnailBytes = 20 * 1024 * 1024;
    // How long the preview of one video may take, all its links together: it blocks the window.
    static constexpr int kMaxThumbnailSeconds = 10;
    // Width of every stored preview.
    static constexpr int kThumbnailWidth = 84;

private:
    // A new per-video entry for the first catalogue entry that lists FormatCode, or null.
    std::unique_ptr<TInterfaceFormat> GetFormat(const QString& FormatCode) const;
    bool GetSubtitle(const QString& Code, TSubtitleItem& Item) const;
    // Tries the links in order until one gives a preview; sets ImagePath on success. What a failed
    // attempt left in the temporary folder is deleted.
    void DoDownloadThumbnail(const QStringList& Links, QString& ErrorMsg, TVideoInfo& VideoInfo);
    // Fetches Url into FilePath; throws when the size limit or the Deadline ended the fetch.
    bool DownloadThumbnail(TDownloader& Downloader, const QString& Url, const QString& FilePath,
                           const QDeadlineTimer& Deadline, QString& ErrorMsg) const;

    static QString TimeLimitText();
    // Deletes the files that exist; a failure is logged.
    static void RemoveFiles(const QStringList& Paths);

    QString FTempDir;
    const TInterfaceFormatList& FCatalogue;
    const QList<TLangCode>& FKnownLangCodes;
    TNetworkOptions FNetwork;
};

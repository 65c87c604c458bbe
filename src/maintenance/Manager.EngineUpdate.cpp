/*
 * Checks an engine executable against its latest published release and replaces it with a verified
 * download when they differ. CheckEngine asks the installed executable for its version
 * (LocalVersion), fetches the published one from the channel's URL, compares the two with
 * CompareVersions and calls Update. Update builds the download and checksum links from the
 * version, and TReleaseDownload fetches and verifies the build into a temporary file beside the
 * executable before installing it. The channel flags set by SetChannel and changed by OfferStable
 * decide which URLs yt-dlp uses. Each wait on a process or transfer can be aborted through the
 * host's progress dialog.
 */
#include "maintenance/Manager.EngineUpdate.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Progress.h"
#include "maintenance/Parse.UpdateJson.h"
#include "process/Process.YoutubedlVersionExtractor.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

#include <exception>

namespace {

// Prefix for log lines and logged exceptions of the local version query.
const QString kLocation = QStringLiteral("TEngineUpdater.CheckEngine");
// Placeholder in the download link templates that DownloadUrl replaces with the release version.
const QString kVersionMark = QStringLiteral("%VERSION_STR%");

// Orders two dot-separated lists: numbers as numbers and before words, words as text, and a list
// that is a prefix of the other first. Missing numbers of a version count as 0 (Pad).
int CompareParts(const QStringList& Left, const QStringList& Right, bool Pad)
{
    // Walks the longer list; with Pad a position beyond the shorter one reads as the number 0, so
    // "1.2" equals "1.2.0".
    const qsizetype count = std::max(Left.size(), Right.size());
    for (qsizetype i = 0; i < count; ++i) {
        // Without Pad the shorter list is older when all shared parts are equal: "rc" against
        // "rc.1" stops at i = 1 and gives -1.
        if (!Pad && (i >= Left.size() || i >= Right.size()))
            return i >= Left.size() ? -1 : 1;
        bool leftNumber = true;
        bool rightNumber = true;
        const qlonglong left = i < Left.size() ? Left[i].toLongLong(&leftNumber) : 0;
        const qlonglong right = i < Right.size() ? Right[i].toLongLong(&rightNumber) : 0;
        if (leftNumber && rightNumber) {
            if (left != right)
                return left < right ? -1 : 1;
        } else if (leftNumber != rightNumber) {
            // A number sorts before a word: "1" against "alpha" gives -1.
            return leftNumber ? -1 : 1;
        } else if (const int order = Left[i].compare(Right[i], Qt::CaseInsensitive); order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    return 0;
}

} // namespace

TEngineUpdater::TEngineUpdater(IEngineUpdateHost& Host, const TRemoteEndpoints& Endpoints, const QString& AppDataFolder,
                               const TNetworkOptions& Network, qint64 MaxEngineBytes)
    : FHost(Host)
    , FEndpoints(Endpoints)
    , FAppDataFolder(IncludeTrailingPathDelimiter(AppDataFolder))
    , FDownload(Host, Network)
    , FMaxEngineBytes(MaxEngineBytes)
{
}

bool TEngineUpdater::IsVersion(const QString& Text)
{
    // What a release source publishes is a version in the shape the engine tells its own in.
    return TYoutubedlVersionExtractProcess::IsVersion(Text);
}

int TEngineUpdater::CompareVersions(const QString& Left, const QString& Right)
{
    // "v1.2.3-rc.1": the numbers, then the pre-release.
    const auto split = [](const QString& Version, QStringList& Numbers, QStringList& PreRelease) {
        // "v1.2.3-rc.1" becomes Numbers [1, 2, 3] and PreRelease [rc, 1]; without a dash, left(-1)
        // keeps the whole text as numbers and PreRelease stays empty.
        const QString text = Version.startsWith(QLatin1Char('v')) ? Version.mid(1) : Version;
        const qsizetype dash = text.indexOf(QLatin1Char('-'));
        Numbers = text.left(dash).split(QLatin1Char('.'));
        PreRelease = dash < 0 ? QStringList() : text.mid(dash + 1).split(QLatin1Char('.'));
    };
    QStringList leftNumbers;
    QStringList leftPre;
    QStringList rightNumbers;
    QStringList rightPre;
    split(Left, leftNumbers, leftPre);
    split(Right, rightNumbers, rightPre);
    if (const int order = CompareParts(leftNumbers, rightNumbers, true); order != 0)
        return order;
    // A version without a pre-release is newer than the same numbers with one: "1.2.3" against
    // "1.2.3-rc.1" gives 1; two without one are equal.
    if (leftPre.isEmpty() || rightPre.isEmpty())
        return leftPre.isEmpty() == rightPre.isEmpty() ? 0 : (leftPre.isEmpty() ? 1 : -1);
    return CompareParts(leftPre, rightPre, false);
}

QString TEngineUpdater::EngineName(TEngine Engine)
{
    return Engine == TEngine::YoutubeDl ? QStringLiteral("youtube-dl") : QStringLiteral("yt-dlp");
}

QString TEngineUpdater::ExecutableName(TEngine Engine)
{
#ifdef Q_OS_WIN
    return EngineName(Engine) + QStringLiteral(".exe");
#else
    return EngineName(Engine);
#endif
}

QString TEngineUpdater::AssetName(TEngine Engine)
{
#if defined(Q_OS_WIN)
    return ExecutableName(Engine);
#elif defined(Q_OS_MACOS)
    return Engine == TEngine::YoutubeDl ? QStringLiteral("youtube-dl") : QStringLiteral("yt-dlp_macos");
#else
    if (Engine == TEngine::YoutubeDl)
        return QStringLiteral("youtube-dl");
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (cpu == QLatin1String("x86_64"))
        return QStringLiteral("yt-dlp_linux");
    if (cpu == QLatin1String("arm64"))
        return QStringLiteral("yt-dlp_linux_aarch64");
    if (cpu == QLatin1String("arm"))
        return QStringLiteral("yt-dlp_linux_armv7l");
    // The zip application, which runs wherever Python does.
    return QStringLiteral("yt-dlp");
#endif
}

void TEngineUpdater::SetChannel(bool Nightly, bool BackToStable)
{
    FNightly = Nightly;
    // BackToStable can only hold on the stable channel; choosing nightly clears it.
    FBackToStable = !Nightly && BackToStable;
}

QString TEngineUpdater::LatestVersionUrl(TEngine Engine) const
{
    // youtube-dl has a single channel, so the nightly flag is ignored for it.
    if (Engine == TEngine::YoutubeDl)
        return FEndpoints.YoutubeDlSiteBase + QStringLiteral("/update/LATEST_VERSION");
    if (FNightly)
        return FEndpoints.YtDlpNightlyApiBase + QStringLiteral("/releases/latest");
    return StableLatestUrl();
}

QString TEngineUpdater::StableLatestUrl() const
{
    return FEndpoints.CodeHostingApiBase + QStringLiteral("/repos/yt-dlp/yt-dlp/releases/latest");
}

TEngineUpdater::TCatchUp TEngineUpdater::OfferStable()
{
    bool aborted = false;
    // The nightly's own version supplies the day to compare against; if the query is aborted or
    // the reply is no version, nothing is offered.
    const QString local = LocalVersion(TEngine::YtDlp, aborted);
    if (aborted || !IsVersion(local))
        return TCatchUp::NotYet;
    QString stable;
    // The latest stable release's tag is written into stable; the body is not used.
    FDownload.FetchText(StableLatestUrl(), aborted, &stable);
    // Both engines' versions begin with their day: 2026.08.19, nightly 2026.08.18.232834.
    const QDate stableDay = QDate::fromString(stable.left(10), QStringLiteral("yyyy.MM.dd"));
    const QDate nightlyDay = QDate::fromString(local.left(10), QStringLiteral("yyyy.MM.dd"));
    // Only the first ten characters are read as a day, so a stable release of the same day as the
    // nightly already counts as caught up.
    if (aborted || !IsVersion(stable) || !stableDay.isValid() || !nightlyDay.isValid() || stableDay < nightlyDay)
        return TCatchUp::NotYet;
    if (!FHost.AskYesNo(QStringLiteral("The stable yt-dlp %1 has caught up with the nightly build %2 you switched to "
                                       "for now. Go back to the stable releases?")
                            .arg(stable, local)))
        return TCatchUp::Declined;
    // The channel switches back even when the versions match; then nothing is downloaded. The
    // result of Update is not looked at, so a failed install still returns Returned.
    FNightly = false;
    if (stable != local)
        Update(TEngine::YtDlp, stable);
    return TCatchUp::Returned;
}

QString TEngineUpdater::DownloadUrl(TEngine Engine, const QString& Version) const
{
    QString link;
    if (Engine == TEngine::YoutubeDl)
        link = FEndpoints.YoutubeDlSiteBase + QStringLiteral("/downloads/%VERSION_STR%/");
    else if (FNightly)
        link = FEndpoints.YtDlpNightlyWebBase + QStringLiteral("/releases/download/%VERSION_STR%/");
    else
        link = FEndpoints.CodeHostingWebBase + QStringLiteral("/yt-dlp/yt-dlp/releases/download/%VERSION_STR%/");
    // The asset name follows the version folder: a nightly "2026.08.18.232834" yields
    // "<base>/releases/download/2026.08.18.232834/yt-dlp_linux" on x86-64 Linux.
    link += AssetName(Engine);
    return link.replace(kVersionMark, Version);
}

QString TEngineUpdater::ChecksumUrl(TEngine Engine, const QString& Version) const
{
    if (Engine == TEngine::YoutubeDl)
        return FEndpoints.YoutubeDlSiteBase + QStringLiteral("/update/versions.json");
    // The checksums lie beside the build.
    const QString build = DownloadUrl(Engine, Version);
    // Cuts the build link after its last slash and appends the sums file, so both come from the
    // same release folder.
    return build.left(build.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("SHA2-256SUMS");
}

QString TEngineUpdater::PublishedChecksum(TEngine Engine, const QString& ChecksumText, const QString& Version)
{
    const QString asset = AssetName(Engine);
    if (Engine == TEngine::YoutubeDl) {
        // {"versions": {"<version>": {"bin": ["<link>", "<sha256>"], "exe": [...]}}}
#ifdef Q_OS_WIN
        const QString kind = QStringLiteral("exe");
#else
        const QString kind = QStringLiteral("bin");
#endif
        // The path reads versions, then Version, then kind, then index 1 of that array, which is
        // where the SHA-256 sits beside the link.
        const QString sum =
            TUpdateJsonParser::ReadText(ChecksumText, {QStringLiteral("versions"), Version, kind, QStringLiteral("1")});
        // A value that is not a SHA-256 gives an empty result, which counts as no published
        // checksum.
        return TReleaseDownload::IsSha256(sum) ? sum.toLower() : QString();
    }
    return TReleaseDownload::ListedChecksum(ChecksumText, asset);
}

void TEngineUpdater::Fail(const QString& Text)
{
    FHost.AddToLog(Text, ltError);
}

QString TEngineUpdater::LocalVersion(TEngine Engine, bool& Aborted)
{
    Aborted = false;
    // Asks the executable the host currently uses, which may be a bundled one or an earlier
    // install.
    TYoutubedlVersionExtractProcess query(QString(), FHost.EnginePath(Engine));
    try {
        query.Start();
    } catch (const std::exception& E) {
        // A missing engine has no version; the check says so below.
        LogException(kLocation, E);
        // A start failure is not an abort; the empty version makes CheckEngine report invalid
        // version info.
        return QString();
    }
    // The wait ends early when the user aborts; the process is stopped so it does not outlive the
    // check.
    if (!FDownload.Wait([&] { return query.IsRunning(); })) {
        query.Stop();
        Aborted = true;
        return QString();
    }
    // Error output is only logged; whatever version text came back is still used.
    if (!query.ErrorMsg().isEmpty())
        Log(QStringLiteral("%1 %2 --version: %3").arg(kLocation, EngineName(Engine), query.ErrorMsg()), kLogError);
    // Trimmed and lower-cased, so a version printed with a line end or in another case still
    // equals the published tag.
    return QLocale().toLower(TrimBlanks(query.VersionStr()).toString());
}

bool TEngineUpdater::CheckEngine(TEngine Engine, bool AbortAllowed)
{
    const QString name = EngineName(Engine);
    IProgress& progress = FHost.Progress();
    // Clears an abort left over from an earlier progress run, which would otherwise end this check
    // at once.
    progress.SetAbortCurrentProgress(false);
    progress.ShowProgress(true, QStringLiteral("Checking %1 update").arg(name), AbortAllowed,
                          IProgress::TBarStyle::Marquee);

    bool aborted = false;
    const QString local = LocalVersion(Engine, aborted);
    if (aborted)
        return false;
    FHost.AddToLog(QStringLiteral("Local %1 version: ").arg(name) + local, ltInfo);

    QString tag;
    const QString body = FDownload.FetchText(LatestVersionUrl(Engine), aborted, &tag);
    if (aborted)
        return false;
    // youtube-dl's site publishes the version as a text file, with a line end after it.
    const QString remote = Engine == TEngine::YoutubeDl ? TrimBlanks(body).toString() : tag;
    FHost.AddToLog(QStringLiteral("Remote %1 version: ").arg(name) + remote, ltInfo);

    // The published text becomes part of links only when it looks like a version.
    if (remote.isEmpty() || local.isEmpty() || !IsVersion(remote)) {
        // Not an abort, so the caller goes on; nothing is downloaded.
        Fail(QStringLiteral("Version info extracted is invalid."));
        return true;
    }
    if (remote != local) {
        // No silent downgrade; a local text that is no version cannot be older than anything.
        if (!IsVersion(local) || CompareVersions(remote, local) >= 0)
            return Update(Engine, remote);
        // The one downgrade there is: back from the nightly builds, when the user agrees.
        if (FBackToStable && Engine == TEngine::YtDlp &&
            FHost.AskYesNo(QStringLiteral("Go back to the stable %1 %2? The installed %1 %3 is a nightly build, newer "
                                          "than the latest stable release.")
                               .arg(name, remote, local)))
            return Update(Engine, remote);
        // Reached when the published version is older and no return to stable was agreed; the
        // installed build is kept.
        FHost.AddToLog(QStringLiteral("The published %1 %2 is older than the installed %3; it is not installed.")
                           .arg(name, remote, local),
                       ltWarning);
    } else {
        FHost.AddToLog(QStringLiteral("%1 is up to date").arg(name), ltInfo);
    }
    // Shown in both branches, including the refused downgrade.
    FDownload.ShowResult(QStringLiteral("%1 is up to date.").arg(name), false);
    return true;
}

bool TEngineUpdater::Update(TEngine Engine, const QString& RemoteVersion)
{
    const QString name = EngineName(Engine);
    IProgress& progress = FHost.Progress();
    FHost.AddToLog(QStringLiteral("Downloading latest %1 version").arg(name), ltInfo);
    const QString link = DownloadUrl(Engine, RemoteVersion);

    progress.SetProgressText(QStringLiteral("Downloading the update..."));
    // The temporary file lies in the same folder as the target, which lets it take the target's
    // place in one rename.
    const QString tempPath = FAppDataFolder + ExecutableName(Engine) + QStringLiteral(".tmp");
    const TReleaseDownload::TAsset asset{
        AssetName(Engine), link, ChecksumUrl(Engine, RemoteVersion), FMaxEngineBytes,
        [&](const QString& Sums) { return PublishedChecksum(Engine, Sums, RemoteVersion); }};
    QString error;
    // False means only an abort; other download or verification failures come back in error with
    // true.
    if (!FDownload.FetchVerified(asset, RemoteVersion, tempPath, error))
        return false;
    const QString target = FAppDataFolder + ExecutableName(Engine);
    if (error.isEmpty())
        TReleaseDownload::InstallExecutable(tempPath, target, error);
    // Download and install failures end the same way: logged, the temporary file removed, and
    // true, because the user did not abort.
    if (!error.isEmpty()) {
        Fail(error);
        QFile::remove(tempPath);
        return true;
    }
    // Only a successful install tells the host, which then runs the new executable.
    FHost.EngineInstalled(Engine, target);

    FDownload.ShowResult(QStringLiteral("%1 is updated to latest version.").arg(name), true);
    return true;
}

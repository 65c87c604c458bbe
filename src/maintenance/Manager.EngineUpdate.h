#pragma once

#include "base/Utils.Downloader.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Manager.EngineUpdateHost.h"
#include "maintenance/Manager.ReleaseDownload.h"

#include <QString>

#include <cstdint>

#include <functional>

// Keeps an engine executable current: asks the local executable for its version, fetches the
// latest published one, and when the two texts differ downloads the published build for this
// platform, checks it against the SHA-256 the engine's project publishes for that release, and
// puts it in place of the per-user executable in one rename. A published version older than the
// installed one is not installed, and a published tag that does not look like a version never
// becomes part of a link. Runs on the main thread behind the progress dialog; the network work
// runs on worker threads.
class TEngineUpdater {
public:
    // The largest engine build taken: today's are a few dozen megabytes.
    static constexpr qint64 kMaxEngineBytes = 200 * 1024 * 1024;

    // Network: the proxy and the limits of every transfer; MaxEngineBytes: the largest build taken.
    TEngineUpdater(IEngineUpdateHost& Host, const TRemoteEndpoints& Endpoints, const QString& AppDataFolder,
                   const TNetworkOptions& Network, qint64 MaxEngineBytes = kMaxEngineBytes);

    // Where yt-dlp's releases come from: its stable releases (the default) or its nightly builds,
    // each with the same checks. No channel installs an older build than the one installed, but
    // for BackToStable: the user just left the nightly builds, and is offered the latest stable
    // release even when it is older than the installed nightly one.
    void SetChannel(bool Nightly, bool BackToStable = false);

    enum class TCatchUp : std::uint8_t { NotYet, Declined, Returned };
    // After a check of the nightly builds: when yt-dlp's latest stable release is of the day of the
    // installed nightly build or later, it has caught up, and the user is asked whether to go back
    // to it; on yes it is installed (Returned, also when the install failed, which the log names).
    TCatchUp OfferStable();

    // The whole check of one engine; false when the user aborted it. AbortAllowed enables the
    // progress dialog's Abort button. The executable is only ever replaced by a verified one.
    bool CheckEngine(TEngine Engine, bool AbortAllowed);

    // "youtube-dl" or "yt-dlp" as the texts name them.
    static QString EngineName(TEngine Engine);
    // The executable's file name in the per-user folder ("yt-dlp", "yt-dlp.exe" on Windows).
    static QString ExecutableName(TEngine Engine);
    // The name of the build the project publishes for this platform ("yt-dlp_linux" on x86-64 Linux).
    static QString AssetName(TEngine Engine);

    // Whether Text looks like a release version: dates such as 2025.11.12 or 2025.11.12.1, or a
    // semantic version such as 1.2.3 or v1.2.3-rc.1; at most 64 characters.
    static bool IsVersion(const QString& Text);
    // Orders two texts for which IsVersion holds: negative when Left is older than Right, 0 when
    // equal, positive when newer. Numbers compare as numbers, a missing one as 0; a pre-release is
    // older than the same version without one.
    static int CompareVersions(const QString& Left, const QString& Right);

    QString LatestVersionUrl(TEngine Engine) const;
    QString DownloadUrl(TEngine Engine, const QString& Version) const;
    QString ChecksumUrl(TEngine Engine, const QString& Version) const;
    // The SHA-256 (64 lower-case hex digits) that ChecksumText publishes for AssetName of Version:
    // yt-dlp's SHA2-256SUMS lines, or youtube-dl's versions.json. Empty when there is none.
    static QString PublishedChecksum(TEngine Engine, const QString& ChecksumText, const QString& Version);

private:
    QString LocalVersion(TEngine Engine, bool& Aborted);
    QString StableLatestUrl() const;
    // Download, check and install; false when the user aborted.
    bool Update(TEngine Engine, const QString& RemoteVersion);
    void Fail(const QString& Text);

    IEngineUpdateHost& FHost;
    TRemoteEndpoints FEndpoints;
    QString FAppDataFolder;
    TReleaseDownload FDownload;
    qint64 FMaxEngineBytes;
    bool FNightly = false;
    bool FBackToStable = false;
};

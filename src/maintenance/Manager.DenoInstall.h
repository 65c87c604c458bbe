#pragma once

#include "base/Utils.Downloader.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Manager.EngineUpdateHost.h"
#include "maintenance/Manager.ReleaseDownload.h"

#include <QString>

#include <functional>

// Installs deno, the JavaScript runtime the engine solves the biggest site's challenges with, into
// the per-user folder: the build for this platform from deno's latest release, checked against the
// SHA-256 file the release publishes beside it, and unpacked from its zip archive (which must hold
// the one program and nothing else) into its place in one rename. Runs on the main thread behind the
// progress dialog as the engine update does.
class TDenoInstaller {
public:
    // Today's archive is some 45 MB and the program in it some 130 MB.
    static constexpr qint64 kMaxArchiveBytes = 300 * 1024 * 1024;
    static constexpr qint64 kMaxProgramBytes = 600 * 1024 * 1024;

    TDenoInstaller(IUpdateHost& Host, const TRemoteEndpoints& Endpoints, const QString& AppDataFolder,
                   const TNetworkOptions& Network, qint64 MaxArchiveBytes = kMaxArchiveBytes,
                   qint64 MaxProgramBytes = kMaxProgramBytes);

    // The oldest deno the engine takes ("2.3.0"), and the engine ("yt-dlp 2026.06.09") for the
    // message: a latest release older than that is not installed, as no engine is downgraded.
    void SetOldestVersion(const QString& Version, const QString& NeededBy);

    // The whole installation; false when the user aborted it, true also when it failed (the log
    // says why). Whatever deno was in the per-user folder stays unless a verified one replaces it.
    bool Install(bool AbortAllowed);
    // Where Install puts deno.
    QString TargetPath() const;

    // "deno-x86_64-unknown-linux-gnu.zip" on x86-64 Linux.
    static QString AssetName();
    // "deno" ("deno.exe" on Windows): the program in the archive and in the per-user folder.
    static QString ExecutableName();
    QString LatestReleaseUrl() const;
    QString DownloadUrl(const QString& Tag) const;
    QString ChecksumUrl(const QString& Tag) const;

    // Puts the program of the deno archive at ArchivePath in the place of Target in one rename,
    // executable. The archive must hold one entry, ExecutableName, that is no link and gives at
    // most MaxBytes; anything else is refused with ErrorMsg. Abort is asked between the pieces:
    // true stops with an empty ErrorMsg. Target is untouched unless all went well.
    static bool Unpack(const QString& ArchivePath, const QString& Target, qint64 MaxBytes, QString& ErrorMsg,
                       const std::function<bool()>& Abort = {});

private:
    void Fail(const QString& Text);

    IUpdateHost& FHost;
    TRemoteEndpoints FEndpoints;
    QString FAppDataFolder;
    TReleaseDownload FDownload;
    qint64 FMaxArchiveBytes;
    qint64 FMaxProgramBytes;
    QString FOldestVersion;
    QString FNeededBy;
};

/*
 * Installs the deno program from its latest published release. Install asks the code-hosting API
 * for the latest tag and checks that it looks like a version and is not older than the bound set
 * by SetOldestVersion. It then downloads the platform's archive, verified by its checksum, into
 * the program's folder, and Unpack streams the archive's single entry into the program's place.
 * Failures that leave nothing installed are logged through Fail and end with true; false comes
 * from an abort or from the download itself. Progress is shown throughout, and events are served
 * while unpacking so the abort can be noticed.
 */
#include "maintenance/Manager.DenoInstall.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Progress.h"
#include "base/Utils.WaitLoop.h"
#include "base/Utils.ZipReader.h"
#include "maintenance/Manager.EngineUpdate.h"

#include <QFile>
#include <QSysInfo>

TDenoInstaller::TDenoInstaller(IUpdateHost& Host, const TRemoteEndpoints& Endpoints, const QString& AppDataFolder,
                               const TNetworkOptions& Network, qint64 MaxArchiveBytes, qint64 MaxProgramBytes)
    : FHost(Host)
    , FEndpoints(Endpoints)
    , FAppDataFolder(IncludeTrailingPathDelimiter(AppDataFolder))
    , FDownload(Host, Network)
    , FMaxArchiveBytes(MaxArchiveBytes)
    , FMaxProgramBytes(MaxProgramBytes)
{
}

QString TDenoInstaller::AssetName()
{
    // On Windows the x86_64 asset is named whatever arm says; the other systems choose between
    // aarch64 and x86_64.
    const bool arm = QSysInfo::currentCpuArchitecture() == QLatin1String("arm64");
#if defined(Q_OS_WIN)
    return QStringLiteral("deno-x86_64-pc-windows-msvc.zip");
#elif defined(Q_OS_MACOS)
    return arm ? QStringLiteral("deno-aarch64-apple-darwin.zip") : QStringLiteral("deno-x86_64-apple-darwin.zip");
#else
    return arm ? QStringLiteral("deno-aarch64-unknown-linux-gnu.zip")
               : QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
#endif
}

QString TDenoInstaller::ExecutableName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("deno.exe");
#else
    return QStringLiteral("deno");
#endif
}

QString TDenoInstaller::TargetPath() const
{
    return FAppDataFolder + ExecutableName();
}

QString TDenoInstaller::LatestReleaseUrl() const
{
    return FEndpoints.CodeHostingApiBase + QStringLiteral("/repos/denoland/deno/releases/latest");
}

QString TDenoInstaller::DownloadUrl(const QString& Tag) const
{
    return FEndpoints.CodeHostingWebBase + QStringLiteral("/denoland/deno/releases/download/") + Tag +
           QLatin1Char('/') + AssetName();
}

QString TDenoInstaller::ChecksumUrl(const QString& Tag) const
{
    // The checksum file sits next to the asset with ".sha256sum" added, e.g.
    // ".../download/<tag>/deno-x86_64-unknown-linux-gnu.zip.sha256sum".
    return DownloadUrl(Tag) + QStringLiteral(".sha256sum");
}

void TDenoInstaller::SetOldestVersion(const QString& Version, const QString& NeededBy)
{
    // An empty Version, or one that does not look like a version, sets no bound; NeededBy only
    // appears in the message.
    FOldestVersion = Version;
    FNeededBy = NeededBy;
}

void TDenoInstaller::Fail(const QString& Text)
{
    // Only logs; the caller decides what to return.
    FHost.AddToLog(Text, ltError);
}

bool TDenoInstaller::Unpack(const QString& ArchivePath, const QString& Target, qint64 MaxBytes, QString& ErrorMsg,
                            const std::function<bool()>& Abort)
{
    ErrorMsg.clear();
    const QString name = ExecutableName();
    const auto refuse = [&](const QString& Why) {
        ErrorMsg = QStringLiteral("The deno archive is not the one expected: %1. It is not installed.").arg(Why);
        return false;
    };
    const QString tooLarge = QStringLiteral("\"%1\" is larger than %2 bytes").arg(name).arg(MaxBytes);
    TZipLimits limits;
    // One entry of at most MaxBytes, so the unpacked size of the whole archive is bounded by the
    // same number.
    limits.MaxEntries = 1;
    limits.MaxEntryBytes = MaxBytes;
    limits.MaxTotalBytes = MaxBytes;
    TZipReader reader(limits);
    // Turns the reader's refusal into this installer's wording. With no refusal, it leaves the
    // reader's own message and returns false.
    const auto refused = [&] {
        switch (reader.Refusal()) {
        case TZipReader::TRefusal::None: return false;
        case TZipReader::TRefusal::TooManyEntries:
            return refuse(
                QStringLiteral("it holds %1 entries instead of the one program \"%2\"").arg(reader.Refused(), name));
        case TZipReader::TRefusal::OutsideFolder:
            return refuse(QStringLiteral("its entry is \"%1\" instead of \"%2\"").arg(reader.Refused(), name));
        case TZipReader::TRefusal::Link: return refuse(QStringLiteral("\"%1\" is a link").arg(reader.Refused()));
        case TZipReader::TRefusal::TooLarge: return refuse(tooLarge);
        }
        return false;
    };
    if (!reader.Open(ArchivePath, ErrorMsg)) {
        refused();
        return false;
    }
    // MaxEntries caps the count from above only; an empty archive is caught here.
    if (reader.Entries().size() != 1)
        return refuse(QStringLiteral("it holds %1 entries instead of the one program \"%2\"")
                          .arg(reader.Entries().size())
                          .arg(name));
    const QString& entry = reader.Entries()[0].Name;
    if (entry != name)
        return refuse(QStringLiteral("its entry is \"%1\" instead of \"%2\"").arg(entry, name));

    // Straight into the place of the old one, which stays until the whole program is written.
    TAtomicFile program(Target);
    // Mode rwxr-xr-x: runnable by everyone, writable by the owner alone.
    if (!program.Open(ErrorMsg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther))
        return false;
    bool aborted = false;
    // The program is written chunk by chunk. Abort is asked after each chunk, and returning false
    // from the callback stops the read.
    if (!reader.Read(
            0,
            [&](const char* Data, qsizetype Size) {
                if (!program.Write(Data, Size))
                    return false;
                aborted = Abort && Abort();
                return !aborted;
            },
            ErrorMsg)) {
        // An abort ends with an empty message, which Install takes as stopped. Otherwise a refusal
        // met while streaming (such as a size past MaxBytes) is reworded, and a failed write with
        // no reader message takes the file's write error.
        if (aborted)
            ErrorMsg.clear();
        else if (reader.Refusal() != TZipReader::TRefusal::None)
            refused();
        else if (ErrorMsg.isEmpty())
            ErrorMsg = program.WriteError();
        return false;
    }
    // Only Commit puts the program in place.
    return program.Commit(ErrorMsg);
}

bool TDenoInstaller::Install(bool AbortAllowed)
{
    IProgress& progress = FHost.Progress();
    // Clears an abort left from an earlier run, so it does not stop this one at once.
    progress.SetAbortCurrentProgress(false);
    progress.ShowProgress(true, QStringLiteral("Installing deno"), AbortAllowed, IProgress::TBarStyle::Marquee);

    bool aborted = false;
    QString tag;
    FDownload.FetchText(LatestReleaseUrl(), aborted, &tag);
    if (aborted)
        return false;
    // The tag becomes part of links only when it looks like a version.
    if (!TEngineUpdater::IsVersion(tag)) {
        Fail(QStringLiteral("The latest deno release could not be read; deno is not installed."));
        return true;
    }
    // The bound applies only when FOldestVersion looks like a version; CompareVersions below zero
    // means the release is older.
    if (TEngineUpdater::IsVersion(FOldestVersion) && TEngineUpdater::CompareVersions(tag, FOldestVersion) < 0) {
        Fail(QStringLiteral("The latest deno release %1 is older than %2, which %3 needs; it is not installed.")
                 .arg(tag, FOldestVersion, FNeededBy));
        return true;
    }
    FHost.AddToLog(QStringLiteral("Downloading deno %1").arg(tag), ltInfo);
    progress.SetProgressText(QStringLiteral("Downloading deno %1...").arg(tag));
    // The archive is downloaded beside the program as "<asset>.tmp" and removed after unpacking,
    // whatever the result.
    const QString archive = FAppDataFolder + AssetName() + QStringLiteral(".tmp");
    const TReleaseDownload::TAsset asset{
        AssetName(), DownloadUrl(tag), ChecksumUrl(tag), FMaxArchiveBytes,
        [](const QString& Sums) { return TReleaseDownload::ListedChecksum(Sums, AssetName()); }};
    QString error;
    // False from FetchVerified ends the install at once. True with a message is a failure that is
    // logged, and the install still returns true.
    if (!FDownload.FetchVerified(asset, tag, archive, error))
        return false;
    if (!error.isEmpty()) {
        Fail(error);
        return true;
    }

    progress.SetProgressText(QStringLiteral("Unpacking deno %1...").arg(tag));
    progress.SetProgressStyle(IProgress::TBarStyle::Marquee);
    // ServeFor(0) handles pending events, so a click on abort can set the flag that is read right
    // after.
    const bool unpacked = Unpack(archive, TargetPath(), FMaxProgramBytes, error, [&] {
        TWaitLoop::ServeFor(0);
        return progress.AbortCurrentProgress();
    });
    QFile::remove(archive);
    // A failure with no message is an abort.
    if (!unpacked && error.isEmpty())
        return false;
    if (!error.isEmpty()) {
        Fail(error);
        return true;
    }

    FDownload.ShowResult(QStringLiteral("deno %1 is installed.").arg(tag), true);
    return true;
}

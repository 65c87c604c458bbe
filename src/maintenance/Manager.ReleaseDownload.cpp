/*
 * Fetches release texts and files on worker threads while the calling thread keeps serving events
 * through Wait, which every fetch goes through and which reports the progress dialog's Abort.
 * FetchVerified chains three steps: a file download, a fetch of the checksum text through
 * FetchText, and a hash through FileSha256. Once the download has completed, it removes the
 * temporary file on every outcome except a match. ListedChecksum and IsSha256 read sha256sum-style
 * lists. InstallExecutable marks a verified file executable before ReplaceFile moves it over the
 * target.
 */
#include "maintenance/Manager.ReleaseDownload.h"

#include "base/Threads.FileDownload.h"
#include "base/Utils.AtomicFile.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Progress.h"
#include "base/Utils.WaitLoop.h"
#include "maintenance/Threads.UpdateJsonDownloaderThread.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kLocation = QStringLiteral("TReleaseDownload.FetchVerified");
constexpr int kWaitMs = 20;
// How long ShowResult keeps its text up, in milliseconds, while events are still served.
constexpr int kPauseMs = 500;
constexpr qint64 kHashChunk = 1024 * 1024; // about 6 ms of hashing between two turns of the event loop

} // namespace

TReleaseDownload::TReleaseDownload(IUpdateHost& Host, const TNetworkOptions& Network)
    : FHost(Host)
    , FNetwork(Network)
{
}

// WaitWhile returns either when Running turns false or when Abort reads as pressed. Reading the
// flag once more afterwards tells the two apart, so a worker that finished in the same turn the
// user pressed Abort still counts as aborted.
bool TReleaseDownload::Wait(const std::function<bool()>& Running, const std::function<void()>& Turn)
{
    IProgress& progress = FHost.Progress();
    TWaitLoop::WaitWhile(
        Running, kWaitMs, [&] { return progress.AbortCurrentProgress(); }, Turn);
    return !progress.AbortCurrentProgress();
}

// An empty result is not by itself an abort; only Aborted says so. On a completed fetch the
// thread's text is returned whatever it holds.
QString TReleaseDownload::FetchText(const QString& Url, bool& Aborted, QString* ReleaseTag)
{
    // Set first so the caller sees a defined value on every path.
    Aborted = false;
    TUpdateJsonDownloadThread thread(Url, FNetwork);
    thread.start();
    if (!Wait([&] { return thread.IsRunning(); })) {
        thread.Stop();
        Aborted = true;
        return QString();
    }
    // The tag is read only when the fetch ran to its end.
    if (ReleaseTag)
        *ReleaseTag = thread.YTDlpVersion();
    return thread.JsonStr();
}

bool TReleaseDownload::FetchVerified(const TAsset& Asset, const QString& Version, const QString& TempPath,
                                     QString& ErrorMsg)
{
    ErrorMsg.clear();
    IProgress& progress = FHost.Progress();
    // The bar runs from 0 to 100 because the download thread reports a percentage.
    progress.SetProgressStyle(IProgress::TBarStyle::Normal);
    progress.SetProgress(0, 100);
    // A file left by an earlier run is removed so the download starts clean. A failure to remove
    // it is only logged, and the download goes on.
    QFile leftOver(TempPath);
    if (leftOver.exists() && !leftOver.remove())
        LogException(kLocation, QStringLiteral("Cannot delete \"%1\". %2").arg(TempPath, leftOver.errorString()));

    {
        // The block makes the download thread's destructor, which waits for the thread, run before
        // the checksum fetch starts.
        TFileDownloadThread download(Asset.Url, TempPath, FNetwork, Asset.MaxBytes);
        download.start();
        // Turn copies the download's percentage into the bar after each pause.
        if (!Wait([&] { return download.IsRunning(); }, [&] { progress.SetProgress(download.Percentage(), 100); })) {
            download.Stop();
            return false;
        }
        // A failed download is not an abort: the call returns true with ErrorMsg set, and the
        // partial file is removed.
        if (!download.ErrorMsg().isEmpty()) {
            ErrorMsg = download.ErrorMsg();
            QFile::remove(TempPath);
            return true;
        }
    }

    // Taken only as the project published it.
    bool aborted = false;
    // An abort while fetching the checksum list also discards the downloaded file.
    const QString sums = FetchText(Asset.ChecksumUrl, aborted);
    if (aborted) {
        QFile::remove(TempPath);
        return false;
    }
    // An empty answer refuses the file just as a mismatch does.
    const QString expected = Asset.PublishedChecksum(sums);
    if (expected.isEmpty()) {
        ErrorMsg = QStringLiteral("No published checksum was found for %1 %2; the download is not installed.")
                       .arg(Asset.Name, Version);
    } else {
        // Each 1 MiB piece is followed by one round of event serving, so the dialog keeps painting
        // on large files. Abort is not read during hashing. Both sides are lower-case hex, so a
        // plain comparison decides.
        const QString actual = FileSha256(TempPath, ErrorMsg, [] { TWaitLoop::ServeFor(0); });
        if (ErrorMsg.isEmpty() && actual != expected)
            ErrorMsg = QStringLiteral("The downloaded %1 does not match its published checksum; it is not installed.")
                           .arg(Asset.Name);
    }
    // One clean-up for both refusals; true still means the user did not abort.
    if (!ErrorMsg.isEmpty())
        QFile::remove(TempPath);
    return true;
}

void TReleaseDownload::ShowResult(const QString& Text, bool Logged)
{
    FHost.Progress().SetProgressText(Text);
    if (Logged)
        FHost.AddToLog(Text, ltInfo);
    // Pending events are served first so the new text is handled before the pause.
    TWaitLoop::ServeFor(0);
    TWaitLoop::ServeFor(kPauseMs);
}

bool TReleaseDownload::IsSha256(const QString& Text)
{
    // Anchored: exactly 64 hex digits in either case, with nothing around them.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return hex.match(Text).hasMatch();
}

// Example: "AB12…(64 hex)  *dist/tool.exe" splits into two parts. The star is dropped, the last
// path piece "tool.exe" is compared with FileName, and the hash is returned lower-cased. Lines
// that do not split into exactly two parts are skipped, such as blank lines or names with spaces.
// The first matching line wins, and trimmed() also drops a trailing CR.
QString TReleaseDownload::ListedChecksum(const QString& ChecksumText, const QString& FileName)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    for (const QString& line : ChecksumText.split(QLatin1Char('\n'))) {
        const QStringList parts = line.trimmed().split(blanks, Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        QString name = parts[1];
        if (name.startsWith(QLatin1Char('*')))
            name.remove(0, 1);
        // Both slash kinds separate folders, so "dist\tool.exe" matches too.
        if (name.split(separators).last() == FileName && IsSha256(parts[0]))
            return parts[0].toLower();
    }
    return QString();
}

QString TReleaseDownload::FileSha256(const QString& FilePath, QString& ErrorMsg, const std::function<void()>& PerChunk)
{
    ErrorMsg.clear();
    QFile file(FilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorMsg = QStringLiteral("Cannot read \"%1\". %2").arg(FilePath, file.errorString());
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kHashChunk);
        // The error state is checked after every piece, because a short read alone does not tell a
        // failure from the end.
        if (file.error() != QFileDevice::NoError) {
            ErrorMsg = QStringLiteral("Cannot read \"%1\". %2").arg(FilePath, file.errorString());
            return QString();
        }
        hash.addData(chunk);
        if (PerChunk)
            PerChunk();
    }
    // An empty file yields the hash of zero bytes, not an empty string.
    return QString::fromLatin1(hash.result().toHex());
}

bool TReleaseDownload::InstallExecutable(const QString& Downloaded, const QString& Target, QString& ErrorMsg)
{
    ErrorMsg.clear();
    QFile file(Downloaded);
    // Executable for whoever may read it, as a fresh program file is.
    QFile::Permissions permissions = file.permissions();
    // Execute bits are added only where read bits already are. For example, rw-r----- becomes
    // rwxr-x---.
    if (permissions & QFile::ReadOwner)
        permissions |= QFile::ExeOwner;
    if (permissions & QFile::ReadGroup)
        permissions |= QFile::ExeGroup;
    if (permissions & QFile::ReadOther)
        permissions |= QFile::ExeOther;
    // Failing here returns before ReplaceFile, so Target is never touched.
    if (!file.setPermissions(permissions)) {
        ErrorMsg = QStringLiteral("Cannot make \"%1\" executable. %2").arg(Downloaded, file.errorString());
        return false;
    }
    // Downloaded was written beside Target: whoever starts the program finds the old one or the
    // new one, never neither.
    return ReplaceFile(Downloaded, Target, ErrorMsg);
}

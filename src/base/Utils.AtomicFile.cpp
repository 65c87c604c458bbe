/*
 * Writes a file as a whole or not at all. Open creates a hidden temporary beside the target with
 * chosen rights, and Write and Seek go straight to it, keeping the first failure in FWriteError.
 * Commit then flushes, syncs when durable, closes, and renames the temporary over the target. Any
 * failure, or destruction without a Commit, goes through Cancel, which removes the temporary and
 * leaves the old file as it was. FOpen is the state all calls share: OpenWith sets it, and Cancel
 * or a successful Commit clears it.
 */
#include "base/Utils.AtomicFile.h"

#include "base/Utils.Methods.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

bool SyncToDisk(QFile& File)
{
#ifdef Q_OS_WIN
    // _commit on Windows and fsync elsewhere both return 0 on success.
    return ::_commit(File.handle()) == 0;
#else
    return ::fsync(File.handle()) == 0;
#endif
}

namespace {

// The rights as the file system keeps them, without Qt's view of the current user.
QFileDevice::Permissions OwnerGroupOther(QFileDevice::Permissions Rights)
{
    return Rights & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

TAtomicFile::TAtomicFile(const QString& FilePath, TDurability Durability)
    : FFilePath(FilePath)
    , FDurability(Durability)
{
}

TAtomicFile::~TAtomicFile()
{
    // Does nothing after a successful Commit, which already cleared FOpen.
    Cancel();
}

QString TAtomicFile::FailText() const
{
    return QStringLiteral("Cannot write file \"%1\". %2").arg(FFilePath, FFile.errorString());
}

bool TAtomicFile::Open(QString& ErrorMsg, bool OwnerOnly)
{
    // Given at creation, so the new file is never more open than it will be, not even for a moment.
    constexpr QFileDevice::Permissions kUsual = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther;
    const bool exists = QFileInfo::exists(FFilePath);
    const QFileDevice::Permissions rights = OwnerOnly ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            : exists  ? OwnerGroupOther(QFile::permissions(FFilePath))
                                                      : kUsual;
    // Rights are forced only when they were chosen on purpose; an ordinary new file keeps what the
    // umask leaves of kUsual.
    return OpenWith(rights, OwnerOnly || exists, ErrorMsg);
}

bool TAtomicFile::Open(QString& ErrorMsg, QFileDevice::Permissions Rights)
{
    return OpenWith(OwnerGroupOther(Rights), true, ErrorMsg);
}

bool TAtomicFile::OpenWith(QFileDevice::Permissions Rights, bool KeepRights, QString& ErrorMsg)
{
    // A second Open first drops the temporary file of the first one.
    Cancel();
    // A name of its own beside the target, so the rename stays on one file system.
    const QFileInfo target(FFilePath);
    for (int attempt = 0; attempt < 10 && !FFile.isOpen(); ++attempt) {
        // For /dir/a.ini this gives /dir/.a.ini.XXXXXXXX.tmp, with eight characters of a fresh
        // GUID; up to ten names are tried.
        FFile.setFileName(target.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + target.fileName() +
                          QLatin1Char('.') + CreateGuidStr().mid(1, 8) + QStringLiteral(".tmp"));
        // New only: never into a file someone else prepared. Unbuffered: a write that does not fit
        // on the disk fails at once, where it can be seen.
        if (FFile.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, Rights))
            break;
        // A name that is already taken gets another try under a new name; any other failure ends
        // at once.
        if (QFileInfo::exists(FFile.fileName()))
            continue;
        ErrorMsg = QStringLiteral("Cannot create file \"%1\". %2").arg(FFilePath, FFile.errorString());
        return false;
    }
    // Reached when all ten names were taken.
    if (!FFile.isOpen()) {
        ErrorMsg = QStringLiteral("Cannot create file \"%1\". %2").arg(FFilePath, FFile.errorString());
        return false;
    }
    // Set before the rights step, so that its Cancel removes the new file.
    FOpen = true;
    FWriteError.clear();
    // The umask may have taken away rights the file is to have (never added any); an ordinary new
    // file keeps what the umask leaves.
    if (KeepRights && OwnerGroupOther(FFile.permissions()) != Rights && !FFile.setPermissions(Rights)) {
        ErrorMsg = QStringLiteral("Cannot set the rights of \"%1\". %2").arg(FFilePath, FFile.errorString());
        Cancel();
        return false;
    }
    return true;
}

bool TAtomicFile::Write(const char* Data, qsizetype Size)
{
    if (!FOpen || !FWriteError.isEmpty())
        return false;
    qsizetype written = 0;
    while (written < Size) {
        // An unbuffered write may take only part of the data, so the loop goes on; a count of 0
        // counts as failure, or the loop would never end.
        const qint64 count = FFile.write(Data + written, Size - written);
        if (count <= 0) {
            // From here on, Write and Seek refuse, and Commit reports this text.
            FWriteError = FailText();
            return false;
        }
        written += count;
    }
    return true;
}

bool TAtomicFile::Commit(QString& ErrorMsg)
{
    if (!FOpen) {
        ErrorMsg = QStringLiteral("Cannot write file \"%1\". It is not open.").arg(FFilePath);
        return false;
    }
    if (!FWriteError.isEmpty()) {
        ErrorMsg = FWriteError;
        Cancel();
        return false;
    }
    // Fast skips only the sync; the flush is always checked.
    if (!FFile.flush() || (FDurability == TDurability::Durable && !SyncToDisk(FFile))) {
        ErrorMsg = FailText();
        Cancel();
        return false;
    }
    FFile.close();
    // Closing can fail as well, and the failure shows only in error().
    if (FFile.error() != QFileDevice::NoError) {
        ErrorMsg = FailText();
        Cancel();
        return false;
    }
    // On failure the temporary is removed and the target stays as it was.
    if (!ReplaceFile(FFile.fileName(), FFilePath, ErrorMsg)) {
        Cancel();
        return false;
    }
    // Cleared, so the destructor's Cancel leaves the renamed file alone.
    FOpen = false;
    return true;
}

bool TAtomicFile::Seek(qint64 Position)
{
    if (!FOpen || !FWriteError.isEmpty())
        return false;
    if (FFile.seek(Position))
        return true;
    // A failed seek blocks all later writes, like a failed write.
    FWriteError = FailText();
    return false;
}

void TAtomicFile::Cancel()
{
    if (!FOpen)
        return;
    FOpen = false;
    FFile.close();
    FFile.remove();
}

bool ReplaceFile(const QString& Finished, const QString& Target, QString& ErrorMsg)
{
    std::error_code error;
    // UTF-16 paths keep non-ASCII names intact; rename replaces an existing target.
    std::filesystem::rename(std::filesystem::path(Finished.toStdU16String()),
                            std::filesystem::path(Target.toStdU16String()), error);
    if (!error)
        return true;
    ErrorMsg = QStringLiteral("Cannot replace \"%1\". %2").arg(Target, QString::fromLocal8Bit(error.message().c_str()));
    return false;
}

bool CopyFileAtomically(const QString& Source, const QString& Target, QString& ErrorMsg,
                        TAtomicFile::TDurability Durability)
{
    QFile source(Source);
    if (!source.open(QIODevice::ReadOnly)) {
        ErrorMsg = QStringLiteral("Cannot copy \"%1\" to \"%2\". %3").arg(Source, Target, source.errorString());
        return false;
    }
    TAtomicFile target(Target, Durability);
    // The source's rights are passed as exact rights, so the copy gets them.
    if (!target.Open(ErrorMsg, source.permissions()))
        return false;
    QByteArray chunk;
    while (!source.atEnd()) {
        // Chunks of 1 MiB (1 << 20 = 1,048,576 bytes) keep large files out of memory.
        chunk = source.read(qint64(1) << 20);
        if (source.error() != QFileDevice::NoError) {
            ErrorMsg = QStringLiteral("Cannot copy \"%1\" to \"%2\". %3").arg(Source, Target, source.errorString());
            // Returning here lets target's destructor remove the partial temporary.
            return false;
        }
        // Commit then reports the kept write error and cancels.
        if (!target.Write(chunk))
            break;
    }
    return target.Commit(ErrorMsg);
}

bool WriteFileAtomically(const QString& FilePath, const QByteArray& Content, QString& ErrorMsg, bool OwnerOnly,
                         TAtomicFile::TDurability Durability)
{
    TAtomicFile file(FilePath, Durability);
    if (!file.Open(ErrorMsg, OwnerOnly))
        return false;
    // The result is left unchecked because Commit reports any write failure.
    file.Write(Content);
    return file.Commit(ErrorMsg);
}

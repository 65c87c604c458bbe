/*
 * TAtomicFile writes to a hidden temporary file beside the target. Commit then flushes it, syncs
 * it when Durable, closes it and renames it over the target. FOpen tells whether that temporary
 * file exists. Cancel deletes it, and the destructor calls Cancel. The calls go Open, then Write
 * any number of times, then Commit. A failed write sticks in FWriteError, so later writes return
 * false and Commit reports it.
 */
#include "maintenance/Utils.AtomicFile.h"

#include "maintenance/Utils.Methods.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool SyncToDisk(QFile& File)
{
#ifdef Q_OS_WIN
    // Pushes the system's buffers for the handle to the device; flush alone only empties the
    // process's own buffers.
    return ::_commit(File.handle()) == 0;
#else
    return ::fsync(File.handle()) == 0;
#endif
}

} // namespace

TAtomicFile::TAtomicFile(const QString& FilePath, TDurability Durability)
    : FFilePath(FilePath)
    , FDurability(Durability)
{
}

TAtomicFile::~TAtomicFile()
{
    Cancel();
}

QString TAtomicFile::FailText() const
{
    return QStringLiteral("Cannot write file \"%1\". %2").arg(FFilePath, FFile.errorString());
}

bool TAtomicFile::Open(QString& ErrorMsg, bool OwnerOnly)
{
    Cancel();
    // A name of its own beside the target, so the rename stays on one file system.
    const QFileInfo target(FFilePath);
    // Up to ten names. For target /a/b.txt a name looks like /a/.b.txt.XXXXXXXX.tmp, taking eight
    // GUID characters after its first one.
    for (int attempt = 0; attempt < 10 && !FFile.isOpen(); ++attempt) {
        FFile.setFileName(target.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + target.fileName() +
                          QLatin1Char('.') + CreateGuidStr().mid(1, 8) + QStringLiteral(".tmp"));
        // New only: never into a file someone else prepared. Unbuffered: a write that does not fit
        // on the disk fails at once, where it can be seen.
        if (FFile.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        // A name clash tries a fresh name; any other failure (rights, missing folder) ends at
        // once.
        if (QFileInfo::exists(FFile.fileName()))
            continue;
        ErrorMsg = QStringLiteral("Cannot create file \"%1\". %2").arg(FFilePath, FFile.errorString());
        return false;
    }
    // All ten names were taken.
    if (!FFile.isOpen()) {
        ErrorMsg = QStringLiteral("Cannot create file \"%1\". %2").arg(FFilePath, FFile.errorString());
        return false;
    }
    FOpen = true;
    FWriteError.clear();
    // OwnerOnly gives owner read and write. Otherwise an existing target's rights are copied so
    // the replacement keeps them, and a new target gets the system defaults.
    const QFileDevice::Permissions rights = OwnerOnly         ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            : target.exists() ? QFile::permissions(FFilePath)
                                                              : QFileDevice::Permissions();
    if (rights != QFileDevice::Permissions() && !FFile.setPermissions(rights)) {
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
    // A write may take fewer bytes than asked, so it repeats. A Size of 0 returns true with
    // nothing written.
    while (written < Size) {
        const qint64 count = FFile.write(Data + written, Size - written);
        if (count <= 0) {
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
    // Fast skips the sync; a flush failure or a sync failure both cancel.
    if (!FFile.flush() || (FDurability == TDurability::Durable && !SyncToDisk(FFile))) {
        ErrorMsg = FailText();
        Cancel();
        return false;
    }
    FFile.close();
    // Closing can still fail on the last bytes, so the error is checked after it.
    if (FFile.error() != QFileDevice::NoError) {
        ErrorMsg = FailText();
        Cancel();
        return false;
    }
    // Replaces the old file in one step where the system allows it.
    std::error_code error;
    // UTF-16 paths keep non-ASCII names intact; rename replaces an existing target.
    std::filesystem::rename(std::filesystem::path(FFile.fileName().toStdU16String()),
                            std::filesystem::path(FFilePath.toStdU16String()), error);
    if (error) {
        ErrorMsg =
            QStringLiteral("Cannot replace \"%1\". %2").arg(FFilePath, QString::fromLocal8Bit(error.message().c_str()));
        Cancel();
        return false;
    }
    // The temporary name is gone now, so the destructor's Cancel does nothing.
    FOpen = false;
    return true;
}

void TAtomicFile::Cancel()
{
    if (!FOpen)
        return;
    FOpen = false;
    FFile.close();
    // Deletes the partial file; a second call returns at once.
    FFile.remove();
}

bool WriteFileAtomically(const QString& FilePath, const QByteArray& Content, QString& ErrorMsg, bool OwnerOnly,
                         TAtomicFile::TDurability Durability)
{
    TAtomicFile file(FilePath, Durability);
    if (!file.Open(ErrorMsg, OwnerOnly))
        return false;
    // The result is not checked here because Commit reports a kept write error.
    file.Write(Content);
    return file.Commit(ErrorMsg);
}

#include "maintenance/Utils.AtomicFile.h"


TAtomicFile::TAtomicFile(const QString& FilePath)
    : FFilePath(FilePath)
    , FFile(FilePath)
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
    // Unbuffered: a write that does not fit on the disk fails at once, where it can be seen.
    if (!FFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ErrorMsg = QStringLiteral("Cannot create file \"%1\". %2").arg(FFilePath, FFile.errorString());
        return false;
    }
    if (OwnerOnly && !FFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        ErrorMsg = QStringLiteral("Cannot restrict access to \"%1\". %2").arg(FFilePath, FFile.errorString());
        FFile.cancelWriting();
        FFile.commit();
        return false;
    }
    FOpen = true;
    FWriteError.clear();
    return true;
}

bool TAtomicFile::Write(const char* Data, qsizetype Size)
{
    if (!FOpen || !FWriteError.isEmpty())
        return false;
    qsizetype written = 0;
    while (written < Size) {
        const qint64 count = FFile.write(Data + written, Size - written);
        if (count <= 0) {
            FWriteError = FailText();
            FFile.cancelWriting();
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
    FOpen = false;
    if (!FWriteError.isEmpty()) {
        ErrorMsg = FWriteError;
        FFile.commit(); // only ends the cancelled write; the old file stays
        return false;
    }
    if (!FFile.flush()) {
        ErrorMsg = FailText();
        FFile.cancelWriting();
        FFile.commit();
        return false;
    }
    if (!FFile.commit()) {
        ErrorMsg = FailText();
        return false;
    }
    return true;
}

void TAtomicFile::Cancel()
{
    if (!FOpen)
        return;
    FOpen = false;
    FFile.cancelWriting();
    FFile.commit();
}

bool WriteFileAtomically(const QString& FilePath, const QByteArray& Content, QString& ErrorMsg, bool OwnerOnly)
{
    TAtomicFile file(FilePath);
    if (!file.Open(ErrorMsg, OwnerOnly))
        return false;
    file.Write(Content);
    return file.Commit(ErrorMsg);
}

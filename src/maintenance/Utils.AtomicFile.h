#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

// Replaces a file as a whole or not at all: the content goes to a temporary file beside the
// target, which is renamed over it only after every byte was written, flushed and synced. A failed
// write (a full disk included) keeps the old file and reaches the caller as an error.
//
// QSaveFile alone is not enough: with Qt 6.4 its commit() reports success although the final
// flush of its buffer failed, and so renames a truncated file over the old one.
class TAtomicFile {
public:
    explicit TAtomicFile(const QString& FilePath);
    // Discards whatever was written unless Commit succeeded.
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // OwnerOnly: the new file is readable and writable by its owner alone.
    bool Open(QString& ErrorMsg, bool OwnerOnly = false);
    // False once any write failed; the reason is kept for Commit.
    bool Write(const char* Data, qsizetype Size);
    bool Write(const QByteArray& Bytes) { return Write(Bytes.constData(), Bytes.size()); }
    // Puts the new file in place; false with the reason when anything on the way failed.
    bool Commit(QString& ErrorMsg);
    void Cancel();

    const QString& FilePath() const { return FFilePath; }
    // Why the last write failed; empty while every write succeeded.
    const QString& WriteError() const { return FWriteError; }

private:
    QString FailText() const;

    QString FFilePath;
    QSaveFile FFile;
    QString FWriteError;
    bool FOpen = false;
};

// Writes the whole file at once through TAtomicFile.
bool WriteFileAtomically(const QString& FilePath, const QByteArray& Content, QString& ErrorMsg, bool OwnerOnly = false);

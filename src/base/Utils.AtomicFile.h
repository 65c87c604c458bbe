#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Replaces a file as a whole or not at all: the content goes to a new file beside the target,
// which is renamed over it only after every byte was written and flushed. A failed write (a full
// disk included) keeps the old file and reaches the caller as an error.
//
// Not QSaveFile: with Qt 6.4 its commit() reports success although the final flush of its buffer
// failed, and so renames a truncated file over the old one; and it always syncs to the disk, which
// on a disk busy with a download can stall for a tenth of a second.
class TAtomicFile {
public:
    // Durable: synced to the disk before it replaces the old file, for what the user keeps (settings,
    // lists, programs). Files that are made again when lost (transcripts, temporary files, previews)
    // skip the sync, which can stall while downloads fill the disk.
    enum class TDurability { Durable, Fast };

    explicit TAtomicFile(const QString& FilePath, TDurability Durability = TDurability::Durable);
    // Discards whatever was written unless Commit succeeded.
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // OwnerOnly: the new file is readable and writable by its owner alone, from its creation on;
    // otherwise it takes the rights of the file it replaces, or the usual ones of a new file.
    bool Open(QString& ErrorMsg, bool OwnerOnly = false);
    // The new file gets exactly Rights (a copy keeps those of its source).
    bool Open(QString& ErrorMsg, QFileDevice::Permissions Rights);
    // False once any write failed; the reason is kept for Commit.
    bool Write(const char* Data, qsizetype Size);
    bool Write(const QByteArray& Bytes) { return Write(Bytes.constData(), Bytes.size()); }
    // Where the next write goes, for writers that come back to fill in a header; false with the
    // reason kept for Commit when the position cannot be taken.
    bool Seek(qint64 Position);
    qint64 Position() const { return FFile.pos(); }
    qint64 Size() const { return FFile.size(); }
    // Puts the new file in place; false with the reason when anything on the way failed.
    bool Commit(QString& ErrorMsg);
    void Cancel();

    const QString& FilePath() const { return FFilePath; }
    // Why the last write failed; empty while every write succeeded.
    const QString& WriteError() const { return FWriteError; }

private:
    bool OpenWith(QFileDevice::Permissions Rights, bool KeepRights, QString& ErrorMsg);
    QString FailText() const;

    QString FFilePath;
    TDurability FDurability;
    QFile FFile;
    QString FWriteError;
    bool FOpen = false;
};

// Syncs what was written to the open File to the disk; false when the system could not.
bool SyncToDisk(QFile& File);

// Puts the complete file Finished in the place of Target in one step, where the system allows it:
// whoever opens Target finds the old file or the new one, never neither. Finished must lie on
// Target's file system (beside it) and be synced already when it is to survive a crash.
bool ReplaceFile(const QString& Finished, const QString& Target, QString& ErrorMsg);

// Copies Source over Target through TAtomicFile; the copy keeps Source's rights.
bool CopyFileAtomically(const QString& Source, const QString& Target, QString& ErrorMsg,
                        TAtomicFile::TDurability Durability = TAtomicFile::TDurability::Durable);

// Writes the whole file at once through TAtomicFile.
bool WriteFileAtomically(const QString& FilePath, const QByteArray& Content, QString& ErrorMsg, bool OwnerOnly = false,
                         TAtomicFile::TDurability Durability = TAtomicFile::TDurability::Durable);

#pragma once

#include "base/Utils.AtomicFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

struct zip;
class TZipSink;

// Writes a zip archive, every entry compressed with Deflate. The archive replaces FilePath as a
// whole or not at all (through TAtomicFile), so a failed write leaves a file that was there as it
// was. Entry names are refused where the guarded reader would refuse them (TZipReader): this
// writer makes no archive that points outside its folder.
class TZipWriter {
public:
    explicit TZipWriter(const QString& FilePath,
                        TAtomicFile::TDurability Durability = TAtomicFile::TDurability::Durable);
    // Discards the archive unless Close succeeded.
    ~TZipWriter();
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // False with the reason when the archive cannot be started.
    bool Open(QString& ErrorMsg);
    // Adds an entry with Bytes (shared, not copied); Modified is the entry's time, now when invalid.
    bool AddBytes(const QString& Name, const QByteArray& Bytes, QString& ErrorMsg,
                  const QDateTime& Modified = QDateTime());
    // Adds an entry whose bytes Make makes while Close writes it and drops right after, so that the
    // texts of a long list never lie in memory all at once.
    bool AddLazy(const QString& Name, std::function<QByteArray()> Make, QString& ErrorMsg);
    // Writes the archive and puts it in place; an archive without entries is the 22 bytes of an
    // empty one.
    bool Close(QString& ErrorMsg);

    const QString& FilePath() const { return FFilePath; }

private:
    bool Add(const QString& Name, struct zip_source* Source, QString& ErrorMsg, const QDateTime& Modified);
    void Discard();

    QString FFilePath;
    TAtomicFile::TDurability FDurability;
    std::unique_ptr<TZipSink> FSink;
    zip* FArchive = nullptr;
    std::deque<QByteArray> FKept;
    int FEntries = 0;
};

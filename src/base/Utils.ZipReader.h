#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct zip;

// libzip's words for the last error on Archive, and for the error Code.
QString ZipErrorText(zip* Archive);
QString ZipErrorText(int Code);

// What an archive from outside may hold; beyond this it is refused as hostile (a zip bomb, or a
// directory that would cost more memory than its bytes).
struct TZipLimits {
    qint64 MaxEntries = 600000;
    qint64 MaxEntryBytes = qint64(16) << 20;
    qint64 MaxTotalBytes = qint64(512) << 20;
    // A file up to this size is read whole into memory first, which is faster than a seek and a
    // read for each entry; a larger one, or one whose bytes find no room, is read in pieces.
    qint64 ReadWholeBytes = qint64(128) << 20;
};

// Reads a zip archive from outside. Open checks every entry before anything is read: names that
// stay inside the archive's folder, no links, counts and stated sizes within the limits. Reading
// counts the bytes that really come out, since the stated sizes may lie. Memory is taken by the
// sizes that are there, never by the limits; where it runs out, the reading fails with
// OutOfMemoryText and OutOfMemory() tells so, since the file itself may well be sound.
class TZipReader {
public:
    // Why the archive was refused; the caller words it for the kind of file it expected.
    enum class TRefusal { None, TooManyEntries, OutsideFolder, Link, TooLarge };

    struct TEntry {
        QString Name; // as the archive states it
        QString Path; // inside the folder: "/" separated, without "." parts
        bool Folder = false;
        qint64 Size = 0;    // as stated, 0 when not stated
        int Method = 0;     // how it is compressed: kStored or kDeflate
        QDateTime Modified; // invalid when not stated
    };
    static constexpr int kStored = 0;
    static constexpr int kDeflate = 8;

    explicit TZipReader(const TZipLimits& Limits = TZipLimits());
    ~TZipReader();
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    // False with ErrorMsg when the file cannot be read or is refused (Refusal says why), and with
    // an empty one when Aborted, asked now and then, said so.
    bool Open(const QString& FilePath, QString& ErrorMsg, const std::function<bool()>& Aborted = {});
    const std::vector<TEntry>& Entries() const { return FEntries; }
    // The bytes of entry Index of Entries(); false with ErrorMsg past the limits or on a damaged entry.
    bool Read(size_t Index, QByteArray& Content, QString& ErrorMsg);
    // The same piece by piece into Take, for entries too large to hold in memory; Take returns
    // false to stop the reading with a message of its own.
    bool Read(size_t Index, const std::function<bool(const char* Data, qsizetype Size)>& Take, QString& ErrorMsg);

    TRefusal Refusal() const { return FRefusal; }
    // The last Open or Read failed for want of memory.
    bool OutOfMemory() const { return FOutOfMemory; }
    // "Not enough memory to read "<FilePath>"."
    static QString OutOfMemoryText(const QString& FilePath);
    // The entry that was refused, or the count of entries for TooManyEntries.
    const QString& Refused() const { return FRefused; }

    // The entry's path inside the archive's folder; false when it would lie outside it (a ".."
    // part, an absolute name or a drive). Backslashes count as separators, as Windows reads them.
    static bool SafeEntryPath(const QString& Name, QString& Relative);

private:
    bool Refuse(TRefusal Refusal, const QString& Refused, QString& ErrorMsg);
    bool OpenArchive(QString& ErrorMsg, const std::function<bool()>& Aborted);
    bool ReadEntry(size_t Index, const std::function<bool(const char* Data, qsizetype Size)>& Take, QString& ErrorMsg);
    bool RanOutOfMemory(QString& ErrorMsg);
    // The whole file in FBytes, when it is small enough and there is room for it.
    void ReadWhole();

    TZipLimits FLimits;
    QString FFilePath;
    // The file's bytes when it was read whole; they outlive the archive that reads them.
    QByteArray FBytes;
    std::unique_ptr<zip, void (*)(zip*)> FArchive;
    std::vector<TEntry> FEntries;
    qint64 FTotal = 0;
    TRefusal FRefusal = TRefusal::None;
    QString FRefused;
    bool FOutOfMemory = false;
};

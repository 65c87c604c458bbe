/*
 * Builds a zip archive through libzip. Open creates an archive on a TZipSink, and AddBytes and
 * AddLazy add entries whose sources hold either shared bytes or a maker. Close has libzip compress
 * and write them all; the sink gathers those writes and hands them to TAtomicFile, which puts the
 * file in place. The calls go Open, any number of adds, then Close. Discard, which the destructor
 * also calls, drops an unfinished archive without writing it. FKept keeps every added byte array
 * alive until the archive is written, and FEntries lets Close write an archive with no entries
 * itself.
 */
#include "base/Utils.ZipWriter.h"

#include "base/Utils.ZipReader.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// The bytes of an archive without entries: its end record alone.
const QByteArray kEmptyArchive = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

// An entry whose bytes are made when the archive is written and dropped right after.
class TLazyEntry {
public:
    explicit TLazyEntry(std::function<QByteArray()> Make)
        : FMake(std::move(Make))
    {
        // FError carries the reason of the last failed command back to libzip through
        // ZIP_SOURCE_ERROR.
        zip_error_init(&FError);
    }
    ~TLazyEntry() { zip_error_fini(&FError); }
    TLazyEntry(const TLazyEntry&) = delete;
    TLazyEntry& operator=(const TLazyEntry&) = delete;

    static zip_int64_t Callback(void* State, void* Data, zip_uint64_t Length, zip_source_cmd_t Command)
    {
        auto* entry = static_cast<TLazyEntry*>(State);
        switch (Command) {
        case ZIP_SOURCE_OPEN:
            // Each open calls Make anew, and its bytes live only while the source is open.
            entry->FData = entry->FMake();
            entry->FPosition = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            // FPosition never passes FData.size(), so the remainder is never negative; at the end
            // count is 0, which tells libzip the bytes are done.
            const auto count =
                std::min<zip_uint64_t>(Length, static_cast<zip_uint64_t>(entry->FData.size() - entry->FPosition));
            std::memcpy(Data, entry->FData.constData() + entry->FPosition, count);
            entry->FPosition += static_cast<qsizetype>(count);
            return static_cast<zip_int64_t>(count);
        }
        // Dropping the bytes on close keeps them no longer than the one open that needed them.
        case ZIP_SOURCE_CLOSE: entry->FData = QByteArray(); return 0;
        case ZIP_SOURCE_STAT: {
            // The stat states only a time, the moment of the stat itself, and no size.
            auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, Data, Length, &entry->FError);
            if (!stat)
                return -1;
            zip_stat_init(stat);
            stat->mtime = std::time(nullptr);
            stat->valid |= ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&entry->FError, Data, Length);
        // The entry ends here: the source created in AddLazy owns it and frees it with itself.
        case ZIP_SOURCE_FREE: delete entry; return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        // Any command not listed in SUPPORTS is refused as not supported.
        default: zip_error_set(&entry->FError, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

private:
    std::function<QByteArray()> FMake;
    QByteArray FData;
    qsizetype FPosition = 0;
    zip_error_t FError;
};

} // namespace

// The archive's own file as libzip sees it: a new archive written through TAtomicFile, its small
// writes gathered so that the disk sees few large ones.
class TZipSink {
public:
    TZipSink(const QString& FilePath, TAtomicFile::TDurability Durability)
        : FFile(FilePath, Durability)
    {
        zip_error_init(&FError);
    }
    ~TZipSink() { zip_error_fini(&FError); }
    TZipSink(const TZipSink&) = delete;
    TZipSink& operator=(const TZipSink&) = delete;

    // Why writing failed, in the file's words; empty when libzip's own tell more.
    const QString& ErrorMsg() const { return FErrorMsg; }

    static zip_int64_t Callback(void* State, void* Data, zip_uint64_t Length, zip_source_cmd_t Command)
    {
        // State is the TZipSink that Open passed to zip_source_function_create.
        return static_cast<TZipSink*>(State)->Handle(Data, Length, Command);
    }

private:
    static constexpr qsizetype kGather = qsizetype(1) << 20;

    zip_int64_t Handle(void* Data, zip_uint64_t Length, zip_source_cmd_t Command)
    {
        switch (Command) {
        // There is no old archive to read: the new one replaces whatever lies there. libzip takes
        // a read error "no such file" for a new archive.
        case ZIP_SOURCE_STAT: return Fail(ZIP_ER_READ, ENOENT);
        case ZIP_SOURCE_OPEN:
        case ZIP_SOURCE_READ:
        case ZIP_SOURCE_SEEK:
        // Nothing is ever read back through the sink, since the archive is only written.
        case ZIP_SOURCE_TELL: return Fail(ZIP_ER_OPNOTSUPP);
        case ZIP_SOURCE_CLOSE: return 0;
        // Bytes still pending from an earlier attempt are dropped. When the open fails,
        // TAtomicFile's message stays in FErrorMsg.
        case ZIP_SOURCE_BEGIN_WRITE: FPending.clear(); return FFile.Open(FErrorMsg) ? 0 : Fail(ZIP_ER_TMPOPEN);
        case ZIP_SOURCE_WRITE:
            // Writes gather in FPending and reach the file once 1 MiB or more has built up, or at
            // a seek or commit. Length is returned as written even when the bytes were only
            // gathered.
            FPending.append(static_cast<const char*>(Data), static_cast<qsizetype>(Length));
            if (FPending.size() >= kGather && !Flush())
                return Fail(ZIP_ER_WRITE);
            return static_cast<zip_int64_t>(Length);
        // Pending bytes count as written, so the position libzip sees is the file's position plus
        // FPending's size.
        case ZIP_SOURCE_TELL_WRITE: return FFile.Position() + FPending.size();
        case ZIP_SOURCE_SEEK_WRITE: {
            auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, Data, Length, &FError);
            // Pending bytes are flushed before the move so they land where libzip wrote them, and
            // SEEK_CUR then counts from the file's real position. A target below 0 is refused.
            if (!args || !Flush())
                return Fail(ZIP_ER_SEEK);
            const qint64 base = args->whence == SEEK_SET   ? 0
                                : args->whence == SEEK_CUR ? FFile.Position()
                                                           : FFile.Size();
            return base + args->offset >= 0 && FFile.Seek(base + args->offset) ? 0 : Fail(ZIP_ER_SEEK);
        }
        case ZIP_SOURCE_COMMIT_WRITE:
            if (!Flush())
                return Fail(ZIP_ER_WRITE);
            // The last gathered bytes are flushed before TAtomicFile puts the file in place; a
            // failed commit is reported to libzip as a rename error.
            return FFile.Commit(FErrorMsg) ? 0 : Fail(ZIP_ER_RENAME);
        // Cancelling leaves whatever file lay at FilePath as it was.
        case ZIP_SOURCE_ROLLBACK_WRITE: FFile.Cancel(); return 0;
        case ZIP_SOURCE_REMOVE: return 0;
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&FError, Data, Length);
        // The sink is not freed here: TZipWriter owns it through FSink, not the source.
        case ZIP_SOURCE_FREE: return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                                  ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                                                  ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE,
                                                  ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, ZIP_SOURCE_SUPPORTS, -1);
        default: return Fail(ZIP_ER_OPNOTSUPP);
        }
    }

    bool Flush()
    {
        // FPending is cleared even when the write fails. Only the first message is kept, so a
        // later failure does not hide the first.
        const bool written = FPending.isEmpty() || FFile.Write(FPending);
        FPending.clear();
        if (!written && FErrorMsg.isEmpty())
            FErrorMsg = FFile.WriteError();
        return written;
    }

    zip_int64_t Fail(int Code, int SystemCode = 0)
    {
        // Every failing command returns -1 with its reason set for ZIP_SOURCE_ERROR.
        zip_error_set(&FError, Code, SystemCode);
        return -1;
    }

    TAtomicFile FFile;
    QByteArray FPending;
    QString FErrorMsg;
    zip_error_t FError;
};

TZipWriter::TZipWriter(const QString& FilePath, TAtomicFile::TDurability Durability)
    : FFilePath(FilePath)
    , FDurability(Durability)
{
}

TZipWriter::~TZipWriter()
{
    // After a successful Close FArchive is null, so only the sink and the kept bytes are dropped.
    Discard();
}

void TZipWriter::Discard()
{
    // zip_discard frees the archive without writing it. It must come before the sink and the kept
    // bytes are released, because its sources call into FSink and point into FKept.
    if (FArchive)
        zip_discard(FArchive);
    FArchive = nullptr;
    FSink.reset();
    FKept.clear();
}

bool TZipWriter::Open(QString& ErrorMsg)
{
    // A second Open first drops any archive the first one left unfinished.
    Discard();
    FEntries = 0;
    FSink = std::make_unique<TZipSink>(FFilePath, FDurability);
    zip_error_t error;
    zip_error_init(&error);
    // The function source belongs to no archive yet. ZIP_CREATE with ZIP_TRUNCATE starts an empty
    // archive, which the sink's STAT answer allows since there is no old one to read.
    zip_source_t* source = zip_source_function_create(&TZipSink::Callback, FSink.get(), &error);
    if (source)
        FArchive = zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!FArchive) {
        ErrorMsg = QStringLiteral("Cannot create file \"%1\". %2")
                       .arg(FFilePath, QString::fromLocal8Bit(zip_error_strerror(&error)));
        // A source that no archive took is still ours, so it is freed here.
        if (source)
            zip_source_free(source);
    }
    zip_error_fini(&error);
    return FArchive != nullptr;
}

bool TZipWriter::Add(const QString& Name, zip_source_t* Source, QString& ErrorMsg, const QDateTime& Modified)
{
    QString relative;
    // Name must already be in the form SafeEntryPath returns, so "a//b", "a/./b" and "a\\b" are
    // refused though they stay inside. Add owns Source on every path, so each refusal frees it.
    if (!TZipReader::SafeEntryPath(Name, relative) || relative != Name) {
        if (Source)
            zip_source_free(Source);
        ErrorMsg = QStringLiteral("Cannot add \"%1\". The name points outside the archive's folder.").arg(Name);
        return false;
    }
    // A null Source means creating it failed, and the archive's last error says why.
    if (!Source) {
        ErrorMsg = QStringLiteral("Cannot add \"%1\". %2").arg(Name, ZipErrorText(FArchive));
        return false;
    }
    const zip_int64_t index = zip_file_add(FArchive, Name.toUtf8().constData(), Source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // libzip leaves the source to its caller when zip_file_add fails.
        zip_source_free(Source);
        ErrorMsg = QStringLiteral("Cannot add \"%1\". %2").arg(Name, ZipErrorText(FArchive));
        return false;
    }
    // The entry is counted as soon as libzip holds it, even if a step below fails, so Close writes
    // it.
    ++FEntries;
    // Compression level 0 asks libzip for its default level.
    if (zip_set_file_compression(FArchive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0) {
        ErrorMsg = QStringLiteral("Cannot compress \"%1\". %2").arg(Name, ZipErrorText(FArchive));
        return false;
    }
    // Without a valid time the entry keeps whatever its source states; for a lazy entry that is
    // the moment of its stat.
    if (Modified.isValid())
        zip_file_set_mtime(FArchive, static_cast<zip_uint64_t>(index), Modified.toSecsSinceEpoch(), 0);
    return true;
}

bool TZipWriter::AddBytes(const QString& Name, const QByteArray& Bytes, QString& ErrorMsg, const QDateTime& Modified)
{
    if (!FArchive) {
        ErrorMsg = QStringLiteral("Cannot add \"%1\". The archive is not open.").arg(Name);
        return false;
    }
    // Kept until the archive is written; shared, so nothing is copied.
    const QByteArray& kept = FKept.emplace_back(Bytes);
    // A deque keeps references to its elements valid as more are added, so every buffer source
    // keeps pointing at its bytes; freep 0 leaves freeing them to FKept.
    return Add(Name, zip_source_buffer(FArchive, kept.constData(), static_cast<zip_uint64_t>(kept.size()), 0), ErrorMsg,
               Modified);
}

bool TZipWriter::AddLazy(const QString& Name, std::function<QByteArray()> Make, QString& ErrorMsg)
{
    if (!FArchive) {
        ErrorMsg = QStringLiteral("Cannot add \"%1\". The archive is not open.").arg(Name);
        return false;
    }
    auto entry = std::make_unique<TLazyEntry>(std::move(Make));
    // libzip will call TLazyEntry::Callback with the entry as its state.
    zip_source_t* source = zip_source_function(FArchive, &TLazyEntry::Callback, entry.get());
    // From here on the source owns the entry and frees it with itself.
    if (source)
        (void)entry.release();
    // When source is null, the unique_ptr still holds the entry and deletes it on return, and Add
    // reports the error.
    return Add(Name, source, ErrorMsg, QDateTime());
}

bool TZipWriter::Close(QString& ErrorMsg)
{
    if (!FArchive) {
        ErrorMsg = QStringLiteral("Cannot write file \"%1\". It is not open.").arg(FFilePath);
        return false;
    }
    // libzip writes nothing for an archive without entries.
    if (FEntries == 0) {
        // Discard drops the unused archive and sink first; the bytes of kEmptyArchive then go in
        // place with the same durability.
        Discard();
        return WriteFileAtomically(FFilePath, kEmptyArchive, ErrorMsg, false, FDurability);
    }
    // When zip_close fails the archive is still there, so its error text is read before Discard;
    // the sink's own message is preferred when it has one.
    if (zip_close(FArchive) != 0) {
        ErrorMsg = FSink->ErrorMsg().isEmpty()
                       ? QStringLiteral("Cannot write file \"%1\". %2").arg(FFilePath, ZipErrorText(FArchive))
                       : FSink->ErrorMsg();
        Discard();
        return false;
    }
    // zip_close freed the archive.
    FArchive = nullptr;
    // This Discard releases only the sink and the kept bytes.
    Discard();
    return true;
}

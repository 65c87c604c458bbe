/*
 * Opens a zip archive and checks every entry's name, kind and stated size against TZipLimits
 * before any content is read. It then reads entries whole or in pieces, counting the bytes that
 * really come out. Open resets all state, reads a file of common size into FBytes and opens it
 * from memory, or else opens it by path; Read indexes the entry list that Open builds. Failures go
 * through Refuse or RanOutOfMemory, which set what Refusal(), Refused() and OutOfMemory() report
 * and return false. FTotal adds up every Read since the last Open and is held against
 * MaxTotalBytes.
 */
#include "base/Utils.ZipReader.h"

#include <QFile>
#include <QStringList>

#include <zip.h>

// The two constants equal libzip's method numbers, so TEntry::Method can hold the library's value
// unchanged.
static_assert(TZipReader::kStored == ZIP_CM_STORE && TZipReader::kDeflate == ZIP_CM_DEFLATE);

#include <algorithm>
#include <limits>
#include <new>

QString ZipErrorText(int Code)
{
    zip_error_t error;
    // A zip_error_t built from the code alone yields libzip's text for it; the text is copied into
    // a QString before fini releases the error.
    zip_error_init_with_code(&error, Code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ZipErrorText(zip_t* Archive)
{
    return QString::fromLocal8Bit(zip_strerror(Archive));
}

namespace {

bool IsLinkEntry(zip_t* Archive, zip_uint64_t Index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // When the attributes cannot be read, the entry counts as no link. Example: mode 0120777 is
    // stored as 0120777 << 16; shifted back and masked with 0170000 it gives 0120000, a link,
    // while a plain file's 0100644 gives 0100000.
    if (zip_file_get_external_attributes(Archive, Index, 0, &system, &attributes) != 0)
        return false;
    // Unix modes stand in the upper half; 0120000 is a symbolic link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000;
}

void DiscardArchive(zip_t* Archive)
{
    // The deleter of FArchive: zip_discard closes the archive without writing anything back.
    if (Archive)
        zip_discard(Archive);
}

struct TZipFileClose {
    // Closes an entry's handle on every return from ReadEntry, early ones included.
    void operator()(zip_file_t* File) const { zip_fclose(File); }
};

} // namespace

TZipReader::TZipReader(const TZipLimits& Limits)
    : FLimits(Limits)
    , FArchive(nullptr, &DiscardArchive)
{
}

TZipReader::~TZipReader() = default;

bool TZipReader::SafeEntryPath(const QString& Name, QString& Relative)
{
    // Trace: "a\\./b//c" becomes "a/./b//c", the empty and "." parts drop, and Relative is
    // "a/b/c". "/x", "C:x" and "x/../y" are refused, the last even though it would stay inside. A
    // name made only of separators and "." parts leaves nothing and is refused too.
    QString name = Name;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name[1] == QLatin1Char(':')))
        return false;
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return false;
        parts.append(part);
    }
    if (parts.isEmpty())
        return false;
    Relative = parts.join(QLatin1Char('/'));
    return true;
}

bool TZipReader::Refuse(TRefusal Refusal, const QString& Refused, QString& ErrorMsg)
{
    // Sets what Refusal() and Refused() report and returns false, so a caller can end with return
    // Refuse(...); TRefusal::None leaves ErrorMsg as it was.
    FRefusal = Refusal;
    FRefused = Refused;
    switch (Refusal) {
    case TRefusal::None: break;
    case TRefusal::TooManyEntries:
        ErrorMsg = QStringLiteral("The archive \"%1\" holds too many entries (%2).").arg(FFilePath, Refused);
        break;
    case TRefusal::OutsideFolder:
        ErrorMsg = QStringLiteral("The entry \"%1\" of \"%2\" points outside its folder.").arg(Refused, FFilePath);
        break;
    case TRefusal::Link:
        ErrorMsg = QStringLiteral("The entry \"%1\" of \"%2\" is a link.").arg(Refused, FFilePath);
        break;
    case TRefusal::TooLarge:
        ErrorMsg = QStringLiteral("The archive \"%1\" is too large (entry \"%2\").").arg(FFilePath, Refused);
        break;
    }
    return false;
}

QString TZipReader::OutOfMemoryText(const QString& FilePath)
{
    return QStringLiteral("Not enough memory to read \"%1\".").arg(FilePath);
}

bool TZipReader::RanOutOfMemory(QString& ErrorMsg)
{
    // Returns false the same way; OutOfMemory() stays true until the next Open or Read resets it.
    FOutOfMemory = true;
    ErrorMsg = OutOfMemoryText(FFilePath);
    return false;
}

void TZipReader::ReadWhole()
{
    // FBytes is emptied first, so any failure below leaves it empty and OpenArchive opens the file
    // by path instead.
    FBytes = QByteArray();
    QFile file(FFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    const qint64 size = file.size();
    // An empty file, and one over ReadWholeBytes (200 MiB against the default 128 MiB, say), are
    // left to the path route.
    if (size <= 0 || size > FLimits.ReadWholeBytes)
        return;
    try {
        // Exactly the file's size: a buffer that grows rounds up to the next power of two.
        QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
        // A read may bring fewer bytes than asked, so the loop goes on until size bytes are in; an
        // error or an early end gives the whole buffer up.
        for (qint64 got = 0; got < size;) {
            const qint64 read = file.read(bytes.data() + got, size - got);
            if (read <= 0)
                return;
            got += read;
        }
        // Only a buffer filled completely replaces FBytes.
        FBytes = std::move(bytes);
    } catch (const std::bad_alloc&) {
        // Read in pieces instead: the archive may well fit where the whole file does not.
    }
}

bool TZipReader::Open(const QString& FilePath, QString& ErrorMsg, const std::function<bool()>& Aborted)
{
    FFilePath = FilePath;
    FOutOfMemory = false;
    // Anything OpenArchive allocates may throw bad_alloc. The handler frees it all, the archive
    // first since it reads out of FBytes, and assigns a new vector so the entries' capacity is
    // released too, which clear() would keep.
    try {
        return OpenArchive(ErrorMsg, Aborted);
    } catch (const std::bad_alloc&) {
        FArchive.reset();
        FBytes = QByteArray();
        FEntries = std::vector<TEntry>();
        return RanOutOfMemory(ErrorMsg);
    }
}

bool TZipReader::OpenArchive(QString& ErrorMsg, const std::function<bool()>& Aborted)
{
    const QString& FilePath = FFilePath;
    // The archive must be reset before ReadWhole runs, because an archive from an earlier Open
    // still reads from the old FBytes that ReadWhole replaces.
    FArchive.reset();
    FEntries.clear();
    FTotal = 0;
    FRefusal = TRefusal::None;
    FRefused.clear();
    int code = 0;
    // A file of common size is read whole first: the library then checks and reads its entries in
    // memory instead of with a seek and a read each.
    ReadWhole();
    if (!FBytes.isEmpty()) {
        zip_error_t error;
        zip_error_init(&error);
        // The buffer source takes no ownership of the bytes (freep 0), which is why FBytes must
        // outlive FArchive. ZIP_CHECKCONS has libzip check the archive's consistency as it opens
        // it.
        zip_source_t* source =
            zip_source_buffer_create(FBytes.constData(), static_cast<zip_uint64_t>(FBytes.size()), 0, &error);
        if (source)
            FArchive.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
        // When zip_open_from_source fails the source is still the caller's, so it is freed here;
        // on success the archive owns it.
        if (source && !FArchive)
            zip_source_free(source);
        code = zip_error_code_zip(&error);
        zip_error_fini(&error);
    } else {
        // encodeName gives the path in the file system's encoding.
        FArchive.reset(zip_open(QFile::encodeName(FilePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    }
    // A failure for want of memory is told apart from other failures, since the file itself may be
    // sound.
    if (!FArchive && code == ZIP_ER_MEMORY)
        return RanOutOfMemory(ErrorMsg);
    if (!FArchive) {
        ErrorMsg = QStringLiteral("Cannot open \"%1\". %2").arg(FilePath, ZipErrorText(code));
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(FArchive.get(), 0);
    // A negative count, which is libzip's error value, is refused the same way, with "-1" as
    // Refused().
    if (count < 0 || count > FLimits.MaxEntries)
        return Refuse(TRefusal::TooManyEntries, QString::number(count), ErrorMsg);
    // The count is bounded by MaxEntries at this point, so the reservation is bounded too.
    FEntries.reserve(static_cast<size_t>(count));
    qint64 stated = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        // Aborted is asked at entries 0, 1024, 2048 and so on. A stop returns false without
        // touching ErrorMsg and leaves FEntries partly filled.
        if (i % 1024 == 0 && Aborted && Aborted())
            return false;
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // ZIP_FL_ENC_GUESS lets libzip guess the name's encoding and hand it over as UTF-8; a
        // single entry without a name fails the whole Open.
        if (zip_stat_index(FArchive.get(), index, ZIP_FL_ENC_GUESS, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            ErrorMsg = QStringLiteral("Cannot read \"%1\". %2").arg(FilePath, ZipErrorText(FArchive.get()));
            return false;
        }
        TEntry entry;
        entry.Name = QString::fromUtf8(stat.name);
        if (!SafeEntryPath(entry.Name, entry.Path))
            return Refuse(TRefusal::OutsideFolder, entry.Name, ErrorMsg);
        if (IsLinkEntry(FArchive.get(), index))
            return Refuse(TRefusal::Link, entry.Name, ErrorMsg);
        if (stat.valid & ZIP_STAT_SIZE) {
            // Size is capped at the qint32 maximum and stated adds up the capped values, but the
            // test compares the uncapped stat.size. An entry stating 10 GiB gets Size 2147483647
            // and is refused anyway against the default 16 MiB. Entries that state no size pass
            // here and meet the limits only in ReadEntry.
            entry.Size = static_cast<qint64>(std::min<zip_uint64_t>(stat.size, std::numeric_limits<qint32>::max()));
            stated += entry.Size;
            if (stat.size > static_cast<zip_uint64_t>(FLimits.MaxEntryBytes) || stated > FLimits.MaxTotalBytes)
                return Refuse(TRefusal::TooLarge, entry.Name, ErrorMsg);
        }
        if (stat.valid & ZIP_STAT_COMP_METHOD)
            entry.Method = stat.comp_method;
        if (stat.valid & ZIP_STAT_MTIME)
            entry.Modified = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(stat.mtime));
        // A folder is known only by the trailing separator of its name.
        entry.Folder = entry.Name.endsWith(QLatin1Char('/')) || entry.Name.endsWith(QLatin1Char('\\'));
        FEntries.push_back(std::move(entry));
    }
    return true;
}

bool TZipReader::Read(size_t Index, QByteArray& Content, QString& ErrorMsg)
{
    // Content is emptied even when the read then fails.
    Content.clear();
    // The size an entry states may lie: memory beyond a modest start is taken as the bytes come.
    constexpr qint64 kReserveBytes = qint64(1) << 20;
    const qint64 stated = FEntries.at(Index).Size;
    return Read(
        Index,
        [&](const char* Data, qsizetype Size) {
            // Trace: an entry stating 10 MiB reserves 1 MiB on its first piece and grows past that
            // only as bytes come; one stating 0 reserves nothing. The lambda always returns true,
            // so only errors and the limits stop this reading.
            if (Content.isEmpty() && stated > 0)
                Content.reserve(static_cast<qsizetype>(std::min(stated, kReserveBytes)));
            Content.append(Data, Size);
            return true;
        },
        ErrorMsg);
}

bool TZipReader::Read(size_t Index, const std::function<bool(const char* Data, qsizetype Size)>& Take,
                      QString& ErrorMsg)
{
    // A bad_alloc from Take, such as from the append above, ends here as an out-of-memory failure.
    FOutOfMemory = false;
    try {
        return ReadEntry(Index, Take, ErrorMsg);
    } catch (const std::bad_alloc&) {
        return RanOutOfMemory(ErrorMsg);
    }
}

bool TZipReader::ReadEntry(size_t Index, const std::function<bool(const char* Data, qsizetype Size)>& Take,
                           QString& ErrorMsg)
{
    // at() throws std::out_of_range for an Index past Entries().
    const QString& name = FEntries.at(Index).Path;
    std::unique_ptr<zip_file_t, TZipFileClose> file(zip_fopen_index(FArchive.get(), Index, 0));
    // The archive's last error tells a memory failure apart from a damaged entry.
    if (!file && zip_error_code_zip(zip_get_error(FArchive.get())) == ZIP_ER_MEMORY)
        return RanOutOfMemory(ErrorMsg);
    if (!file) {
        ErrorMsg =
            QStringLiteral("Cannot read \"%1\" in \"%2\". %3").arg(name, FFilePath, ZipErrorText(FArchive.get()));
        return false;
    }
    qint64 entryBytes = 0;
    // One 64 KiB buffer on the stack serves every piece.
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof(buffer));
        if (read < 0 && zip_error_code_zip(zip_file_get_error(file.get())) == ZIP_ER_MEMORY)
            return RanOutOfMemory(ErrorMsg);
        if (read < 0) {
            ErrorMsg = QStringLiteral("Cannot read \"%1\" in \"%2\". %3")
                           .arg(name, FFilePath, QString::fromLocal8Bit(zip_file_strerror(file.get())));
            return false;
        }
        if (read == 0)
            return true;
        entryBytes += read;
        FTotal += read;
        // The limits are checked before Take sees a piece, so bytes past a limit are never handed
        // over. With the default 16 MiB, 256 full pieces reach exactly 16 MiB and pass, and the
        // next piece is refused. FTotal counts every Read since Open, so reading one entry twice
        // counts it twice.
        if (entryBytes > FLimits.MaxEntryBytes || FTotal > FLimits.MaxTotalBytes)
            return Refuse(TRefusal::TooLarge, name, ErrorMsg);
        // When Take returns false the read ends with ErrorMsg as Take left it.
        if (!Take(buffer, static_cast<qsizetype>(read)))
            return false;
    }
}

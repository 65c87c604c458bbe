// The kept list's way of writing an export file: prepared on the main thread, packed in memory
// by a worker.
#include "base/Utils.Logger.h"
#include "base/Utils.ZipReader.h"
#include "maintenance/Exim.Entries.h"
#include "maintenance/Exim.Worker.h"

#include <QFile>

#include <memory>

#include <zip.h>

namespace {

// The kept list is packed in memory at the fastest level and put in place by the one atomic
// replacement, readable by its owner alone; exports go through the zip writer.
struct TZipDiscard {
    void operator()(zip_t* Archive) const { zip_discard(Archive); }
};
using TZipArchive = std::unique_ptr<zip_t, TZipDiscard>;

// Adds one entry of Bytes (not copied: they must live until the archive is closed), compressed
// with Deflate at Level, or stored as they are (kStored).
constexpr zip_uint32_t kStored = ~zip_uint32_t(0);
bool AddBytes(zip_t* Archive, const QString& Name, const QByteArray& Bytes, QString& ErrorMsg, zip_uint32_t Level)
{
    zip_source_t* source = zip_source_buffer(Archive, Bytes.constData(), static_cast<zip_uint64_t>(Bytes.size()), 0);
    if (!source) {
        ErrorMsg = QStringLiteral("Cannot add \"%1\". %2").arg(Name, ZipErrorText(Archive));
        return false;
    }
    const zip_int64_t index = zip_file_add(Archive, Name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        ErrorMsg = QStringLiteral("Cannot add \"%1\". %2").arg(Name, ZipErrorText(Archive));
        return false;
    }
    const bool stored = Level == kStored;
    if (zip_set_file_compression(Archive, static_cast<zip_uint64_t>(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 stored ? 0 : Level) != 0) {
        ErrorMsg = QStringLiteral("Cannot compress \"%1\". %2").arg(Name, ZipErrorText(Archive));
        return false;
    }
    return true;
}

} // namespace

bool TEximWorker::ArchiveBytes(int Version, const std::vector<TPreparedEntries>& Videos, QByteArray& Archive,
                               QString& ErrorMsg)
{
    ErrorMsg.clear();
    Archive.clear();
    // Speed over size: the kept list is written again after every change.
    constexpr zip_uint32_t kFastest = 1;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        ErrorMsg =
            QStringLiteral("Cannot make the archive. %1").arg(QString::fromLocal8Bit(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return false;
    }
    // The buffer outlives the archive: its bytes are read once the archive is closed.
    struct TSourceFree {
        void operator()(zip_source_t* Source) const { zip_source_free(Source); }
    };
    const std::unique_ptr<zip_source_t, TSourceFree> kept(buffer);
    zip_source_keep(buffer);
    TZipArchive archive(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(buffer);
        ErrorMsg =
            QStringLiteral("Cannot make the archive. %1").arg(QString::fromLocal8Bit(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    const QByteArray version = QByteArray::number(Version);
    if (!AddBytes(archive.get(), kVersionEntry, version, ErrorMsg, kFastest))
        return false;
    // Pictures kept in files are read here, off the main thread; they must live until the close.
    std::vector<QByteArray> images(Videos.size());
    for (size_t i = 0; i < Videos.size(); ++i) {
        const TPreparedEntries& video = Videos[i];
        images[i] = video.Image;
        if (images[i].isEmpty() && !video.ImageFile.isEmpty()) {
            QFile file(video.ImageFile);
            if (file.open(QIODevice::ReadOnly))
                images[i] = file.readAll();
            else
                LogException(
                    QStringLiteral("TEximWorker.ArchiveBytes"),
                    QStringLiteral("Cannot read the preview \"%1\". %2").arg(video.ImageFile, file.errorString()));
        }
        const QString folder = QString::number(i) + QLatin1Char('/');
        if (!AddBytes(archive.get(), folder + kTemplatesEntry, video.Templates, ErrorMsg, kFastest) ||
            // A picture is JPEG or WebP: packing it again costs time, now and at every start, for
            // nothing.
            !AddBytes(archive.get(), folder + kImageEntry, images[i], ErrorMsg, kStored) ||
            !AddBytes(archive.get(), folder + kRecordEntry, video.Record, ErrorMsg, kFastest) ||
            (!video.State.isEmpty() && !AddBytes(archive.get(), folder + kStateEntry, video.State, ErrorMsg, kFastest)))
            return false;
    }
    if (zip_close(archive.get()) != 0) {
        ErrorMsg = QStringLiteral("Cannot make the archive. %1").arg(ZipErrorText(archive.get()));
        return false;
    }
    (void)archive.release();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(buffer) != 0) {
        ErrorMsg = QStringLiteral("Cannot make the archive.");
        return false;
    }
    Archive.resize(static_cast<qsizetype>(stat.size));
    const zip_int64_t read = zip_source_read(buffer, Archive.data(), stat.size);
    zip_source_close(buffer);
    if (read != static_cast<zip_int64_t>(stat.size)) {
        Archive.clear();
        ErrorMsg = QStringLiteral("Cannot make the archive.");
        return false;
    }
    return true;
}

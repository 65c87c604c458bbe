#include "maintenance/Threads.LogPackage.h"

#include "maintenance/Utils.Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const QString kLocation = QStringLiteral("TLogPackageThread.Execute");

// The files matching Pattern directly in Folder, by name whatever the case.
QStringList FilesIn(const QString& Folder, const QString& Pattern)
{
    QStringList paths;
    if (Folder.isEmpty())
        return paths;
    const QDir dir(Folder);
    for (const QString& name : dir.entryList({Pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        paths.append(dir.filePath(name));
    return paths;
}

QString ZipErrorText(zip_error_t* Error)
{
    return QString::fromLocal8Bit(zip_error_strerror(Error));
}

QString ZipErrorText(zip_t* Archive)
{
    return ZipErrorText(zip_get_error(Archive));
}

// What a zip archive without entries consists of: its end-of-central-directory record alone.
// libzip removes an archive that would have no entries instead of writing it.
const QByteArray kEmptyArchive = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

} // namespace

TLogPackageThread::TLogPackageThread(const QString& AppDataFolderPath, const QString& BackendOutputFolderPath)
    : TWorkerThread(kLocation)
    , FAppDataFolderPath(AppDataFolderPath)
    , FBackendOutputFolderPath(BackendOutputFolderPath)
{
}

TLogPackageThread::~TLogPackageThread()
{
    wait();
}

void TLogPackageThread::Fail(const QString& Text)
{
    if (FErrorMsg.isEmpty())
        FErrorMsg = Text;
    LogException(kLocation, Text);
}

void TLogPackageThread::WorkFailed(const QString& Message)
{
    if (FErrorMsg.isEmpty())
        FErrorMsg = Message;
}

void TLogPackageThread::Work()
{
    // Logs first, then transcripts.
    QStringList files = FilesIn(FAppDataFolderPath, QStringLiteral("*.nxlog"));
    files += FilesIn(FBackendOutputFolderPath, QStringLiteral("*.txt"));

    // A unique name the system makes and creates, readable by the user alone. A temporary
    // folder that does not exist comes back as an empty path, which would mean the root.
    const QString tempFolder = QDir::tempPath();
    if (tempFolder.isEmpty() || !QFileInfo(tempFolder).isDir()) {
        Fail(QStringLiteral("There is no temporary folder."));
        return;
    }
    QTemporaryFile temp(tempFolder + QStringLiteral("/tmpXXXXXX.tmp"));
    temp.setAutoRemove(false);
    if (!temp.open()) {
        Fail(QStringLiteral("Cannot create a temporary file in \"%1\". %2").arg(tempFolder, temp.errorString()));
        return;
    }
    FTempZipFilePath = temp.fileName();
    temp.close();
    WriteArchive(files);
}

void TLogPackageThread::WriteArchive(const QStringList& FilePaths)
{
    int errorCode = 0;
    zip_t* archive = zip_open(QFile::encodeName(FTempZipFilePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        Fail(QStringLiteral("Cannot create the archive \"%1\". %2").arg(FTempZipFilePath, ZipErrorText(&error)));
        zip_error_fini(&error);
        return;
    }

    for (const QString& path : FilePaths) {
        // Read now: the log of this start keeps growing while the archive is written.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Fail(QStringLiteral("Cannot read \"%1\". %2").arg(path, file.errorString()));
            continue;
        }
        const QByteArray content = file.readAll();
        file.close();
        // libzip frees the copy with the source, also when adding fails; an empty file has no
        // buffer at all, since libzip takes none of zero length.
        void* copy = nullptr;
        if (!content.isEmpty()) {
            copy = std::malloc(static_cast<std::size_t>(content.size()));
            if (!copy) {
                Fail(QStringLiteral("Out of memory for \"%1\".").arg(path));
                continue;
            }
            std::memcpy(copy, content.constData(), static_cast<std::size_t>(content.size()));
        }
        zip_source_t* source =
            zip_source_buffer(archive, copy, static_cast<zip_uint64_t>(content.size()), copy ? 1 : 0);
        if (!source) {
            std::free(copy);
            Fail(QStringLiteral("Cannot add \"%1\". %2").arg(path, ZipErrorText(archive)));
            continue;
        }
        const QFileInfo info(path);
        const zip_int64_t entry = zip_file_add(archive, info.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (entry < 0) {
            zip_source_free(source);
            Fail(QStringLiteral("Cannot add \"%1\". %2").arg(path, ZipErrorText(archive)));
            continue;
        }
        const auto index = static_cast<zip_uint64_t>(entry);
        if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 0) != 0)
            Fail(QStringLiteral("Cannot compress \"%1\". %2").arg(path, ZipErrorText(archive)));
        zip_file_set_mtime(archive, index, info.lastModified().toSecsSinceEpoch(), 0);
    }

    if (zip_get_num_entries(archive, 0) == 0) {
        zip_discard(archive);
        QFile file(FTempZipFilePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(kEmptyArchive) != kEmptyArchive.size() || !file.flush())
            Fail(QStringLiteral("Cannot write the archive \"%1\". %2").arg(FTempZipFilePath, file.errorString()));
        return;
    }
    if (zip_close(archive) != 0) {
        Fail(QStringLiteral("Cannot write the archive \"%1\". %2").arg(FTempZipFilePath, ZipErrorText(archive)));
        zip_discard(archive);
    }
}

#include "maintenance/Threads.LogPackage.h"

#include "base/Utils.Logger.h"
#include "base/Utils.ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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
    // A temporary file: made again when lost, so not synced.
    TZipWriter archive(FTempZipFilePath, TAtomicFile::TDurability::Fast);
    QString error;
    if (!archive.Open(error)) {
        Fail(error);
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
        const QFileInfo info(path);
        if (!archive.AddBytes(info.fileName(), content, error, info.lastModified()))
            Fail(error);
    }
    if (!archive.Close(error))
        Fail(error);
}

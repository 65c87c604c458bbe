#include "shell/Threads.KeptListSave.h"

#include "base/Utils.AtomicFile.h"

#include <QFile>

#include <utility>

TKeptListSaveThread::TKeptListSaveThread(const QString& FilePath, std::vector<TEximWorker::TPreparedEntries> Videos)
    : TWorkerThread(QStringLiteral("TKeptListSaveThread.Execute"))
    , FFilePath(FilePath)
    , FVideos(std::move(Videos))
{
}

TKeptListSaveThread::~TKeptListSaveThread()
{
    wait();
}

bool TKeptListSaveThread::Save(const QString& FilePath, const std::vector<TEximWorker::TPreparedEntries>& Videos,
                               QString& ErrorMsg)
{
    // An empty list has no file: an export file without videos reads as broken.
    if (Videos.empty()) {
        QFile file(FilePath);
        if (file.exists() && !file.remove()) {
            ErrorMsg = QStringLiteral("Cannot delete \"%1\". %2").arg(FilePath, file.errorString());
            return false;
        }
        return true;
    }
    QByteArray archive;
    if (!TEximWorker::ArchiveBytes(TEximWorker::kFormatVersion, Videos, archive, ErrorMsg))
        return false;
    // The list is the user's own: durable, and readable by the owner alone.
    return WriteFileAtomically(FilePath, archive, ErrorMsg, true);
}

void TKeptListSaveThread::Work()
{
    Save(FFilePath, FVideos, FErrorMsg);
}

void TKeptListSaveThread::WorkFailed(const QString& Message)
{
    FErrorMsg = Message;
}

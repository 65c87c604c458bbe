#include "process/Process.FilePlacement.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

bool IsFile(const QString& Path)
{
    return !Path.isEmpty() && QFileInfo(Path).isFile();
}

// The GUID that every temporary file of one command line starts with ("{...}.m4a",
// "{...}_muxed.mp4", "{...}.en.vtt"), or empty when the name does not start with one.
QString TempFileStub(const QString& FileName)
{
    constexpr qsizetype kGuidLength = 38;
    if (FileName.size() < kGuidLength || FileName[0] != QLatin1Char('{') ||
        FileName[kGuidLength - 1] != QLatin1Char('}'))
        return QString();
    for (qsizetype i = 1; i < kGuidLength - 1; ++i) {
        const QChar c = FileName[i];
        if (!(c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || c == QLatin1Char('-')))
            return QString();
    }
    return FileName.left(kGuidLength);
}

// Moves a file without ever replacing the target: a rename on the same volume, otherwise a copy
// followed by deleting the source. A copy that breaks off (a full disk) leaves nothing behind.
bool MoveFile(const QString& From, const QString& To, QString& Error)
{
    if (QFileInfo::exists(To)) {
        Error = QStringLiteral("The file \"%1\" exists.").arg(To);
        return false;
    }
    QFile file(From);
    if (file.rename(To))
        return true;
    Error = QStringLiteral("Cannot move \"%1\" to \"%2\". %3").arg(From, To, file.errorString());
    if (QFileInfo::exists(To) && QFileInfo::exists(From))
        QFile::remove(To);
    return false;
}

} // namespace

void TFilePlacement::DiscardTempFiles(const QStringList& TempFiles, const QStringList& Keep)
{
    QSet<QString> keep;
    for (const QString& path : Keep)
        if (!path.isEmpty())
            keep.insert(QFileInfo(path).absoluteFilePath());
    QSet<QString> swept;
    for (const QString& path : TempFiles) {
        const QFileInfo info(path);
        const QString stub = TempFileStub(info.fileName());
        const QString key = info.path() + QLatin1Char('/') + stub;
        if (stub.isEmpty() || swept.contains(key))
            continue;
        swept.insert(key);
        QDir folder(info.path());
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!name.startsWith(stub) || keep.contains(folder.absoluteFilePath(name)))
                continue;
            QFile file(folder.filePath(name));
            if (!file.remove())
                LogException(QStringLiteral("TDownloadProcess.ClearTempFiles"),
                             QStringLiteral("Cannot delete \"%1\". %2").arg(file.fileName(), file.errorString()));
        }
    }
}

QString TFilePlacement::KeepFinishedFile(const QString& TempFile, const QString& Target, const QString& Folder)
{
    // Under its final name in a folder of the user's own: the temporary folder is emptied by the
    // next start and, on many systems, by every reboot. Where even that fails, as it is.
    if (Folder.isEmpty())
        return TempFile;
    const QString folder = IncludeTrailingPathDelimiter(Folder);
    QString error;
    if (!ForceOwnerOnlyFolder(folder, error)) {
        LogException(QStringLiteral("TDownloadProcess.KeepFinishedFile"), error);
        return TempFile;
    }
    const QFileInfo target(Target);
    const QString ext = target.suffix().isEmpty() ? QString() : QLatin1Char('.') + target.suffix();
    QString kept = folder + FitFileName(folder, target.completeBaseName(), QString(), ext);
    for (int n = 1; QFileInfo::exists(kept); ++n)
        kept = folder + FitFileName(folder, target.completeBaseName(), QStringLiteral("_%1").arg(n), ext);
    if (MoveFile(TempFile, kept, error))
        return kept;
    LogException(QStringLiteral("TDownloadProcess.KeepFinishedFile"), error);
    return TempFile;
}

TFilePlacement::TMoveResult TFilePlacement::MoveToTarget(const QString& TempFile, QString& Target, TOverwrite Overwrite)
{
    if (!IsFile(TempFile))
        return TMoveResult::Missing;
    if (QFileInfo::exists(Target)) {
        if (Overwrite == owOverwrite) {
            QFile existing(Target);
            if (!existing.remove())
                LogException(QStringLiteral("TDownloadProcess.CopyTempFileToFinalFilePath"),
                             QStringLiteral("Cannot delete \"%1\". %2").arg(Target, existing.errorString()));
        } else if (Overwrite == owAddIndex) {
            const QFileInfo info(Target);
            const QString folder = IncludeTrailingPathDelimiter(info.path());
            const QString ext = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
            // The index must fit into the file system's name limit as well.
            for (int n = 1; QFileInfo::exists(Target); ++n)
                Target = folder + FitFileName(folder, info.completeBaseName(), QStringLiteral("_%1").arg(n), ext);
        } else {
            // The user keeps the file that is there.
            return TMoveResult::Kept;
        }
    }
    QString error;
    if (MoveFile(TempFile, Target, error))
        return TMoveResult::Moved;
    LogException(QStringLiteral("TDownloadProcess.CopyTempFileToFinalFilePath File Move"), error);
    return TMoveResult::Failed;
}

TFilePlacement::TPlaced TFilePlacement::Place(const TJob& Job)
{
    TCommandLine::ClearTempFiles(Job.IntermediateFiles, QStringLiteral("TDownloadProcess.ClearTempFiles"));
    TPlaced placed;
    placed.Target = Job.Target;
    placed.Moved = MoveToTarget(Job.TempFile, placed.Target, Job.Overwrite);
    // A finished file that could not be moved is the whole download: it stays, and the user is
    // told where.
    if (placed.Moved == TMoveResult::Failed)
        placed.KeptAt = KeepFinishedFile(Job.TempFile, placed.Target, Job.KeptFilesFolder);
    QStringList keep = {placed.KeptAt};
    // The chapters' files follow the finished file: moved beside it, and kept like it where they
    // cannot go. A download skipped for the file there makes none of its own.
    for (const TCommandLine::TOutputFile& chapter : Job.ChapterFiles) {
        if (!IsFile(chapter.TempFile) || (placed.Moved != TMoveResult::Moved && placed.Moved != TMoveResult::Failed))
            continue;
        QString target = chapter.Target;
        const TMoveResult moved = placed.Moved == TMoveResult::Moved
                                      ? MoveToTarget(chapter.TempFile, target, Job.Overwrite)
                                      : TMoveResult::Failed;
        if (moved == TMoveResult::Moved) {
            placed.ChapterFiles.append(target);
        } else if (moved == TMoveResult::Failed) {
            const QString kept = KeepFinishedFile(chapter.TempFile, target, Job.KeptFilesFolder);
            placed.KeptChapterFiles.append(kept);
            keep.append(kept);
        }
    }
    DiscardTempFiles(Job.IntermediateFiles + QStringList{Job.TempFile}, keep);
    return placed;
}

#include "shell/Main.Startup.h"

#include "base/Constants.General.h"
#include "base/Utils.AtomicFile.h"
#include "base/Utils.FolderLock.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#ifndef Q_OS_WIN
#include <cstdlib>

#include <unistd.h>
#endif

namespace {

// Copies Source over Target as a whole or not at all. Not synced: a lost copy is made again at
// the next start. Throws EFileError.
void CopyReplacing(const QString& Source, const QString& Target)
{
    QString error;
    if (!CopyFileAtomically(Source, Target, error, TAtomicFile::TDurability::Fast))
        throw EFileError(error.toStdString());
}

void CopyNew(const QString& Source, const QString& Target)
{
    if (QFileInfo::exists(Target))
        throw EFileError(QStringLiteral("Cannot copy \"%1\": \"%2\" exists.").arg(Source, Target).toStdString());
    CopyReplacing(Source, Target);
}

// Engine: the per-user copy wins; else the copy of the one in Tools; else the one on PATH.
QString ResolveEngine(const TAppFolders& Folders, const QString& Name, const QString& NotFoundText,
                      QList<TMissingTool>& Missing)
{
    const QString userCopy = Folders.AppDataFolder + Name;
    if (QFileInfo::exists(userCopy))
        return userCopy;
    const QString installed = Folders.ToolsFolder + Name;
    if (QFileInfo::exists(installed)) {
        try {
            CopyNew(installed, userCopy);
            return userCopy;
        } catch (const std::exception& e) {
            LogException(QStringLiteral("TMainForm.CopyBackendsToAppData"), e);
            return installed;
        }
    }
    const QString onPath = QStandardPaths::findExecutable(Name);
    Missing.append({Name, NotFoundText, onPath});
    return onPath.isEmpty() ? installed : onPath;
}

// Whether the file or folder belongs to the user running the program.
bool IsOwnFile(const QFileInfo& Info)
{
#ifdef Q_OS_WIN
    Q_UNUSED(Info);
    return true;
#else
    return Info.ownerId() == ::getuid();
#endif
}

qint64 DaysSince(const QDateTime& Then)
{
    return Then.secsTo(QDateTime::currentDateTime()) / 86400;
}

// Creation time where the file system keeps one; a modification time older than it (a copy
// that kept its time stamps) counts as the earlier creation.
QDateTime CreationTime(const QFileInfo& Info)
{
    const QDateTime birth = Info.birthTime();
    const QDateTime modified = Info.lastModified();
    if (!birth.isValid())
        return modified;
    return modified.isValid() && modified < birth ? modified : birth;
}

} // namespace

TAppFolders TAppFolders::Resolve(const QString& InstallFolder)
{
    TAppFolders folders;
    folders.InstallFolder = IncludeTrailingPathDelimiter(InstallFolder);
    // The temporary folder of the system is shared by all users; each gets a folder of their own.
    const QString user = UserIdText();
    folders.TempFolder =
        QDir::tempPath() + QLatin1Char('/') + kAppId + (user.isEmpty() ? QString() : QLatin1Char('-') + user);
    folders.AppDataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
                            kAppId + QLatin1Char('/');
    folders.BackendOutputFolder = folders.AppDataFolder + QStringLiteral("BackendOutputs/");
    folders.KeptFilesFolder = folders.AppDataFolder + QStringLiteral("Kept files/");
    folders.ToolsFolder = folders.InstallFolder + QStringLiteral("Tools/");
    return folders;
}

QString TStartup::ExeName(const QString& BaseName)
{
#ifdef Q_OS_WIN
    return BaseName + QStringLiteral(".exe");
#else
    return BaseName;
#endif
}

bool TStartup::ParseLangLine(const QString& Line, TLangCode& LangCode)
{
    // Blanks and control characters both go, as they do for any text trimmed here.
    const QStringList parts = TrimBlanks(Line).toString().split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    LangCode = TLangCode{parts[0], parts[1]};
    return true;
}

QList<TLangCode> TStartup::LoadKnownLangCodes(const QString& FilePath, QString& ErrorMsg)
{
    ErrorMsg.clear();
    QList<TLangCode> codes;
    QFile file(FilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorMsg = QStringLiteral("Cannot read \"%1\". %2").arg(FilePath, file.errorString());
        return codes;
    }
    QByteArray bytes = file.readAll();
    StripByteOrderMark(bytes);
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        TLangCode code;
        if (ParseLangLine(line, code))
            codes.append(code);
    }
    return codes;
}

bool TStartup::ForceTempFolder(QString& Folder, QString& Note, TFolderLock& Lock)
{
    Note.clear();
    QString error;
    if (ForcePrivateFolder(Folder, error)) {
        if (Lock.Take(Folder))
            return true;
        error = QStringLiteral("The folder \"%1\" is used by another running program.").arg(Folder);
    }
#ifdef Q_OS_WIN
    return false;
#else
    // Another user took the name first, it is no folder, or another start of the program uses it:
    // a fresh private folder of its own instead, so that nobody can stop the program, read its
    // downloads or lose theirs. It is held at once; one that a clean-up removed before it was held
    // is made again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        QByteArray pattern = QFile::encodeName(Folder + QStringLiteral("-XXXXXX"));
        if (!::mkdtemp(pattern.data()))
            return false;
        const QString fallback = QFile::decodeName(pattern);
        if (!Lock.Take(fallback) || !Lock.Holds(fallback)) {
            Lock.Release();
            continue;
        }
        Note = error + QStringLiteral(" Using \"%1\" instead.").arg(fallback);
        Folder = fallback;
        return true;
    }
    return false;
#endif
}

bool TStartup::IsKeptFile(const QString& FileName, const QStringList& KeptStubs)
{
    return std::any_of(KeptStubs.begin(), KeptStubs.end(),
                       [&FileName](const QString& Stub) { return !Stub.isEmpty() && FileName.startsWith(Stub); });
}

bool TStartup::MoveOldKeptFiles(const QString& TempFolder, const QString& KeptFilesFolder)
{
    const QString location = QStringLiteral("TMainForm.MoveOldKeptFiles");
    const QString old = IncludeTrailingPathDelimiter(TempFolder) + QStringLiteral("Kept/");
    const QFileInfo folder(QDir::cleanPath(old));
    // A link, or another user's folder (the temporary folder of older builds was shared), is not
    // this user's to empty.
    if (!folder.isDir() || folder.isSymLink() || !IsOwnFile(folder))
        return true;
    const QString into = IncludeTrailingPathDelimiter(KeptFilesFolder);
    QString error;
    bool all = true;
    QDirIterator files(old, QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        const QString path = files.next();
        if (files.fileInfo().isSymLink() || !IsOwnFile(files.fileInfo())) {
            all = false;
            continue;
        }
        if (error.isEmpty() && !ForceOwnerOnlyFolder(into, error)) {
            LogException(location, error);
            return false;
        }
        const QString target = into + FreeFileName(into, files.fileName());
        if (QFile::rename(path, target)) {
            Log(QStringLiteral("TMainForm.MoveOldKeptFiles \"%1\" moved to \"%2\"").arg(path, target), kLogInfo);
        } else {
            all = false;
            LogException(location, QStringLiteral("Cannot move \"%1\" to \"%2\".").arg(path, target));
        }
    }
    if (all)
        QDir().rmdir(old);
    return all;
}

TStartup::TClearResult TStartup::ClearStaleTempFolders(const QString& TempFolder, const QStringList& KeptStubs,
                                                       const QString& Into, const QString& KeptFilesFolder)
{
    TClearResult result;
    const QFileInfo primary(TempFolder);
    const QString prefix = primary.fileName() + QLatin1Char('-');
    QDirIterator it(primary.absolutePath(), {prefix + QStringLiteral("??????")},
                    QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only a folder of this user that no running program holds: a crashed run's.
        TFolderLock probe;
        if (!probe.Take(path))
            continue;
        if (!Into.isEmpty() && !KeptStubs.isEmpty() && path != Into) {
            QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
            while (files.hasNext()) {
                files.next();
                const QString name = files.fileName();
                if (IsKeptFile(name, KeptStubs) &&
                    !QFile::rename(files.filePath(), IncludeTrailingPathDelimiter(Into) + name))
                    LogException(QStringLiteral("TMainForm.ClearStaleTempFolders"),
                                 QStringLiteral("Cannot move \"%1\" into \"%2\".").arg(files.filePath(), Into));
            }
        }
        // What an older build kept there goes first; what cannot go keeps the folder.
        if (!KeptFilesFolder.isEmpty() && !MoveOldKeptFiles(path, KeptFilesFolder)) {
            ++result.Failed;
            continue;
        }
        if (QDir(path).removeRecursively()) {
            ++result.Deleted;
            Log(QStringLiteral("TMainForm.ClearStaleTempFolders removed \"%1\"").arg(path), kLogInfo);
        } else {
            ++result.Failed;
            LogException(QStringLiteral("TMainForm.ClearStaleTempFolders"),
                         QStringLiteral("Cannot remove \"%1\".").arg(path));
        }
    }
    return result;
}

bool TStartup::ForceFolder(const QString& Folder)
{
    // Before the log file exists: the caller's message is all the user gets.
    QString error;
    return ForceOwnerOnlyFolder(Folder, error) && QFileInfo(Folder).isWritable();
}

TToolPaths TStartup::InstalledToolPaths(const TAppFolders& Folders)
{
    TToolPaths paths;
    paths.YoutubeDlPath = Folders.ToolsFolder + ExeName(QStringLiteral("youtube-dl"));
    paths.YTDlpPath = Folders.ToolsFolder + ExeName(QStringLiteral("yt-dlp"));
    paths.FFMpegPath = Folders.ToolsFolder + ExeName(QStringLiteral("ffmpeg"));
    paths.DbFilePath = Folders.InstallFolder + QStringLiteral("Data/data.db");
    return paths;
}

void TStartup::CopyBackendsToAppData(const TAppFolders& Folders, TToolPaths& Paths)
{
    const QString location = QStringLiteral("TMainForm.CopyBackendsToAppData");
    Paths.MissingTools.clear();
    Paths.YoutubeDlPath = ResolveEngine(
        Folders, ExeName(QStringLiteral("youtube-dl")),
        QStringLiteral("TMainForm.CopyBackendsToAppData youtube-dl not found under tools"), Paths.MissingTools);
    Paths.YTDlpPath = ResolveEngine(Folders, ExeName(QStringLiteral("yt-dlp")),
                                    QStringLiteral("TMainForm.CopyBackendsToAppData yt-dlp not found under tools"),
                                    Paths.MissingTools);

    // The per-user database is replaced by the installed one whenever the two differ.
    const QString installedDb = Folders.InstallFolder + QStringLiteral("Data/data.db");
    const QString userDb = Folders.AppDataFolder + QStringLiteral("data.db");
    if (QFileInfo::exists(userDb)) {
        try {
            if (!QFileInfo::exists(installedDb)) {
                // Nothing to compare with: keep the user's copy rather than lose the catalogue.
                Log(QStringLiteral("TMainForm.CopyBackendsToAppData FInterfaceFormatsFilePath not found"), kLogError);
                Paths.DbFilePath = userDb;
            } else if (GetFileMD5(userDb) == GetFileMD5(installedDb)) {
                Paths.DbFilePath = userDb;
            } else {
                CopyReplacing(installedDb, userDb);
                Paths.DbFilePath = userDb;
            }
        } catch (const std::exception& e) {
            LogException(location, e);
        }
    } else if (QFileInfo::exists(installedDb)) {
        try {
            CopyNew(installedDb, userDb);
            Paths.DbFilePath = userDb;
        } catch (const std::exception& e) {
            LogException(location, e);
        }
    } else {
        Log(QStringLiteral("TMainForm.CopyBackendsToAppData FInterfaceFormatsFilePath not found"), kLogError);
    }

    // ffmpeg steps run the installed program; the per-user copy only lies beside the engines.
    const QString ffmpegName = ExeName(QStringLiteral("ffmpeg"));
    const QString installedFfmpeg = Folders.ToolsFolder + ffmpegName;
    const QString userFfmpeg = Folders.AppDataFolder + ffmpegName;
    if (QFileInfo::exists(installedFfmpeg)) {
        try {
            if (!QFileInfo::exists(userFfmpeg) || GetFileSize(userFfmpeg) != GetFileSize(installedFfmpeg))
                CopyReplacing(installedFfmpeg, userFfmpeg);
        } catch (const std::exception& e) {
            LogException(location, e);
        }
    } else {
        const QString onPath = QStandardPaths::findExecutable(ffmpegName);
        Paths.MissingTools.append({QStringLiteral("ffmpeg"),
                                   QStringLiteral("TMainForm.CopyBackendsToAppData ffmpeg not found under tools"),
                                   onPath});
        if (!onPath.isEmpty())
            Paths.FFMpegPath = onPath;
    }
}

void TStartup::LogMissingTools(const TToolPaths& Paths, bool UseYoutubeDl)
{
    // The normal Linux install: the engines and ffmpeg come from the system's packages.
    const QString unused = UseYoutubeDl ? QStringLiteral("yt-dlp") : QStringLiteral("youtube-dl");
    for (const TMissingTool& tool : Paths.MissingTools) {
        if (!tool.PathUsed.isEmpty())
            Log(QStringLiteral("TMainForm.CopyBackendsToAppData %1 from PATH: %2").arg(tool.Name, tool.PathUsed),
                kLogInfo);
        else
            Log(tool.NotFoundText, tool.Name == unused ? kLogWarning : kLogError);
    }
}

void TStartup::CacheLocalTimeZone()
{
#ifdef Q_OS_LINUX
    // Without TZ the C library looks at /etc/localtime again at every conversion, and the zip reader
    // converts the time of every entry: reading the kept list of 10,000 videos looked 90,000 times.
    // ":/etc/localtime" names the same zone; the children inherit it and read the same file.
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
#endif
}

QStringList TStartup::AbsoluteFileArguments(const QStringList& Args)
{
    QStringList absolute;
    for (const QString& arg : Args) {
        const QFileInfo info(arg);
        absolute.append(!arg.isEmpty() && info.exists() ? info.absoluteFilePath() : arg);
    }
    return absolute;
}

QString TStartup::CheckParamProjectFile(const QString& Path)
{
    const QFileInfo info(Path);
    if (Path.isEmpty() || !info.isFile())
        return QString();
    return info.fileName().toLower().endsWith(QLatin1String(".nvf")) ? Path : QString();
}

void TParamProjectFile::Check(const QString& Path)
{
    const QString checked = TStartup::CheckParamProjectFile(Path);
    if (!checked.isEmpty())
        FPath = checked;
}

TStartup::TClearResult TStartup::ClearFolderFiles(const QString& Folder, const QString& Location,
                                                  const QStringList& KeptStubs)
{
    TClearResult result;
    QDirIterator it(Folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        if (IsKeptFile(it.fileName(), KeptStubs))
            continue;
        QFile file(path);
        if (file.remove()) {
            ++result.Deleted;
        } else {
            ++result.Failed;
            LogException(Location, QStringLiteral("Cannot delete \"%1\". %2").arg(path, file.errorString()));
        }
    }
    return result;
}

void TStartup::ClearOldFiles(const QString& Folder, const QString& NameFilter, const QString& Location,
                             const std::function<void()>& PerFile)
{
    QDirIterator it(Folder, {NameFilter}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (DaysSince(CreationTime(info)) > 0) {
            QFile file(info.absoluteFilePath());
            if (!file.remove())
                LogException(
                    Location,
                    QStringLiteral("Cannot delete \"%1\". %2").arg(info.absoluteFilePath(), file.errorString()));
        }
        if (PerFile)
            PerFile();
    }
}

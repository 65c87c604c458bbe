#pragma once

#include "model/Types.LangCode.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class TFolderLock;

// The folders and file paths every part of the program uses. Folders carry a trailing "/",
// except TempFolder.
struct TAppFolders {
    QString InstallFolder;
    QString TempFolder;
    QString AppDataFolder;
    QString BackendOutputFolder;
    // Finished files that could not be moved to the output folder; made when first needed.
    QString KeptFilesFolder;
    QString ToolsFolder;

    // Per-user data folder (honours XDG_DATA_HOME), temp folder (honours TMPDIR) and the
    // folder of the running program.
    static TAppFolders Resolve(const QString& InstallFolder);
};

// A program that the install folder does not hold.
struct TMissingTool {
    QString Name;         // "youtube-dl", "yt-dlp", "ffmpeg"
    QString NotFoundText; // the log line when it is found nowhere
    QString PathUsed;     // the one found on PATH instead; empty when there is none
};

// Paths of the programs and of the database that a run uses.
struct TToolPaths {
    QString YoutubeDlPath;
    QString YTDlpPath;
    QString FFMpegPath;
    QString DbFilePath;
    // Reported once the settings say which engine is in use (LogMissingTools).
    QList<TMissingTool> MissingTools;
};

// The export file named on the command line or by a second start, until it is taken.
class TParamProjectFile {
public:
    const QString& Path() const { return FPath; }
    // Remembers Path when it names an existing export file, in place of the one remembered.
    void Check(const QString& Path);
    // The remembered export file, forgotten from now on; empty when there is none.
    QString Take() { return std::exchange(FPath, QString()); }

private:
    QString FPath;
};

// Start-up file work, free of widgets. Its log lines keep the "TMainForm." names the program has
// always written them under, so the log files of every version read alike.
class TStartup {
public:
    // "" on Linux, ".exe" on Windows.
    static QString ExeName(const QString& BaseName);

    // One language per line: code, comma, name. Lines are trimmed; a line that does not split
    // into exactly two parts at "," is ignored. ErrorMsg is set when the file cannot be read.
    static QList<TLangCode> LoadKnownLangCodes(const QString& FilePath, QString& ErrorMsg);
    static bool ParseLangLine(const QString& Line, TLangCode& LangCode);

    // A folder of the user's data (the per-user folder, BackendOutputs): created readable by its
    // owner alone, and an existing one of this user loses the rights of others.
    static bool ForceFolder(const QString& Folder);
    // Makes the temporary folder one that only this user can enter, held by Lock for this run.
    // When the name is taken by another user or held by another running program, Folder becomes a
    // fresh private folder beside it (the name, "-" and six characters) and Note says so. False
    // when there is no usable folder.
    static bool ForceTempFolder(QString& Folder, QString& Note, TFolderLock& Lock);

    // The programs and the database as the Tools and Data folders hold them, before any copy.
    static TToolPaths InstalledToolPaths(const TAppFolders& Folders);
    // Copies the engines and the database into the per-user folder and points the paths at the
    // copies. Programs found in neither place are taken from PATH. Every failure is logged.
    static void CopyBackendsToAppData(const TAppFolders& Folders, TToolPaths& Paths);

    // Lets the C library read the local time zone once instead of at every local-time conversion.
    // Called first thing, before any thread starts: it sets an environment variable.
    static void CacheLocalTimeZone();

    // Every argument that names an existing file or folder as an absolute path; the rest unchanged.
    static QStringList AbsoluteFileArguments(const QStringList& Args);
    // One line for each program the install folder lacks: "Info" naming the one on PATH that is
    // used instead; "Error" when there is none, or "Warning" for the engine that is not in use.
    static void LogMissingTools(const TToolPaths& Paths, bool UseYoutubeDl);
    // The path when it names an existing ".nvf" file (extension compared lower-cased), else empty.
    static QString CheckParamProjectFile(const QString& Path);

    struct TClearResult {
        int Deleted = 0;
        int Failed = 0;
    };
    // Removes the folders that ForceTempFolder made beside TempFolder (its name as resolved) for
    // earlier runs and that no running program holds any more: those of runs that crashed. Another
    // user's folders and links are left alone. Each removal is logged. The files of such a folder
    // whose names start with one of KeptStubs (downloads of the kept list, to be continued) are
    // moved into the folder Into first, and the files an older build kept in its "Kept/" into
    // KeptFilesFolder; a folder whose kept files could not all be moved stays for the next start.
    static TClearResult ClearStaleTempFolders(const QString& TempFolder, const QStringList& KeptStubs = {},
                                              const QString& Into = {}, const QString& KeptFilesFolder = {});
    // Older builds kept a finished file that could not be moved in "Kept/" of their temporary
    // folder, which the system empties: those of this user in TempFolder's move to KeptFilesFolder
    // (made for its owner alone), each under a name no file there has, and the emptied folder
    // goes. A file that cannot be moved stays where it is, logged. False when any stayed.
    static bool MoveOldKeptFiles(const QString& TempFolder, const QString& KeptFilesFolder);
    // Deletes every file directly in Folder but those whose names start with one of KeptStubs;
    // sub-folders are left alone.
    static TClearResult ClearFolderFiles(const QString& Folder, const QString& Location,
                                         const QStringList& KeptStubs = {});
    // Whether the file name FileName belongs to a download of one of KeptStubs.
    static bool IsKeptFile(const QString& FileName, const QStringList& KeptStubs);
    // Deletes the files matching NameFilter directly in Folder that were created one whole day
    // or more ago. PerFile runs once for every matching file (the caller serves its events).
    static void ClearOldFiles(const QString& Folder, const QString& NameFilter, const QString& Location,
                              const std::function<void()>& PerFile = {});
};

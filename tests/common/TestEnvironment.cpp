/*
 * Sets up the process-wide sandbox folder and the file helpers the tests share. The constructor
 * makes a uniquely named root under TMPDIR (or /tmp), keeps its canonical path in gRoot and points
 * the user environment variables into it. NewFolder hands out fresh subfolders of that root, so it
 * depends on the constructor having run. The file helpers report failures through SupportCheck
 * instead of stopping, and the packing helpers run the log packager synchronously and check its
 * error message.
 */
#include "common/TestEnvironment.h"
#include "common/SupportFailure.h"
#include "common/WaitFor.h"

#include "base/Utils.ZipReader.h"
#include "maintenance/Threads.LogPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <cstdlib>
#include <utime.h>

namespace {
// gRoot is shared by the static Root and NewFolder; it stays empty until a TTestEnvironment is
// constructed.
QString gRoot;
}

TTestEnvironment::TTestEnvironment()
{
    // An unset or empty TMPDIR falls back to /tmp, and the random UUID keeps the roots of parallel
    // test processes apart.
    const char* base = std::getenv("TMPDIR");
    QString root = QString::fromLocal8Bit(base && *base ? base : "/tmp") + QStringLiteral("/norvan-test-") +
                   QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(root);
    // The canonical path is taken after mkpath because canonicalFilePath is empty for a path that
    // does not exist; later paths built on gRoot then hold no symbolic links.
    gRoot = QFileInfo(root).canonicalFilePath();
    FRoot = gRoot.toLocal8Bit();
    for (const char* sub : {"home", "data", "config", "tmp", "runtime"})
        QDir().mkpath(gRoot + QLatin1Char('/') + QLatin1String(sub));
    // The runtime folder of a session is the user's alone.
    QFile::setPermissions(gRoot + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", FRoot + "/home");
    qputenv("XDG_DATA_HOME", FRoot + "/data");
    qputenv("XDG_CONFIG_HOME", FRoot + "/config");
    // TMPDIR was read above before it is replaced here, so the root itself lies in the caller's
    // temp folder while later temp files land inside the sandbox.
    qputenv("TMPDIR", FRoot + "/tmp");
    qputenv("XDG_RUNTIME_DIR", FRoot + "/runtime");
}

TTestEnvironment::~TTestEnvironment()
{
    // Setting NORVAN_KEEP_TEST_FILES to any value keeps the whole sandbox on disk for inspection.
    if (!qEnvironmentVariableIsSet("NORVAN_KEEP_TEST_FILES"))
        QDir(gRoot).removeRecursively();
}

QString TTestEnvironment::Root()
{
    return gRoot;
}

QString TTestEnvironment::NewFolder(const QString& Name)
{
    // The name gets a dash and the first 8 hex characters of a UUID, e.g. "logs-3f2a9c1b", so
    // repeated names still give different folders.
    const QString path =
        gRoot + QLatin1Char('/') + Name + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(path);
    return path;
}

void WriteFile(const QString& Path, const QByteArray& Content)
{
    // Missing parent folders are made first; a failed open is reported and the function returns
    // without writing.
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile file(Path);
    if (!SupportCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), QStringLiteral("cannot open ") + Path))
        return;
    // A write that stores fewer bytes than Content holds is reported as well.
    SupportCheck(file.write(Content) == Content.size(), QStringLiteral("cannot write ") + Path);
}

void WriteExecutable(const QString& Path, const QByteArray& Content)
{
    WriteFile(Path, Content);
    QFile::setPermissions(Path, QFile::permissions(Path) | QFile::ExeOwner);
}

QString VersionOf(const QString& Path)
{
    QProcess process;
    process.start(Path, {QStringLiteral("--version")});
    // A run that does not finish within WaitLimit(10000) gives an empty string, as does a program
    // that cannot start.
    if (!process.waitForFinished(WaitLimit(10000)))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QByteArray ReadFile(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void SetFileTime(const QString& Path, const QDateTime& Time)
{
    // Access and modification times are both set to the same whole second, so any sub-second part
    // of Time is dropped.
    utimbuf times{};
    times.actime = Time.toSecsSinceEpoch();
    times.modtime = Time.toSecsSinceEpoch();
    SupportCheck(utime(QFile::encodeName(Path).constData(), &times) == 0,
                 QStringLiteral("cannot set the time of ") + Path);
}

QString PackLogs(const QString& LogName, int LogSize, const QString& TranscriptName, int TranscriptSize)
{
    // Each call makes new log and transcript folders, so a package never holds files from earlier
    // calls; the log is LogSize bytes of 'l' and the transcript TranscriptSize bytes of 't'.
    const QString logs = TTestEnvironment::NewFolder(QStringLiteral("logs"));
    const QString transcripts = TTestEnvironment::NewFolder(QStringLiteral("transcripts"));
    WriteFile(logs + QLatin1Char('/') + LogName, QByteArray(LogSize, 'l'));
    WriteFile(transcripts + QLatin1Char('/') + TranscriptName, QByteArray(TranscriptSize, 't'));
    TLogPackageThread packer(logs, transcripts);
    packer.Execute();
    SupportCheck(packer.ErrorMsg().isEmpty(), packer.ErrorMsg());
    // The package stays on disk, and removing it is left to the caller.
    return packer.TempZipFilePath();
}

QByteArray PackedLogs(const QString& LogFolder, const QString& TranscriptFolder)
{
    TLogPackageThread packer(LogFolder, TranscriptFolder);
    packer.Execute();
    SupportCheck(packer.ErrorMsg().isEmpty(), packer.ErrorMsg());
    TZipReader package;
    QString error;
    QByteArray packed;
    SupportCheck(package.Open(packer.TempZipFilePath(), error), error);
    // Entries are read in the package's order and their bytes appended; a failed read is reported
    // and the loop goes on.
    for (size_t i = 0; i < package.Entries().size(); ++i) {
        QByteArray content;
        SupportCheck(package.Read(i, content, error), error);
        packed += content;
    }
    // The temporary package is removed before the bytes are returned.
    QFile::remove(packer.TempZipFilePath());
    return packed;
}

QString FilesText(const QString& Folder)
{
    QString all;
    // Hidden files are included too, and names are sorted, so the joined text is in a stable
    // order.
    for (const QString& name : QDir(Folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        all += QString::fromUtf8(ReadFile(Folder + QLatin1Char('/') + name));
    return all;
}

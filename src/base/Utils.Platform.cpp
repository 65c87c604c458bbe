#include "base/Utils.Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

std::uint64_t CurrentThreadNumericId()
{
#ifdef Q_OS_WIN
    return GetCurrentThreadId();
#else
    return static_cast<std::uint64_t>(syscall(SYS_gettid));
#endif
}

QString UserIdText()
{
#ifdef Q_OS_WIN
    return QString();
#else
    return QString::number(::geteuid());
#endif
}

namespace {

#ifndef Q_OS_WIN
// Creates Folder with rights for its owner alone, or takes group and other rights away from an
// existing folder of this user. Strict: a link or another user's folder is refused; otherwise a
// link is followed and another user's folder is used as it is.
bool MakeOwnerOnlyFolder(const QString& Folder, bool Strict, QString& ErrorMsg)
{
    const QString clean = QDir::cleanPath(Folder);
    QDir().mkpath(QFileInfo(clean).absolutePath());
    const QByteArray path = QFile::encodeName(clean);
    const auto fail = [&](const QString& Why) {
        ErrorMsg = QStringLiteral("The folder \"%1\" cannot be used: %2").arg(clean, Why);
        return false;
    };
    // The rights at creation: there is no moment in which another user could enter.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if ((Strict ? ::lstat(path.constData(), &info) : ::stat(path.constData(), &info)) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // A link could lead anywhere another user chose.
    if (!S_ISDIR(info.st_mode))
        return fail(QStringLiteral("it is not a folder."));
    if (info.st_uid != ::geteuid())
        return Strict ? fail(QStringLiteral("it belongs to another user.")) : true;
    // A umask may also have taken the owner's own rights.
    if ((info.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}
#endif

} // namespace

bool ForcePrivateFolder(const QString& Folder, QString& ErrorMsg)
{
#ifdef Q_OS_WIN
    if (QDir().mkpath(Folder))
        return true;
    ErrorMsg = QStringLiteral("Cannot create folder \"%1\".").arg(Folder);
    return false;
#else
    return MakeOwnerOnlyFolder(Folder, true, ErrorMsg);
#endif
}

bool ForceOwnerOnlyFolder(const QString& Folder, QString& ErrorMsg)
{
#ifdef Q_OS_WIN
    return ForcePrivateFolder(Folder, ErrorMsg);
#else
    return MakeOwnerOnlyFolder(Folder, false, ErrorMsg);
#endif
}

QString PrivateRuntimeFolder(QString& ErrorMsg)
{
#ifdef Q_OS_WIN
    ErrorMsg.clear();
    return QDir::tempPath();
#else
    // The runtime folder of the session is the user's own by definition; it is still checked,
    // since the variable can name anything.
    // A socket's path must fit into its 108 bytes, with the program's name of 41 after the folder.
    constexpr qsizetype kMaxFolderBytes = 60;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFile::encodeName(runtime).size() <= kMaxFolderBytes) {
        struct stat info {};
        const QByteArray path = QFile::encodeName(runtime);
        if (::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & 077) == 0)
            return QDir::cleanPath(runtime);
    }
    QString base = QDir::tempPath();
    if (QFile::encodeName(base).size() > kMaxFolderBytes - 30)
        base = QStringLiteral("/tmp");
    const QString folder = base + QStringLiteral("/norvan-video-downloader-") + UserIdText();
    if (ForcePrivateFolder(folder, ErrorMsg))
        return folder;
    return QString();
#endif
}

#include "base/Utils.FolderLock.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

TFolderLock::~TFolderLock()
{
    Release();
}

bool TFolderLock::Take(const QString& Folder)
{
    Release();
#ifdef Q_OS_WIN
    // A folder in use cannot be removed there anyway.
    Q_UNUSED(Folder);
    return true;
#else
    const int handle = ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat info {};
    if (::fstat(handle, &info) != 0 || info.st_uid != ::geteuid() || ::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return false;
    }
    FHandle = handle;
    return true;
#endif
}

bool TFolderLock::Holds(const QString& Folder) const
{
#ifdef Q_OS_WIN
    Q_UNUSED(Folder);
    return true;
#else
    struct stat held {};
    struct stat named {};
    return FHandle >= 0 && ::fstat(FHandle, &held) == 0 &&
           ::lstat(QFile::encodeName(Folder).constData(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
#endif
}

void TFolderLock::Release()
{
#ifndef Q_OS_WIN
    if (FHandle >= 0)
        ::close(FHandle);
#endif
    FHandle = -1;
}

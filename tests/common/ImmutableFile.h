#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// A file that nobody can delete, rename or write, the root user included, while the object lives:
// the file system's immutable flag. Set() is false where it cannot be set (a file system without
// it, no right to set it); the flag goes with the object.
class TImmutableFile {
public:
    explicit TImmutableFile(const QString& Path)
        : FPath(Path)
        , FSet(Change(true))
    {
    }
    ~TImmutableFile()
    {
        if (FSet)
            Change(false);
    }
    TImmutableFile(const TImmutableFile&) = delete;
    TImmutableFile& operator=(const TImmutableFile&) = delete;

    bool Set() const { return FSet; }

private:
    bool Change(bool On) const
    {
        const int fd = ::open(QFile::encodeName(FPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool changed = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (changed) {
            flags = On ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            changed = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return changed;
    }

    QString FPath;
    bool FSet = false;
};

/*
 * Writes a 16-by-16 red PNG at Folder/Name and opens a non-blocking inotify descriptor that
 * watches that file for opens. Opens reads whatever events the kernel has queued and adds them to
 * a running count, so each call returns the total since construction.
 */
#include "common/BaitPicture.h"

#include "common/SupportFailure.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

TBaitPicture::TBaitPicture(const QString& Folder, const QString& Name)
    : FPath(Folder + QLatin1Char('/') + Name)
{
    FPicture = QImage(16, 16, QImage::Format_RGB32);
    FPicture.fill(Qt::red);
    SupportCheck(FPicture.save(FPath, "PNG"), QStringLiteral("cannot write the picture ") + FPath);
    // IN_NONBLOCK makes the read in Opens return -1 once the queue is empty, rather than blocking
    // the test.
    FHandle = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    SupportCheck(FHandle >= 0, QStringLiteral("cannot start watching files"));
    SupportCheck(::inotify_add_watch(FHandle, QFile::encodeName(FPath).constData(), IN_OPEN) >= 0,
                 QStringLiteral("cannot watch ") + FPath);
}

TBaitPicture::~TBaitPicture()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

int TBaitPicture::Opens()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t size = ::read(FHandle, buffer, sizeof buffer);
        if (size <= 0)
            break;
        // Events vary in length: each header is followed by len bytes of name, so the next event
        // starts sizeof(inotify_event) + len bytes further on.
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_OPEN)
                ++FOpens;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return FOpens;
}
